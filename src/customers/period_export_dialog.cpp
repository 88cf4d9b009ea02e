#include "customers/period_export_dialog.h"

#include "accounts/books_export.h"
#include "accounts/date_field_panel.h"
#include "accounts/guarded_step.h"
#include "books/journal.h"
#include "platform/file_io.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

namespace andel {
namespace {

LedgerDate lastDayOfMonth(const LedgerDate& day) {
    using namespace std::chrono;
    const year_month_day_last last{year{day.year} / month{static_cast<unsigned>(day.month)} / std::chrono::last};
    return {static_cast<int>(static_cast<unsigned>(last.day())), day.month, day.year};
}

}  // namespace

Tperiodeeksport::Tperiodeeksport(Workspace workspace, Messages& messages, QWidget* parent)
    : QDialog(parent), workspace_(std::move(workspace)), messages_(messages), chooseExport_(workbookExportDialog(this)) {
    setObjectName(QStringLiteral("Tperiodeeksport"));
    setWindowTitle(QStringLiteral("Periode for regnskapsføreren"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(QStringLiteral("Arbeidsbok med kontoene, dagsoppgjørene og ett ark per måned\n"
                                            "med hver hendelse og dens posteringer. En tom dato tar med\n"
                                            "alt fra første eller til siste hendelse."));
    layout->addWidget(about);
    auto* form = new QFormLayout;
    const LedgerDate today = todayLedgerDate();
    from_ = makeDateField("fradato", ledgerDateText(LedgerDate{1, today.month, today.year}));
    to_ = makeDateField("tildato", ledgerDateText(lastDayOfMonth(today)));
    form->addRow(QStringLiteral("&Fra dato"), from_);
    form->addRow(QStringLiteral("&Til dato"), to_);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Lagre arbeidsbok..."));
    save->setObjectName(QStringLiteral("lagre"));
    save->setDefault(true);  // Enter in a date saves
    auto* cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("avbryt"));
    cancel->setAutoDefault(false);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { guardedStep(messages_, [this] { this->save(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    from_->setFocus();
    from_->selectAll();
}

void Tperiodeeksport::save() {
    std::optional<LedgerDate> from, to;  // an empty field is an open end
    for (auto [field, end] : {std::pair{from_, &from}, std::pair{to_, &to}}) {
        if (!readDateField(*field, *end, messages_)) {
            field->selectAll();
            return;
        }
    }
    if (const std::string problem = periodOrderProblem(from, to); !problem.empty()) {
        messages_.inform(problem);
        from_->setFocus();
        from_->selectAll();
        return;
    }
    const std::string name = "regnskap_" + (from ? isoDate(*from) : std::string("start")) + "_" + (to ? isoDate(*to) : std::string("slutt"));
    // The books are read when the file is chosen: the workbook holds what they hold then.
    const auto period = [&] {
        Journal journal(workspace_, &messages_);
        return booksPeriod(journal, from, to);
    };
    const bool saved = exportAccounts(QString::fromStdString(pathText(workspace_.root() / name)), chooseExport_,
                                      {[&] { return booksExportCsv(period()); },
                                       [&](const std::filesystem::path& file) { writeBooksWorkbook(file, period()); }},
                                      messages_);
    if (saved) accept();
}

void exportPeriod(QWidget* owner, const Workspace& workspace, Messages& messages) {
    guardedStep(messages, [&] {
        Tperiodeeksport dialog(workspace, messages, owner);
        dialog.exec();
    });
}

}  // namespace andel
