// The accountant's period over books that span three months and two settlements: the lines
// fall in the month of their day, the totals per account are the sums of the postings (and
// over every day, the accounts the books hold), each settlement stands once with its figures,
// and the workbook read back as a spreadsheet reads it holds the same.
#include "accounts/books_export.h"
#include "accounts/settlement_table.h"
#include "books/books_fixture.h"
#include "model/text.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace andel::test {
namespace {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

std::string joined(const Fields& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? ";" : "") + fields[i];
    return text;
}

class BooksPeriodTest : public BooksTest {
protected:
    void SetUp() override {
        // 30 November: a share paid in cash, change money in, the count ten kroner short.
        clerk.today = {30, 11, 2026};
        open(pricedSyndicate("1042", 3, 100));
        sell("1042", 1, "Kari Nordmann");
        sell("1042", 2, "Ola Hansen");
        ASSERT_EQ(payInBooks(*journal, clerk, "1042", 1, std::nullopt, std::nullopt), "");
        ASSERT_EQ(depositInBooks(*journal, clerk, 500, "veksel"), "");
        ASSERT_EQ(closeDayInBooks(*journal, clerk, 590, "mangler en tier"), "");
        // 1 December: the other share paid, cash to the bank, the count right.
        clerk.today = {1, 12, 2026};
        ASSERT_EQ(payInBooks(*journal, clerk, "1042", 2, std::nullopt, std::nullopt), "");
        ASSERT_EQ(withdrawInBooks(*journal, clerk, 200, "til banken"), "");
        ASSERT_EQ(closeDayInBooks(*journal, clerk, 490, ""), "");
        // 2 January: change money for the new year, not yet settled.
        clerk.today = {2, 1, 2027};
        ASSERT_EQ(depositInBooks(*journal, clerk, 100, "veksel"), "");
    }
    BooksPeriod period(std::optional<LedgerDate> from, std::optional<LedgerDate> to) { return booksPeriod(*journal, from, to); }
};

std::map<std::string, std::int64_t> netOf(const BooksPeriod& p) {
    std::map<std::string, std::int64_t> net;
    for (const AccountTotal& t : p.totals) net[t.account] += t.netOre();
    return net;
}

