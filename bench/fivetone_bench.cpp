// The 5-tone dialog with every call-list entry, info code and PTT-ID code
// in use: the time to load it hidden (as the printed report does), to open
// it (load, show and first paint) and to show the whole record again (as
// leaving the own-ID box does), 100 call-list rows included. Prints the
// median of each. Runs offscreen unless a display is chosen.

#include "benchstart.h"
#include "data/defaults.h"
#include "dialogtiming.h"
#include "signalling/frm5tone.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

void FullSignallingBlock()
{
    StartInEnglish();
    InitDefaultData();
    FiveToneRecord& f = RadioData.Signalling.FiveTone;
    f.OwnId = "13579";
    const char* shapes[] = {"E1E234EE4142434445", "E613579", "23456D13579", "1E23456789ABCDEF", "E2135"};
    for (int k = 0; k < FiveToneRecord::EntryCount; ++k) {
        FiveToneEntry& e = f.Entries[size_t(k)];
        e.EmptyFlag = 0;
        e.Code = shapes[k % 5];
        e.CodeLength = quint8(qstrlen(shapes[k % 5]));
        e.Standard = quint8(k % 14);
        e.ToneLength = quint8(3 + k % 8);
        e.Name = QStringLiteral("N%1").arg(k);
    }
    for (int i = 0; i < 8; ++i) {
        f.InfoCodes[size_t(i)].DecodeFunction = quint8(i % 7);
        f.InfoCodes[size_t(i)].Code = QStringLiteral("AB%1").arg(i);
        f.InfoCodes[size_t(i)].CodeLength = 3;
    }
    f.PttIdBegin.Code = "E613579";
    f.PttIdBegin.CodeLength = 7;
    f.PttIdEnd.Code = "1E2E3";
    f.PttIdEnd.CodeLength = 5;
}

// The median time of showing the whole record again in a shown dialog.
double MedianReshowMs(Frm5Tone& shown, int runs)
{
    return MedianMs(runs, [&shown] {
        QElapsedTimer t;
        t.start();
        shown.ShowFiveToneRecord();
        QApplication::processEvents();
        return ElapsedMs(t);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FullSignallingBlock();
    const int runs = 41;
    const double hidden = MedianLoadMs<Frm5Tone>(runs);
    const double open = MedianOpenMs<Frm5Tone>(runs);
    Frm5Tone shown;
    shown.show();
    QApplication::processEvents();
    const double reshow = MedianReshowMs(shown, runs);
    std::printf("Frm5Tone, full signalling block, median of %d runs:\n", runs);
    std::printf("  hidden load:                      %.2f ms\n", hidden);
    std::printf("  open (load, show, first paint):   %.2f ms\n", open);
    std::printf("  show the record again (100 rows): %.2f ms\n", reshow);
    return 0;
}
