#pragma once
// The 2-tone settings dialog: the encode settings and the 32-entry tone-pair
// table on one page, the decode format and tones A to D on the other. It
// works on SignallingWorkCopy: loading copies RadioData's signalling record
// into it, OK stores the controls into it and copies it back, then repairs
// the channels' 2-tone references; Cancel discards it.

#include <QDialog>
#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Frm2Tone : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog without showing it.
    explicit Frm2Tone(QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 4> Label3{};
    std::array<QLineEdit*, 4> Text2{};  // tones A..D
    FlexGrid* MSHFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;         // in-cell tone editor
    QLineEdit* Text3 = nullptr;         // in-cell name editor
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // The open in-cell editor's cell (0, 0: none).
    int curTone2Row() const { return curTone2Row_; }
    int curTone2Col() const { return curTone2Col_; }

    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetCaptions();
    void FillTwoToneLists();
    void FitListsToItems();
    void InitTwoToneGrid();
    void ShowTwoToneData();
    void SaveTwoToneHeader();
    void Combo2_Click(int index);
    void EnableFormatBoxes(int format);

    // The tone-pair table (frm2tone_grid.cpp).
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_Scroll();
    bool Text1_Enter();
    bool Text3_Enter();
    // Commits the open editor into the cell it was opened on and its entry.
    void SaveTwoToneCell();
    void MoveTo(int row, int col);

    int curTone2Row_ = 0;
    int curTone2Col_ = 0;
    bool gridReady_ = false;
};
