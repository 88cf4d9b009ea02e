#include "accounts/books_export.h"

#include "accounts/accounts_csv.h"
#include "accounts/settlement_table.h"

#include <map>

namespace andel {
namespace {

bool within(const LedgerDate& day, const std::optional<LedgerDate>& from, const std::optional<LedgerDate>& to) {
    return (!from || isoDate(day) >= isoDate(*from)) && (!to || isoDate(day) <= isoDate(*to));
}

Month monthOf(const LedgerDate& day) { return {day.year, day.month}; }

}  // namespace

BooksPeriod booksPeriod(Journal& journal, const std::optional<LedgerDate>& from, const std::optional<LedgerDate>& to) {
    BooksPeriod period;
    period.from = from;
    period.to = to;
    std::map<std::string, AccountTotal> totals;
    journal.read([&] {
        std::map<std::int64_t, int> settlementOf;  // event -> index
        for (const DaySettlement& s : daySettlements(journal)) {
            if (!within(s.day, from, to)) continue;
            settlementOf[s.event] = static_cast<int>(period.settlements.size());
            period.settlements.push_back(s);
        }
        const auto serials = journal.serialNumbers();
        const std::vector<BookEvent> events = journal.allEvents(from, to);
        const std::vector<Fields> described = eventRows(events, serials);
        for (std::size_t i = 0; i < events.size(); ++i) {
            const BookEvent& event = events[i];
            BooksLine line{event.businessDate, described[i], std::nullopt, -1};
            // The amount with its øre, as the postings beside it.
            line.event[7] = event.amountOre ? oreFigure(event.amountOre) : std::string();
            if (const auto found = settlementOf.find(event.id); found != settlementOf.end()) line.settlement = found->second;
            const std::vector<Posting> postings = journal.postingsOf(event.id);
            if (postings.empty()) period.lines.push_back(line);
            for (const Posting& p : postings) {
                AccountTotal& total = totals[p.account];
                total.account = p.account;
                (p.amountOre > 0 ? total.debitOre : total.creditOre) += p.amountOre > 0 ? p.amountOre : -p.amountOre;
                line.posting = p;
                period.lines.push_back(line);
                line.settlement = -1;  // the settlement's figures once, on its event's first line
            }
        }
    });
    for (auto& [account, total] : totals) period.totals.push_back(std::move(total));
    return period;
}

std::vector<Month> periodMonths(const BooksPeriod& period) {
    std::optional<Month> first = period.from ? std::optional(monthOf(*period.from)) : std::nullopt;
    std::optional<Month> last = period.to ? std::optional(monthOf(*period.to)) : std::nullopt;
    // The lines come in the order recorded, not always in the order of their days: an open
    // end reaches the earliest and the latest day among them.
    for (const BooksLine& line : period.lines) {
        const Month month = monthOf(line.on);
        if (!period.from) first = first ? std::min(*first, month) : month;
        if (!period.to) last = last ? std::max(*last, month) : month;
    }
    if (!first) first = last;
    if (!last) last = first;
    std::vector<Month> months;
    if (!first) return months;
    for (Month m = *first; m <= *last; m = m.month == 12 ? Month{m.year + 1, 1} : Month{m.year, m.month + 1}) months.push_back(m);
    return months;
}

std::string monthName(const Month& month) {
    static const char* const names[] = {"Januar", "Februar", "Mars",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Desember"};
    const int index = month.month >= 1 && month.month <= 12 ? month.month - 1 : 0;
    return std::string(names[index]) + " " + std::to_string(month.year);
}

Fields booksExportHeading() {
    Fields heading = {"Hendelse", "Dato", "Ført", "Ført av", "Serienummer", "Andel", "Art", "Beløp", "Tekst", "Konto", "Debet", "Kredit"};
    Fields settlement = settlementHeading();
    settlement[0] = "Dagsoppgjør nr";
    settlement[1] = "Oppgjør fra";
    settlement[2] = "Oppgjør til";
    heading.insert(heading.end(), settlement.begin(), settlement.end());
    return heading;
}

Fields booksLineFields(const BooksPeriod& period, const BooksLine& line) {
    Fields fields = line.event;
    if (const auto& p = line.posting) {
        fields.insert(fields.end(), {p->account, p->amountOre > 0 ? oreFigure(p->amountOre) : "", p->amountOre < 0 ? oreFigure(-p->amountOre) : ""});
    } else {
        fields.insert(fields.end(), {"", "", ""});
    }
    Fields settlement = line.settlement >= 0 ? settlementFields(period.settlements[static_cast<std::size_t>(line.settlement)])
                                             : Fields(settlementHeading().size());
    fields.insert(fields.end(), settlement.begin(), settlement.end());
    return fields;
}

std::string booksExportCsv(const BooksPeriod& period) {
    std::vector<Fields> lines = {booksExportHeading()};
    for (const BooksLine& line : period.lines) lines.push_back(booksLineFields(period, line));
    return csvLines(lines);
}

}  // namespace andel