TEST_F(BooksPeriodTest, LinesFallInTheirMonthAndTheTotalsAreThePostingsSums) {
    const BooksPeriod all = period(LedgerDate{1, 10, 2026}, LedgerDate{31, 1, 2027});
    // An empty October still has its month: the accountant sees it had nothing.
    const std::vector<Month> months = periodMonths(all);
    ASSERT_EQ(months.size(), 4u);
    EXPECT_EQ(monthName(months[0]), "Oktober 2026");
    EXPECT_EQ(monthName(months[3]), "Januar 2027");
    EXPECT_EQ(periodMonths(period(std::nullopt, std::nullopt)).size(), 3u);  // open ends: the events' months

    // Over every day, each account nets to what the books hold for it, debit and credit balance.
    const Balances held = journal->read([&] { return journal->accountSums(); });
    std::map<std::string, std::int64_t> net = netOf(all);
    std::erase_if(net, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(net, (std::map<std::string, std::int64_t>(held.begin(), held.end())));
    std::int64_t debit = 0, credit = 0;
    for (const AccountTotal& t : all.totals) {
        debit += t.debitOre;
        credit += t.creditOre;
    }
    EXPECT_EQ(debit, credit);
    EXPECT_GT(debit, 0);

    // Months put together give the whole: no day is lost or counted twice at a month's end.
    std::map<std::string, std::int64_t> parts;
    for (const auto& [from, to] : {std::pair{LedgerDate{1, 10, 2026}, LedgerDate{30, 11, 2026}},
                                   std::pair{LedgerDate{1, 12, 2026}, LedgerDate{31, 12, 2026}},
                                   std::pair{LedgerDate{1, 1, 2027}, LedgerDate{31, 1, 2027}}}) {
        for (const auto& [account, ore] : netOf(period(from, to))) parts[account] += ore;
    }
    EXPECT_EQ(parts, netOf(all));

    const BooksPeriod december = period(LedgerDate{1, 12, 2026}, LedgerDate{31, 12, 2026});
    ASSERT_EQ(december.settlements.size(), 1u);
    EXPECT_EQ(december.settlements[0].number, 2);
    for (const BooksLine& line : december.lines) EXPECT_EQ(line.on.month, 12) << joined(line.event);
}

TEST_F(BooksPeriodTest, TheCsvIsOneTableWithEachSettlementOnce) {
    const BooksPeriod all = period(std::nullopt, std::nullopt);
    const std::string csv = booksExportCsv(all);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::string> lines = split(csv.substr(3), '\n');
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_EQ(lines[0], joined(booksExportHeading()) + "\r");
    const std::size_t columns = booksExportHeading().size(), number = 12;
    ASSERT_EQ(booksExportHeading()[number], "Dagsoppgjør nr");
    std::vector<Fields> settled;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Fields fields = split(lines[i].substr(0, lines[i].size() - 1), ';');
        ASSERT_EQ(fields.size(), columns) << lines[i];
        if (!fields[number].empty()) settled.push_back(Fields(fields.begin() + static_cast<long>(number), fields.end()));
    }
    // The first count was 10 short: its event has two postings, and its figures stand once.
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(joined(settled[0]), "1;30.11.2026;30.11.2026;600;590;-10;BG 123 456 789;mangler en tier");
    EXPECT_EQ(joined(settled[1]), "2;01.12.2026;01.12.2026;490;490;0;BG 123 456 789;");
}

#ifndef _WIN32
// The workbook as openpyxl reads it: a line "sheet NAME", then "row" and its cells, a number
// as "n:VALUE", a date as "date:DD.MM.YYYY", a formula as its text.
struct ReadSheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;
};

std::vector<ReadSheet> readBack(const TempDir& dir, const std::filesystem::path& workbook) {
    dir.write("read.py",
              "import sys, datetime, openpyxl\n"
              "book = openpyxl.load_workbook(sys.argv[1])\n"
              "with open(sys.argv[2], 'w', encoding='utf-8') as out:\n"
              "    for sheet in book.worksheets:\n"
              "        out.write('sheet\\t' + sheet.title + '\\n')\n"
              "        for row in sheet.iter_rows(values_only=True):\n"
              "            cells = []\n"
              "            for v in row:\n"
              "                if v is None: cells.append('')\n"
              "                elif isinstance(v, datetime.datetime): cells.append('date:' + v.strftime('%d.%m.%Y'))\n"
              "                elif isinstance(v, (int, float)): cells.append('n:' + repr(v))\n"
              "                else: cells.append(str(v))\n"
              "            out.write('row\\t' + '\\t'.join(cells) + '\\n')\n");
    const std::string command = "/usr/bin/python3 '" + dir.file("read.py").string() + "' '" + workbook.string() + "' '" +
                                dir.file("read.txt").string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::vector<ReadSheet> sheets;
    std::istringstream text(dir.read("read.txt"));
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string> cells = split(line, '\t');
        if (cells[0] == "sheet") sheets.push_back({cells[1], {}});
        else if (!sheets.empty()) sheets.back().rows.push_back(std::vector<std::string>(cells.begin() + 1, cells.end()));
    }
    return sheets;
}

std::int64_t oreOfCell(const std::string& cell) {
    if (cell.rfind("n:", 0) != 0) return cell.empty() ? 0 : -999'999'999;  // a figure that is not a number fails
    return std::llround(std::stod(cell.substr(2)) * 100);
}

