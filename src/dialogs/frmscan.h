#pragma once
// The scan dialog: edits the scan settings (ScanRecord) on a private copy.
// Loading shows the record and writes the copy back at once, so the two
// corrections loading makes (a revert choice the priority mode does not
// offer, an entry-tone value above 1) stay even when the user cancels. OK
// stores every control, hidden and disabled ones included.

#include "data/records.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class FrmScan : public QDialog {
    Q_OBJECT
public:
    explicit FrmScan(QWidget* parent = nullptr);

    // Rebuilds the revert list for the priority mode shown and enables the
    // priority-channel lists of that mode.
    void InitRevertList();

    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's private copy of the record.
    const ScanRecord& EditCopy() const { return copy_; }

    std::array<QComboBox*, 13> Combo1{};
    std::array<QLabel*, 13> Label1{};
    QComboBox* Combo2 = nullptr;  // the master revert list, never shown
    QCheckBox* Check1 = nullptr;  // the scan entry tone, never shown
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void Combo1_Click(int index);
    void SetScanCaptions();
    void FillScanLists();
    void ShowScanRecord();
    void ApplyScanEnableRules();
    void ArrangeControls();

    ScanRecord copy_;
};
