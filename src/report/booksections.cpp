// The communication book, the embedded message and the emergency alarm.

#include "report/sections.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/formbuild.h"
#include "data/ui/formview.h"
#include "dialogs/frmalert.h"
#include "dialogs/frmemg.h"
#include "report/printstrings.h"
#include "report/reportwriter.h"

void Prt_CommBook(ReportWriter& w)
{
    w.pageStart(InLanguage(CommBookItemText), 2);
    const QString numberHead = GetLangText(3007);
    const QString callIdHead = QStringLiteral("Call ID");
    const QString nameHead = QStringLiteral("Name");
    w.row({{10, numberHead}, {18, callIdHead}, {28, nameHead},
           {38, numberHead}, {46, callIdHead}, {56, nameHead},
           {66, numberHead}, {74, callIdHead}, {84, nameHead}});

    // Three groups across the page: entries 0-49, 50-99 and 100-127.
    constexpr double kGroupX[3] = {10, 38, 66};
    for (int i = 0; i < 50; ++i) {
        w.beginRow();
        for (int group = 0; group < 3; ++group) {
            const int entry = i + 50 * group;
            if (entry >= CommBookSize)
                break;
            const CommBookEntry& e = RadioData.CommBook[size_t(entry)];
            const double x = kGroupX[group];
            w.item(x, QString::number(entry));
            w.item(x + 8, TrimFixedString(e.BookCallId));
            w.item(x + 18, TrimFixedString(e.BookName));
        }
    }
    w.pageEnd();
}

void Prt_EMG(ReportWriter& w)
{
    const FrmEMG dialog;
    const FormView v(&dialog);
    w.pageStart(InLanguage(EmbeddedMessageItemText), 2);
    auto label = [&](int i) { return v.text(Indexed("Label1", i)); };
    auto text = [&](int i) { return v.text(Indexed("Text1", i)); };
    const std::pair<QString, QString> rows[] = {
        {v.text(QStringLiteral("Label2")), text(0)},
        {label(0), text(6)},
        {label(9), text(7)},
        {label(1), v.text(QStringLiteral("Combo1_0"))},
        {label(2), v.text(QStringLiteral("Combo1_1"))},
        {label(3), text(1)},
        {label(4), text(2)},
        {label(5), text(3)},
        {label(8), text(5)},
        {label(6) + QLatin1Char(' ') + label(7), text(4)},
        {label(10), text(8)},
        {label(11), text(9)},
        {label(12), text(10)},
        {label(13), text(11)},
    };
    for (const auto& [caption, value] : rows) {
        // The description (up to 96 characters) is the one value longer
        // than the room to the right edge: it goes on below instead of
        // being cut off there.
        w.beginRow();
        w.item(10, caption);
        w.wrappedItem(35, value);
    }
    w.pageEnd();
}

void Prt_Alert(ReportWriter& w)
{
    const FrmAlert dialog;
    const FormView v(&dialog);
    w.pageStart(v.caption(), 2);
    // Element 7, the emergency channel group, has no list to print.
    for (int i = 0; i <= 9; ++i) {
        if (i != 7)
            w.row({{10, v.text(Indexed("Label1", i))},
                   {45, v.text(Indexed("Combo1", i))}});
    }
    // The lone-worker part prints although the dialog keeps it hidden.
    w.printAt(10, v.text(QStringLiteral("Frame1")));
    w.row({{15, v.text(QStringLiteral("Check1"))},
           {50, OnOffText(v.value(QStringLiteral("Check1")))}});
    for (int k = 0; k < 2; ++k)
        w.row({{15, v.text(Indexed("Label2", k))},
               {50, v.text(Indexed("Combo2", k))}});
    w.pageEnd();
}
