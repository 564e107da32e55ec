// The 5-tone section: the settings as the dialog shows them after loading,
// the info codes and the call list from the record, across pages when the
// call list does not fit.

#include "report/sections.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/formbuild.h"
#include "data/ui/formview.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"
#include "signalling/frm5tone.h"

#include <vector>

namespace {

// The call-list head row, from the grid's head cells.
void CallListHead(ReportWriter& w, const FormView& v)
{
    const QString grid = QStringLiteral("MSHFlexGrid1");
    w.row({{10, v.cell(grid, 0, 0)}, {15, v.cell(grid, 0, 2)}, {55, v.cell(grid, 0, 3)},
           {70, v.cell(grid, 0, 4)}, {92, v.cell(grid, 0, 5)}});
}

QString ToneLengthText(int toneLength)
{
    return toneLength >= 3 && toneLength <= 10 ? QString::number(toneLength * 10)
                                               : QStringLiteral("70");
}

}  // namespace

void Prt_5Tone(ReportWriter& w)
{
    const Frm5Tone dialog;
    const FormView v(&dialog);
    const FiveToneRecord record = RadioData.Signalling.FiveTone;
    const QString grid = QStringLiteral("MSHFlexGrid1");

    w.pageStart(v.caption(), 2);
    w.row({{10, v.text(QStringLiteral("Label1_0"))}, {35, v.text(QStringLiteral("Text2"))},
           {55, v.text(QStringLiteral("Label1_1"))}, {75, v.text(QStringLiteral("Combo1_1"))}});
    for (int i = 2; i <= 8; i += 2)
        w.row({{10, v.text(Indexed("Label1", i))}, {35, v.text(Indexed("Combo1", i))},
               {55, v.text(Indexed("Label1", i + 1))}, {75, v.text(Indexed("Combo1", i + 1))}});
    w.row({{10, v.text(QStringLiteral("Check1"))},
           {35, OnOffText(v.value(QStringLiteral("Check1")))}});

    // The info codes: their functions through the dialog's list, their
    // responses through the fixed list of three, whatever the dialog's
    // response list holds for the info code it shows.
    w.row({{10, v.text(QStringLiteral("Label3"))}, {25, v.text(QStringLiteral("Label4_0"))},
           {40, v.text(QStringLiteral("Label4_1"))}, {60, v.text(QStringLiteral("Label4_2"))},
           {80, v.text(QStringLiteral("Label4_3"))}});
    const QStringList functions = v.items(QStringLiteral("Combo7_0"));
    const QStringList responses = {OptionText(60057), OptionText(60058), OptionText(60059)};
    for (int n = 0; n < 8; ++n) {
        const InfoCodeRecord& info = record.InfoCodes[size_t(n)];
        const QString code = info.CodeLength == 0 ? QString() : info.Code.text().left(info.CodeLength);
        w.row({{10, QString::number(n + 1)}, {25, ListItemAt(functions, info.DecodeFunction)},
               {40, ListItemAt(responses, info.DecodeResponse)}, {60, code},
               {80, TrimFixedString(info.Name)}});
    }

    w.row({{35, v.cell(grid, 0, 2)}, {65, v.cell(grid, 0, 3)}, {80, v.cell(grid, 0, 4)}});
    for (int k = 0; k < 2; ++k)
        w.row({{10, v.text(Indexed("Frame1", k))}, {35, v.text(Indexed("Text4", k))},
               {65, v.text(Indexed("Combo4", k))}, {80, v.text(Indexed("Combo5", k))}});

    // Entries with a code length of 1 to 40 are listed, whatever their
    // empty flag says.
    std::vector<int> used;
    for (int i = 0; i < FiveToneRecord::EntryCount; ++i) {
        const int length = record.Entries[size_t(i)].CodeLength;
        if (length >= 1 && length <= 40)
            used.push_back(i);
    }
    w.print(QStringLiteral("\r\n"));
    CallListHead(w, v);
    const QStringList standards = v.items(QStringLiteral("Combo2"));
    const float breakAt = float(w.height()) - float(w.height()) * 5.0f / 100.0f;
    for (size_t k = 0; k < used.size(); ++k) {
        const FiveToneEntry& e = record.Entries[size_t(used[k])];
        w.row({{10, QString::number(used[k])}, {15, e.Code.text().trimmed()},
               {55, ListItemAt(standards, e.Standard)}, {70, ToneLengthText(e.ToneLength)},
               {92, TrimFixedString(e.Name)}});
        if (float(w.y()) >= breakAt && k + 1 < used.size()) {
            w.pageEnd();
            w.pageStart(InLanguage(FiveToneItemText), 2);
            w.print(QStringLiteral("\r\n"));
            CallListHead(w, v);
        }
    }
    w.pageEnd();
}
