/*
 * Drives the shell's menu, toolbar and tree commands against the fake host. Every message-box
 * answer and file-dialog choice is queued in advance and taken in order by Script(). Each test
 * then checks the texts shown, the file dialogs opened and the calls the host recorded. It also
 * checks the global data state: DataFileName, DataIsNew and IsDataChanged. Table-driven tests
 * rerun startUp() per case, so each case starts from the start-up state.
 */
#include "fakehost.h"
#include "cmdfixture.h"

#include "data/datafile.h"
#include "data/modifiedcheck.h"
#include "data/state.h"
#include "link/linkstate.h"
#include "link/testdata.h"
#include "shell/commands.h"
#include "support/modal.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Answer = MessageService::Answer;

namespace {

// These texts are compared exactly as the commands show them.
const QString ModifiedQuestion = QStringLiteral("The data have been modified. Save them now?");
const QString ResetAll = QStringLiteral("All data will be reset.");
const QString OpenModified = QStringLiteral("File has been modify,save it now?");

class Commands : public HostedShellFixture {
protected:
    QString dataPath(const char* name) const { return programFile(QLatin1String(name)); }
    // A ShowListByData call to the host shows that the grids were refilled, after a reset or a
    // load.
    bool redrawn() const { return host->calls.contains(QStringLiteral("ShowListByData")); }
    // Answers go to message boxes and files to file dialogs, each queue taken in order; an empty
    // file cancels that dialog.
    void queue(const QList<Answer>& answers, const QStringList& files = {})
    {
        for (Answer a : answers)
            Script().queueAnswer(a);
        for (const QString& f : files)
            Script().queueFile(f);
    }
    // A data file on disk holding the current data, which then count as saved;
    // DataFileName and DataIsNew stay.
    QString writeDataFile(const char* name)
    {
        // SaveDataFile writes under DataFileName, so the new path is set for the save only. The
        // path is read back after saving, then the old name and new flag are restored.
        const QString keepName = DataFileName;
        const bool keepNew = DataIsNew;
        DataFileName = dataPath(name);
        EXPECT_TRUE(SaveDataFile());
        const QString path = DataFileName;
        DataFileName = keepName;
        DataIsNew = keepNew;
        return path;
    }
};

}  // namespace

TEST_F(Commands, NewAndInitQuestionFlow)
{
    struct Case {
        const char* name;
        bool init;
        bool modified;
        QList<Answer> answers;
        QStringList files;  // "" cancels a file dialog; a name is made a path
        QStringList texts;
        bool reset;
    };
    const Case cases[] = {
        {"New, unmodified, Cancel", false, false, {Answer::Cancel}, {}, {ResetAll}, false},
        {"New, unmodified, OK", false, false, {Answer::Ok}, {}, {ResetAll}, true},
        {"New, modified, Cancel ends", false, true, {Answer::Cancel}, {}, {ModifiedQuestion}, false},
        {"New, modified, No", false, true, {Answer::No, Answer::Ok}, {},
         {ModifiedQuestion, ResetAll}, true},
        {"New, modified, Yes, Save As cancelled", false, true, {Answer::Yes}, {""},
         {ModifiedQuestion}, false},
        {"New, modified, Yes, saved", false, true, {Answer::Yes, Answer::Ok}, {"saved.dat"},
         {ModifiedQuestion, ResetAll}, true},
        {"Init, unmodified: no question", true, false, {}, {}, {}, true},
        {"Init, modified, Cancel ends", true, true, {Answer::Cancel}, {}, {ModifiedQuestion}, false},
        {"Init, modified, No", true, true, {Answer::No}, {}, {ModifiedQuestion}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUp();
        Script().clear();
        host->calls.clear();
        if (c.modified)
            ModifyData();
        QStringList files;
        for (const QString& f : c.files)
            files << (f.isEmpty() ? f : dataPath(f.toLatin1().constData()));
        queue(c.answers, files);
        if (c.init)
            MnuSetInit_Click();
        else
            mnuFileNew_Click();
        EXPECT_EQ(Script().texts(), c.texts);
        EXPECT_EQ(redrawn(), c.reset);
        // Both commands leave InitMode at 0, whether they end early or reset.
        EXPECT_EQ(InitMode, 0);
        // A command that ends before the reset leaves the modifications in place.
        if (!c.reset && c.modified) {
            EXPECT_TRUE(IsDataChanged());
        }
        if (c.reset) {
            EXPECT_FALSE(IsDataChanged());
            EXPECT_TRUE(DataIsNew);
            EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));
        }
        for (const QString& f : files)
            if (!f.isEmpty()) {
                // Every file saved in a case is 70015 bytes long.
                EXPECT_EQ(QFileInfo(f).size(), 70015);
            }
    }
}

