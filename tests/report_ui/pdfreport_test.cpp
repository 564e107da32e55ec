// The whole report of a full data file through the real printer to a PDF,
// read back with pdftotext and pdfinfo.

#include "reportfixture.h"

#include "support/fileenv.h"
#include "fulldata.h"
#include "pdfpages.h"
#include "report/paintersurface.h"
#include "support/modal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Word {
    QRectF box;  // points, from the top left of the paper
    QString text;
};

class PdfReportTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        FullData();
    }

    // Prints the sections of the flags to a PDF; its path.
    QString print(std::initializer_list<int> flags, const QString& name)
    {
        ScriptedPrinterDialogs printers;
        printers.pdfPath = dir.filePath(name);
        PrintItemFlags = {};
        for (int f : flags)
            PrintItemFlags[size_t(f)] = 1;
        PrintReport(nullptr);
        EXPECT_TRUE(PrintCompleted);
        // ZR_REPORT_PDF_DIR keeps a copy to look at.
        const QString keep = qEnvironmentVariable("ZR_REPORT_PDF_DIR");
        if (!keep.isEmpty()) {
            QFile::remove(keep + QLatin1Char('/') + name);
            QFile::copy(printers.pdfPath, keep + QLatin1Char('/') + name);
        }
        return printers.pdfPath;
    }

    static QString tool(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The text of each page, laid out.
    static QStringList pages(const QString& pdf)
    {
        QStringList list = tool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                               .split(QLatin1Char('\f'));
        if (!list.isEmpty() && list.last().trimmed().isEmpty())
            list.removeLast();
        return list;
    }

    // The words of each page with their boxes.
    static QList<QList<Word>> words(const QString& pdf)
    {
        const QString html = tool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QList<QList<Word>> result;
        static const QRegularExpression re(QStringLiteral(
            "<page |<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
        auto it = re.globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                result.append(QList<Word>());
            } else if (!result.isEmpty()) {
                const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
                const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
                result.last().append(Word{QRectF(topLeft, bottomRight), m.captured(5)});
            }
        }
        return result;
    }

    // Every page ends with its footer "- n -" as its lowest line, and every
    // other word stands above that footer; every word lies on the paper and
    // inside the margins of `layout`.
    static void expectPagesFit(const QString& pdf, const QPageLayout& layout)
    {
        const QRectF paper(QPointF(0, 0), layout.fullRect(QPageLayout::Point).size());
        // Glyph boxes are measured to a hundredth of a point or so.
        const QRectF inside = layout.paintRect(QPageLayout::Point).adjusted(-0.05, -0.05, 0.05, 0.05);
        const QList<QList<Word>> all = words(pdf);
        ASSERT_EQ(all.size(), PdfPageCount(pdf));
        for (int p = 0; p < all.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            ASSERT_FALSE(all[p].isEmpty());
            double footerTop = 0;
            for (const Word& w : all[p])
                footerTop = qMax(footerTop, w.box.top());
            QStringList footer;
            for (const Word& w : all[p]) {
                EXPECT_TRUE(paper.contains(w.box)) << w.text.toStdString();
                EXPECT_TRUE(inside.contains(w.box)) << w.text.toStdString();
                if (w.box.top() > footerTop - 1)
                    footer << w.text;
                else
                    EXPECT_LT(w.box.bottom(), footerTop) << w.text.toStdString();
            }
            EXPECT_EQ(footer.join(QLatin1Char(' ')), QStringLiteral("- %1 -").arg(p + 1));
        }
    }

    QTemporaryDir dir;
};

// The first page with a line that holds `title` alone; -1 when none has.
int PageWith(const QStringList& pages, const QString& title)
{
    const QRegularExpression line(QStringLiteral("^\\s*%1\\s*$").arg(QRegularExpression::escape(title)),
                                  QRegularExpression::MultilineOption);
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(line))
            return i;
    }
    return -1;
}

bool Has(const QString& page, const QString& pattern)
{
    return page.contains(QRegularExpression(pattern));
}

