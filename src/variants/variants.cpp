/*
 * Builds the two build tables and keeps track of which one the running code sees. Each table is a
 * function-local static filled once by a lambda on its first call, so the references handed out
 * live for the whole program. CurrentVariant() binds lazily to LinkedVariant() on its first call,
 * and SelectVariant() can replace that binding at any time. Code that reads build constants should
 * go through CurrentVariant(), so that a test's selection reaches it.
 */
#include "variants/variant.h"

const Variant& UhfVariant()
{
    // Initialised once on the first call (thread-safe since C++11); every later call returns the
    // same object, so storing its address is fine.
    static const Variant v = [] {
        Variant u;
        u.programTitle = QStringLiteral("ZR_512H");
        u.modelCode = QStringLiteral("ZR512H");
        u.modelDisplay = QStringLiteral("ZR-512H");
        u.bandTexts = {
            QStringLiteral("Rx(400 - 429.99500 MHz) Tx(400 - 429.99500 MHz)"),
            QStringLiteral("Rx(400 - 469.99500 MHz) Tx(400 - 469.99500 MHz)"),
            QStringLiteral("Rx(400 - 489.99500 MHz) Tx(400 - 489.99500 MHz)"),
            QStringLiteral("Rx(410 - 429.99500 MHz) Tx(410 - 429.99500 MHz)"),
            QStringLiteral("Rx(420 - 449.99500 MHz) Tx(420 - 449.99500 MHz)"),
            QStringLiteral("Rx(430 - 439.99500 MHz) Tx(430 - 439.99500 MHz)"),
        };
        // An index into bandTexts: band 2 is the "400 - 489.99500 MHz" entry, and the fallback
        // start-up file carries the same number.
        u.defaultBand = 2;
        u.fallbackInitFile = QStringLiteral("ZR512H_2.dat");
        u.vfoAtBandMiddle = true;
        u.emptyChannelOffset = 0;
        u.helpFileChinese = QStringLiteral("ZR_512HC.chm");
        u.helpFileEnglish = QStringLiteral("ZR_512HE.chm");
        u.factoryMarker = QStringLiteral("ZR512H_8264_Fixture_BenchProfile");
        u.vhfNameCharacters = false;
        u.vhfFmDecoding = false;
        return u;
    }();
    return v;
}

const Variant& VhfVariant()
{
    static const Variant v = [] {
        Variant h;
        h.programTitle = QStringLiteral("ZR_512L");
        h.modelCode = QStringLiteral("ZR512L");
        h.modelDisplay = QStringLiteral("ZR-512L");
        h.bandTexts = {
            QStringLiteral("Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)"),
            QStringLiteral("Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"),
            QStringLiteral("Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)"),
            QStringLiteral("Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)"),
            QStringLiteral("Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)"),
        };
        // Band 1 is the entry with 136 - 173.99750 MHz for both receive and transmit; the fallback
        // file name again carries the band number.
        h.defaultBand = 1;
        h.fallbackInitFile = QStringLiteral("ZR512L_1.dat");
        h.vfoAtBandMiddle = false;
        h.vfoFixedFreqText = QStringLiteral("144.5000");
        // In 10 Hz units, 60000 is 600 kHz, which the channel test shows as "600.00".
        h.emptyChannelOffset = 60000;
        h.helpFileChinese = QStringLiteral("ZR_512LC.chm");
        h.helpFileEnglish = QStringLiteral("ZR_512LE.chm");
        h.factoryMarker = QStringLiteral("ZR512L_8264_Fixture_BenchProfile");
        h.vhfNameCharacters = true;
        h.vhfFmDecoding = true;
        return h;
    }();
    return v;
}

namespace {
// Stays null until the first CurrentVariant() or SelectVariant() call.
const Variant* g_selected = nullptr;
}

const Variant& CurrentVariant()
{
    // A SelectVariant() made before this point wins; otherwise the linked build is fixed here and
    // kept until a later SelectVariant().
    if (!g_selected)
        g_selected = &LinkedVariant();
    return *g_selected;
}

void SelectVariant(const Variant& v)
{
    // Only the address is kept, so the argument must outlive its use; the tables from
    // UhfVariant()/VhfVariant() do.
    g_selected = &v;
}
