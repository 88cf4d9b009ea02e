#include "customers/cash_report_window.h"

#include "customers/day_report_document_panel.h"
#include "accounts/day_report_text.h"
#include "accounts/date_field_panel.h"
#include "accounts/guarded_step.h"
#include "books/asked_day_report.h"
#include "books/journal.h"
#include "widgets/child_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace andel {

Tkasserapport::Tkasserapport(Workspace workspace, Messages& messages, QWidget* parent)
    : QDialog(parent), workspace_(std::move(workspace)), messages_(messages) {
    setObjectName(QStringLiteral("Tkasserapport"));
    setWindowTitle(QStringLiteral("Kasserapport"));
    auto* layout = new QVBoxLayout(this);
    auto* dayRow = new QHBoxLayout;
    auto* dayLabel = new QLabel(QStringLiteral("&Dato"));
    day_ = makeDateField("dato");
    day_->setToolTip(QStringLiteral("Skriv en dato og trykk Enter for å se kasserapporten for den dagen."));
    dayLabel->setBuddy(day_);
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(day_);
    dayRow->addStretch();
    layout->addLayout(dayRow);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("tittel"));
    title_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    layout->addWidget(title_);
    lines_ = new QTableWidget(0, 2);
    lines_->setObjectName(QStringLiteral("linjer"));
    lines_->horizontalHeader()->hide();
    lines_->verticalHeader()->hide();
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setShowGrid(false);
    lines_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(lines_);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* a4 = button("skrivut", "Skriv &ut...");
    QPushButton* slip = button("skrivutslipp", "Skriv ut på &kvitteringsskriver...");
    buttons->addStretch();
    QPushButton* close = button("lukk", "&Lukk");
    layout->addLayout(buttons);
    connect(a4, &QPushButton::clicked, this, [this] { guardedStep(messages_, [this] { print(false); }); });
    connect(slip, &QPushButton::clicked, this, [this] { guardedStep(messages_, [this] { print(true); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter asks for the day typed; the keyboard taken elsewhere (Tab, a button) takes a good
    // date without a word and puts back the one shown otherwise; a window being hidden asks nothing.
    connect(day_, &QLineEdit::editingFinished, this, [this] {
        if (isVisible()) guardedStep(messages_, [this] { dayChanged(day_->hasFocus()); });
    });
    resize(520, 520);
}

// The dialog's own destructor hides it, which takes the keyboard from the date: by then this
// window is gone, and nothing may answer that.
Tkasserapport::~Tkasserapport() { day_->blockSignals(true); }

void Tkasserapport::showOpenDays() {
    Journal journal(workspace_, &messages_);
    const LedgerDate today = todayLedgerDate();
    report_ = *journal.read([&] { return askedDayReport(journal, std::nullopt, today); }).report;
    shownDay_ = QString::fromStdString(ledgerDateText(today));
    render();
}

void Tkasserapport::showSettlement(int number) {
    Journal journal(workspace_, &messages_);
    const auto found = journal.read([&]() -> std::optional<DayReport> {
        const auto settled = daySettlement(journal, number);
        if (!settled) return std::nullopt;
        return dayReport(journal, settled->from, settled->day);
    });
    if (!found) throw IoError("Det finnes ikke noe dagsoppgjør nr " + std::to_string(number) + ".");
    report_ = *found;
    shownDay_ = QString::fromStdString(ledgerDateText(found->to));
    render();
}

// A date typed and left: that day's report, unless it is the one shown.
void Tkasserapport::dayChanged(bool asked) {
    const std::string typed = day_->text().trimmed().toStdString();
    if (QString::fromStdString(typed) == shownDay_) return;
    const auto day = parseLedgerDate(typed);
    std::string refused;
    if (!day) refused = typed.empty() ? "Skriv datoen som DD.MM.ÅÅÅÅ." : badDateMessage(typed);
    if (day) {
        Journal journal(workspace_, &messages_);
        const LedgerDate today = todayLedgerDate();
        AskedDayReport report = journal.read([&] { return askedDayReport(journal, *day, today); });
        if (report.report) {
            report_ = std::move(*report.report);
            shownDay_ = QString::fromStdString(ledgerDateText(*day));
            render();
            return;
        }
        refused = report.refused;
    }
    if (!asked) {
        day_->setText(shownDay_);
        return;
    }
    messages_.inform(refused);  // what was typed stays, to be put right
    day_->setFocus();
    day_->selectAll();
}

void Tkasserapport::render() {
    day_->setText(shownDay_);
    day_->selectAll();  // the next date typed takes its place
    const QString title = QString::fromStdString(dayReportTitle(report_));
    setWindowTitle(title);
    title_->setText(title);
    const std::vector<ReportLine> lines = dayReportLines(report_);
    lines_->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* text = new QTableWidgetItem(QString::fromStdString(lines[i].text));
        auto* amount = new QTableWidgetItem(QString::fromStdString(lines[i].amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = lines_->font();
        font.setBold(lines[i].strong);
        text->setFont(font);
        amount->setFont(font);
        lines_->setItem(row, 0, text);
        lines_->setItem(row, 1, amount);
    }
    lines_->resizeRowsToContents();
}

// Rows sized before the window was first laid out wrap against a narrow column: sized again
// at the width the agent sees.
void Tkasserapport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    lines_->resizeRowsToContents();
}

void Tkasserapport::print(bool slip) { printDayReport(this, workspace_, report_, slip, messages_); }

Tkasserapport& showCashReport(QWidget* owner, const Workspace& workspace, Messages& messages, int settlement) {
    Tkasserapport& window =
        childWindow<Tkasserapport>(owner, [&](QWidget* parent) { return new Tkasserapport(workspace, messages, parent); });
    if (settlement) window.showSettlement(settlement);
    else window.showOpenDays();
    raiseWindow(window);
    return window;
}

}  // namespace andel