TEST_F(PdfReportTest, EverySectionOfAFullDataFileInEnglish)
{
    const QString pdf = print({0, 3, 4, 5, 6, 7, 8, 9}, QStringLiteral("full-en.pdf"));
    const QStringList text = pages(pdf);
    // The same run on the recording surface gives the same pages.
    const RecordingSurface recorded = run({0, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(PdfPageCount(pdf), recorded.pages);
    EXPECT_EQ(text.size(), recorded.pages);
    for (int i = 0; i < text.size(); ++i) {
        EXPECT_TRUE(text[i].contains(QStringLiteral("ZR_512H Radio Programming Information"))) << i;
        EXPECT_TRUE(Has(text[i], QStringLiteral("-\\s*%1\\s*-\\s*$").arg(i + 1))) << i;
    }

    ASSERT_EQ(PageWith(text, QStringLiteral("Channel Information")), 0);
    EXPECT_TRUE(Has(text[0], QStringLiteral("\\n\\s*Channel 1\\s*\\n\\s*RX Freq\\s+400.01250 MHz\\s+TX Freq\\s+400.01250 MHz")));
    EXPECT_TRUE(Has(text[0], QStringLiteral("CTCSS/DCS Decode\\s+67.0\\s+CTCSS/DCS Encode\\s+D001I")));
    EXPECT_TRUE(Has(text[102], QStringLiteral("\\n\\s*Channel VFO\\s*\\n")));

    const int options = PageWith(text, QStringLiteral("Function Options"));
    ASSERT_EQ(options, 103);
    EXPECT_TRUE(Has(text[options], QStringLiteral("Tone Burst\\s+1750Hz")));

    const int dtmf = PageWith(text, QStringLiteral("DTMF"));
    ASSERT_EQ(dtmf, options + 1);
    EXPECT_TRUE(Has(text[dtmf], QStringLiteral("\\s100\\*0#\\s")));

    const int twoTone = PageWith(text, OptionText(60051));
    ASSERT_EQ(twoTone, dtmf + 1);
    EXPECT_TRUE(Has(text[twoTone], QStringLiteral("\\b0\\s+321.7\\s+928.1\\s+TT0\\s+1\\s+321.7\\s+928.1\\s+TT1\\b")));

    const int fiveTone = PageWith(text, OptionText(60052));
    ASSERT_EQ(fiveTone, twoTone + 1);
    ASSERT_GE(fiveTone, 0);
    EXPECT_TRUE(Has(text[fiveTone], QStringLiteral("\\b0\\s+12000\\s+ZVEI1\\s+30\\s+FT0\\b")));
    EXPECT_TRUE(Has(text[fiveTone], QStringLiteral("\\b1\\s+\\S+\\s+\\S+\\s+54320\\s+INFO1\\b")));
    EXPECT_EQ(PageWith(text, QStringLiteral("5Tone")), fiveTone + 1);

    const int book = PageWith(text, QStringLiteral("Communication Book"));
    ASSERT_GE(book, 0);
    EXPECT_TRUE(Has(text[book], QStringLiteral("\\b0\\s+10000\\s+NAME000\\s+50\\s+10050\\s+NAME050\\s+100\\s+10100\\s+NAME100")));

    const int emg = PageWith(text, QStringLiteral("Embedded Message"));
    ASSERT_EQ(emg, book + 1);
    EXPECT_TRUE(Has(text[emg], QStringLiteral("Serial Number\\s+SN-0012345")));

    const int alarm = PageWith(text, GetLangText(2600));
    ASSERT_EQ(alarm, text.size() - 1);
    EXPECT_TRUE(Has(text[alarm], QStringLiteral("\\n\\s*%1\\s*\\n").arg(GetLangText(2612))));
    expectPagesFit(pdf, ReportPrinter().pageLayout());
}

TEST_F(PdfReportTest, ChineseTextIsExtractedAsChinese)
{
    UseLanguage(2);
    const QString pdf = print({0, 3, 4, 5, 6, 7, 8, 9}, QStringLiteral("full-zh.pdf"));
    const QStringList text = pages(pdf);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text[0].contains(QString::fromUtf8("ZR_512H 对讲机编程信息")));
    EXPECT_TRUE(text[0].contains(QString::fromUtf8("机型类型")));
    // Characters that share a glyph with a radical read back as the character.
    EXPECT_TRUE(text[0].contains(QString::fromUtf8("文件名")));
    // Every font the PDF uses travels inside it.
    const QStringList fonts = tool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // The columns end with emb, sub, uni and the object number and generation.
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << font.toStdString();
    }
    ASSERT_EQ(PageWith(text, QString::fromUtf8("信道信息")), 0);
    EXPECT_TRUE(Has(text[0], QString::fromUtf8("接收频率\\s+400.01250 MHz\\s+发射频率\\s+400.01250 MHz")));
    EXPECT_TRUE(Has(text[0], QString::fromUtf8("扫描添加\\s+开")));
    const int book = PageWith(text, QString::fromUtf8("通信簿"));
    ASSERT_GE(book, 0);
    const int emg = PageWith(text, QString::fromUtf8("嵌入信息"));
    ASSERT_EQ(emg, book + 1);
    EXPECT_TRUE(Has(text[emg], QString::fromUtf8("序列号\\s+SN-0012345")));
    EXPECT_TRUE(Has(text[emg], QString::fromUtf8("维修原因\\s+Replaced the antenna")));
    expectPagesFit(pdf, ReportPrinter().pageLayout());
}

