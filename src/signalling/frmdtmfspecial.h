#pragma once
// Composes an ANI call code (called code, separator, own ID) into the DTMF
// dialog's code box that last had the focus. It writes into that box only;
// the code reaches the record when the DTMF dialog is confirmed.

#include <QDialog>

class FrmDTMF;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public QDialog {
    Q_OBJECT
public:
    explicit FrmDTMFSpecial(FrmDTMF* dtmf);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1_0 = nullptr;  // call type: "ANI"
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;     // the called party's code
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    void CommandOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmDTMF* dtmf_;
};

// The called code filled up with "0" to three characters.
QString PaddedCalledCode(QString code);
