#pragma once
// Settling up with a customer at the counter ("Gjør opp"): what they owe is set against
// what they are owed, and only the difference changes hands in cash.
//
// - Their unpaid shares (a part payment topped up to the price) are paid first from their
//   balance, oldest week first; what the balance does not cover is paid in cash. A share
//   of a confirmed result is left alone: paying it now would make a known result win.
// - Winnings left after that are paid out in cash; a debt a corrected result left is paid
//   back in cash; money owed back after a voiding is paid out.
// - Each step is its own event, all in one change of the books: the whole settlement is
//   recorded, or none of it.
#include "books/books_rules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace andel {

struct SettleStep {
    enum class Kind { FromBalance, CashIn, Payout, DebtPaid, Refund };
    Kind kind = Kind::CashIn;
    std::string serial;  // "" for a refund
    GameWeek week;
    int share = 0;
    std::int64_t kroner = 0;
    friend bool operator==(const SettleStep&, const SettleStep&) = default;
};

struct SettleUp {
    std::vector<SettleStep> steps;
    std::vector<std::string> leftAlone;  // what the settlement does not touch, and why
    std::int64_t cashIn() const;   // the customer pays
    std::int64_t cashOut() const;  // the customer is paid
    // Positive: the customer pays the difference; negative: the customer is paid it.
    std::int64_t difference() const { return cashIn() - cashOut(); }
    friend bool operator==(const SettleUp&, const SettleUp&) = default;
};

// What settling up would record now; nothing is recorded.
SettleUp settleUpPreview(Journal& journal, const Clerk& clerk, const std::string& customerKey);
// Records the settlement; `done` gets what was recorded. Refused, with nothing recorded, when
// there is nothing to settle.
std::string settleUpInBooks(Journal& journal, const Clerk& clerk, const std::string& customerKey, SettleUp* done = nullptr);

// "Andel 3 i 1042, UKE 49 -2026: betalt fra saldo", one line of the window; the slip prints the
// share and what was done on lines of their own.
std::string settleStepText(const SettleStep& step);
std::string settleStepShare(const SettleStep& step);  // "Andel 3 i 1042, UKE 49 -2026"
std::string settleStepWhat(const SettleStep& step);   // "betalt fra saldo"
// "Kunden betaler kr 150", "Kunden får utbetalt kr 300" or "Ingen kontanter".
std::string settleDifferenceText(const SettleUp& settle);

}  // namespace andel