// The channel section and the whole report on the papers and margins a user
// may choose: every page fits, the page breaks are the sections' own, and the
// PDF names the report and the program.
TEST_F(PdfReportTest, EveryPageFitsThePaperAndMarginsChosen)
{
    struct Paper {
        QPageSize::PageSizeId size;
        double margin;  // millimetres, all four sides
        int channelPages, reportPages;
    };
    const Paper papers[] = {
        {QPageSize::A4, 10, 103, 112},
        {QPageSize::A4, 20, 103, 112},
        {QPageSize::Letter, 10, 103, 112},
        // The 5-tone call list breaks by the page height: one page more.
        {QPageSize::A5, 10, 103, 113},
    };
    struct KeepA4 {
        ~KeepA4()
        {
            ReportPrinter().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        }
    } keepA4;
    for (const Paper& paper : papers) {
        const QPageLayout layout(QPageSize(paper.size), QPageLayout::Portrait,
                                 QMarginsF(paper.margin, paper.margin, paper.margin, paper.margin),
                                 QPageLayout::Millimeter);
        ASSERT_TRUE(ReportPrinter().setPageLayout(layout));
        const QString name = QPageSize(paper.size).key() + QString::number(paper.margin);
        SCOPED_TRACE(name.toStdString());
        const QString channels = print({0}, name + QStringLiteral("-channels.pdf"));
        EXPECT_EQ(PdfPageCount(channels), paper.channelPages);
        expectPagesFit(channels, layout);
        const QString report = print({0, 3, 4, 5, 6, 7, 8, 9}, name + QStringLiteral("-report.pdf"));
        EXPECT_EQ(PdfPageCount(report), paper.reportPages);
        expectPagesFit(report, layout);
        const QString info = tool(QStringLiteral("pdfinfo"), {report});
        EXPECT_TRUE(Has(info, QStringLiteral("(^|\\n)Title:\\s+ZR_512H Radio Programming Information\\n"))) << info.toStdString();
        EXPECT_TRUE(Has(info, QStringLiteral("(^|\\n)Creator:\\s+ZR_512H\\n"))) << info.toStdString();
    }
}

TEST_F(PdfReportTest, AFullTemporaryFolderLeavesThePdfWhole)
{
    // The temporary folder has no room left; the chosen folder has.
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    ASSERT_TRUE(disk.fill());
    struct TemporaryFolder {
        const QByteArray saved = qgetenv("TMPDIR");
        const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
        explicit TemporaryFolder(const QString& folder) { qputenv("TMPDIR", QFile::encodeName(folder)); }
        ~TemporaryFolder() { wasSet ? qputenv("TMPDIR", saved) : qunsetenv("TMPDIR"); }
    } full(disk.folder());
    ASSERT_TRUE(QDir(QDir::tempPath()) == QDir(disk.folder())) << QDir::tempPath().toStdString();

    const QString pdf = print({7, 8}, QStringLiteral("full-temp.pdf"));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const QStringList text = pages(pdf);
    ASSERT_EQ(text.size(), 2);
    EXPECT_TRUE(Has(text[1], QStringLiteral("Serial Number\\s+SN-0012345")));
    EXPECT_EQ(FolderEntries(disk.folder()), QStringList());
}

