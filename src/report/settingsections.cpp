// The function option and DTMF sections: one page each, read from the
// dialogs as their loading leaves them.

#include "report/sections.h"

#include "data/ui/formview.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"
#include "signalling/frmdtmf.h"

namespace {

QString Name(const char* base, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

}  // namespace

void Prt_DTMF(ReportWriter& w)
{
    const FrmDTMF dialog;
    const FormView v(&dialog);
    w.pageStart(v.caption(), 2);
    for (int i : {1, 2})
        w.row({{10, v.text(Name("Label3", i))}, {50, v.text(Name("Combo1", i))}});
    w.row({{10, v.text(QStringLiteral("Label3_4"))}, {50, v.text(QStringLiteral("Text3"))}});
    for (int i = 5; i <= 12; ++i)
        w.row({{10, v.text(Name("Label3", i))}, {50, v.text(Name("Combo1", i))}});
    w.row({{10, v.text(QStringLiteral("Check1"))},
           {50, OnOffText(v.value(QStringLiteral("Check1")))}});
    for (int k = 0; k < 20; ++k)
        w.row({{10, v.text(Name("Label1", k))}, {35, v.text(Name("Text2", k))}});
    w.pageEnd();
}
