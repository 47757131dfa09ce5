#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace manager {

// The printed class report: the whole grid (every pupil, every column) and the class view
// (tables and charts), laid out on the pages of any paged device (a printer, a PDF), with the
// school, the date and the page numbers on every page.
struct ReportTable {
    QString heading;
    QStringList columns;
    QList<QStringList> rows;
    // Columns whose cells are numbers, set flush right.
    QList<int> numeric;
};

struct ReportChart {
    QString heading;
    // Paints the chart into the rectangle (in the painter's units).
    std::function<void(QPainter&, const QRectF&)> paint;
};

struct ClassReportContent {
    QString title;      // "Class report"
    QString school;     // school name, and town after a comma when there is one
    QString date;       // the day printed, in the locale's long format
    QString pageFormat; // "Page %1 of %2"
    QList<ReportTable> tables;
    QList<ReportChart> charts; // after the tables, one a page half at most
};

// Where each part of the report lands; the pages are counted before anything is painted, so
// that every page can say how many there are.
struct ReportPlacement {
    int page = 0;
    int table = -1; // -1 for a chart
    int chart = -1;
    int firstRow = 0; // the rows of the table on this page
    int rowCount = 0;
};

class ClassReport {
public:
    explicit ClassReport(ClassReportContent content);

    // Lays the report out for the device's pages and paints it. Returns the number of pages, 0
    // when the device could not be started.
    int print(QPagedPaintDevice& device) const;
    // The layout alone, for pages of `page` (device units) and the device's fonts.
    QList<ReportPlacement> layout(QPagedPaintDevice& device) const;

private:
    ClassReportContent content_;
};

} // namespace manager
