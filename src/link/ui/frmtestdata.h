#pragma once
// The factory test values: boxes for values 0 to 22 (15 of them shown), each
// kept inside its range as it is typed; Load and Save of test data files; OK
// replaces TestValues with the dialog's copy, Cancel discards it.

#include "link/testdata.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
    Q_OBJECT
public:
    explicit FrmTestData(QWidget* parent = nullptr);

    static constexpr int BoxCount = 23;
    std::array<QLabel*, BoxCount> Label1{};
    std::array<QLineEdit*, BoxCount> Text1{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandLoad = nullptr;
    QPushButton* CommandSave = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // The dialog's own copy of the 32 values.
    TestDataRecord Values{};

    void CommandLoad_Click();
    void CommandSave_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // Whether box i is shown (values 0-4, 6-14 and 17).
    static bool IsShownBox(int i);
    // "Test Data File (*.ted)" in the current language.
    static QString FileFilter();

private:
    void SetCaptions();
    void ShowValues();
    void ReadBoxes();
    void ClampBox(int i);
};
