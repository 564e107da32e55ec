// The print selection dialog offscreen, with scripted printer dialogs.

#include "reportfixture.h"

#include "data/ui/formview.h"
#include "report/frmprintlist.h"
#include "report/paintersurface.h"
#include "support/fileenv.h"
#include "support/modal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class PrintListTest : public ReportTest {
protected:
    // Each test gets a new temporary folder. The scripted printer dialogs are pointed at
    // report.pdf inside it.
    void SetUp() override
    {
        ReportTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        printers.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    }

    // Ticks the boxes given, shown.
    void tick(FrmPrintList& d, std::initializer_list<int> boxes)
    {
        // The dialog is shown before ticking, as the print command is clicked on a shown dialog.
        d.show();
        for (int i : boxes)
            d.Check1[size_t(i)]->setChecked(true);
    }

    QTemporaryDir dir;
    ScriptedPrinterDialogs printers;
};

TEST_F(PrintListTest, CaptionsFollowTheLanguageAndTheTitleStays)
{
    struct Case {
        int lang;
        const char* selAll;
        const char* box0;
        const char* box8;
        const char* ok;
    };
    // The window caption stays Chinese in both languages. Only the box and button captions change.
    const Case cases[] = {
        {1, "Select &All", "Channel Infomation", "Embedded Message", "&OK"},
        {2, "选择所有(&A)", "UHF信道信息", "嵌入信息", "确定(&O)"},
    };
    for (const Case& c : cases) {
        UseLanguage(c.lang);
        FrmPrintList d;
        const FormView v(&d);
        EXPECT_EQ(v.caption(), QString::fromUtf8("打印列表"));
        EXPECT_EQ(v.text(QStringLiteral("CommandSelAll")), QString::fromUtf8(c.selAll));
        EXPECT_EQ(v.text(QStringLiteral("Check1_0")), QString::fromUtf8(c.box0));
        EXPECT_EQ(v.text(QStringLiteral("Check1_8")), QString::fromUtf8(c.box8));
        EXPECT_EQ(v.text(QStringLiteral("Command1")), QString::fromUtf8(c.ok));
        EXPECT_EQ(v.text(QStringLiteral("Check1_9")), GetLangText(2600));
        // Boxes 1 and 2 are hidden, and all ten start unticked.
        EXPECT_TRUE(v.isHidden(QStringLiteral("Check1_1")));
        EXPECT_TRUE(v.isHidden(QStringLiteral("Check1_2")));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(v.value(QStringLiteral("Check1_%1").arg(i)), 0);
        // Every visible box lies inside the window, its caption whole.
        for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) {
            const QCheckBox* box = d.Check1[size_t(i)];
            EXPECT_TRUE(d.rect().contains(box->geometry())) << i;
            EXPECT_GE(box->width(), box->sizeHint().width()) << i;
        }
    }
}

TEST_F(PrintListTest, SelectAllTicksTheHiddenBoxesAndClearAllClearsThem)
{
    FrmPrintList d;
    // Select All also ticks the two hidden boxes, and Clear All clears all ten.
    d.CommandSelAll->click();
    for (QCheckBox* box : d.Check1)
        EXPECT_TRUE(box->isChecked());
    d.CommandClrAll->click();
    for (QCheckBox* box : d.Check1)
        EXPECT_FALSE(box->isChecked());
}

TEST_F(PrintListTest, NothingTickedWarnsAndStaysOpen)
{
    FrmPrintList d;
    d.show();
    // With nothing ticked there is one warning message. No printer dialog opens and the list stays
    // shown.
    d.Command1->click();
    ASSERT_EQ(Script().shown.size(), 1);
    EXPECT_EQ(Script().shown[0].text, QStringLiteral("Please select printing items."));
    EXPECT_EQ(Script().shown[0].icon, MessageService::Icon::Warning);
    EXPECT_EQ(printers.printDialogs, 0);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(PrintListTest, CancelInThePrinterDialogPrintsNothing)
{
    // Cancelling the printer dialog leaves the list open with its ticks and writes no file.
    // PrintItemFlags already holds 1 at indices 7 and 9.
    printers.accept = false;
    FrmPrintList d;
    tick(d, {7, 9});
    d.Command1->click();
    EXPECT_EQ(printers.printDialogs, 1);
    EXPECT_FALSE(PrintCompleted);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Check1[7]->isChecked());
    EXPECT_FALSE(QFile::exists(printers.pdfPath));
    EXPECT_TRUE(Script().shown.isEmpty());
    // The ticks were stored before the printer dialog.
    const std::array<qint16, 10> flags = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    EXPECT_EQ(PrintItemFlags, flags);
}

