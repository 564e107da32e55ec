#pragma once
// The special-call builder of the 5-tone dialog: composes a data call, an
// ANI call or a PTT-ID code and writes it into a call-list entry of the
// work copy with its grid row (mode 0), or into the PTT-ID begin (mode 1)
// or end (mode 2) code box of the 5-tone dialog.

#include <QDialog>
#include <array>

class Frm5Tone;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    FrmSpecial(Frm5Tone* owner, int mode);

    // 0 call-list entry, 1 PTT-ID begin, 2 PTT-ID end.
    const int FrmSpecialMode;

    void Combo1_Click(int index);
    void CommandOK_Click();
    void CommandCancel_Click();
    void Text1_LostFocus(int index);

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;  // data call
    QGroupBox* Frame4 = nullptr;  // ANI
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // target entry, call type
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};   // called id: data call, ANI
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;          // message
    QLabel* Label5 = nullptr;
    QComboBox* Combo3 = nullptr;         // separator digit
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCANCEL = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FillSpecialLists();
    void HideSpecialFrames();

    Frm5Tone* owner_;
};