TEST_F(BooksPeriodTest, TheWorkbookHasASheetPerMonthAndTotalsThatAreTheSheetsSums) {
    const BooksPeriod all = period(LedgerDate{1, 10, 2026}, LedgerDate{31, 1, 2027});
    const auto file = dir.file("periode.xlsx");
    writeBooksWorkbook(file, all);
    const std::vector<ReadSheet> sheets = readBack(dir, file);
    std::vector<std::string> names;
    for (const ReadSheet& s : sheets) names.push_back(s.name);
    ASSERT_EQ(names, (std::vector<std::string>{"Kontoer", "Dagsoppgjør", "Oktober 2026", "November 2026", "Desember 2026",
                                               "Januar 2027"}));

    // Every event once, on the sheet of its month, typed; the month's debit and credit summed.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> fromMonths;  // account -> debit, credit
    std::set<std::string> events;
    const Fields columns = booksExportHeading();
    const Fields heading(columns.begin(), columns.begin() + 12);
    for (std::size_t s = 2; s < sheets.size(); ++s) {
        const auto& rows = sheets[s].rows;
        ASSERT_GE(rows.size(), 2u) << sheets[s].name;
        EXPECT_EQ(rows[0], heading);
        const std::string month = twoDigits(periodMonths(all)[s - 2].month) + "." + std::to_string(periodMonths(all)[s - 2].year);
        const std::size_t last = rows.size() - 1;
        EXPECT_EQ(rows[last][0], "Sum");
        if (last > 1) {
            EXPECT_EQ(rows[last][10], "=SUM(K2:K" + std::to_string(last) + ")");
        }
        for (std::size_t r = 1; r < last; ++r) {
            const auto& row = rows[r];
            EXPECT_EQ(row[0].rfind("n:", 0), 0u) << row[0];
            EXPECT_EQ(row[1].rfind("date:", 0), 0u) << row[1];
            EXPECT_EQ(row[1].substr(std::min<std::size_t>(row[1].size(), 8)), month) << sheets[s].name;
            events.insert(row[0]);
            if (!row[9].empty()) {
                fromMonths[row[9]].first += oreOfCell(row[10]);
                fromMonths[row[9]].second += oreOfCell(row[11]);
            }
        }
    }
    EXPECT_EQ(sheets[2].rows.size(), 2u);  // October: the heading and a sum of nothing
    EXPECT_EQ(events.size(), journal->read([&] { return journal->allEvents(); }).size());

    const auto& accounts = sheets[0].rows;
    ASSERT_EQ(accounts[0], (std::vector<std::string>{"Konto", "Debet", "Kredit", "Netto"}));
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> totals;
    for (std::size_t r = 1; r < accounts.size() && accounts[r][0] != "Sum"; ++r) {
        const auto& row = accounts[r];
        totals[row[0]] = {oreOfCell(row[1]), oreOfCell(row[2])};
        EXPECT_EQ(oreOfCell(row[3]), oreOfCell(row[1]) - oreOfCell(row[2])) << row[0];
    }
    EXPECT_EQ(totals, fromMonths);
    EXPECT_TRUE(totals.count(drawerAccount()));

    const auto& settled = sheets[1].rows;
    ASSERT_EQ(settled.size(), 4u);  // heading, two settlements, the sum of the differences
    EXPECT_EQ(settled[0], settlementHeading());
    EXPECT_EQ(settled[1], (std::vector<std::string>{"n:1", "date:30.11.2026", "date:30.11.2026", "n:600", "n:590", "n:-10",
                                                    "BG 123 456 789", "mangler en tier"}));
    EXPECT_EQ(settled[2][0], "n:2");
    EXPECT_EQ(settled[3][5], "=SUM(F2:F3)");
}
#else
TEST_F(BooksPeriodTest, TheWorkbookHasASheetPerMonthAndTotalsThatAreTheSheetsSums) {
    GTEST_SKIP() << "the workbook is read back by the build machine's Python (openpyxl), which Windows has not";
}
#endif

}  // namespace
}  // namespace andel::test
