#include "books/settle_up.h"

#include "books/ledger_fold.h"
#include "books/share_steps.h"

#include <algorithm>

namespace andel {
namespace {

// A step the rules refused although the settlement chose it from the same books: the whole
// settlement is rolled back and the refusal shown.
struct StepRefused {
    std::string why;
};

void must(const std::string& refused) {
    if (!refused.empty()) throw StepRefused{refused};
}

std::int64_t balanceNow(Journal& journal, const std::string& key) { return customerMoney(journal, key).balance; }

std::vector<Ledger> oldestFirst(Journal& journal, const std::string& key) {
    std::vector<Ledger> ledgers = journal.ledgersOfCustomer(key);
    std::reverse(ledgers.begin(), ledgers.end());
    return ledgers;
}

bool theirs(const ShareEntry& entry, const std::string& key) {
    return entry.customerKey == key && entry.hasBuyer() && !entry.agentHeld;
}

// Every step, recorded inside the caller's transaction.
void settleSteps(Journal& journal, const Clerk& clerk, const std::string& key, SettleUp& settle) {
    const auto add = [&](SettleStep::Kind kind, const Ledger& ledger, int share, std::int64_t kroner) {
        settle.steps.push_back(SettleStep{kind, ledger.facts.serialNumber, ledger.facts.week, share, kroner});
    };
    // Unpaid shares: from the balance as far as it goes, the rest in cash.
    for (const Ledger& ledger : oldestFirst(journal, key)) {
        if (ledger.voided) continue;
        for (int share = 1; share <= static_cast<int>(ledger.entries.size()); ++share) {
            const ShareEntry& entry = ledger.entries[static_cast<std::size_t>(share - 1)];
            const std::int64_t missing = ledger.facts.pricePerShare - entry.paid.value_or(0);
            if (!theirs(entry, key) || missing <= 0) continue;
            if (ledger.confirmed) {
                settle.leftAlone.push_back("Andel " + std::to_string(share) + " i serienummer " + ledger.facts.serialNumber +
                                           " mangler " + kronerText(missing) + ", men resultatet ble godkjent " +
                                           ledgerDateText(ledger.confirmed->on) + ": den betales bare som en rettelse med grunn.");
                continue;
            }
            const std::int64_t fromBalance = std::clamp<std::int64_t>(balanceNow(journal, key), 0, missing);
            if (fromBalance > 0) {
                LedgerInHand hand(journal, ledger.id);
                must(payFromBalanceStep(hand, clerk, share, fromBalance));
                add(SettleStep::Kind::FromBalance, ledger, share, fromBalance);
            }
            if (missing > fromBalance) {
                LedgerInHand hand(journal, ledger.id);
                must(payStep(hand, clerk, share, missing - fromBalance, std::nullopt, {}));
                add(SettleStep::Kind::CashIn, ledger, share, missing - fromBalance);
            }
        }
    }
    // What is left of the winnings, paid out; or a debt, paid back. Read again: the
    // payments above drew on the winnings.
    for (const Ledger& ledger : oldestFirst(journal, key)) {
        for (int share = 1; share <= static_cast<int>(ledger.entries.size()); ++share) {
            if (!theirs(ledger.entries[static_cast<std::size_t>(share - 1)], key)) continue;
            const std::int64_t balance = balanceNow(journal, key);
            if (balance > 0 && !ledger.voided) {
                const std::int64_t payout = std::min(balance, unspentWinnings(ledger, share));
                if (payout <= 0) continue;
                LedgerInHand hand(journal, ledger.id);
                must(payoutStep(hand, clerk, share, payout, std::nullopt));
                add(SettleStep::Kind::Payout, ledger, share, payout);
            } else if (balance < 0) {
                const std::int64_t back = std::min(-balance, overpaidOn(ledger, share));
                if (back <= 0) continue;
                LedgerInHand hand(journal, ledger.id);
                must(payDebtStep(hand, clerk, share, back));
                add(SettleStep::Kind::DebtPaid, ledger, share, back);
            }
        }
    }
    if (const std::int64_t debt = -balanceNow(journal, key); debt > 0) {
        settle.leftAlone.push_back("Gjeld på " + kronerText(debt) + " står igjen og trekkes fra senere gevinster.");
    }
    if (const std::int64_t owed = customerMoney(journal, key).refundsOwed; owed > 0) {
        must(payRefundStep(journal, clerk, key, owed));
        settle.steps.push_back(SettleStep{SettleStep::Kind::Refund, {}, {}, 0, owed});
    }
}

std::string nothingToSettle(const SettleUp& settle) {
    std::string text = "Det er ingenting å gjøre opp: kunden har ingen ubetalte andeler, ingen gevinst, gjeld eller tilbakebetaling.";
    for (const std::string& line : settle.leftAlone) text += "\r" + line;
    return text;
}

}  // namespace

std::int64_t SettleUp::cashIn() const {
    std::int64_t sum = 0;
    for (const SettleStep& s : steps) {
        if (s.kind == SettleStep::Kind::CashIn || s.kind == SettleStep::Kind::DebtPaid) sum += s.kroner;
    }
    return sum;
}

std::int64_t SettleUp::cashOut() const {
    std::int64_t sum = 0;
    for (const SettleStep& s : steps) {
        if (s.kind == SettleStep::Kind::Payout || s.kind == SettleStep::Kind::Refund) sum += s.kroner;
    }
    return sum;
}

SettleUp settleUpPreview(Journal& journal, const Clerk& atCounter, const std::string& customerKey) {
    const Clerk clerk = onOpenDay(journal, atCounter);
    SettleUp settle;
    SqliteTransaction trial(journal.database(), SqliteTransaction::Kind::Write);  // never committed
    try {
        settleSteps(journal, clerk, customerKey, settle);
    } catch (const StepRefused& refused) {
        settle.steps.clear();
        settle.leftAlone.push_back(refused.why);
    }
    return settle;
}

std::string settleUpInBooks(Journal& journal, const Clerk& atCounter, const std::string& customerKey, SettleUp* done) {
    const Clerk clerk = onOpenDay(journal, atCounter);
    SettleUp settle;
    std::string refused;
    try {
        journal.write([&] {
            settleSteps(journal, clerk, customerKey, settle);
            if (settle.steps.empty()) throw StepRefused{nothingToSettle(settle)};
        });
    } catch (const StepRefused& step) {
        refused = step.why;
        settle = {};
    }
    if (done) *done = settle;
    return refused;
}

std::string settleStepShare(const SettleStep& step) {
    if (step.kind == SettleStep::Kind::Refund) return {};
    return "Andel " + std::to_string(step.share) + " i " + step.serial + ", " + weekText(step.week);
}

std::string settleStepWhat(const SettleStep& step) {
    switch (step.kind) {
        case SettleStep::Kind::FromBalance: return "betalt fra saldo";
        case SettleStep::Kind::CashIn: return "betalt kontant";
        case SettleStep::Kind::Payout: return "gevinst utbetalt";
        case SettleStep::Kind::DebtPaid: return "gjeld betalt tilbake";
        case SettleStep::Kind::Refund: return "tilbakebetalt fra annullerte andelslag";
    }
    return {};
}

std::string settleStepText(const SettleStep& step) {
    if (step.kind == SettleStep::Kind::Refund) return "Tilbakebetalt fra annullerte andelslag";
    return settleStepShare(step) + ": " + settleStepWhat(step);
}

std::string settleDifferenceText(const SettleUp& settle) {
    const std::int64_t difference = settle.difference();
    if (difference > 0) return "Kunden betaler " + kronerText(difference);
    if (difference < 0) return "Kunden får utbetalt " + kronerText(-difference);
    return "Ingen kontanter";
}

}  // namespace andel
