// The 2-tone section: the settings and the used tone pairs as the dialog
// shows them after loading.

#include "report/sections.h"

#include "data/state.h"
#include "data/ui/formbuild.h"
#include "data/ui/formview.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"
#include "signalling/frm2tone.h"

#include <QTabWidget>

namespace {

// The text of tab `tab` of the dialog's SSTab1 control. It is empty when there is no such control
// or it is not a QTabWidget, because qobject_cast then gives null.
QString TabCaption(const FormView& v, int tab)
{
    const auto* tabs = qobject_cast<const QTabWidget*>(v.control(QStringLiteral("SSTab1")));
    return tabs ? tabs->tabText(tab) : QString();
}

}  // namespace

void Prt_2Tone(ReportWriter& w)
{
    const Frm2Tone dialog;
    const FormView v(&dialog);
    w.pageStart(v.caption(), 2);
    // Prints two label/value pairs on one row, at 10, 35, 55 and 75 % of the width.
    auto pairs = [&](const QString& l1, const QString& v1, const QString& l2, const QString& v2) {
        w.row({{10, l1}, {35, v1}, {55, l2}, {75, v2}});
    };

    w.printAt(5, TabCaption(v, 1));
    pairs(v.text(QStringLiteral("Label2_0")), v.text(QStringLiteral("Combo2_0")),
          v.text(QStringLiteral("Label2_1")), v.text(QStringLiteral("Combo2_1")));
    for (int i : {0, 2})
        pairs(v.text(Indexed("Label3", i)), v.text(Indexed("Text2", i)),
              v.text(Indexed("Label3", i + 1)), v.text(Indexed("Text2", i + 1)));
    // Leaves blank space between the tab 1 group and the tab 0 group.
    w.print(QStringLiteral("\r\n"));

    w.printAt(5, TabCaption(v, 0));
    for (int i : {0, 2})
        pairs(v.text(Indexed("Label1", i)), v.text(Indexed("Combo1", i)),
              v.text(Indexed("Label1", i + 1)), v.text(Indexed("Combo1", i + 1)));
    // The last row pairs Label1_4 and its combo with the Check1 caption and the on/off text of its
    // value.
    pairs(v.text(QStringLiteral("Label1_4")), v.text(QStringLiteral("Combo1_4")),
          v.text(QStringLiteral("Check1")), OnOffText(v.value(QStringLiteral("Check1"))));

    // Used pairs two to a line: the first, third... at the left.
    const QString grid = QStringLiteral("MSHFlexGrid1");
    // The count of used pairs printed so far. Its parity picks the column, so rows 2, 5 and 9 in
    // use print at the left, then the right, then the left of a new row.
    int printed = 0;
    for (int r = 1; r <= TwoToneRecord::EntryCount; ++r) {
        // Skipped rows do not advance the count, so used pairs stay packed two to a line.
        if (v.cell(grid, r, 1).isEmpty())
            continue;
        const double x = printed % 2 == 0 ? 10 : 55;
        if (printed % 2 == 0)
            w.beginRow();
        // The printed number is r - 1, so grid row 1 prints as 0. The items sit at x, x+3, x+10
        // and x+17: 10, 13, 20 and 27 % on the left, and 55, 58, 65 and 72 % on the right.
        w.item(x, QString::number(r - 1));
        w.item(x + 3, v.cell(grid, r, 1));
        w.item(x + 10, v.cell(grid, r, 2));
        w.item(x + 17, v.cell(grid, r, 3));
        ++printed;
    }
    w.pageEnd();
}

