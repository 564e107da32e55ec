#pragma once
// The 5-tone dialog tests' fixture: the common dialog fixture with the
// records the tests read and small helpers to drive the real widgets.

#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/flexgrid.h"
#include "data/ui/formview.h"
#include "signalling/frm5tone.h"
#include "support/dialogfixture.h"
#include "support/gridclicks.h"
#include "support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

class FiveToneTest : public DialogTest<Frm5Tone> {
protected:
    static FiveToneRecord& data() { return RadioData.Signalling.FiveTone; }
    static FiveToneRecord& work() { return SignallingWorkCopy.FiveTone; }

    // Puts a code into call-list entry k of RadioData.
    static void setEntry(int k, const char* code, int codeLength = -1, int toneLength = 7)
    {
        FiveToneEntry& e = data().Entries[size_t(k)];
        e.EmptyFlag = 0;
        e.Code = code;
        e.CodeLength = quint8(codeLength < 0 ? int(qstrlen(code)) : codeLength);
        e.ToneLength = quint8(toneLength);
    }

    FormView view() const { return FormView(dialog.get()); }
    QString cell(int row, int col) const { return dialog->MSHFlexGrid1->TextMatrix(row, col); }

    // Makes (row, col) the grid's current cell as a click does.
    void clickCell(int row, int col) { ClickGridCell(dialog->MSHFlexGrid1, row, col); }
    static void typeInto(QWidget* w, const QString& keys)
    {
        w->setFocus();
        QTest::keyClicks(w, keys);
    }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};
