#pragma once
// The serial port choice. Lists the system's ports (refreshed every 3
// seconds while open), also takes a device path typed by the user, and on OK
// keeps the chosen port in ComPortNumber and in mysetup.ini. The field shows
// the port in use, also when the system does not list it (unplugged before
// the dialog opened or while it is open), and the user's choice through the
// refreshes, listed or gone, so OK without a change keeps the port. A typed
// name that is no port is refused with a message, and the dialog stays open;
// so it does, with the file error and the old port, when the port cannot be
// stored.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(QWidget* parent = nullptr);

    // The port currently chosen in the list or typed; "" when none.
    QString PortID;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* ReShowComPortTimer = nullptr;

    void Combo1_Click();
    void ReShowComPortTimer_Timer();
    void CommandOK_Click();
    void CommandCancel_Click();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetComSetCaptions();
    void FillList(const QString& wanted, bool keepTyped);

    QStringList listed_;   // the items of the last fill
    QStringList offered_;  // every item listed since the dialog opened
    bool filling_ = false;
};
