#include "platform/profilefile.h"
#include "platform/safefile.h"
#include "support/fileenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QString path = dir.filePath(QStringLiteral("t.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(Profile, ReadsLikeTheSettingsFilesExpect)
{
    QTemporaryDir dir;
    QString path = writeFile(dir,
        "; comment\r\n[OTHER]\r\n 10 = Open , file \r\n11=\"a, b; c=d\"\r\n10=second\r\n"
        "[msg]\r\n900C=Hex\r\nQ='x'\r\n[OTHER]\r\n12=later section\r\n");
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"OTHER", "10", "Open , file"},     // trimmed, commas kept
        {"other", "10", "Open , file"},     // section case ignored, first key wins
        {"OTHER", "11", "a, b; c=d"},       // quotes removed, nothing split
        {"MSG", "900c", "Hex"},             // key case ignored
        {"MSG", "Q", "x"},
        {"OTHER", "12", "<def>"},           // only the first matching section is read
        {"NONE", "10", "<def>"},
        {"OTHER", "99", "<def>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Profile::readString(path, c.section, c.key, QStringLiteral("<def>")),
                  QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
}

TEST(Profile, MissingFileGivesDefaultAndIsNotCreated)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("none.ini"));
    EXPECT_EQ(Profile::readString(path, "A", "B", "d"), QStringLiteral("d"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Profile, BufferSizeCutsTheValue)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, "[S]\nK=abcdefgh\n");
    EXPECT_EQ(Profile::readString(path, "S", "K", QString(), 5), QStringLiteral("abcd"));
}

TEST(Profile, ReadsUtf8Texts)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, "\xEF\xBB\xBF[S]\nK=\xE6\x89\x93\xE5\xBC\x80\n");
    EXPECT_EQ(Profile::readString(path, "S", "K"), QString::fromUtf8("\xE6\x89\x93\xE5\xBC\x80"));
}

TEST(Profile, WriteReplacesInPlaceAndKeepsEverythingElse)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, "; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomPort=ttyS0\r\n\r\n[other]\r\nx=1\r\n");
    ASSERT_TRUE(Profile::writeString(path, "LANGUAGE", "comport", "ttyUSB0"));
    EXPECT_EQ(readFile(path),
              QByteArray("; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomport=ttyUSB0\r\n\r\n[other]\r\nx=1\r\n"));
    ASSERT_TRUE(Profile::writeString(path, "language", "Skin", "0"));
    EXPECT_EQ(Profile::readString(path, "language", "skin"), QStringLiteral("0"));
    EXPECT_EQ(Profile::readString(path, "other", "x"), QStringLiteral("1"));
    ASSERT_TRUE(Profile::writeString(path, "new", "k", "v"));
    EXPECT_TRUE(readFile(path).endsWith("[new]\r\nk=v\r\n"));
}

// Lines the program does not change come back byte for byte, also when they
// are not UTF-8 (a settings file written in a Windows code page).
TEST(Profile, WriteKeepsOtherLinesInAnyEncoding)
{
    QTemporaryDir dir;
    const QByteArray gbkSkin("Skin=\xC6\xA4\xB7\xF4");  // not UTF-8
    QString path = writeFile(dir, "\xEF\xBB\xBF[language]\r\n" + gbkSkin + "\r\ncomPort=ttyS0\r\n");
    ASSERT_TRUE(Profile::writeString(path, "language", "comPort", "ttyUSB0"));
    EXPECT_EQ(readFile(path),
              "\xEF\xBB\xBF[language]\r\n" + gbkSkin + "\r\ncomPort=ttyUSB0\r\n");
}

TEST(Profile, WriteCreatesAMissingFile)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("n.ini"));
    ASSERT_TRUE(Profile::writeString(path, "S", "K", "V"));
    EXPECT_EQ(Profile::readString(path, "S", "K"), QStringLiteral("V"));
}

TEST(Profile, WriteToAnUnwritablePlaceFails)
{
    EXPECT_FALSE(Profile::writeString(QStringLiteral("/nonexistent-dir/x.ini"), "S", "K", "V"));
}

