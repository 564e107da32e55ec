#pragma once
// The function options dialog. Creating it loads it completely (captions,
// lists, the option record shown) without showing it, so the printed report
// can read it; exec() shows it. Every choice is written into the dialog's
// edit copy at once; OK packs the power-on password and message into the
// copy and stores the whole copy over the option record; Cancel and the
// close box discard it.
//
// Controls carry their names as object names ("Combo1_18", "Check1_3",
// "Text1_0"). The password controls, the group channel lists and the other
// never-visible controls exist, hidden, as the record needs them.

#include "data/records.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The dialog's edit copy of the option record; each load overwrites it.
extern OptionRecord OptionEditRecord;

class FrmOption : public QDialog {
    Q_OBJECT
public:
    explicit FrmOption(QWidget* parent = nullptr);
    ~FrmOption() override;

    static constexpr int ComboCount = 29;
    static constexpr int CheckCount = 10;
    static constexpr int MessageBoxCount = 32;

    // The key picker the password pictures open: given the parent and the
    // digit shown, it returns the digit picked (or the one given when the
    // user picks none). The main window installs it.
    using KeyPicker = std::function<int(QWidget* parent, int primed)>;
    static void SetKeyPicker(KeyPicker picker);

    // ---- controls
    std::array<QComboBox*, ComboCount> Combo1{};
    std::array<QLabel*, ComboCount> Label1{};
    std::array<QCheckBox*, CheckCount> Check1{};
    std::array<QLineEdit*, MessageBoxCount> Text1{};  // 0..7 the power-on message
    std::array<QGroupBox*, 7> Frame3{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;  // the password digits
    QLineEdit* Text3 = nullptr;  // frequency step in kHz (unused)
    std::array<QToolButton*, 3> Picture1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // The image of ImageList1 that Picture1(k) shows: the digit + 1.
    int PictureImage(int k) const;
    bool OptionDialogReady() const { return ready_; }

    // ---- loading and rules
    void SetOptionCaptions();
    void FillOptionLists();
    void ShowOptionRecord();
    void ApplyOptionDependencies(int index);
    void Combo1_Click(int index);
    void Check1_Click(int index);
    void Text2_Change();
    void ShowPasswordDigits();
    void Picture1_Click(int index);

    void CommandOK_Click();
    void CommandCancel_Click();

    // ---- the password digits: up to three key digits 0..7, 8 for none
    static int GetDigitAt(const QString& text, int position);
    static QString ReplaceDigitAt(const QString& text, int position, int digit, int noneDigit);
    static QString PackDigitString(const QString& text, QChar pad);

private:
    static KeyPicker& keyPicker();
    void buildControls();
    void installKeyFilters();
    void setTabOrder();
    void showCombo(int index);
    void setPasswordControlsEnabled(bool on);

    bool ready_ = false;
};
