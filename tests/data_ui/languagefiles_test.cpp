#include "data/langtext.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "support/testenv.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// The language files shipped beside the programs hold the texts this layer
// reads, and their font names are fonts of the desktop.
TEST(ShippedLanguageFiles, HoldTheKeysAndNameInstalledFonts)
{
    SetProgramFolder(QString());
    struct Lang { int index; const char* file; };
    for (const Lang& l : {Lang{1, "/language/english.ini"}, Lang{2, "/language/chinese.ini"}}) {
        LangIndex = l.index;
        LangFilePath = QLatin1String(l.file);
        for (int key : {20, 21, 101, 102, 2001})
            EXPECT_FALSE(GetLangText(key).isEmpty()) << l.file << " key " << key;
        EXPECT_FALSE(GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512).isEmpty()) << l.file;
        const QString family = GetLangText(20);
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << l.file << ": " << family.toStdString();
        EXPECT_GT(GetLangText(21).toInt(), 5) << l.file;
    }
    LangIndex = 1;
    LangFilePath = QStringLiteral("/language/english.ini");
}