// Qt's own print dialog, with a PDF path typed in: a FIFO, a device or a
// folder is refused on OK with the file error, nothing is opened and the
// dialog stays; a regular path then prints. An OK that opened the FIFO would
// block in the open until the watch gave it a reader.
TEST_F(PdfReportTest, ThePrintDialogRefusesAPathThatIsNoFile)
{
    const QString fifo = dir.filePath(QStringLiteral("fifo.pdf"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QPrinter& printer = ReportPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintItemFlags = {};
    PrintItemFlags[7] = 1;
    PrintItemFlags[8] = 1;

    FifoWatch watch({fifo});
    WhenModalOpens<QPrintDialog>([&](QPrintDialog& d) {
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = d.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(printers && name && buttons);
        // The PDF file is the last entry of the printer list.
        printers->setCurrentIndex(printers->count() - 1);
        ASSERT_TRUE(name->isEnabled());
        for (const QString& path : {fifo, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), folder}) {
            SCOPED_TRACE(path.toStdString());
            Script().clear();
            name->setText(path);
            buttons->button(QDialogButtonBox::Ok)->click();
            EXPECT_TRUE(WaitUntil([&d] { return !Script().shown.isEmpty() || !d.isVisible(); }));
            EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("file error.")});
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(watch.released());
        }
        Script().clear();
        name->setText(pdf);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    PrintReport(nullptr);
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_FALSE(watch.released());
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_TRUE(PrintCompleted);
    const QStringList text = pages(pdf);
    ASSERT_EQ(text.size(), 2);
    EXPECT_TRUE(Has(text[1], QStringLiteral("Serial Number\\s+SN-0012345")));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(FolderEntries(dir.path()),
              (QStringList{QStringLiteral("fifo.pdf"), QStringLiteral("folder.pdf"), QStringLiteral("report.pdf")}));
}

}  // namespace

namespace {

TEST(ReportFont, GlyphsFitTheLineAndThePageIsA4)
{
    QPrinter& printer = ReportPrinter();
    const QSizeF page = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(page.width(), 210, 0.5);
    EXPECT_NEAR(page.height(), 297, 0.5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The recording surface measures pages as the printer does.
    PainterSurface surface(printer);
    EXPECT_NEAR(surface.pageSize().width(), RecordingSurface().pageSize().width(), 1);
    EXPECT_NEAR(surface.pageSize().height(), RecordingSurface().pageSize().height(), 1);

    const double twipsPerDot = 1440.0 / printer.resolution();
    for (double points : {10.0, 25.0}) {
        for (bool bold : {false, true}) {
            const QFontMetricsF metrics(PainterSurface::ReportFont(points, bold), &printer);
            for (const char* sample : {"Hgjpqy(0123456789)", "中文信道簿开关频率"}) {
                const QRectF box = metrics.tightBoundingRect(QString::fromUtf8(sample));
                EXPECT_LE(box.height() * twipsPerDot, ReportLineHeight(points))
                    << sample << " " << points;
            }
        }
    }
}

// A width is the one of the font in use, also when the report goes back and
// forth between fonts and measures a text again.
TEST(ReportFont, AWidthIsMeasuredInTheFontInUse)
{
    QPrinter& printer = ReportPrinter();
    PainterSurface surface(printer);
    const double twipsPerDot = 1440.0 / printer.resolution();
    const struct {
        double points;
        bool bold;
    } fonts[] = {{10, false}, {25, true}, {10, true}, {7.5, false}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& f : fonts) {
            surface.setFont(f.points, f.bold);
            const QFontMetricsF metrics(PainterSurface::ReportFont(f.points, f.bold), &printer);
            for (const char* sample : {"RX Freq", "400.01250 MHz", "接收频率"}) {
                const QString text = QString::fromUtf8(sample);
                EXPECT_DOUBLE_EQ(surface.textWidth(text), metrics.horizontalAdvance(text) * twipsPerDot)
                    << sample << " " << f.points << (f.bold ? " bold" : "");
            }
        }
    }
}

}  // namespace
