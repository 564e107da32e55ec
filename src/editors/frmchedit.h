#pragma once
// The channel edit dialog: one memory channel (CurrentChannelNo 1..512) or
// the VFO (513). Creating the dialog loads it completely (captions, lists,
// the channel shown in the controls, the rules between fields) without
// showing it, so the printed report can read it; exec() shows it. The dialog
// edits its controls only; OK stores them into the channel table (or deletes
// the channel when the receive box is empty), Cancel and the close box store
// nothing.
//
// Controls carry their names as object names ("Combo1_5", "Text1_0"). The
// controls below the visible area (signalling, PTT-ID modes, the hidden
// master squelch list, scrambler, display mode, PTT-ID code) are filled and
// stored like the others; the user never reaches them.

#include "data/records.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
enum class LimitPair;

// The dialog's working copy of the edited channel; each load overwrites it.
extern ChannelRecord ChannelEditBuffer;

class FrmCHEdit : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHEdit(QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    // ---- controls
    std::array<QLineEdit*, 11> Text1{};   // 0 receive, 1 offset, 2..8 name, 9 spare name box, 10 transmit
    QLineEdit* Text2 = nullptr;           // PTT-ID code
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 15> Label2{};
    QLabel* Label3 = nullptr;
    std::array<QComboBox*, 15> Combo1{};
    QComboBox* Combo2 = nullptr;          // offset direction
    std::array<QComboBox*, 4> Combo3{};   // CTCSS 1, CTCSS 2, DCS 1, DCS 2
    std::array<QComboBox*, 3> Combo4{};   // DTMF memory, 2-tone entry, 5-tone entry
    QCheckBox* Check1 = nullptr;          // transmit inhibit
    std::array<QCheckBox*, 2> Check2{};   // DCS inverted, rows 1 and 2
    QCheckBox* Check3 = nullptr;          // PTT-ID flag
    std::array<QCheckBox*, 2> Check4{};   // reverse, talk-around
    QCheckBox* Check5 = nullptr;          // compander
    QCheckBox* Check6 = nullptr;          // scan add
    QCheckBox* Check7 = nullptr;          // PTT-ID decode
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // ---- loading
    void SetChannelCaptions();
    void FillChannelLists();
    void LoadChannelRecord();
    void ShowChannelRecord();
    // Offers in the visible squelch list the modes the tone and signalling
    // allow, keeping the current choice when it is still offered.
    void RebuildSquelchModeList();
    void EnableChannelFields();
    void DisableChannelFields();

    // ---- change rules (also run when code sets a value)
    void Combo1_Click(int index);
    void Check4_Click(int index);
    void Text1_Change(int index);
    void Text1_LostFocus(int index);

    // ---- OK and Cancel
    void CommandOK_Click();
    void CommandCancel_Click();
    // Every control into ChannelEditBuffer.
    void ModifyUFreData2();
    // The used record of that number through the buffer; false (with a
    // message) when there is none.
    bool ModifyUFreData(int number);
    // A new record of that number from the controls, at the end of the table.
    void AddNewUFreData(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // 1 "DTMF", 2 "2Tone", 3 "5Tone", 0 any other item of the signalling list.
    static int signallingOfItem(const QString& item);
    void buildControls();
    void setTabOrder();
    void installKeyFilters();
    void setCodeListsVisible(int signalling);
    void toneRowChanged(int row);
    void setFieldsEnabled(bool on);
    void storeFrequency(int box, FixedText<9>& field, LimitPair pair);
};
