// The period's workbook for the accountant (declared in books_export.h): the totals per
// account first, then the settlements, then a sheet per month.
#include "accounts/books_export.h"

#include "accounts/accounts_xlsx.h"
#include "accounts/settlement_table.h"
#include "platform/io_error.h"

namespace andel {
namespace {

constexpr std::size_t kMostMonthSheets = 600;

std::string periodText(const BooksPeriod& period) {
    return (period.from ? ledgerDateText(*period.from) : std::string("første hendelse")) + " – " +
           (period.to ? ledgerDateText(*period.to) : std::string("siste hendelse"));
}

WorkbookSheet accountSheet(const BooksPeriod& period) {
    WorkbookSheet sheet{"Kontoer",
                        {{"Konto", CellKind::Text, 28, false},
                         {"Debet", CellKind::Kroner, 16, true},
                         {"Kredit", CellKind::Kroner, 16, true},
                         {"Netto", CellKind::Kroner, 16, true}},
                        {},
                        {{"Periode", periodText(period)}}};
    for (const AccountTotal& t : period.totals) {
        sheet.rows.push_back({t.account, oreFigure(t.debitOre), oreFigure(t.creditOre), oreFigure(t.netOre())});
    }
    return sheet;
}

WorkbookSheet monthSheet(const BooksPeriod& period, const Month& month) {
    WorkbookSheet sheet{monthName(month), {}, {}, {}};
    const Fields heading = booksExportHeading();
    const CellKind kinds[] = {CellKind::Number, CellKind::Date, CellKind::Text,   CellKind::Text, CellKind::Text,   CellKind::Number,
                              CellKind::Text,   CellKind::Kroner, CellKind::Text, CellKind::Text, CellKind::Kroner, CellKind::Kroner};
    // The event and posting columns; the settlements' figures have a sheet of their own.
    for (std::size_t c = 0; c < std::size(kinds); ++c) {
        const bool summed = heading[c] == "Debet" || heading[c] == "Kredit";
        sheet.columns.push_back({heading[c], kinds[c], heading[c] == "Tekst" ? 60.0 : heading[c] == "Ført" ? 20.0 : 14.0, summed});
    }
    for (const BooksLine& line : period.lines) {
        if (line.on.year != month.year || line.on.month != month.month) continue;
        Fields fields = booksLineFields(period, line);
        fields.resize(std::size(kinds));
        sheet.rows.push_back(std::move(fields));
    }
    return sheet;
}

}  // namespace

void writeBooksWorkbook(const std::filesystem::path& file, const BooksPeriod& period) {
    const std::vector<Month> months = periodMonths(period);
    // Fifty years of sheets is more than a spreadsheet is read by (and more than the books
    // have, unless a day of them is damaged).
    if (months.size() > kMostMonthSheets) {
        throw IoError("Perioden " + periodText(period) + " går over " + std::to_string(months.size()) +
                      " måneder: arbeidsboken har ett ark per måned og tar høyst " + std::to_string(kMostMonthSheets) +
                      ". Velg en kortere periode.");
    }
    std::vector<WorkbookSheet> sheets = {accountSheet(period), settlementSheet(period.settlements)};
    for (const Month& month : months) sheets.push_back(monthSheet(period, month));
    writeWorkbookSheets(file, sheets);
}

}  // namespace andel
