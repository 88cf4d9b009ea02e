#pragma once
// `Tdagsoppgjorliste` ("Tidligere dagsoppgjør"): every settlement, newest first; Enter or a
// double click shows one as it was closed, ready to print again; "Eksporter til regneark..."
// writes them all as `day list --csv/--xlsx` does.
#include "accounts/accounts_export_dialog.h"
#include "books/cash_day.h"
#include "platform/messages.h"
#include "platform/workspace.h"

#include <QDialog>

class QTableWidget;

namespace andel {

class Tdagsoppgjorliste : public QDialog {
    Q_OBJECT
public:
    Tdagsoppgjorliste(Workspace workspace, Messages& messages, QWidget* parent = nullptr);
    void reload();
    void setExportChooser(AccountsExportChooser chooser) { chooseExport_ = std::move(chooser); }

private:
    void showChosen();
    void exportSettlements();

    Workspace workspace_;
    Messages& messages_;
    std::vector<DaySettlement> settlements_;  // newest first, as listed
    QTableWidget* table_;
    AccountsExportChooser chooseExport_;
};

Tdagsoppgjorliste& showSettlementList(QWidget* owner, const Workspace& workspace, Messages& messages);

}  // namespace andel
