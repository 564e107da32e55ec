#pragma once
// The print selection dialog: the user ticks the sections to print, may set
// up the printer, and prints with OK. The dialog stays open after a
// cancelled printer dialog or a failed print, with its ticks.

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintList(QWidget* parent = nullptr);

    // Check1(0) to Check1(9); 1 and 2 are hidden, below the window's edge.
    std::array<QCheckBox*, 10> Check1{};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();
    void CommandSelAll_Click();
    void CommandClrAll_Click();
    void CommandSet_Click();

private:
    void SetPrintListCaptions();
    void SavePrintSelection();
};
