#include "accounts/settlement_table.h"

#include "accounts/accounts_csv.h"

namespace andel {

std::string oreFigure(std::int64_t ore) { return oreText(ore).substr(3); }  // without "kr "

Fields settlementHeading() { return {"Nr", "Fra", "Til", "Skal være", "Talt", "Differanse", "Avsluttet av", "Grunn"}; }

Fields settlementFields(const DaySettlement& s) {
    return {std::to_string(s.number), ledgerDateText(s.from),     ledgerDateText(s.day), oreFigure(s.expectedOre),
            oreFigure(s.countedOre),  oreFigure(s.differenceOre), s.agent,               s.reason};
}

WorkbookSheet settlementSheet(const std::vector<DaySettlement>& settlements) {
    WorkbookSheet sheet{"Dagsoppgjør", {}, {}, {}};
    const CellKind kinds[] = {CellKind::Number, CellKind::Date,   CellKind::Date, CellKind::Kroner,
                              CellKind::Kroner, CellKind::Kroner, CellKind::Text, CellKind::Text};
    const Fields captions = settlementHeading();
    for (std::size_t c = 0; c < captions.size(); ++c) {
        sheet.columns.push_back({captions[c], kinds[c], c == 7 ? 40.0 : c == 6 ? 24.0 : 12.0, captions[c] == "Differanse"});
    }
    for (const DaySettlement& s : settlements) sheet.rows.push_back(settlementFields(s));
    return sheet;
}

std::string settlementsCsv(const std::vector<DaySettlement>& settlements) {
    std::vector<Fields> lines = {settlementHeading()};
    for (const DaySettlement& s : settlements) lines.push_back(settlementFields(s));
    return csvLines(lines);
}

void writeSettlementsWorkbook(const std::filesystem::path& file, const std::vector<DaySettlement>& settlements) {
    writeWorkbookSheets(file, {settlementSheet(settlements)});
}

}  // namespace andel
