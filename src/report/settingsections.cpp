// The function option and DTMF sections: one page each, read from the
// dialogs as their loading leaves them.

#include "report/sections.h"

#include "data/ui/formbuild.h"
#include "data/ui/formview.h"
#include "editors/frmoption.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"
#include "signalling/frmdtmf.h"

void Prt_Option(ReportWriter& w)
{
    const FrmOption dialog;
    const FormView v(&dialog);
    w.pageStart(v.caption(), 2);

    // The power-on message, one character a box; an empty box is a blank.
    QString message;
    for (int i = 0; i < 8; ++i) {
        const QString c = v.text(Indexed("Text1", i));
        message += c.isEmpty() ? QStringLiteral(" ") : c;
    }
    w.row({{10, v.text(QStringLiteral("Label2"))}, {35, message}});

    // The display mode runs on with its second part when that part shows.
    QString display = v.text(QStringLiteral("Combo1_0"));
    if (v.listIndex(QStringLiteral("Combo1_0")) == 1)
        display += v.text(QStringLiteral("Combo1_18"));
    w.row({{10, v.text(QStringLiteral("Label1_0"))}, {50, display}});

    for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23})
        w.row({{10, v.text(Indexed("Label1", i))}, {50, v.text(Indexed("Combo1", i))}});
    for (int j = 1; j <= 3; ++j)
        w.row({{10, v.text(Indexed("Check1", j))}, {55, OnOffText(v.value(Indexed("Check1", j)))}});
    w.pageEnd();
}

void Prt_DTMF(ReportWriter& w)
{
    const FrmDTMF dialog;
    const FormView v(&dialog);
    w.pageStart(v.caption(), 2);
    for (int i : {1, 2})
        w.row({{10, v.text(Indexed("Label3", i))}, {50, v.text(Indexed("Combo1", i))}});
    w.row({{10, v.text(QStringLiteral("Label3_4"))}, {50, v.text(QStringLiteral("Text3"))}});
    for (int i = 5; i <= 12; ++i)
        w.row({{10, v.text(Indexed("Label3", i))}, {50, v.text(Indexed("Combo1", i))}});
    w.row({{10, v.text(QStringLiteral("Check1"))},
           {50, OnOffText(v.value(QStringLiteral("Check1")))}});
    for (int k = 0; k < 20; ++k)
        w.row({{10, v.text(Indexed("Label1", k))}, {35, v.text(Indexed("Text2", k))}});
    w.pageEnd();
}
