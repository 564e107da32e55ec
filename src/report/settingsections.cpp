// The function option and DTMF sections: one page each, read from the
// dialogs as their loading leaves them.

#include "report/sections.h"

#include "data/ui/formbuild.h"
#include "data/ui/formview.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"
#include "signalling/frmdtmf.h"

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