// A file replaced by another program (a new file of the same size) or grown
// in place is read again too.
TEST(Profile, AReplacedOrGrownFileIsReadAgain)
{
    QTemporaryDir dir;
    QString path = writeFile(dir, "[S]\nK=one\n");
    EXPECT_EQ(Profile::readString(path, "S", "K"), QStringLiteral("one"));
    QFile::remove(path);
    path = writeFile(dir, "[S]\nK=two\n");
    EXPECT_EQ(Profile::readString(path, "S", "K"), QStringLiteral("two"));
    writeFile(dir, "[S]\nK=three\n");
    EXPECT_EQ(Profile::readString(path, "S", "K"), QStringLiteral("three"));
}

// Two programs changing the same file keep each other's keys: each write
// reads the file afresh under the lock.
TEST(Profile, ConcurrentWritersKeepEachOthersKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.ini"));
    constexpr int Writers = 4, Keys = 12;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int k = 0; k < Keys; ++k)
                ok = Profile::writeString(path, "S", QStringLiteral("w%1k%2").arg(w).arg(k), QString::number(k)) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < Keys; ++k)
            EXPECT_EQ(Profile::readString(path, "S", QStringLiteral("w%1k%2").arg(w).arg(k)), QString::number(k))
                << w << "/" << k;
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

TEST(Profile, AFileChangedSinceTheLastReadIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[OTHER]\n1=aaa\n");
    EXPECT_EQ(Profile::readString(path, "OTHER", "1"), QStringLiteral("aaa"));
    // Another program rewrites it at once: same size, likely the same time stamp.
    writeFile(dir, "[OTHER]\n1=bbb\n");
    EXPECT_EQ(Profile::readString(path, "OTHER", "1"), QStringLiteral("bbb"));
    ASSERT_TRUE(Profile::writeString(path, "OTHER", "1", "ccc"));
    EXPECT_EQ(Profile::readString(path, "OTHER", "1"), QStringLiteral("ccc"));
    QFile::remove(path);
    EXPECT_EQ(Profile::readString(path, "OTHER", "1", "gone"), QStringLiteral("gone"));
}

// A file larger than any settings or language file is damaged: it gives the
// defaults without being read, and a write leaves it as it is. Up to the
// limit a file is read, and a language file of a megabyte loads at once.
TEST(Profile, AFileLargerThanAnySettingsFileIsRefusedUnread)
{
    QTemporaryDir dir;
    const QByteArray head("[language]\ncomPort=ttyS9\n");
    const struct {
        qint64 size;
        const char* expected;
    } cases[] = {{MaxSettingsFileBytes, "ttyS9"}, {MaxSettingsFileBytes + 1, "def"}, {qint64(1) << 30, "def"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = writeFile(dir, head);
        ASSERT_TRUE(QFile(path).resize(c.size));  // sparse: the rest reads as zeros
        const qint64 readBefore = BytesReadSoFar();
        ASSERT_GE(readBefore, 0);
        EXPECT_EQ(Profile::readString(path, "language", "comPort", "def"), QLatin1String(c.expected));
        if (c.size > MaxSettingsFileBytes) {
            EXPECT_FALSE(Profile::writeString(path, "language", "comPort", "ttyUSB0"));
            EXPECT_LT(BytesReadSoFar() - readBefore, 1 << 20) << "never read";
            EXPECT_EQ(QFileInfo(path).size(), c.size);
            EXPECT_LT(AllocatedBytes(path), 1 << 20) << "never written out";
        }
    }

    QByteArray language("[OTHER]\r\n");
    for (int key = 1; language.size() < (1 << 20); ++key)
        language += QByteArray::number(key) + "=A text of the language file, number " + QByteArray::number(key) + "\r\n";
    language += "99999=the last\r\n";
    const QString path = writeFile(dir, language);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Profile::readString(path, "OTHER", "99999"), QStringLiteral("the last"));
    // Milliseconds on an idle machine: only reading that grows with the
    // square of the file comes near this on a busy one.
    EXPECT_LT(timer.elapsed(), 5000);
}
