// Settling up with a customer: what they owe set against what they are owed, each step
// an event, the drawer moved by the difference only, all of it or nothing.
#include "books/books_check.h"
#include "books/buyer_key.h"
#include "books/settle_up.h"
#include "books_fixture.h"

namespace andel::test {
namespace {

const std::string kKari = customerKeyOf("Kari Nordmann", "", "");
using Kind = SettleStep::Kind;

class SettleUpTest : public BooksTest {
protected:
    void SetUp() override {
        clerk.today = {1, 12, 2026};
        open(pricedSyndicate("1042", 3, 100, {48, 2026, {}}));  // Kari wins here: 1.000 a share
        open(pricedSyndicate("1043", 3, 100, {49, 2026, {}}));  // and buys here
        sell("1042", 1, "Kari Nordmann");
        sell("1043", 1, "Kari Nordmann");
        sell("1043", 2, "Kari Nordmann");
        sell("1043", 3, "Ola Hansen");
    }
    void kariWins(std::int64_t prize) {
        ASSERT_EQ(payInBooks(*journal, clerk, "1042", 1, std::nullopt, std::nullopt), "");
        ASSERT_EQ(confirmInBooks(*journal, clerk, "1042", resultWith(prize, clerk.today)), "");
    }
    // Settles, and checks what every settlement must hold.
    SettleUp settle() {
        const std::int64_t drawerBefore = drawer();
        const SettleUp planned = settleUpPreview(*journal, clerk, kKari);
        EXPECT_EQ(drawer(), drawerBefore) << "a preview records nothing";
        SettleUp done;
        EXPECT_EQ(settleUpInBooks(*journal, clerk, kKari, &done), "");
        EXPECT_EQ(done, planned) << "the preview shows what is recorded";
        EXPECT_EQ(drawer() - drawerBefore, done.difference()) << "the drawer moves by the difference only";
        const BooksCheck check = checkBooks(*journal);
        EXPECT_TRUE(check.ok()) << (check.problems.empty() ? "" : check.problems.front());
        EXPECT_NE(settleUpInBooks(*journal, clerk, kKari), "") << "nothing is left to settle";
        return done;
    }
};

TEST_F(SettleUpTest, WinningsPayTheUnpaidSharesAndTheRestIsPaidOut) {
    kariWins(3000);
    ASSERT_EQ(payInBooks(*journal, clerk, "1043", 2, 40, std::nullopt), "");  // a part payment, topped up
    const SettleUp done = settle();
    const std::vector<SettleStep> expected = {{Kind::FromBalance, "1043", {49, 2026, {}}, 1, 100},
                                              {Kind::FromBalance, "1043", {49, 2026, {}}, 2, 60},
                                              {Kind::Payout, "1042", {48, 2026, {}}, 1, 840}};
    EXPECT_EQ(done.steps, expected);
    EXPECT_EQ(done.cashIn(), 0);
    EXPECT_EQ(done.cashOut(), 840);
    EXPECT_EQ(settleDifferenceText(done), "Kunden får utbetalt kr 840");
    EXPECT_EQ(money(kKari).balance, 0);
    EXPECT_EQ(money(kKari).unpaid, 0);
}

TEST_F(SettleUpTest, ABalanceSmallerThanThePricePaysPartAndTheRestIsCash) {
    kariWins(150);  // 50 a share
    const SettleUp done = settle();
    const std::vector<SettleStep> expected = {{Kind::FromBalance, "1043", {49, 2026, {}}, 1, 50},
                                              {Kind::CashIn, "1043", {49, 2026, {}}, 1, 50},
                                              {Kind::CashIn, "1043", {49, 2026, {}}, 2, 100}};
    EXPECT_EQ(done.steps, expected);
    EXPECT_EQ(settleDifferenceText(done), "Kunden betaler kr 150");
    EXPECT_EQ(ledger("1043").entries[0].paid, 100);
    EXPECT_EQ(ledger("1043").entries[2].paid, std::nullopt) << "Ola's share is not Kari's to settle";
}

TEST_F(SettleUpTest, ADebtALowerResultLeftIsPaidBackAndARefundPaidOut) {
    kariWins(3000);
    ASSERT_EQ(payoutInBooks(*journal, clerk, "1042", 1, std::nullopt, std::nullopt), "");  // 1.000 in cash
    ASSERT_EQ(confirmInBooks(*journal, clerk, "1042", resultWith(600, clerk.today), "feil premie"), "");  // 200 a share
    ASSERT_EQ(payInBooks(*journal, clerk, "1043", 1, std::nullopt, std::nullopt), "");
    ASSERT_EQ(voidInBooks(*journal, clerk, "1043", "erstattet"), "");  // the 100 paid is owed back
    ASSERT_EQ(money(kKari).balance, -800);
    const SettleUp done = settle();
    const std::vector<SettleStep> expected = {{Kind::DebtPaid, "1042", {48, 2026, {}}, 1, 800},
                                              {Kind::Refund, "", {}, 0, 100}};
    EXPECT_EQ(done.steps, expected);
    EXPECT_EQ(settleDifferenceText(done), "Kunden betaler kr 700");
    EXPECT_EQ(money(kKari).balance, 0);
    EXPECT_EQ(money(kKari).refundsOwed, 0);
    EXPECT_EQ(ledger("1042").entries[0].paidOut, 200) << "what stands paid out is the corrected part";
    // The payout the debt was paid back on can no longer be undone: its cash would count twice.
    EXPECT_NE(undoPayoutInBooks(*journal, clerk, "1042", 1, "feil").find("kan ikke angres"), std::string::npos);
}

TEST_F(SettleUpTest, ASettlementChangesNothingItMayNotAndSaysWhyWhenNothingIsLeft) {
    // An unpaid share of a confirmed result stays unpaid: paying it now would make it win.
    ASSERT_EQ(payInBooks(*journal, clerk, "1042", 1, std::nullopt, std::nullopt), "");
    ASSERT_EQ(confirmInBooks(*journal, clerk, "1043", resultWith(3000, clerk.today)), "");
    const std::int64_t drawerBefore = drawer();
    const std::string refused = settleUpInBooks(*journal, clerk, kKari);
    EXPECT_NE(refused.find("ingenting å gjøre opp"), std::string::npos) << refused;
    EXPECT_NE(refused.find("Andel 1 i serienummer 1043 mangler kr 100"), std::string::npos) << refused;
    EXPECT_EQ(drawer(), drawerBefore);
    EXPECT_NE(settleUpInBooks(*journal, clerk, customerKeyOf("Per Olsen", "", "")).find("ingenting"), std::string::npos);
}

}  // namespace
}  // namespace andel::test
