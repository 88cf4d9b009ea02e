// The accountant's period of a busy year (target: the workbook of the year within 2 s, read
// from the books and written whole). The books are made once through the rules: three
// syndicates a week of 80 shares, each share sold and paid in cash, the result confirmed a
// week later and every fourth share paid out, change money put in and the day settled every
// day: 29.241 events (70.163 lines with their postings), 614 accounts and 365 settlements.
#include "accounts/books_export.h"
#include "books/books_rules.h"
#include "books/cash_day.h"
#include "books/journal.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace andel;

constexpr int kShares = 80, kCustomers = 400;
const LedgerDate kFirstDay{1, 1, 2025}, kLastDay{31, 12, 2025};

// One row, all home wins, which is the result: every share has its part of the prize.
const std::string kResult = "111111111111";

SyndicateFacts factsOf(int i) {
    SyndicateFacts facts;
    facts.serialNumber = std::to_string(1000 + i);
    facts.week = {1 + i / 3, 2025, {}};
    facts.couponType = i % 3 == 0 ? CouponType::Saturday : i % 3 == 1 ? CouponType::Sunday : CouponType::Midweek;
    facts.rows = 1;
    facts.stake = 100 * kShares;
    facts.shares = kShares;
    facts.pricePerShare = 100;
    for (int m = 0; m < kMatches; ++m) facts.coupons[0].masks[m] = kHome;
    return facts;
}

void must(const std::string& refused) {
    if (!refused.empty()) throw std::runtime_error(refused);
}

std::filesystem::path makeBooks() {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "andel-period-bench";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    Journal journal{Workspace(directory)};
    journal.database().execute("PRAGMA synchronous=OFF");  // the making only
    Clerk clerk{"bench", kFirstDay};
    int made = 0;
    std::vector<std::pair<int, std::string>> toConfirm;  // day made, serial
    for (int day = 0; day < 365; ++day) {
        if (day % 7 == 0 || day % 7 == 2 || day % 7 == 5) {
            const SyndicateFacts facts = factsOf(made++);
            if (openLedgerInBooks(journal, clerk, facts).opening != LedgerOpening::Created) throw std::runtime_error("not opened");
            std::vector<int> shares;
            for (int share = 1; share <= kShares; ++share) {
                const std::string name = "Kunde " + std::to_string((made * kShares + share) % kCustomers);
                must(setBuyerInBooks(journal, clerk, facts.serialNumber, share, BuyerChange{name, {}, {}, {}}));
                shares.push_back(share);
            }
            must(paySharesInBooks(journal, clerk, facts.serialNumber, shares));
            toConfirm.emplace_back(day, facts.serialNumber);
        }
        while (!toConfirm.empty() && toConfirm.front().first + 7 <= day) {
            const std::string serial = toConfirm.front().second;
            toConfirm.erase(toConfirm.begin());
            must(confirmInBooks(journal, clerk, serial, ConfirmedResult{clerk.today, ConfirmedRound{kResult, 100 * kShares, 0, 0}, std::nullopt}));
            for (int share = 1; share <= kShares; share += 4) must(payoutInBooks(journal, clerk, serial, share, std::nullopt, std::nullopt));
        }
        must(depositInBooks(journal, clerk, 500, "veksel"));
        const std::int64_t expected = journal.read([&] { return openDaysReport(journal, clerk.today).expectedOre(); });
        must(closeDayInBooks(journal, clerk, expected / kOrePerKrone - (day % 10 == 0 ? 1 : 0), day % 10 == 0 ? "vekslet feil" : ""));
        clerk.today = nextDay(clerk.today);
    }
    return directory;
}

const Workspace& books() {
    static const Workspace made(makeBooks());
    return made;
}

void BM_PeriodWorkbookOfAYear(benchmark::State& state) {
    const Workspace& workspace = books();
    const std::filesystem::path file = workspace.root() / "periode.xlsx";
    std::size_t lines = 0;
    for (auto _ : state) {
        Journal journal(workspace);
        const BooksPeriod period = booksPeriod(journal, kFirstDay, kLastDay);
        writeBooksWorkbook(file, period);
        lines = period.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PeriodWorkbookOfAYear)->Unit(benchmark::kMillisecond);

void BM_PeriodCsvOfAYear(benchmark::State& state) {
    const Workspace& workspace = books();
    for (auto _ : state) {
        Journal journal(workspace);
        benchmark::DoNotOptimize(booksExportCsv(booksPeriod(journal, kFirstDay, kLastDay)));
    }
}
BENCHMARK(BM_PeriodCsvOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
