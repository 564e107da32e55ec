#pragma once
// The language choice: English or Chinese for the rest of the run (the next
// start follows the system language again).

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // Takes the chosen language and has the main window re-apply its
    // captions and rebuild its tree and grids.
    void CommandOK_Click();
    void CommandCancel_Click();
};
