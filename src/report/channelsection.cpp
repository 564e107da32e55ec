// The channel section: five channel blocks a page, in channel number order,
// with the captions and list texts of the channel edit dialog.

#include "report/sections.h"

#include "data/cellformat.h"
#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formview.h"
#include "editors/frmchedit.h"
#include "platform/numbers.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"

#include <QComboBox>
#include <algorithm>
#include <vector>

namespace {

// Five blocks fill one page. Prt_UHFChannel's page count rounds up by this.
constexpr int ChannelsPerPage = 5;

QString FreqText(const FixedText<9>& stored)
{
    return StoredToFreqText(stored.text()) + QStringLiteral(" MHz");
}

// Prints one channel's block: a heading with its number, then rows of caption/value pairs.
// Captions come from the dialog's controls or language texts, and values come from the channel's
// record mapped through the dialog's list items.
void PrintBlock(ReportWriter& w, const FormView& v, int number)
{
    w.printAt(5, GetLangText(1751) + QLatin1Char(' ') + ChannelNumberText(number));
    // The numbers come from the used records, so the record is there.
    const ChannelRecord ch = ChannelTable[size_t(qMax(0, ChannelIndexOf(number)))];
    CellTexts texts;
    texts.none = GetLangText(1206);
    auto name = [](const char* n) { return QLatin1String(n); };
    auto text = [&](const char* control) { return v.text(name(control)); };
    auto item = [&](const char* list, int index) { return ListItemAt(v.items(name(list)), index); };
    // Puts two caption/value pairs in one row, at x 10, 30, 55 and 75.
    auto pairs = [&](const QString& l1, const QString& v1, const QString& l2, const QString& v2) {
        w.row({{10, l1}, {30, v1}, {55, l2}, {75, v2}});
    };

    // The offset direction's list text from Combo2, then the offset formatted by FormatUnits with
    // two decimals, then the unit.
    const QString offset = item("Combo2", ch.OffsetDir) + QLatin1Char(' ') +
                           FormatUnits(ch.OffsetFreq, 2, QStringLiteral("#0.00")) +
                           QStringLiteral(" KHz");
    // The call tone is looked up in the dialog's list by the pattern number's text. qobject_cast
    // gives null when the control is no combo box.
    const auto* callTones = qobject_cast<const QComboBox*>(v.control(name("Combo1_0")));
    const QString callTone = FindComboText(callTones, QString::number(ch.CallTonePattern));
    const QString tone1 = ToneCellText(ch.ToneType1, ch.CtcssIndex1, ch.DcsCode1, ch.DcsInvert1,
                                       CtcssToneTexts(), DcsCodeTexts(), texts);
    const QString tone2 = ToneCellText(ch.ToneType2, ch.CtcssIndex2, ch.DcsCode2, ch.DcsInvert2,
                                       CtcssToneTexts(), DcsCodeTexts(), texts);

    pairs(GetLangText(1101), FreqText(ch.RxFreq), GetLangText(1140), FreqText(ch.TxFreq));
    w.row({{10, GetLangText(1102)}, {30, offset}});
    pairs(text("Label1_2"), TrimFixedString(ch.ChannelName), GetLangText(1141), callTone);
    pairs(GetLangText(1106), item("Combo1_1", ch.Bandwidth), GetLangText(1109),
          item("Combo1_2", ch.TxPower));
    pairs(text("Label2_5"), tone1, text("Label2_10"), tone2);
    pairs(text("Label2_4"), SignallingCellText(ch, texts), text("Label2_9"),
          item("Combo1_11", ch.SquelchMode));
    pairs(text("Label2_7"), item("Combo1_7", ch.DtmfPttId), text("Label2_8"),
          item("Combo1_8", ch.FiveTonePttId));
    pairs(text("Label2_13"), item("Combo1_13", ch.BusyLock), text("Label2_6"),
          item("Combo1_6", ch.Scrambler));
    pairs(text("Check1"), OnOffText(ch.TxInhibit), text("Check5"), OnOffText(ch.Compander));
    pairs(text("Check4_0"), OnOffText(ch.Reverse), text("Check4_1"), OnOffText(ch.TalkAround));
    w.row({{10, text("Check6")}, {30, OnOffText(ch.ScanAdd)}});
}

}  // namespace

void Prt_UHFChannel(ReportWriter& w)
{
    const int count = UsedChannelCount();
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(ChannelTable[size_t(i)].ChannelNo);
    // Sorted so the blocks come in channel number order, not in table order.
    std::sort(numbers.begin(), numbers.end());
    const QString title = GetLangText(3009);

    // With no used channel the section still prints one empty page under its title.
    if (numbers.empty()) {
        w.pageStart(title, 1);
        w.pageEnd();
        return;
    }

    // The dialog's lists and captions do not depend on the channel it shows:
    // it is loaded on no channel, so no damaged record raises a message.
    struct NoChannelShown {
        // The destructor restores the saved number even when building the dialog throws, since
        // noChannel is already constructed by then.
        const int saved = CurrentChannelNo;
        NoChannelShown() { CurrentChannelNo = 0; }
        ~NoChannelShown() { CurrentChannelNo = saved; }
    } noChannel;
    const FrmCHEdit dialog;
    const FormView v(&dialog);
    // A damaged frequency field reports once for the whole section, not
    // once per field.
    const FreqTextReportBatch oneReport;
    // Ceiling division: 12 channels give (12 + 4) / 5 = 3 pages, the last holding two blocks.
    const int pages = (count + ChannelsPerPage - 1) / ChannelsPerPage;
    for (int page = 0; page < pages; ++page) {
        w.pageStart(title, 2);
        for (int i = 0; i < ChannelsPerPage; ++i) {
            const int entry = page * ChannelsPerPage + i;
            // Only the last page can run out of channels before its fifth block.
            if (entry >= count)
                break;
            PrintBlock(w, v, numbers[size_t(entry)]);
        }
        w.pageEnd();
    }
}
