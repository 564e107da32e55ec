#pragma once
// The 5-tone settings dialog: own ID with its standard, response, tone
// length and timings, pause digit and side tone, the PTT-ID begin and end
// codes, the eight info codes and the 100-entry call list edited in its
// cells. It edits the FiveToneRecord of SignallingWorkCopy, which it copies
// from RadioData when it is created; OK copies the work copy back and
// repairs the channels' and the alarm's references to call-list entries,
// Cancel discards it.
//
// Creating the dialog loads it completely without showing it (no message
// box, no focus change), so the printed report can read its captions and
// control texts through FormView; exec() shows it.

#include "data/records.h"

#include <QDialog>
#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Frm5Tone : public QDialog {
    Q_OBJECT
public:
    explicit Frm5Tone(QWidget* parent = nullptr);
    ~Frm5Tone() override;

    // The grid row and column of the open in-cell editor (row 0: none).
    int CurTone5Row = 0;
    int CurTone5Col = 0;
    // The info code 1..8 the info-code controls show; 0 before the first.
    int CurInfoCodeID = 0;

    // Info codes.
    void SaveInfoCode(int id);
    void ShowInfoCode();
    // Shows its own messages; false when OK must not close.
    bool IsInfoKillStunWakenOK();

    // Writes the editor of `col` into entry row - 1 and into the cell;
    // nothing unless row >= 1 and col >= 2.
    void CommitGridCell(int row, int col);

    void ShowFiveToneRecord();
    void SaveFiveToneControls();

    // The work copy's 5-tone record.
    static FiveToneRecord& Record();
    // The info box's text exactly as written, every line ending in CR LF.
    QString InfoText() const { return infoText_; }

    // Handlers, named after their control and event.
    void CommandOK_Click();
    void CommandCancel_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Combo1_Click(int index);
    void Combo2_Click();
    void Combo4_Click(int index);
    void Combo6_Click();
    void Combo7_Click(int index);
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void Text2_LostFocus();
    void Text4_LostFocus(int index);

    // Controls, by their form names.
    QLineEdit* Text2 = nullptr;                 // own ID
    QLineEdit* Text3 = nullptr;                 // grid: code editor
    QLineEdit* Text5 = nullptr;                 // info code
    QLineEdit* Text6 = nullptr;                 // grid: name editor
    QLineEdit* Text7 = nullptr;                 // info code name
    std::array<QLineEdit*, 2> Text4{};          // PTT-ID begin and end codes
    QPlainTextEdit* Text1 = nullptr;            // standard info box
    std::array<QComboBox*, 11> Combo1{};        // settings, 1..10 used
    QComboBox* Combo2 = nullptr;                // grid: standard editor
    QComboBox* Combo3 = nullptr;                // grid: tone-length editor
    std::array<QComboBox*, 2> Combo4{};         // PTT-ID standards
    std::array<QComboBox*, 2> Combo5{};         // PTT-ID tone lengths
    QComboBox* Combo6 = nullptr;                // info code 1..8
    std::array<QComboBox*, 2> Combo7{};         // info function, response
    QCheckBox* Check1 = nullptr;                // side tone
    std::array<QLabel*, 11> Label1{};
    std::array<QLabel*, 2> Label2{};
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> Label4{};
    std::array<QGroupBox*, 2> Frame1{};         // PTT-ID begin and end
    QGroupBox* Frame3 = nullptr;                // info code
    QPushButton* Command1 = nullptr;            // special call into the call list
    QPushButton* Command2 = nullptr;            // special call into PTT-ID begin
    QPushButton* Command3 = nullptr;            // special call into PTT-ID end
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    FlexGrid* MSHFlexGrid1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void setCaptions();
    void FillFiveToneLists();
    void SetupFiveToneGrid();
    void connectHandlers();
    void installKeyFilters();
    void ShowStandardInfo(const QString& name);
    void showCallListRow(int row, const QString& dataCallType, const QString& dataCallLabel);
    void showPttIdEntry(int index, FiveToneEntry& entry);
    void hideGridEditors();
    // Commits the open code editor, if any, and closes it.
    void closeCodeEditor();
    bool gridEditorKey(QObject* editor);
    void openSpecial(int mode);

    QString infoText_;
    QString prevOwnId_;
    bool formLoaded_ = false;
    // A focus-out check of the own-ID box is waiting to run.
    bool ownIdCheckPending_ = false;
};
