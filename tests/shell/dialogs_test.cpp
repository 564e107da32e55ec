/*
 * Tests drive the shell's small dialogs the way a user would: set a combo box, click a button,
 * then check the global state and the host calls each click leaves behind. The language dialog is
 * checked for its effect on LangIndex, LangFilePath, the Form_ReLoad host call and the texts of
 * Qt's own message box and file dialog. The model dialog is checked for its band warning and data
 * reset, the about box for its labels, and the function-button picker for PickedDigit. Answers
 * queued on Script() decide what each message box returns, and Script().shown records every box
 * that appeared.
 */
#include "fakehost.h"
#include "cmdfixture.h"

#include "data/modifiedcheck.h"
#include "data/state.h"
#include "shell/frmabout.h"
#include "shell/frmfunbtn.h"
#include "shell/frmlanguage.h"
#include "shell/frmmodel.h"
#include "shell/startup.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using Answer = MessageService::Answer;

namespace {

// Adds nothing to HostedShellFixture; it only gives these tests their own suite name.
class ShellDialogs : public HostedShellFixture {};

}  // namespace

TEST_F(ShellDialogs, LanguageSwitchReloadsTheMainWindow)
{
    // The cases run in order on the state the case before left behind: "Cancel keeps Chinese"
    // holds only because the first row switched to Chinese, so reordering the rows changes what
    // they test.
    const struct {
        const char* name;
        int choose;   // item to select, -1: Cancel
        // lang is the expected LangIndex afterwards, one more than the combo item chosen: item 1
        // gives 2 and item 0 gives 1, which is why the dialog's starting index is checked against
        // LangIndex - 1.
        int lang;
        const char* file;
        bool reload;
    } cases[] = {
        {"to Chinese", 1, 2, "\\language\\chinese.ini", true},
        {"Cancel keeps Chinese", -1, 2, "\\language\\chinese.ini", false},
        {"the same language still reloads", 1, 2, "\\language\\chinese.ini", true},
        {"back to English", 0, 1, "\\language\\english.ini", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the Form_ReLoad check sees only this dialog's calls.
        host->calls.clear();
        FrmLanguage dlg;
        EXPECT_EQ(dlg.Combo1->count(), 2);
        // The dialog opens on the current language, so from the second case on it starts on
        // whatever the previous case chose.
        EXPECT_EQ(dlg.Combo1->currentIndex(), LangIndex - 1);
        if (c.choose < 0) {
            dlg.CommandCancel->click();
        } else {
            dlg.Combo1->setCurrentIndex(c.choose);
            dlg.CommandOK->click();
        }
        EXPECT_EQ(LangIndex, c.lang);
        EXPECT_EQ(LangFilePath, QLatin1String(c.file));
        // The third row shows that OK reloads even when the chosen language equals the current
        // one; only Cancel skips Form_ReLoad.
        EXPECT_EQ(host->calls.contains(QStringLiteral("Form_ReLoad")), c.reload);
    }
}

TEST_F(ShellDialogs, QtsOwnTextsFollowTheLanguageDialog)
{
    // The buttons of a message box and the texts of a file dialog, as the
    // message service makes them, after each switch.
    const struct {
        int choose;
        const char* ok;
        const char* cancel;
        const char* fileName;
    } cases[] = {
        {1, "确定", "取消", "文件名称(&N)："},
        {0, "OK", "Cancel", "File &name:"},
        {1, "确定", "取消", "文件名称(&N)："},
    };
    for (const auto& c : cases) {
        // The expected OK text labels each failure, so the two Chinese rows carry the same trace
        // label.
        SCOPED_TRACE(c.ok);
        FrmLanguage dlg;
        dlg.Combo1->setCurrentIndex(c.choose);
        dlg.CommandOK->click();
        // Built after the switch, so its standard button texts show what the language change did
        // to Qt's own strings, apart from any shell dialog.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        QFileDialog files;
        // Qt's widget-based dialog is forced so its QLabel children exist and can be searched; a
        // native dialog has no such children.
        files.setOption(QFileDialog::DontUseNativeDialog);
        const QStringList labels = [&files] {
            QStringList texts;
            for (const QLabel* l : files.findChildren<QLabel*>())
                texts << l->text();
            return texts;
        }();
        // On failure the message lists every label found, joined by '|'.
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.fileName))) << labels.join('|').toStdString();
    }
}

TEST_F(ShellDialogs, LanguageDialogCaptionsInBothLanguages)
{
    FrmLanguage english;
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(english.Label1->text(), QStringLiteral("Language"));
    EXPECT_EQ(english.Combo1->itemText(1), QStringLiteral("Chinese"));
    EXPECT_EQ(english.CommandOK->text(), QStringLiteral("OK"));
    // The second dialog is built after SetLanguage(2), and it opens on combo item 1, the item for
    // LangIndex 2.
    SetLanguage(2);
    FrmLanguage chinese;
    EXPECT_EQ(chinese.windowTitle(), QStringLiteral("语言"));
    EXPECT_EQ(chinese.Combo1->itemText(1), QStringLiteral("中文"));
    EXPECT_EQ(chinese.CommandCancel->text(), QStringLiteral("取消"));
    EXPECT_EQ(chinese.Combo1->currentIndex(), 1);
}

