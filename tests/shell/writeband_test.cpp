// Write sends nothing that the radio at the data's band cannot hold: a
// frequency outside the band's limits stops the command before the port
// opens, with a warning that names the first such channel. Through the Write
// command, against simulated radios on a pseudo-terminal, in both programs.
#include "mainjob.h"

#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/modifiedcheck.h"
#include "data/recordio.h"
#include "data/state.h"
#include "data/ui/flexgrid.h"
#include "editors/frmchedit.h"
#include "link/image.h"
#include "link/sim/fullradio.h"
#include "link/sim/radiosim.h"
#include "platform/numbers.h"
#include "shell/commands.h"
#include "shell/mainwindow.h"
#include "support/modal.h"
#include "support/radiosimtool.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using Answer = MessageService::Answer;
using Req = RadioSim::Request;

namespace {

const QString Complete = QStringLiteral("Writing data to the radio is complete.");

// Sets the frequencies of a channel (the VFO: 513), adding it when it has no
// record.
void PutChannel(int number, const QString& rx, const QString& tx)
{
    int at = ChannelIndexOf(number);
    if (at < 0) {
        at = UsedChannelCount();
        ChannelTable[size_t(at)] = EmptyChannel(number);
        ChannelTable[size_t(at)].ChannelUsed = 1;
        RadioData.ChannelCount = qint16(at + 1);
    }
    ChannelTable[size_t(at)].RxFreq = rx;
    ChannelTable[size_t(at)].TxFreq = tx;
}

// The record of a channel that has one.
ChannelRecord& ChannelOf(int number)
{
    const int at = ChannelIndexOf(number);
    EXPECT_GE(at, 0) << number;
    return ChannelTable[size_t(qMax(at, 0))];
}

// The four BCD bytes the image holds for a stored frequency, low pair first.
QByteArray FreqBytes(const QString& stored)
{
    QByteArray b = QByteArray::fromHex(stored.right(8).toLatin1());
    std::reverse(b.begin(), b.end());
    return b;
}

// The image address of a channel's entry.
int EntryAddress(int number)
{
    return number == VfoChannelNo ? 0x4080 : (number - 1) * 32;
}

// The channel entries, their bitmaps and the VFO entry of the image.
constexpr int VfoEntryEnd = 0x4080 + 32;

// A stored frequency `steps` units of 10 Hz from a band limit.
QString NearLimit(double mhz, int steps)
{
    const qint64 units = ScaledRound(mhz, 5, HalfRounding::ToEven) + steps;
    return QString::number(units).rightJustified(9, QLatin1Char('0'));
}

struct WriteResult {
    QList<ScriptedMessageService::Shown> shown;
    int requests = 0;
    QByteArray memory;
};

class WriteBand : public MainJob {
protected:
    void TearDown() override
    {
        SelectVariant(UhfVariant());
        MainJob::TearDown();
    }

    // Write to a radio of this program's model at the data's band, with OK
    // at the confirmation.
    static WriteResult WriteToRadio()
    {
        RadioSim radio;
        radio.model = CurrentVariant().modelCode.toLatin1();
        radio.bandByte = BandIndex;
        PtyRadio pty(&radio);
        EXPECT_TRUE(ServeOnPort(pty));
        Script().clear();
        Script().queueAnswer(Answer::Ok);
        MnuProWrite_Click();
        EXPECT_TRUE(WaitForOperationEnd());
        pty.stop();
        WriteResult result{Script().shown, radio.count(Req::Any), radio.memory()};
        Script().clear();
        return result;
    }

    // Runs a radio command with OK at its confirmation until it has ended;
    // the last message shown ("" for none).
    static QString RunConfirmed(void (*command)())
    {
        Script().clear();
        Script().queueAnswer(Answer::Ok);
        command();
        EXPECT_TRUE(WaitForOperationEnd());
        return Script().shown.isEmpty() ? QString() : Script().shown.last().text;
    }

