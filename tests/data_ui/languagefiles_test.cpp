/*
 * Checks the language files shipped with the program, not test copies. Both must hold the keys the
 * UI reads, name an installed font with a usable size, and give each numbered [OTHER] text in
 * full. Both tests switch the global LangIndex and LangFilePath to each file in turn and set
 * English back afterwards.
 */
#include "data/langtext.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "platform/safefile.h"
#include "support/testenv.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// The language files shipped beside the programs hold the texts this layer
// reads, and their font names are fonts of the desktop.
TEST(ShippedLanguageFiles, HoldTheKeysAndNameInstalledFonts)
{
    // Clearing the folder makes the lookups read the shipped files.
    SetProgramFolder(QString());
    struct Lang { int index; const char* file; };
    for (const Lang& l : {Lang{1, "/language/english.ini"}, Lang{2, "/language/chinese.ini"}}) {
        LangIndex = l.index;
        LangFilePath = QLatin1String(l.file);
        for (int key : {20, 21, 101, 102, 2001})
            EXPECT_FALSE(GetLangText(key).isEmpty()) << l.file << " key " << key;
        EXPECT_FALSE(GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512).isEmpty()) << l.file;
        const QString family = GetLangText(20);
        // The family named by key 20 must be one the font database lists.
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << l.file << ": " << family.toStdString();
        EXPECT_GT(GetLangText(21).toInt(), 5) << l.file;
    }
    LangIndex = 1;
    // Later tests expect the English file to be selected.
    LangFilePath = QStringLiteral("/language/english.ini");
}

// Numbered texts are looked up with a 255-character buffer: a longer text
// would be cut mid-word, so every text of the shipped files fits.
TEST(ShippedLanguageFiles, NoNumberedTextIsCut)
{
    SetProgramFolder(QString());
    struct Lang { int index; const char* file; };
    for (const Lang& l : {Lang{1, "/language/english.ini"}, Lang{2, "/language/chinese.ini"}}) {
        LangIndex = l.index;
        LangFilePath = QLatin1String(l.file);
        // The raw bytes list every key in the file, apart from any lookup.
        const std::optional<QByteArray> bytes = ReadRegularFile(LangFileFullPath());
        ASSERT_TRUE(bytes) << l.file;
        int checked = 0;
        bool inOther = false;
        for (const QByteArray& raw : bytes->split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                inOther = line.compare(QLatin1String("[OTHER]"), Qt::CaseInsensitive) == 0;
            bool isNumber = false;
            const int key = line.section(QLatin1Char('='), 0, 0).trimmed().toInt(&isNumber);
            // Keys over 10000 and lines without a numeric key are skipped.
            if (!inOther || !isNumber || key > 10000)
                continue;
            ++checked;
            // A read with room for 4096 characters gives the whole text; a cut text would differ
            // from it.
            EXPECT_EQ(GetLangText(key), GetLangSectionText(QStringLiteral("OTHER"), QString::number(key), 4096))
                << l.file << " key " << key;
        }
        // Checking only a few keys would mean the file was read or split wrongly.
        EXPECT_GT(checked, 50) << l.file;
    }
    LangIndex = 1;
    LangFilePath = QStringLiteral("/language/english.ini");
}
