// The session writes the communication log only while it is switched on.
#include "link/commlog.h"
#include "platform/programfolder.h"
#include "sessionfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points the program folder at a fresh temporary folder, so each test sees only the log files its
// own session writes there.
class CommLogSession : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        SetProgramFolder(dir.path());
    }
    void TearDown() override
    {
        // LogEnabled is a global flag. Resetting it and clearing the program folder keeps a later
        // test from logging into this test's temporary folder, which is removed when the fixture
        // is destroyed.
        LogEnabled = 0;
        SetProgramFolder(QString());
    }
    QStringList logs() const
    {
        // Counts only .txt files lying directly in the folder, so a log written anywhere else
        // reads as no log.
        return QDir(dir.path()).entryList({"*.txt"}, QDir::Files);
    }
    QTemporaryDir dir;
};

TEST_F(CommLogSession, OffWritesNoFile)
{
    LogEnabled = 0;
    ASSERT_TRUE(run(CommEmbeddedRead));
    EXPECT_TRUE(logs().isEmpty());
}

TEST_F(CommLogSession, OnLogsEveryFrameBothWays)
{
    LogEnabled = 1;
    ASSERT_TRUE(run(CommEmbeddedRead));
    ASSERT_EQ(logs().size(), 1);
    EXPECT_EQ(CommLogPath(), "");  // closed at the end of the session
    QFile f(QDir(dir.path()).filePath(logs().first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The log's lines end in CR LF. Splitting on LF leaves the CR on each line, as the expected
    // first line shows.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "\"Start ComPort Commnunication.\"\r");
    // Each direction is counted by its quoted prefix. More than two of each shows that the log
    // follows the whole exchange, not just its opening frames.
    int toRadio = 0, toPc = 0;
    for (const QByteArray& l : lines) {
        toRadio += l.startsWith("\"ToRadio: ");
        toPc += l.startsWith("\"ToPC: ");
    }
    EXPECT_GT(toRadio, 2);
    EXPECT_GT(toPc, 2);
}

TEST_F(CommLogSession, CancelAtTheConfirmationClosesTheLog)
{
    LogEnabled = 1;
    CommOperation = CommRead;
    // StartSession has already opened the log before the Read question is answered, so abandoning
    // at that point must close it.
    ASSERT_TRUE(session.StartSession());
    EXPECT_FALSE(CommLogPath().isEmpty());
    session.AbandonSession();
    EXPECT_EQ(CommLogPath(), "");
}
