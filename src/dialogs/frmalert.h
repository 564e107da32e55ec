#pragma once
// The emergency alarm dialog: edits the alarm and lone-worker settings
// (AlertRecord) on a private copy. Creating it runs its whole load (captions,
// lists, the record shown, the enable rules) without showing it, so the
// printed report can read it; only OK writes the record.

#include "data/records.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAlert : public QDialog {
    Q_OBJECT
public:
    explicit FrmAlert(QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's private copy of the record.
    const AlertRecord& EditCopy() const { return copy_; }

    std::array<QComboBox*, 10> Combo1{};
    std::array<QLabel*, 10> Label1{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 2> Label2{};
    QGroupBox* Frame1 = nullptr;  // lone worker, never shown
    QCheckBox* Check1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void Combo1_Click(int index);
    void Check1_Click();
    void SetAlertCaptions();
    void FillAlertLists();
    void ShowAlertRecord();
    void FillIdCodeList();
    void ArrangeControls();

    AlertRecord copy_;
};
