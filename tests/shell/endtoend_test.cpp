// The program's main job end to end: the main window, its commands and the
// link over a real serial port (a pseudo-terminal) against simulated radios.
// Read a radio, Save As, New, Open, Write to a second radio.
#include "mainjob.h"

#include "data/langtext.h"
#include "data/modifiedcheck.h"
#include "data/state.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/linkstate.h"
#include "link/session.h"
#include "link/sim/fullradio.h"
#include "link/sim/ptyradio.h"
#include "link/sim/radiosim.h"
#include "link/ui/frmcomset.h"
#include "platform/profilefile.h"
#include "shell/commands.h"
#include "data/ui/flexgrid.h"
#include "shell/frmlanguage.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "support/modal.h"
#include "support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

using Answer = MessageService::Answer;
using Req = RadioSim::Request;

namespace {

// Every cell of the channel grid and the FM grid.
QStringList GridTexts(const FrmMain& w)
{
    // Row 0 and column 0 are included, so headers and row labels are part of the comparison; grid
    // 1 is not read.
    QStringList cells;
    for (int g : {0, 2}) {
        const FlexGrid* grid = w.Grid(g);
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
    }
    return cells;
}

}  // namespace

TEST_F(MainJob, ReadSaveNewOpenWrite)
{
    // Both cases run in one test; startUp() at the top of each resets the shared state the
    // previous case left.
    const struct {
        const char* name;
        const char* readFault;   // "" for none
        const char* writeFault;
        // Answers are used in order: Ok confirms the command's question, and Retry answers the
        // error box that the lost replies raise.
        QList<Answer> readAnswers;
        QList<Answer> writeAnswers;
    } cases[] = {
        {"a sound line", "", "", {Answer::Ok}, {Answer::Ok}},
        {"three lost replies, Retry", "drop:read:40:3", "drop:write:70:3",
         {Answer::Ok, Answer::Retry}, {Answer::Ok, Answer::Retry}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startUp();

        // Radio A holds the full radio data; the grids as they show them.
        RadioSim radioA;
        // FillFullData fills the shared tables and PutRecordsIntoRadio copies them into radio A's
        // memory; bandByte gives the radio the same band.
        FillFullData();
        ASSERT_TRUE(PutRecordsIntoRadio(radioA));
        radioA.bandByte = BandIndex;

        FrmMain w;
        w.show();
        // expected is taken from a window showing the full data, before startUp() below replaces
        // them with fresh data.
        const QStringList expected = GridTexts(w);

        // Fresh data in the window, then Read from radio A.
        startUp();
        w.ShowListByData();
        // The grids must differ now, or the equality checked after the read would prove nothing.
        ASSERT_NE(GridTexts(w), expected);
        if (*c.readFault) {
            RadioSim::Fault f;
            ASSERT_TRUE(RadioSim::parseFault(QLatin1String(c.readFault), &f, nullptr));
            radioA.addFault(f);
        }
        PtyRadio ptyA(&radioA);
        ASSERT_TRUE(ServeOnPort(ptyA));
        Script().clear();
        for (Answer a : c.readAnswers)
            Script().queueAnswer(a);
        mnuProRead_Click();
        // The read runs asynchronously after mnuProRead_Click returns, so the test waits for the
        // operation to end.
        ASSERT_TRUE(WaitForOperationEnd());
        ptyA.stop();
        EXPECT_EQ(Script().texts().last(), QStringLiteral("Reading data from the radio is complete."));
        // One shown message for each queued answer, plus the final completion notice.
        EXPECT_EQ(Script().shown.size(), c.readAnswers.size() + 1);
        EXPECT_EQ(GridTexts(w), expected);
        // After a read the file name is "new.dat" and the data count as unmodified.
        EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));
        EXPECT_FALSE(IsDataChanged());

        // Save As, New, Open: the grids show the same again.
        const QString file = programFile(QStringLiteral("radio-a.dat"));
        Script().queueFile(file);
        ASSERT_TRUE(mnuFileSaveAs_Click());
        ASSERT_EQ(QFileInfo(file).size(), 70015);
        // Answers with Ok the message that mnuFileNew_Click shows.
        Script().queueAnswer(Answer::Ok);
        mnuFileNew_Click();
        EXPECT_NE(GridTexts(w), expected);
        Script().queueFile(file);
        mnuFileOpen_Click();
        EXPECT_EQ(DataFileName, file);
        EXPECT_EQ(GridTexts(w), expected);

        // Write to radio B: its memory equals radio A's on every block written.
        RadioSim radioB;
        radioB.bandByte = radioA.bandByte;
        if (*c.writeFault) {
            RadioSim::Fault f;
            ASSERT_TRUE(RadioSim::parseFault(QLatin1String(c.writeFault), &f, nullptr));
            radioB.addFault(f);
        }
        PtyRadio ptyB(&radioB);
        ASSERT_TRUE(ServeOnPort(ptyB));
        Script().clear();
        for (Answer a : c.writeAnswers)
            Script().queueAnswer(a);
        MnuProWrite_Click();
        ASSERT_TRUE(WaitForOperationEnd());
        ptyB.stop();
        EXPECT_EQ(Script().texts().last(), QStringLiteral("Writing data to the radio is complete."));
        // Each address radio B was asked to write must hold the same 16 bytes as radio A, and
        // strayWrites must be empty.
        const QList<int> writes = radioB.addresses(Req::Write);
        EXPECT_GT(writes.size(), 1000);
        for (int a : writes)
            ASSERT_EQ(radioB.memory().mid(a, 16), radioA.memory().mid(a, 16)) << a;
        EXPECT_TRUE(radioB.strayWrites().isEmpty());
        if (*c.writeFault) {
            // In the fault case the second message shown offers Retry and Cancel.
            EXPECT_EQ(Script().shown.at(1).buttons, MessageService::Buttons::RetryCancel);
        }
    }
}

