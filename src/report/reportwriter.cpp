#include "report/reportwriter.h"

#include "data/state.h"
#include "link/testdata.h"
#include "report/printstrings.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

ReportWriter::ReportWriter(ReportSurface& surface, ReportClock clock)
    : surface_(surface), clock_(std::move(clock))
{
    const QSizeF size = surface_.pageSize();
    width_ = size.width();
    height_ = size.height();
    surface_.setFont(points_, false);
}

double ReportWriter::atX(double percent) const
{
    return double(float(width_) * float(percent) / 100.0f);
}

double ReportWriter::atY(double percent) const
{
    return double(float(height_) * float(percent) / 100.0f);
}

void ReportWriter::setFont(double points, bool bold)
{
    points_ = points;
    surface_.setFont(points, bold);
}

void ReportWriter::ensurePage()
{
    if (!pagePending_)
        return;
    surface_.beginPage();
    ++pageNo_;
    pagePending_ = false;
}

void ReportWriter::print(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            ensurePage();
            surface_.drawText(x_, y_, line);
        }
        x_ = 0;
        y_ += ReportLineHeight(points_);
    }
}

void ReportWriter::printAt(double percent, const QString& text)
{
    x_ = atX(percent);
    print(text);
}

void ReportWriter::beginRow()
{
    // Round to nearest, a half to the even neighbour.
    savedRowY_ = std::nearbyint(y_);
}

void ReportWriter::item(double percent, const QString& text)
{
    y_ = savedRowY_;
    printAt(percent, text);
}

void ReportWriter::row(std::initializer_list<std::pair<double, QString>> items)
{
    beginRow();
    for (const auto& [percent, text] : items)
        item(percent, text);
}

void ReportWriter::newPage()
{
    if (pagePending_)
        return;
    pagePending_ = true;
    x_ = 0;
    y_ = 0;
}

void ReportWriter::pageHeader()
{
    setFont(25, true);
    const QString title = InLanguage(ReportTitle);
    y_ = atY(2);
    x_ = double(float(width_ - textWidth(title)) / 2.0f);
    print(title + QStringLiteral("\r\n"));

    setFont(10, true);
    x_ = double(float(width_) * 3.0f / 4.0f);
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    const QLocale locale;
    print(locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
          locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("\r\n"));

    row({{8, InLanguage(ModelTypeText)}, {25, GetDisplayModelName(ModelString)}});
    row({{8, InLanguage(FrequencyText)}, {25, BandText}});
    row({{8, InLanguage(FileNameText)}, {25, DataFileName + QStringLiteral("\r\n")}});
    setFont(10, false);
}

void ReportWriter::pageFooter()
{
    const QString text = QStringLiteral("- %1 -").arg(page());
    x_ = double(float(width_ - textWidth(text)) / 2.0f);
    y_ = double(float(height_) - float(height_) * 3.0f / 100.0f);
    print(text);
}

void ReportWriter::pageStart(const QString& title, int breaks)
{
    pageHeader();
    x_ = atX(5);
    print(title + QStringLiteral("\r\n").repeated(breaks));
}

void ReportWriter::pageEnd()
{
    pageFooter();
    newPage();
}

void ReportWriter::finish()
{
    surface_.finish();
}