TEST_F(ShellDialogs, BandChange)
{
    // Marks the data modified, so each block below can show whether the band change kept or
    // dropped that edit.
    ModifyData();
    const int firstBand = BandIndex;
    const QString firstText = BandText;
    {
        // The current band: no question, nothing changes.
        FrmModel dlg;
        EXPECT_EQ(dlg.Combo1[0]->currentText(), QStringLiteral("ZR-512H"));
        // The model combo shows the variant's model and is disabled; only the band combo,
        // Combo1[1] with six entries for this variant, can change.
        EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
        EXPECT_EQ(dlg.Combo1[1]->count(), 6);
        EXPECT_EQ(dlg.Combo1[1]->currentIndex(), firstBand);
        host->calls.clear();
        dlg.CommandOK->click();
        EXPECT_TRUE(Script().shown.isEmpty());
        EXPECT_EQ(BandIndex, firstBand);
        EXPECT_EQ(BandText, firstText);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_FALSE(host->calls.contains(QStringLiteral("ShowListByData")));
    }
    // A band that differs from the first: 1 when the current band is 0, otherwise 0.
    const int other = firstBand == 0 ? 1 : 0;
    {
        // Another band, Cancel at the warning: band and data stay.
        FrmModel dlg;
        dlg.Combo1[1]->setCurrentIndex(other);
        // The queued Cancel answers the warning that choosing a different band raises.
        Script().queueAnswer(Answer::Cancel);
        dlg.CommandOK->click();
        ASSERT_EQ(Script().shown.size(), 1);
        EXPECT_EQ(Script().shown[0].text, QStringLiteral("Frequency data will be cleared."));
        EXPECT_EQ(Script().shown[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(BandIndex, firstBand);
        EXPECT_EQ(BandText, firstText);
        EXPECT_TRUE(IsDataChanged());
    }
    {
        // OK replaces all data, modified ones included, without asking to save.
        FrmModel dlg;
        dlg.Combo1[1]->setCurrentIndex(other);
        Script().queueAnswer(Answer::Ok);
        host->calls.clear();
        dlg.CommandOK->click();
        EXPECT_EQ(BandIndex, other);
        // BandText follows the variant's list of band texts at the new index.
        EXPECT_EQ(BandText, CurrentVariant().bandTexts.at(other));
        EXPECT_FALSE(IsDataChanged());
        // After the reset the data count as new and unmodified, even though they were modified
        // before the switch.
        EXPECT_TRUE(DataIsNew);
        EXPECT_TRUE(host->calls.contains(QStringLiteral("ShowListByData")));
    }
}

TEST_F(ShellDialogs, VhfBandTwoSetsItsLimits)
{
    // The variant is selected before startUp() so the dialog below is built from the VHF variant:
    // five bands and model ZR-512L.
    SelectVariant(VhfVariant());
    startUp();
    FrmModel dlg;
    ASSERT_EQ(dlg.Combo1[1]->count(), 5);
    EXPECT_EQ(dlg.Combo1[0]->currentText(), QStringLiteral("ZR-512L"));
    dlg.Combo1[1]->setCurrentIndex(2);
    Script().queueAnswer(Answer::Ok);
    dlg.CommandOK->click();
    EXPECT_EQ(BandIndex, 2);
    // Choosing band 2 of this variant sets all four BandLimits entries, as two equal pairs of
    // 144.0 and 145.9975.
    EXPECT_DOUBLE_EQ(BandLimits[0], 144.0);
    EXPECT_DOUBLE_EQ(BandLimits[1], 145.9975);
    EXPECT_DOUBLE_EQ(BandLimits[2], 144.0);
    EXPECT_DOUBLE_EQ(BandLimits[3], 145.9975);
}

TEST_F(ShellDialogs, AboutShowsTitleAndVersion)
{
    frmAbout dlg;
    EXPECT_EQ(dlg.lblTitle->text(), QStringLiteral("ZR_512H"));
    EXPECT_EQ(dlg.lblVersion->text(), QStringLiteral("Version 1.0.1"));
    EXPECT_FALSE(dlg.lblDisclaimer->text().isEmpty());
    EXPECT_FALSE(dlg.lblDescription->text().isEmpty());
    EXPECT_TRUE(dlg.cmdOK->isDefault());
    // The system-info button exists on the dialog but stays hidden.
    EXPECT_TRUE(dlg.cmdSysInfo->isHidden());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About"));
}

TEST_F(ShellDialogs, KeyPicker)
{
    // Seeded with 3 so that the 8 expected later can only come from the click.
    PickedDigit = 3;
    {
        FrmFunBTN dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Function Button Select"));
        EXPECT_EQ(dlg.Picture1[8]->text(), QStringLiteral("NONE"));
        // Clicking the picture labelled NONE stores its index, 8, in PickedDigit and accepts the
        // dialog.
        dlg.Picture1[8]->click();
        EXPECT_EQ(PickedDigit, 8);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        FrmFunBTN dlg;
        // Closing without a click leaves PickedDigit at 8 from the first block.
        dlg.show();
        dlg.close();
        EXPECT_EQ(PickedDigit, 8);
    }
}
