// The agent's day by keyboard only: the drawer's figure in the main window follows the cash
// taken for shares, the drawer counted note by note with a difference and its reason, the
// day closed from the menu Kasse, and that settlement shown again from the list with the
// same figures; the report of a past day from the report's date, and the accountant's
// period written from the menu.
#include "accounts/settlement_table.h"
#include "books/books_rules.h"
#include "books/cash_day.h"
#include "books/journal.h"
#include "customers/settlement_list_window.h"
#include "main_window/main_window.h"
#include "support/keyboard_agent.h"
#include "support/recording_messages.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

using namespace andel;
using namespace andel::test;

namespace {

SyndicateFacts syndicate() {
    SyndicateFacts f;
    f.serialNumber = "1042";
    f.week = GameWeek{50, 2026, {}};
    f.rows = 1;
    f.stake = 4 * 146;
    f.shares = 4;
    f.pricePerShare = 146;
    f.onlineFile = "C:\\NTFILE\\KRYSSEN.NTF";
    for (int m = 0; m < kMatches; ++m) f.coupons[0].masks[m] = kHome;
    return f;
}

LedgerDate ledgerDate(const QDate& day) { return {day.day(), day.month(), day.year()}; }
QString dateText(const QDate& day) { return day.toString(QStringLiteral("dd.MM.yyyy")); }

// A working directory whose agent is Kari Nordmann, with the syndicate's ledger in its books.
void makeBooks(const Workspace& workspace) {
    std::ofstream(workspace.root() / "config.kvs", std::ios::binary) << "FORNAVN=Kari\r\nETTERNAVN=Nordmann\r\n";
    Journal journal(workspace);
    const Clerk clerk = clerkOf(workspace);
    QCOMPARE(openLedgerInBooks(journal, clerk, syndicate()).opening, LedgerOpening::Created);
    QCOMPARE(setBuyerInBooks(journal, clerk, "1042", 1, BuyerChange{"Ola Hansen", {}, {}, {}}), std::string());
}

// The main window shown and holding the keyboard, as the agent finds it.
bool showMainWindow(Tgridform& window) {
    window.attachWindows();
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The modal window of that class when it has the keyboard; the menu open; a window of that
// class that has the keyboard with no modal window over it.
QWidget* modal(const char* className) {
    QWidget* up = QApplication::activeModalWidget();
    return up && up->inherits(className) && QApplication::activeWindow() == up ? up : nullptr;
}
QMenu* menu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
QWidget* shown(const char* className) {
    QWidget* active = QApplication::activeWindow();
    return active && active->inherits(className) && !QApplication::activeModalWidget() ? active : nullptr;
}

QStringList reportLines(QWidget* report) {
    QStringList lines;
    auto* table = report->findChild<QTableWidget*>(QStringLiteral("linjer"));
    for (int row = 0; row < table->rowCount(); ++row) lines << table->item(row, 0)->text() + " " + table->item(row, 1)->text();
    return lines;
}

}  // namespace

class CashDayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theDayIsCountedClosedAndShownAgainByKeyboard() {
        QTemporaryDir directory;
        const Workspace workspace(directory.path().toStdString());
        makeBooks(workspace);
        RecordingMessages messages;
        Tgridform window(workspace, &messages);
        QVERIFY(showMainWindow(window));
        auto* drawer = window.findChild<QLabel*>(QStringLiteral("kassen"));
        QCOMPARE(drawer->text(), QStringLiteral("Kassen: kr 0"));

        // A payment recorded anywhere (here another program) shows in the bar at once.
        {
            Journal journal(workspace);
            QCOMPARE(payInBooks(journal, clerkOf(workspace), "1042", 1, std::nullopt, std::nullopt), std::string());
        }
        QTRY_COMPARE(drawer->text(), QStringLiteral("Kassen: kr 146"));

