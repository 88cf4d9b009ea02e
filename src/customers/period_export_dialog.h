#pragma once
// `Tperiodeeksport` ("Periode", menu Kasse): the accountant's workbook of a period, from and
// to a day (the current month when opened): the totals per account, the day's settlements
// and a sheet per month with every event and its postings, as `books export --xlsx` writes.
#include "accounts/accounts_export_dialog.h"
#include "platform/messages.h"
#include "platform/workspace.h"

#include <QDialog>

class QLineEdit;

namespace andel {

class Tperiodeeksport : public QDialog {
    Q_OBJECT
public:
    Tperiodeeksport(Workspace workspace, Messages& messages, QWidget* parent = nullptr);
    void setExportChooser(AccountsExportChooser chooser) { chooseExport_ = std::move(chooser); }

private:
    void save();

    Workspace workspace_;
    Messages& messages_;
    QLineEdit* from_;
    QLineEdit* to_;
    AccountsExportChooser chooseExport_;
};

// Shows the dialog; the workbook is written when the agent has chosen its file.
void exportPeriod(QWidget* owner, const Workspace& workspace, Messages& messages);

}  // namespace andel
