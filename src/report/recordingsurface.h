#pragma once
// A surface that keeps what is drawn, with fixed metrics, for tests: every
// character is half the font size wide, the page is the printable area of
// the report printer's A4 page unless a test chooses another.

#include "report/surface.h"

#include <QList>

struct DrawnText {
    int page;  // 1 for the first page
    double x;
    double y;
    double points;
    bool bold;
    QString text;
};

class RecordingSurface : public ReportSurface {
public:
    explicit RecordingSurface(QSizeF page = QSizeF(10780, 15720)) : size_(page) {}

    QSizeF pageSize() const override { return size_; }
    void setFont(double points, bool bold) override;
    double textWidth(const QString& text) const override;
    void beginPage() override;
    void drawText(double x, double y, const QString& text) override;
    void finish() override;
    void abort() noexcept override { aborted = true; }

    // Makes drawing the n-th text (counted from 1) throw, as a printer error.
    int failAtText = 0;

    QList<DrawnText> drawn;
    int pages = 0;
    bool finished = false;
    bool aborted = false;

    // The texts drawn on a page, in drawing order.
    QStringList textsOnPage(int page) const;
    // The first drawn text equal to text; nullptr when there is none.
    const DrawnText* find(const QString& text) const;

private:
    QSizeF size_;
    double points_ = 10;
    bool bold_ = false;
};