        QStringList closedLines;
        KeyboardAgent agent({
            {"the main window", [&] { return QApplication::activeWindow() == &window; },
             [] { press(focused(), Qt::Key_K, Qt::AltModifier); }},
            {"the menu Kasse", [&] { return menu() != nullptr; }, [&] { press(menu(), Qt::Key_D); }},
            {"the count", [&] { return modal("andel::Tdagsoppgjor") && focused(); },
             [&] {
                 QVERIFY(tabTo("antall100"));
                 QTest::keyClicks(focused(), QStringLiteral("1"));
                 QVERIFY(tabTo("antall20"));
                 QTest::keyClicks(focused(), QStringLiteral("2"));
                 QWidget* dialog = modal("andel::Tdagsoppgjor");
                 QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("talt"))->text(), QStringLiteral("140"));
                 QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("differanse"))->text(), QStringLiteral("kr -6"));
                 QVERIFY(tabTo("grunn"));
                 QTest::keyClicks(focused(), QStringLiteral("vekslet feil"));
                 press(focused(), Qt::Key_A, Qt::AltModifier);  // "Avslutt dagen", answered Ja
             }},
            {"the settlement shown", [&] { return shown("andel::Tkasserapport"); },
             [&] {
                 QWidget* report = shown("andel::Tkasserapport");
                 QCOMPARE(report->windowTitle(), QStringLiteral("Dagsoppgjør nr 1"));
                 closedLines = reportLines(report);
                 press(focused(), Qt::Key_L, Qt::AltModifier);
             }},
            // Without a window manager nothing hands the keyboard back when a window closes.
            {"the report closed", [&] { return !shown("andel::Tkasserapport") && !QApplication::activeModalWidget(); },
             [&] { QApplication::setActiveWindow(&window); }},
            {"back in the main window", [&] { return QApplication::activeWindow() == &window; },
             [] { press(focused(), Qt::Key_K, Qt::AltModifier); }},
            {"the menu Kasse again", [&] { return menu() != nullptr; }, [&] { press(menu(), Qt::Key_O); }},
            {"the list of settlements", [&] { return shown("andel::Tdagsoppgjorliste") && focused(); },
             [] { press(focused(), Qt::Key_Return); }},
        });
        QTRY_VERIFY2_WITH_TIMEOUT(agent.done(), qPrintable(QStringLiteral("waiting for ") + agent.waitingFor()), 30000);
        QTRY_VERIFY(shown("andel::Tkasserapport"));
        QCOMPARE(reportLines(shown("andel::Tkasserapport")), closedLines);
        QVERIFY(closedLines.contains(QStringLiteral("Talt kr 140")));
        QVERIFY(closedLines.contains(QStringLiteral("Differanse kr -6")));
        QVERIFY(closedLines.contains(QStringLiteral("Grunn: vekslet feil ")));
        QTRY_COMPARE(drawer->text(), QStringLiteral("Kassen: kr 140"));
        Journal journal(workspace);
        const std::vector<DaySettlement> settlements = journal.read([&] { return daySettlements(journal); });
        QCOMPARE(settlements.size(), std::size_t{1});

        // The list exports what `day list --csv` writes.
        Tdagsoppgjorliste& list = showSettlementList(&window, workspace, messages);
        const QString csv = directory.filePath(QStringLiteral("oppgjor.csv"));
        list.setExportChooser([&](const QString&) { return std::optional(AccountsExportChoice{csv, false}); });
        messages.shown.clear();
        QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("eksporter")), Qt::LeftButton);
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages.shown[0].text), "Lagret i\r" + QDir::toNativeSeparators(csv));
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), settlementsCsv(settlements));
        QVERIFY(settlementsCsv(settlements).find("vekslet feil") != std::string::npos);
    }

    void aPastDayIsShownFromTheReportsDateAndADayToComeRefused() {
        QTemporaryDir directory;
        const Workspace workspace(directory.path().toStdString());
        const QDate today = QDate::currentDate(), yesterday = today.addDays(-1);
        std::ofstream(workspace.root() / "config.kvs", std::ios::binary) << "FORNAVN=Kari\r\nETTERNAVN=Nordmann\r\n";
        {
            // Yesterday Ola paid his share in cash; today change money went in.
            Journal journal(workspace);
            const Clerk before{"Kari Nordmann", ledgerDate(yesterday)};
            QCOMPARE(openLedgerInBooks(journal, before, syndicate()).opening, LedgerOpening::Created);
            QCOMPARE(setBuyerInBooks(journal, before, "1042", 1, BuyerChange{"Ola Hansen", {}, {}, {}}), std::string());
            QCOMPARE(payInBooks(journal, before, "1042", 1, std::nullopt, std::nullopt), std::string());
            QCOMPARE(depositInBooks(journal, clerkOf(workspace), 500, "veksel"), std::string());
        }
        RecordingMessages messages;
        Tgridform window(workspace, &messages);
        QVERIFY(showMainWindow(window));
        // Types a date into the report's date field (Alt+D) and presses Enter.
        const auto typeDate = [&](const QString& text) {
            press(focused(), Qt::Key_D, Qt::AltModifier);
            QCOMPARE(focused()->objectName(), QStringLiteral("dato"));
            QTest::keyClicks(focused(), text);
            press(focused(), Qt::Key_Return);
        };
        KeyboardAgent agent({
            {"the main window", [&] { return QApplication::activeWindow() == &window; },
             [] { press(focused(), Qt::Key_K, Qt::AltModifier); }},
            {"the menu Kasse", [&] { return menu() != nullptr; }, [&] { press(menu(), Qt::Key_K); }},
        });
        QTRY_VERIFY2_WITH_TIMEOUT(agent.done() && shown("andel::Tkasserapport") && focused(),
                                  qPrintable(QStringLiteral("waiting for ") + agent.waitingFor()), 30000);
        QWidget* report = shown("andel::Tkasserapport");
        auto* day = report->findChild<QLineEdit*>(QStringLiteral("dato"));
        // Opened on today: the days not yet settled, from yesterday's payment to today.
        QCOMPARE(day->text(), dateText(today));
        QCOMPARE(report->windowTitle(), "Kasserapport " + dateText(yesterday) + " – " + dateText(today));

        typeDate(dateText(yesterday));
        QCOMPARE(report->windowTitle(), "Kasserapport " + dateText(yesterday));
        QStringList lines = reportLines(report);
        QVERIFY2(lines.contains(QStringLiteral("Sum innbetalt kr 146")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.contains(QStringLiteral("Skal være i kassen kr 146")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(messages.shown.empty());

        // A day to come and a day that does not exist are refused, the report left as it was.
        const QDate tomorrow = today.addDays(1);
        typeDate(dateText(tomorrow));
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(messages.shown[0].text),
                 "Datoen " + dateText(tomorrow) + " er etter dagens dato, " + dateText(today) +
                     ": kasserapporten viser bare dager som har vært.");
        QCOMPARE(reportLines(report), lines);
        QCOMPARE(focused(), day);
        typeDate(QStringLiteral("31.02.2026"));
        QCOMPARE(messages.shown.size(), std::size_t{2});
        QCOMPARE(messages.shown[1].text, badDateMessage("31.02.2026"));
        QCOMPARE(reportLines(report), lines);

        typeDate(dateText(today));  // today alone: the change money, not yesterday's payment
        QCOMPARE(report->windowTitle(), "Kasserapport " + dateText(today));
        lines = reportLines(report);
        QVERIFY2(lines.contains(QStringLiteral("Inngående kasse kr 146")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.contains(QStringLiteral("Innskudd: veksel kr 500")), qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(messages.shown.size(), std::size_t{2});

        // Tab takes a good date as Enter does; a date half typed when the window is closed is
        // not asked for: closed without a word.
        press(focused(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClicks(focused(), dateText(yesterday));
        press(focused(), Qt::Key_Tab);
        QCOMPARE(report->windowTitle(), "Kasserapport " + dateText(yesterday));
        press(focused(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClicks(focused(), QStringLiteral("3"));
        press(focused(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!report->isVisible());
        QCOMPARE(messages.shown.size(), std::size_t{2});
    }

    void thePeriodIsWrittenFromTheMenuByKeyboard() {
        QTemporaryDir directory;
        const Workspace workspace(directory.path().toStdString());
        makeBooks(workspace);
        {
            Journal journal(workspace);
            QCOMPARE(payInBooks(journal, clerkOf(workspace), "1042", 1, std::nullopt, std::nullopt), std::string());
        }
        RecordingMessages messages;
        Tgridform window(workspace, &messages);
        QVERIFY(showMainWindow(window));
        const QDate today = QDate::currentDate();
        const QString first = dateText(QDate(today.year(), today.month(), 1));
        const QString last = dateText(QDate(today.year(), today.month(), today.daysInMonth()));
        const QString file = directory.filePath(QStringLiteral("periode.xlsx"));
        const auto field = [&](const char* name) { return modal("andel::Tperiodeeksport")->findChild<QLineEdit*>(QLatin1String(name)); };
        KeyboardAgent agent({
            {"the main window", [&] { return QApplication::activeWindow() == &window; },
             [] { press(focused(), Qt::Key_K, Qt::AltModifier); }},
            {"the menu Kasse", [&] { return menu() != nullptr; }, [&] { press(menu(), Qt::Key_P); }},
            {"the period", [&] { return modal("andel::Tperiodeeksport") && focused(); },
             [&] {
                 // The current month by default; a start after the end is refused, then put right.
                 QCOMPARE(field("fradato")->text(), first);
                 QCOMPARE(field("tildato")->text(), last);
                 QCOMPARE(focused(), field("fradato"));
                 QTest::keyClicks(focused(), QStringLiteral("01.01.2099"));
                 press(focused(), Qt::Key_Return);
                 QCOMPARE(messages.shown.size(), std::size_t{1});
                 QCOMPARE(QString::fromStdString(messages.shown[0].text),
                          QStringLiteral("Fra-datoen 01.01.2099 er etter til-datoen ") + last + QStringLiteral("."));
                 QCOMPARE(focused(), field("fradato"));
                 QTest::keyClicks(focused(), first);
                 press(focused(), Qt::Key_Return);  // "Lagre arbeidsbok...": the save dialog
             }},
            {"the save dialog", [&] { return modal("QFileDialog") && focused(); },
             [&] {
                 press(focused(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(focused(), file);
                 press(focused(), Qt::Key_Return);
             }},
        });
        QTRY_VERIFY2_WITH_TIMEOUT(agent.done() && !QApplication::activeModalWidget(), qPrintable(QStringLiteral("waiting for ") + agent.waitingFor()),
                                  30000);
        QTRY_COMPARE(messages.shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages.shown[1].text), "Lagret i\r" + QDir::toNativeSeparators(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(2), QByteArray("PK"));
    }
};

QTEST_MAIN(CashDayWindowTest)
#include "cash_day_window_test.moc"