TEST_F(Commands, SaveOfNewDataGoesToSaveAsWithTheProposedName)
{
    ASSERT_TRUE(DataIsNew);
    // The cancelled Save As returns false, shows no message and keeps the proposed name. A chosen
    // path then becomes the file name and clears the new flag.
    queue({}, {QString()});
    EXPECT_FALSE(mnuFileSave_Click());
    EXPECT_EQ(Script().suggestedNames, QStringList{QStringLiteral("new.dat")});
    EXPECT_EQ(Script().fileDialogs, QStringList{QStringLiteral("Save As")});
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));

    const QString path = dataPath("mine.dat");
    queue({}, {path});
    EXPECT_TRUE(mnuFileSave_Click());
    EXPECT_EQ(DataFileName, path);
    EXPECT_FALSE(DataIsNew);
    EXPECT_TRUE(host->calls.contains(QStringLiteral("ShowCaption")));
}

TEST_F(Commands, SaveAsksToOverwriteByFileNameOnly)
{
    DataIsNew = false;
    DataFileName = dataPath("folder/old.dat");
    QDir().mkpath(dataPath("folder"));
    // The question quotes only old.dat, not its folder, and is asked even though the file does not
    // exist yet; Cancel writes nothing.
    queue({Answer::Cancel});
    EXPECT_FALSE(mnuFileSave_Click());
    ASSERT_EQ(Script().shown.size(), 1);
    EXPECT_EQ(Script().shown[0].text, QStringLiteral("\"old.dat\"file will be Overwrite,Continue?"));
    EXPECT_EQ(Script().shown[0].icon, MessageService::Icon::Question);
    EXPECT_FALSE(QFileInfo::exists(DataFileName));

    queue({Answer::Ok});
    EXPECT_TRUE(mnuFileSave_Click());
    EXPECT_EQ(QFileInfo(DataFileName).size(), 70015);
}

TEST_F(Commands, SaveAsThatCannotWriteKeepsTheFileName)
{
    ModifyData();
    // The folder does not exist, so the write fails, and the name, the new flag and the modified
    // state all stay.
    queue({}, {dataPath("no-such-folder/x.dat")});
    EXPECT_FALSE(mnuFileSaveAs_Click());
    EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));
    EXPECT_TRUE(DataIsNew);
    EXPECT_TRUE(IsDataChanged());
    EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("file error.")});

    // The modified question's Yes with that failing save ends New.
    queue({Answer::Yes}, {dataPath("no-such-folder/x.dat")});
    mnuFileNew_Click();
    EXPECT_FALSE(redrawn());
    EXPECT_TRUE(IsDataChanged());
}

TEST_F(Commands, OpenQuestionAndFileChoice)
{
    ModifyData();
    // good.dat holds the data from the first ModifyData, whose TxPower is kept in inFile; the
    // second ModifyData makes the current data differ again. bad.dat is 100 zero bytes, which Open
    // refuses.
    const QString good = writeDataFile("good.dat");
    const qint16 inFile = ChannelTable[0].TxPower;
    ModifyData();
    const QString bad = dataPath("bad.dat");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, '\0'));
    }

    // Cancel at the question: no file dialog.
    queue({Answer::Cancel});
    mnuFileOpen_Click();
    EXPECT_EQ(Script().texts(), QStringList{OpenModified});
    EXPECT_TRUE(Script().fileDialogs.isEmpty());

    // No: the dialog without saving; its Cancel changes nothing.
    Script().clear();
    queue({Answer::No}, {QString()});
    mnuFileOpen_Click();
    EXPECT_EQ(Script().fileDialogs.size(), 1);
    EXPECT_TRUE(IsDataChanged());

    // A refused file never becomes the file of the next Save.
    DataIsNew = false;
    DataFileName = good;
    Script().clear();
    queue({Answer::No}, {bad});
    mnuFileOpen_Click();
    EXPECT_EQ(Script().texts(), (QStringList{OpenModified, QStringLiteral("File Data Error!")}));
    EXPECT_EQ(DataFileName, good);
    EXPECT_TRUE(IsDataChanged());
    EXPECT_FALSE(redrawn());

    // A good file is loaded and named.
    startUp();
    Script().clear();
    queue({}, {good});
    mnuFileOpen_Click();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(DataFileName, good);
    EXPECT_FALSE(DataIsNew);
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(ChannelTable[0].TxPower, inFile);
}

