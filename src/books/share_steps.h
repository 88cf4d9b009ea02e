#pragma once
// The money rules of one step inside a write that is already open, for commands that take
// several steps at once (settling up with a customer): the single commands of
// books/books_rules run the same steps, each in a write of its own. `clerk` records on the
// open day already. Each returns "" when recorded, else the refusal.
#include "books/books_rules.h"
#include "books/ledger_in_hand.h"

namespace andel {

// The clerk on the day the books record on: today, or the day after the last settlement.
Clerk onOpenDay(Journal& journal, const Clerk& clerk);

std::string payStep(LedgerInHand& hand, const Clerk& clerk, int share, std::optional<std::int64_t> amount,
                    std::optional<LedgerDate> date, const std::string& reason);
// Without an amount: the whole of what is missing, refused when the balance is smaller.
std::string payFromBalanceStep(LedgerInHand& hand, const Clerk& clerk, int share, std::optional<std::int64_t> amount);
std::string payoutStep(LedgerInHand& hand, const Clerk& clerk, int share, std::optional<std::int64_t> amount,
                       std::optional<LedgerDate> date);
std::string payRefundStep(Journal& journal, const Clerk& clerk, const std::string& customerKey, std::optional<std::int64_t> amount);
// A debt left by a corrected result, paid back in cash on the share that was paid out too
// much: at most what that share was overpaid and what the customer owes in all.
std::string payDebtStep(LedgerInHand& hand, const Clerk& clerk, int share, std::int64_t amount);
// What the share's cash payouts exceed its part of the prize by (0 when they do not).
std::int64_t overpaidOn(const Ledger& ledger, int share);

}  // namespace andel
