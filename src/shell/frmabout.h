#pragma once
// The about box: program title, version, description and disclaimer.

#include <QDialog>

class QLabel;
class QPushButton;

// The program's version as the about box shows it.
constexpr int ProgramVersionMajor = 1;
constexpr int ProgramVersionMinor = 0;
constexpr int ProgramVersionRevision = 1;
// "1.0.1": major.minor.revision without leading zeros.
QString ProgramVersionText();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;  // hidden; nothing shows it

    // There is no system information program to start here.
    void StartSysInfo();
};