// QueryUnloadMainWindow returns whether the window may close; after Yes, a cancelled Save As keeps
// it open, just as Cancel does.
TEST_F(Commands, ClosingTheMainWindowAsksWhileModified)
{
    struct Case {
        const char* name;
        bool modified;
        QList<Answer> answers;
        QStringList files;
        bool close;
        int questions;
    };
    const Case cases[] = {
        {"unmodified", false, {}, {}, true, 0},
        {"Cancel keeps it open", true, {Answer::Cancel}, {}, false, 1},
        {"No closes", true, {Answer::No}, {}, true, 1},
        {"Yes, Save As cancelled", true, {Answer::Yes}, {""}, false, 1},
        {"Yes, saved", true, {Answer::Yes}, {"closing.dat"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUp();
        Script().clear();
        if (c.modified)
            ModifyData();
        QStringList files;
        for (const QString& f : c.files)
            files << (f.isEmpty() ? f : dataPath(f.toLatin1().constData()));
        queue(c.answers, files);
        EXPECT_EQ(QueryUnloadMainWindow(), c.close);
        EXPECT_EQ(Script().shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(Script().shown[0].buttons, MessageService::Buttons::YesNoCancel);
        }
    }
}

TEST_F(Commands, TreeNodesShowGridsAndOpenDialogs)
{
    const struct {
        const char* key;
        QStringList calls;
        const char* dialog;  // the modal dialog the node opens over the main window
    } cases[] = {
        {"N0", {"HideCellEditors"}, ""},
        {"N1", {"HideCellEditors", "ShowGrid 0"}, ""},
        {"N2", {"HideCellEditors", "ShowGrid 1"}, ""},
        {"N3", {"HideCellEditors", "ShowGrid 2"}, ""},
        {"N4", {"HideCellEditors"}, "FrmOption"},
        {"N5", {"HideCellEditors"}, "FrmDTMF"},
        {"N6", {"HideCellEditors"}, "Frm2Tone"},
        {"N7", {"HideCellEditors"}, "Frm5Tone"},
        {"N8", {"HideCellEditors"}, "FrmCommuBook"},
        {"N10", {"HideCellEditors"}, "FrmScan"},
        {"N11", {"HideCellEditors"}, "FrmAlert"},
        {"N15", {"HideCellEditors", "ReShowCols 4", "ReShowCols 6"}, "FrmToneTips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        host->calls.clear();
        // ModalOpenedBy runs the click and gives the name and parent of the modal dialog it
        // opened, with an empty name when none opened. Every node first hides the cell editors;
        // N15 also records ReShowCols for columns 4 and 6.
        const OpenedModal opened = ModalOpenedBy([&c] { tvTreeView_NodeClick(QLatin1String(c.key)); });
        EXPECT_EQ(host->calls, c.calls);
        EXPECT_EQ(opened.name, QLatin1String(c.dialog));
        if (!opened.name.isEmpty()) {
            EXPECT_EQ(opened.parent, Host()->HostWidget());
        }
    }
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(Commands, ViewTogglesAndTestModeButton)
{
    // Shown so that isVisible reflects the toggles.
    host->window.show();
    // The checkable items have already flipped their mark when triggered.
    host->toolBarItem->trigger();
    MnuViewToolBar_Click();
    EXPECT_FALSE(host->toolBar->isVisible());
    host->toolBarItem->trigger();
    MnuViewToolBar_Click();
    EXPECT_TRUE(host->toolBar->isVisible());
    host->statusBarItem->trigger();
    MnuViewStatusBar_Click();
    EXPECT_FALSE(host->window.statusBar()->isVisible());
    // One SizeControls call per toggle, three in all.
    EXPECT_EQ(host->calls.count(QStringLiteral("SizeControls")), 3);

    host->calls.clear();
    host->testButton->trigger();
    tbToolBar_ButtonClick(QStringLiteral("TTest"));
    // The first click turns test mode off and the second turns it on, each one reported to the
    // host.
    EXPECT_EQ(TestModeOn, 0);
    host->testButton->trigger();
    tbToolBar_ButtonClick(QStringLiteral("TTest"));
    EXPECT_EQ(TestModeOn, 1);
    EXPECT_EQ(host->calls, (QStringList{"ShowTestMode 0", "ShowTestMode 1"}));
    // Reset to 0 because TestModeOn is global and outlives this test.
    TestModeOn = 0;
}

TEST_F(Commands, ChannelCommandUsesTheGridAction)
{
    mnuEditCH_Click();
    EXPECT_EQ(host->calls, QStringList{QStringLiteral("EditCurrentChannel")});
}

TEST_F(Commands, ReadEndsAtTheModifiedQuestionWithoutOpeningAPort)
{
    // A port name that cannot be opened, so any attempt to reach it would show up in the texts and
    // in CommOperation.
    ComPortNumber = QStringLiteral("/dev/zr512-no-such-port");
    const struct {
        const char* name;
        QList<Answer> answers;
        QStringList files;
    } cases[] = {
        {"Cancel", {Answer::Cancel}, {}},
        {"Yes, Save As cancelled", {Answer::Yes}, {QString()}},
    };
    // Both answers end Read before the port: Cancel at once, Yes when its Save As is cancelled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script().clear();
        ModifyData();
        queue(c.answers, c.files);
        mnuProRead_Click();
        // No port message: the command ended before the port.
        EXPECT_EQ(Script().texts(), QStringList{ModifiedQuestion});
        EXPECT_EQ(CommOperation, CommNone);
        EXPECT_TRUE(IsDataChanged());
    }
    // Cleared so that later tests do not see this port name.
    ComPortNumber.clear();
}