TEST_F(PrintListTest, OkPrintsTheTickedSectionsAndCloses)
{
    FrmPrintList d;
    tick(d, {7, 8});
    d.Command1->click();
    EXPECT_TRUE(PrintCompleted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    QFile pdf(printers.pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A written PDF starts with the "%PDF-" signature. OK accepts and hides the dialog.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(PrintListTest, OnlyTheHiddenBoxesEndAnEmptyDocument)
{
    FrmPrintList d;
    d.show();
    // Select All, then clearing every visible box, leaves only hidden boxes 1 and 2 ticked. The
    // printer dialog still opens and the print completes, but no PDF is saved.
    d.CommandSelAll->click();
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9})
        d.Check1[size_t(i)]->setChecked(false);
    d.Command1->click();
    EXPECT_EQ(printers.printDialogs, 1);
    EXPECT_TRUE(PrintCompleted);
    EXPECT_FALSE(QFile::exists(printers.pdfPath));
}

// A PDF that cannot be saved: the file error, as every failed save shows
// it; the dialog stays open with its ticks, and whatever stood at the path
// stays as it was.
class PdfSaveFailureTest : public PrintListTest {
protected:
    // The script is cleared after ticking, so only messages from the print click are compared.
    // Exactly one "file error." is expected.
    void expectFileError(const QString& path)
    {
        printers.pdfPath = path;
        FrmPrintList d;
        tick(d, {7});
        Script().clear();
        d.Command1->click();
        EXPECT_FALSE(PrintCompleted);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Check1[7]->isChecked());
        EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("file error.")});
    }
};

TEST_F(PdfSaveFailureTest, MissingFolderFifoAndTooLongName)
{
    const QString fifo = dir.filePath(QStringLiteral("fifo.pdf"));
    ASSERT_TRUE(MakeFifo(fifo));
    FifoWatch watch({fifo});
    const QString missing = dir.filePath(QStringLiteral("missing/report.pdf"));
    // The name has 300 characters plus ".pdf". A name this long goes past common file-system name
    // limits.
    const QString tooLong = dir.filePath(QString(300, QLatin1Char('r')) + QStringLiteral(".pdf"));
    for (const QString& path : {missing, fifo, tooLong}) {
        SCOPED_TRACE(path.toStdString());
        expectFileError(path);
    }
    // The FIFO must stay a FIFO, not be replaced by a regular file, and remain the folder's only
    // entry.
    EXPECT_FALSE(watch.released());
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("fifo.pdf")});
}

TEST_F(PdfSaveFailureTest, FullDisk)
{
    // This case needs a folder on a disk that can be filled. ZR_NEED_ENVIRONMENT is given
    // disk.ready() and the variable ZR_FULL_DISK_DIR. After the failed save, the folder must hold
    // no entry, not even a partial file.
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    ASSERT_TRUE(disk.fill());
    expectFileError(disk.filePath(QStringLiteral("report.pdf")));
    EXPECT_EQ(FolderEntries(disk.folder()), QStringList());
}

TEST_F(PdfSaveFailureTest, UnprivilegedReadOnlyFolder)
{
    // Mode 0555 removes write permission for everyone. An unprivileged user is needed because a
    // privileged one can still write there.
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString folder = scratch.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(SetMode(folder, 0555));
    expectFileError(QDir(folder).filePath(QStringLiteral("report.pdf")));
    EXPECT_EQ(FolderEntries(folder), QStringList());
}

TEST_F(PrintListTest, AFailedPrintKeepsTheOlderFileWhole)
{
    QFile old(printers.pdfPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older report");
    old.close();
    // The printer writes a PDF to the path of an existing file. The surface starts a page, draws,
    // then aborts.
    QPrinter& printer = ReportPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printers.pdfPath);
    {
        PainterSurface surface(printer);
        surface.beginPage();
        surface.drawText(0, 0, QStringLiteral("partial"));
        surface.abort();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // After the abort, the older file keeps its exact bytes and the printer keeps its output path.
    EXPECT_EQ(old.readAll(), QByteArray("older report"));
    EXPECT_EQ(printer.outputFileName(), printers.pdfPath);
}

TEST_F(PrintListTest, SetOpensThePrinterSetUp)
{
    FrmPrintList d;
    d.CommandSet->click();
    // Set opens only the printer set-up, never the print dialog.
    EXPECT_EQ(printers.setUps, 1);
    EXPECT_EQ(printers.printDialogs, 0);
}

TEST_F(PrintListTest, ThePrintCommandOfTheMainWindowOpensTheDialog)
{
    FrmMain w;
    QAction* print = w.findChild<QAction*>(QStringLiteral("mnuFilePrint"));
    ASSERT_TRUE(print);
    // The File Print action is not visible, yet triggering it opens FrmPrintList modally with the
    // main window as parent.
    EXPECT_FALSE(print->isVisible());
    const OpenedModal opened = ModalOpenedBy([print] { print->trigger(); });
    EXPECT_EQ(opened.name, QStringLiteral("FrmPrintList"));
    EXPECT_EQ(opened.parent, &w);
}

}  // namespace