// The user's USB port is unplugged while the program starts and ends: the
// settings keep naming it, Read and Write fail at once on the port message,
// with no word to the radio on the port the system lists, and the port
// dialog shows it and keeps it on OK.
TEST_F(MainJob, AnUnpluggedStoredPortIsKeptAndFailsOnThePort)
{
    // The stored port is a path under the program folder with no device behind it, while ports
    // lists only the pseudo-terminal.
    const QString unplugged = programFile(QStringLiteral("dev/ttyUSB0"));
    // IsFirstRun=0 in the setup file; comPort names the unplugged port.
    writeFile(QStringLiteral("language/mysetup.ini"),
              "[language]\r\nIsFirstRun=0\r\ncomPort=" + unplugged.toUtf8() + "\r\n");
    const QString setup = programFile(QStringLiteral("language/mysetup.ini"));
    RadioSim radio;
    PtyRadio pty(&radio);
    QString error;
    ASSERT_TRUE(pty.open(&error)) << error.toStdString();
    pty.start();
    ports = QStringList{pty.path()};

    startUp();
    {
        FrmMain w;
        w.show();
        EXPECT_EQ(ComPortNumber, unplugged);
        const struct {
            const char* name;
            void (*command)();
        } cases[] = {{"Read", mnuProRead_Click}, {"Write", MnuProWrite_Click}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Script().clear();
            c.command();
            // Each command stops at the port message GetLangText(2002), with no operation left
            // running and the link idle.
            EXPECT_EQ(Script().texts(), QStringList{GetLangText(2002)});
            EXPECT_EQ(CommOperation, CommNone);
            EXPECT_FALSE(LinkBusy());
        }
        // Settings > Serial Port shows the port in use; OK keeps it.
        bool shown = false;
        WhenModalOpens<FrmComSet>([&](FrmComSet& d) {
            shown = true;
            EXPECT_EQ(d.Combo1->currentText(), unplugged);
            d.CommandOK->click();
        });
        Script().clear();
        MnuSetCom_Click();
        EXPECT_TRUE(shown);
        // OK in the port dialog shows no message and keeps the unplugged port in ComPortNumber.
        EXPECT_TRUE(Script().shown.isEmpty());
        EXPECT_EQ(ComPortNumber, unplugged);
        // The window is unloaded before the pty stops; the check at the end reads the setup file
        // after that.
        UnloadMainWindow(&w);
    }
    pty.stop();
    // The radio on the listed port got no request of any kind.
    EXPECT_EQ(radio.count(Req::Any), 0);
    EXPECT_EQ(Profile::readString(setup, QStringLiteral("language"), QStringLiteral("comPort")),
              unplugged);
}

TEST_F(MainJob, RadioCommandsAreRefusedWhileAnOperationRuns)
{
    startUp();
    FrmMain w;
    ModifyData();
    // An embedded read is set as running: each command below must return without a message and
    // leave CommOperation as it is.
    CommOperation = CommEmbeddedRead;
    mnuProRead_Click();
    MnuProWrite_Click();
    ReadRMGDataFromRadio();
    MnuSetCom_Click();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(CommOperation, CommEmbeddedRead);
    // Reset by hand, since no real operation is running to end it.
    CommOperation = CommNone;
}

