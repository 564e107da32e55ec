/*
 * Tests language text lookups against a small language file written into a temporary program
 * folder. It covers plain and quoted values, missing keys and length caps, section lookups, and
 * option and message texts. It also covers keys above 10000, served from a built-in English or
 * Chinese table, and the bilingual message tables. The fixture sets the program folder, LangIndex
 * and LangFilePath, which are shared globals, and TearDown resets the folder and index. Each
 * lookup reads the current path and index when it is called.
 */
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with a small English language file.
class LangText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetProgramFolder(dir.path());
        QDir(dir.path()).mkdir(QStringLiteral("language"));
        // Lines end in CR LF. Keys 10001 and 29200 are in the file only to show the built-in table
        // wins over it. The 300-, 600- and 300-character values exercise the length caps.
        writeLang("english.ini",
                  "[OTHER]\r\n"
                  "20=DejaVu Sans\r\n"
                  "101=   OK   \r\n"
                  "102=\"Cancel, now\"\r\n"
                  "104=\"  Channel \"\r\n"
                  "10000=last of the file\r\n"
                  "10001=never read\r\n"
                  "29200=never read either\r\n"
                  "300=" + QByteArray(300, 'x') + "\r\n"
                  "[MSG]\r\n"
                  "900C=hex key\r\n"
                  "9001=" + QByteArray(600, 'm') + "\r\n"
                  "[OPTION]\r\n"
                  "60052=5-Tone\r\n"
                  "60053=" + QByteArray(300, 'o') + "\r\n");
        LangIndex = 1;
        // This path uses backslashes, while later tests use forward slashes. Both forms find their
        // file.
        LangFilePath = QStringLiteral("\\language\\english.ini");
    }
    // Without this reset, later tests would keep looking in this temporary folder after it is
    // deleted.
    void TearDown() override
    {
        SetProgramFolder(QString());
        LangIndex = 1;
    }

    void writeLang(const char* name, const QByteArray& bytes)
    {
        // The QFile closes when it goes out of scope, so the bytes are on disk before any lookup
        // reads them.
        QFile f(dir.filePath(QStringLiteral("language/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

}  // namespace

// Unquoted values lose their surrounding blanks, and quotes are dropped so an inner comma
// survives. A 300-character value comes back as 254 characters, and a limit of 4 gives 3
// characters ("hex").
TEST_F(LangText, LooksUpKeysOfTheCurrentFile)
{
    EXPECT_EQ(GetLangText(20), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(GetLangText(101), QStringLiteral("OK"));
    EXPECT_EQ(GetLangText(102), QStringLiteral("Cancel, now"));  // quoted, comma kept
    EXPECT_EQ(GetLangText(10000), QStringLiteral("last of the file"));
    EXPECT_EQ(GetLangText(103), QString());  // missing key
    // Inside quotes the leading blanks go and a trailing blank stays.
    EXPECT_EQ(GetLangText(104), QStringLiteral("Channel "));
    EXPECT_EQ(GetLangText(300).size(), 254);  // cut to the buffer
    EXPECT_EQ(GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C")), QStringLiteral("hex key"));
    EXPECT_EQ(GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 4), QStringLiteral("hex"));
}

// Option texts are cut to 254 characters and message texts to 511, and an absent option key gives
// an empty string.
TEST_F(LangText, OptionAndMessageTextsAreCutToTheirLengths)
{
    EXPECT_EQ(OptionText(60052), QStringLiteral("5-Tone"));
    EXPECT_EQ(OptionText(60053), QString(254, QLatin1Char('o')));
    EXPECT_EQ(OptionText(60054), QString());
    EXPECT_EQ(MsgText(QStringLiteral("900C")), QStringLiteral("hex key"));
    EXPECT_EQ(MsgText(QStringLiteral("9001")), QString(511, QLatin1Char('m')));
}

// A missing file or folder gives empty text, and the lookup does not create the file.
TEST_F(LangText, MissingFileGivesEmptyTexts)
{
    LangFilePath = QStringLiteral("/language/chinese.ini");
    EXPECT_EQ(GetLangText(101), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("language/chinese.ini"))));
    SetProgramFolder(dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(GetLangText(20), QString());
}

// LangIndex 2 gives the Chinese text; 1, 0 and 3 give the English text. 10001 and 29202 have no
// built-in text, so they are empty even though 10001 is in the file.
TEST_F(LangText, KeysAbove10000AreBuiltIn)
{
    struct Case { qint32 key; const char* english; const char* chinese; };
    const Case cases[] = {
        {10001, "", ""},
        {10221, "&Roger Beep", "RB音(&R)"},
        {12014, "Roger Beep", "RB音"},
        {29001, "RB Tone", "RB音"},
        {29113, "Fourteenth Tone", "第十四个音"},
        {29200, "Off", "关"},
        {29201, "None", "无"},
        {29202, "", ""},
    };
    for (int lang : {1, 2, 0, 3}) {
        LangIndex = lang;
        for (const Case& c : cases) {
            const QString expected = QString::fromUtf8(lang == 2 ? c.chinese : c.english);
            EXPECT_EQ(GetLangText(c.key), expected) << c.key << " lang " << lang;
            EXPECT_EQ(GetBuiltinText(c.key), expected) << c.key << " lang " << lang;
        }
    }
    // Built-in keys never read the file, even when it is gone.
    LangIndex = 1;
    SetProgramFolder(dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(GetLangText(29200), QStringLiteral("Off"));
}

TEST_F(LangText, LanguageSwitchTakesEffectAtTheNextLookup)
{
    writeLang("chinese.ini", "[OTHER]\n101=确定\n");
    EXPECT_EQ(GetLangText(101), QStringLiteral("OK"));
    LangIndex = 2;
    LangFilePath = QStringLiteral("/language/chinese.ini");
    // The Chinese file is written with LF endings only and is still read.
    EXPECT_EQ(GetLangText(101), QStringLiteral("确定"));
}

// InLanguage picks each message's entry by LangIndex. Element 0 is left empty, and
// OperationTitle[3] has no text in English.
TEST_F(LangText, BuiltInMessagesAndCaptionsFollowTheLanguage)
{
    InitBilingualMessages();
    InitButtonCaptions();
    EXPECT_EQ(InLanguage(MessageTable.FileErrorText), QStringLiteral("file error."));
    EXPECT_EQ(InLanguage(MessageTable.OperationTitle[1]), QStringLiteral("Read data from radio"));
    EXPECT_EQ(InLanguage(MessageTable.OperationTitle[3]), QString());
    EXPECT_EQ(InLanguage(MessageTable.ReadConfirmText),
              QStringLiteral("Read data from radio.\r\nDo you wish continue?"));
    EXPECT_EQ(InLanguage(CloseCaptionText), QStringLiteral("&Close"));
    LangIndex = 2;
    EXPECT_EQ(InLanguage(MessageTable.FileErrorText), QStringLiteral("文件错误。"));
    EXPECT_EQ(InLanguage(MessageTable.WarningText), QStringLiteral("警告"));
    EXPECT_EQ(InLanguage(HelpCaptionText), QStringLiteral("帮助(&H)"));
    EXPECT_TRUE(MessageTable.FileErrorText[0].isEmpty());
}