    // The whole current data, for "nothing changed" checks.
    static QByteArray DataBytes() { return DataFileBytes(RadioData, ChannelTable); }
};

}  // namespace

TEST_F(WriteBand, TheOtherProgramsFileIsRefusedUntilMendedInTheChannelDialog)
{
    const struct {
        const char* name;
        const Variant* from;
        const Variant* to;
        const char* locale;
        const char* rx1;       // channel 1 and 2 in the file's band, stored
        const char* rx2;
        const char* mended;    // typed into the channel dialog
        const char* warning;
        const char* title;
        const char* complete;
    } cases[] = {
        {"ZR_512L data in ZR_512H", &VhfVariant(), &UhfVariant(), "en_US", "013600000", "015000000",
         "446.5",
         "Channel 1: 136.00000 MHz lies outside the band, Rx(400 - 469.99500 MHz).\r\n"
         "Channels outside the band: 3.\r\n"
         "Nothing has been written to the radio. Correct these channels first.",
         "Write data to radio", "Writing data to the radio is complete."},
        {"ZR_512H data in ZR_512L", &UhfVariant(), &VhfVariant(), "zh_CN", "044500000", "048999500",
         "145.5",
         "信道 1：445.00000 MHz 超出频段 Rx(144 - 145.99750 MHz)。\r\n超出频段的信道数：3。\r\n"
         "未向对讲机写入任何数据，请先修改这些信道。",
         "向对讲机写入数据", "向对讲机写入数据完成。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other program saves a file of its model at its default band.
        SelectVariant(*c.from);
        startUp(c.locale);
        RadioData.ChannelCount = 0;
        PutChannel(VfoChannelNo, QLatin1String(c.rx1), QLatin1String(c.rx1));
        PutChannel(1, QLatin1String(c.rx1), QLatin1String(c.rx1));
        PutChannel(2, QLatin1String(c.rx2), QLatin1String(c.rx2));
        const QString file = programFile(QStringLiteral("other.dat"));
        Script().queueFile(file);
        ASSERT_TRUE(mnuFileSaveAs_Click());

        // This program opens it: the file's model and band become the data's.
        SelectVariant(*c.to);
        startUp(c.locale);
        FrmMain w;
        w.show();
        Script().clear();
        Script().queueFile(file);
        mnuFileOpen_Click();
        ASSERT_EQ(DataFileName, file);
        EXPECT_EQ(ModelString, c.from->modelCode);
        EXPECT_EQ(BandIndex, c.from->defaultBand);
        const QByteArray opened = DataBytes();

        WriteResult refused = WriteToRadio();
        EXPECT_EQ(refused.requests, 0);
        ASSERT_EQ(refused.shown.size(), 1);
        EXPECT_EQ(refused.shown[0].text, QString::fromUtf8(c.warning));
        EXPECT_EQ(refused.shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(refused.shown[0].icon, MessageService::Icon::Warning);
        EXPECT_EQ(refused.shown[0].buttons, MessageService::Buttons::Ok);
        EXPECT_EQ(CommOperation, CommNone);
        EXPECT_FALSE(LinkBusy());
        EXPECT_EQ(DataBytes(), opened);
        EXPECT_FALSE(IsDataChanged());

        // The user types frequencies of the band into each channel's dialog.
        for (int row : {1, 2, w.Grid(0)->Rows() - 1}) {
            w.Grid(0)->SetCurrentCell(row, 2);
            WhenModalOpens<FrmCHEdit>([&c](FrmCHEdit& d) {
                d.Text1[0]->setText(QLatin1String(c.mended));
                d.Text1[10]->setText(QLatin1String(c.mended));
                d.CommandOK->click();
            });
            w.MSFlexGrid1_DblClick(0);
        }
        EXPECT_TRUE(Script().shown.isEmpty());
        const WriteResult written = WriteToRadio();
        ASSERT_FALSE(written.shown.isEmpty());
        EXPECT_EQ(written.shown.last().text, QString::fromUtf8(c.complete));
        const QByteArray mended = FreqBytes(FreqTextToStored(QLatin1String(c.mended)));
        for (int number : {1, 2, VfoChannelNo})
            EXPECT_EQ(written.memory.mid(EntryAddress(number), 4), mended) << number;
    }
}

TEST_F(WriteBand, ALimitWritesAndOneStepPastItIsRefused)
{
    enum Limit { RxLow, RxHigh, TxLow, TxHigh, Text };
    struct Freq {
        Limit limit;
        int steps;              // 10 Hz steps from the limit
        const char* text = "";  // the stored text itself for Text
    };
    const struct {
        const char* name;
        int channel;
        Freq rx;
        Freq tx;
        bool writes;
    } cases[] = {
        {"at the low limits", 5, {RxLow, 0}, {TxLow, 0}, true},
        {"at the high limits", 5, {RxHigh, 0}, {TxHigh, 0}, true},
        {"receive one step below", 5, {RxLow, -1}, {TxLow, 0}, false},
        {"receive one step above", 5, {RxHigh, 1}, {TxHigh, 0}, false},
        {"transmit one step below", 5, {RxLow, 0}, {TxLow, -1}, false},
        {"transmit one step above", 5, {RxHigh, 0}, {TxHigh, 1}, false},
        {"VFO at the limits", VfoChannelNo, {RxHigh, 0}, {TxLow, 0}, true},
        {"VFO receive one step above", VfoChannelNo, {RxHigh, 1}, {TxHigh, 0}, false},
        {"VFO transmit one step below", VfoChannelNo, {RxLow, 0}, {TxLow, -1}, false},
        {"receive no number", 5, {Text, 0, "04451250X"}, {TxLow, 0}, false},
        {"no transmit frequency", 5, {RxHigh, 0}, {Text, 0, "FFFFFFFFF"}, true},
    };
    // A band whose receive and transmit limits differ in the VHF program.
    for (const auto& [build, band] : {std::pair{&UhfVariant(), 1}, std::pair{&VhfVariant(), 0}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(build->programTitle.toStdString() + ": " + c.name);
            SelectVariant(*build);
            startUp();
            BandIndex = band;
            BandText = BandTextOf(band);
            ASSERT_TRUE(ParseBandRange());
            FrmMain w;
            const auto stored = [](const Freq& f) {
                return f.limit == Text ? QLatin1String(f.text) : NearLimit(BandLimits[size_t(f.limit)], f.steps);
            };
            const QString rx = stored(c.rx);
            PutChannel(c.channel, rx, stored(c.tx));
            const QByteArray before = DataBytes();

            const WriteResult result = WriteToRadio();
            ASSERT_FALSE(result.shown.isEmpty());
            if (c.writes) {
                EXPECT_EQ(result.shown.last().text, Complete);
                EXPECT_EQ(result.memory.mid(EntryAddress(c.channel), 4), FreqBytes(rx));
                continue;
            }
            EXPECT_EQ(result.requests, 0);
            ASSERT_EQ(result.shown.size(), 1);
            const QString name = c.channel == VfoChannelNo ? QStringLiteral("VFO:") : QStringLiteral("Channel 5:");
            EXPECT_TRUE(result.shown[0].text.startsWith(name)) << result.shown[0].text.toStdString();
            EXPECT_TRUE(result.shown[0].text.contains(QStringLiteral("Channels outside the band: 1.")));
            EXPECT_EQ(DataBytes(), before);
        }
    }
}

// What a radio at a VHF band whose transmit range is narrower than its
// receive range gives back is written back to it, and the radio is given no
// transmit frequency outside that range: a channel that transmits on its
// receive frequency there goes as a receive-only one (no transmit bytes), as
// the radio keeps it; a second read gives the same records. An ordinary
// channel with its own transmit frequency outside the range is refused.
TEST_F(WriteBand, WhatTheRadioGaveGoesBackWithNoTransmitFrequencyOutsideTheTransmitRange)
{
    constexpr int ReceiveOnly = 1, ExplicitEqual = 2, Equal14652 = 3, Simplex = 4, Inhibited = 5,
                  Ordinary = 6;
    const QByteArray none(4, char(0xFF));
    // Band 0 transmits on 144 to 145.9975 MHz, band 3 on 144 to 147.9975 MHz.
    const struct {
        int band;
        QList<int> sentAsNone;  // the channels that transmit on their receive frequency outside it
    } cases[] = {
        {0, {ReceiveOnly, ExplicitEqual, Equal14652, VfoChannelNo}},
        {3, {ReceiveOnly, ExplicitEqual, VfoChannelNo}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ZR_512L band " + std::to_string(c.band));
        SelectVariant(VhfVariant());
        startUp();
        BandIndex = c.band;
        BandText = BandTextOf(c.band);
        ASSERT_TRUE(ParseBandRange());
        RadioData.ChannelCount = 0;
        PutChannel(VfoChannelNo, QStringLiteral("016240000"), QStringLiteral("016240000"));
        PutChannel(ReceiveOnly, QStringLiteral("016255000"), QStringLiteral("016255000"));
        PutChannel(ExplicitEqual, QStringLiteral("015680000"), QStringLiteral("015680000"));
        PutChannel(Equal14652, QStringLiteral("014652000"), QStringLiteral("014652000"));
        PutChannel(Simplex, QStringLiteral("014550000"), QStringLiteral("014550000"));
        PutChannel(Inhibited, QStringLiteral("015000000"), QStringLiteral("015050000"));
        ChannelOf(Inhibited).TxInhibit = 1;
        PutChannel(Ordinary, QStringLiteral("014500000"), QStringLiteral("014560000"));

        RadioSim radio;
        radio.model = VhfVariant().modelCode.toLatin1();
        radio.bandByte = c.band;
        ASSERT_TRUE(PutRecordsIntoRadio(radio));
        // The radio holds the receive-only channels without transmit bytes,
        // and the channels with an explicit transmit frequency equal to the
        // receive one with it, whatever the band.
        for (int number : {ReceiveOnly, int(VfoChannelNo)})
            radio.memory().replace(EntryAddress(number) + 4, 4, none);
        for (int number : {ExplicitEqual, Equal14652, Simplex})
            radio.memory().replace(EntryAddress(number) + 4, 4, FreqBytes(ChannelOf(number).RxFreq.text()));
        const QByteArray given = radio.memory();
        PtyRadio pty(&radio);
        ASSERT_TRUE(ServeOnPort(pty));

        startUp();  // fresh data at the program's default band
        ComPortNumber = pty.path();
        FrmMain w;
        RunConfirmed(mnuProRead_Click);
        ASSERT_EQ(BandIndex, c.band);
        for (int number : {ReceiveOnly, ExplicitEqual, Equal14652, Simplex, int(VfoChannelNo)})
            ASSERT_EQ(ChannelOf(number).TxFreq, ChannelOf(number).RxFreq) << number;
        ASSERT_EQ(ChannelOf(Inhibited).TxInhibit, 1);
        const QByteArray firstRead = DataBytes();
        radio.clearLog();

        // The unchanged data go back; the radio then holds the write's image.
        EXPECT_EQ(RunConfirmed(MnuProWrite_Click), Complete);
        const QList<int> written = radio.addresses(Req::Write);
        ASSERT_TRUE(written.contains(0));
        for (int a : written)
            ASSERT_EQ(radio.memory().mid(a, 16),
                      QByteArray(reinterpret_cast<const char*>(RadioImage.data()) + a, 16)) << a;
        // The channels as the radio gave them, but for those transmitting on
        // their receive frequency outside the transmit range: no transmit bytes.
        QByteArray expected = given.left(VfoEntryEnd);
        for (int number : c.sentAsNone)
            expected.replace(EntryAddress(number) + 4, 4, none);
        const QByteArray channels = radio.memory().left(VfoEntryEnd);
        for (int number : {ReceiveOnly, ExplicitEqual, Equal14652, Simplex, Inhibited, Ordinary, int(VfoChannelNo)})
            EXPECT_EQ(channels.mid(EntryAddress(number), 32).toHex(' '),
                      expected.mid(EntryAddress(number), 32).toHex(' ')) << number;
        EXPECT_EQ(channels, expected);
        EXPECT_EQ(DataBytes(), firstRead) << "the data on the computer stay as they are";

        // Read again: the same records.
        EXPECT_EQ(RunConfirmed(mnuProRead_Click), QStringLiteral("Reading data from the radio is complete."));
        EXPECT_EQ(DataBytes(), firstRead);

        // A transmit frequency of its own outside the range, not inhibited:
        // nothing is sent.
        ChannelOf(Ordinary).TxFreq = QStringLiteral("015000000");
        const QByteArray before = DataBytes();
        radio.clearLog();
        RunConfirmed(MnuProWrite_Click);
        pty.stop();
        EXPECT_EQ(radio.count(Req::Any), 0);
        ASSERT_EQ(Script().shown.size(), 1);
        EXPECT_TRUE(Script().shown[0].text.startsWith(
            QStringLiteral("Channel 6: 150.00000 MHz lies outside the band, Tx(%1).").arg(BandTxText)))
            << Script().shown[0].text.toStdString();
        EXPECT_TRUE(Script().shown[0].text.contains(QStringLiteral("Channels outside the band: 1.")));
        EXPECT_EQ(DataBytes(), before);
    }
}

// The simulated radio's full data, read and written back unchanged, as the
// README has a user try it: at a band whose transmit range is narrower than
// its receive range the write goes through and the radio keeps its channels.
TEST_F(WriteBand, TheSimulatedFullRadioIsReadAndWrittenBackUnchanged)
{
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("radio.bin"));
    QProcess tool;
    const QString port = StartRadioSimTool(
        tool, {QStringLiteral("--full"), QStringLiteral("--model"),
               QStringLiteral("ZR512L"), QStringLiteral("--band"), QStringLiteral("0"),
               QStringLiteral("--dump"), dump});
    ASSERT_FALSE(port.isEmpty());

    SelectVariant(VhfVariant());
    startUp();
    ComPortNumber = port;
    FrmMain w;
    EXPECT_EQ(RunConfirmed(mnuProRead_Click), QStringLiteral("Reading data from the radio is complete."));
    ASSERT_EQ(BandIndex, 0);
    ASSERT_EQ(UsedChannelCount(), ChannelTableSize);
    const QByteArray channels(reinterpret_cast<const char*>(RadioImage.data()), VfoEntryEnd);

    EXPECT_EQ(RunConfirmed(MnuProWrite_Click), Complete);
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(LongWaitMs));
    // The radio received the whole write (a write that sent nothing would
    // leave its memory as read, too), and holds its channels as they were.
    // A write moves back every block the read moved: the blocks of the
    // channels and presets in use and the areas always transferred. The
    // tool lists every request it received with its address; a request sent
    // again on a busy machine lists an address twice.
    const QString listing = QString::fromLocal8Bit(tool.readAllStandardError());
    QMap<QString, QSet<int>> blocks;
    const QRegularExpression request(QStringLiteral("^(read|write) +([0-9A-F]{4})$"),
                                     QRegularExpression::MultilineOption);
    for (auto it = request.globalMatch(listing); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        blocks[m.captured(1)].insert(m.captured(2).toInt(nullptr, 16));
    }
    EXPECT_GT(blocks[QStringLiteral("read")].size(), 0);
    EXPECT_EQ(blocks[QStringLiteral("write")], blocks[QStringLiteral("read")]);
    EXPECT_TRUE(listing.contains(QStringLiteral(" 0 stray writes"))) << listing.right(300).toStdString();
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().left(VfoEntryEnd), channels);
}