TEST_F(MainJob, CancelAtTheConfirmationClosesThePort)
{
    startUp();
    FrmMain w;
    RadioSim radio;
    PtyRadio pty(&radio);
    ASSERT_TRUE(ServeOnPort(pty));
    const struct {
        const char* name;
        void (*command)();
        const char* text;
    } cases[] = {
        {"Read", mnuProRead_Click, "Read data from radio.\r\nDo you wish continue?"},
        {"Write", MnuProWrite_Click, "Write data to radio.\r\nDo you wish continue?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script().clear();
        Script().queueAnswer(Answer::Cancel);
        c.command();
        EXPECT_EQ(Script().texts(), QStringList{QLatin1String(c.text)});
        EXPECT_EQ(CommOperation, CommNone);
        EXPECT_FALSE(LinkBusy());
    }
    pty.stop();
    EXPECT_EQ(radio.count(Req::Any), 0);
}

TEST_F(MainJob, AFailedWriteConversionSendsNothingAndTheNextWriteRuns)
{
    startUp();
    FrmMain w;
    RadioSim radio;
    radio.bandByte = BandIndex;
    PtyRadio pty(&radio);
    ASSERT_TRUE(ServeOnPort(pty));
    FillFullData();
    // Saved so the second write can restore the valid value.
    const qint16 bandwidth = ChannelTable[1].Bandwidth;
    ChannelTable[1].Bandwidth = 4;  // wider than the image's field

    Script().queueAnswer(Answer::Ok);
    MnuProWrite_Click();
    EXPECT_EQ(Script().texts(), (QStringList{QStringLiteral("Write data to radio.\r\nDo you wish continue?"),
                                             QStringLiteral("SetCommDataByFrequencyError")}));
    EXPECT_EQ(CommOperation, CommNone);
    EXPECT_FALSE(LinkBusy());

    ChannelTable[1].Bandwidth = bandwidth;
    Script().clear();
    Script().queueAnswer(Answer::Ok);
    MnuProWrite_Click();
    ASSERT_TRUE(WaitForOperationEnd());
    pty.stop();
    // The second write, with the bandwidth restored, runs to completion.
    EXPECT_EQ(Script().texts().last(), QStringLiteral("Writing data to the radio is complete."));
    // Only the second write reached the radio.
    EXPECT_EQ(radio.count(Req::Program), 1);
}

TEST_F(MainJob, ExitAndTheCloseBoxAskWhileModified)
{
    startUp();
    FrmMain w;
    w.show();
    ModifyData();
    Script().queueAnswer(Answer::Cancel);
    mnuFileExit_Click();
    EXPECT_TRUE(w.isVisible());
    Script().queueAnswer(Answer::Cancel);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // Exit and the close box ask the same question, once each.
    EXPECT_EQ(Script().texts(), (QStringList{QStringLiteral("The data have been modified. Save them now?"),
                                             QStringLiteral("The data have been modified. Save them now?")}));
    Script().queueAnswer(Answer::No);
    mnuFileExit_Click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainJob, LanguageDialogSwitchesTheMainWindow)
{
    startUp();
    FrmMain w;
    ASSERT_EQ(w.Action(QStringLiteral("mnuFile"))->text(), QStringLiteral("&File"));
    const QString englishTip = w.Action(QStringLiteral("TNewFile"))->toolTip();
    {
        FrmLanguage dlg(&w);
        // Item 1 selects Chinese; the main window, passed as parent, shows its menu texts and
        // tooltips in Chinese afterwards.
        dlg.Combo1->setCurrentIndex(1);
        dlg.CommandOK->click();
    }
    EXPECT_EQ(w.Action(QStringLiteral("mnuFile"))->text(), QStringLiteral("文件(&F)"));
    EXPECT_NE(w.Action(QStringLiteral("TNewFile"))->toolTip(), englishTip);
    // The next start follows the system language again.
    startUp("en_US");
    // startUp with the en_US locale picks English again, LangIndex 1.
    EXPECT_EQ(LangIndex, 1);
}

TEST_F(MainJob, EmbeddedMessageReadShowsTheViewer)
{
    startUp();
    FrmMain w;
    RadioSim radio;
    // Fills 256 bytes from 0x7A00 with a repeating run of 40 values starting at 0x30, so the read
    // can be compared byte for byte.
    for (int i = 0; i < 256; ++i)
        radio.memory()[0x7A00 + i] = char(0x30 + i % 40);
    PtyRadio pty(&radio);
    ASSERT_TRUE(ServeOnPort(pty));

    // The viewer is modal: close it as soon as it shows, and note its name.
    QString viewer;
    // Polls every 20 ms, closes whatever modal widget is up and records its objectName.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&viewer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            viewer = modal->objectName();
            modal->close();
        }
    });
    closer.start(20);

    tvTreeView_NodeClick(QStringLiteral("N9"));
    EXPECT_EQ(CommOperation, CommEmbeddedRead);  // the command returns while the read runs
    ASSERT_TRUE(WaitForOperationEnd());
    // Waits until the timer has found and closed the viewer.
    WaitUntil([&viewer] { return !viewer.isEmpty(); });
    pty.stop();
    EXPECT_EQ(viewer, QStringLiteral("FrmEMG"));
    // The bytes the embedded read returns equal the 256 bytes set in the radio's memory.
    EXPECT_EQ(EmbeddedMessageBytes(), radio.memory().mid(0x7A00, 256));
    EXPECT_TRUE(Script().shown.isEmpty());
}
