#pragma once
// The accountant's period: every event of the days from..to with its postings (one line per
// posting, an event without money on a line of its own, debit and credit in kroner), the
// day's settlements that closed in the period with their figures, and each account's debit,
// credit and net over the period. The tool's `books export` and the window Periode write it:
// the CSV as one table, the workbook with a sheet per month.
#include "accounts/accounts_report.h"
#include "books/cash_day.h"
#include "books/journal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace andel {

// One line of the export: an event as the history describes it, and one of its postings.
struct BooksLine {
    LedgerDate on;  // the event's day
    Fields event;   // number, day, recorded, by whom, serial, share, kind, amount, what happened
    std::optional<Posting> posting;
    int settlement = -1;  // the settlement this line stands for (an index into `settlements`), else -1
};

struct AccountTotal {
    std::string account;
    std::int64_t debitOre = 0, creditOre = 0;
    std::int64_t netOre() const { return debitOre - creditOre; }
    friend bool operator==(const AccountTotal&, const AccountTotal&) = default;
};

struct BooksPeriod {
    std::optional<LedgerDate> from, to;  // either end may be open
    std::vector<BooksLine> lines;        // the events oldest first, each with its postings in order
    std::vector<DaySettlement> settlements;  // closed on a day of the period, oldest first
    std::vector<AccountTotal> totals;        // every account a posting of the period names, by name
};

// Reads the books in one transaction; both ends of the period are included.
BooksPeriod booksPeriod(Journal& journal, const std::optional<LedgerDate>& from, const std::optional<LedgerDate>& to);

// The months the period's sheets cover, oldest first: every month from `from` to `to`, an
// open end taken from the first or last event (none for a period without events or ends).
struct Month {
    int year = 0, month = 0;
    friend auto operator<=>(const Month&, const Month&) = default;
};
std::vector<Month> periodMonths(const BooksPeriod& period);
std::string monthName(const Month& month);  // "Desember 2026"

// The one table of the CSV: the event and posting columns, then the settlement's figures,
// which stand once per settlement, on the first line of its event, so that a column sums to
// the period's figures.
Fields booksExportHeading();
Fields booksLineFields(const BooksPeriod& period, const BooksLine& line);
std::string booksExportCsv(const BooksPeriod& period);

// The period's workbook: "Kontoer" (debit, credit and net per account), "Dagsoppgjør"
// (the settlements), then one sheet per month with its events and their postings.
void writeBooksWorkbook(const std::filesystem::path& file, const BooksPeriod& period);

}  // namespace andel
