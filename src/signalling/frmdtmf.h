#pragma once
// The DTMF settings dialog: the sixteen code memories, the PTT-ID, kill and
// stun codes, the own ID and the DTMF options. It edits the DtmfRecord of
// RadioData in place: loading writes its corrections into the record at once
// (so does a load without showing, for the printed report), OK writes every
// control 50 ms later, Cancel leaves the record as loading left it.

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog from RadioData (with its corrections) without showing it.
    explicit FrmDTMF(QWidget* parent = nullptr);
    ~FrmDTMF() override;

    // The code box (Text2 index 0..19) that last had the focus; 0 after loading.
    int CurDTMFEditID = 0;

    std::array<QLabel*, 20> Label1{};     // M1..M16, PTT-ID begin/end, kill, stun
    std::array<QLineEdit*, 20> Text2{};   // the codes, as displayed
    std::array<QLabel*, 14> Label3{};
    std::array<QComboBox*, 14> Combo1{};
    QLabel* Label2 = nullptr;             // the input hint
    QLineEdit* Text1 = nullptr;           // off-window, never loaded or saved
    QLineEdit* Text3 = nullptr;           // own ID
    QCheckBox* Check1 = nullptr;          // side tone
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* CommandSpecial = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* OKTimer = nullptr;

    void CommandOK_Click();
    void CommandCancel_Click();
    void CommandSpecial_Click();
    void OKTimer_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void CreateControls();
    void SetDTMFLanguage();
    void ShowDTMFData();
    void Combo1_Click(int index);
    void Text3_LostFocus();
    void WriteRecord();
};
