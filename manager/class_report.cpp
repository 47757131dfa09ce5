/*
 * Turns a report of tables and charts into pages and paints them. Two passes share one set of
 * measurements: layout() walks a vertical position down the pages and records which rows or chart
 * land where, then print() walks the same steps again and draws. Counting first is what lets the
 * footer state the total. The two walks must advance by the same amounts, so a change of height or
 * spacing in one has to be made in the other, or parts will run over the foot of a page.
 */
#include "class_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace manager {

namespace {

// Sizes in points; the device turns them into its own units.
constexpr double kBodyPoints = 8.0;
constexpr double kHeadingPoints = 11.0;
constexpr double kTitlePoints = 12.0;
constexpr double kCellPadding = 0.6; // above and below a cell's text, of a line's height
constexpr double kCellSide = 0.35;   // left and right of it

const QColor kInk(60, 40, 20);
const QColor kRule(170, 140, 100);
const QColor kStripe(250, 244, 228);
const QColor kHeaderFill(236, 214, 170);

QFont pointFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// What the pages are made of, in device units.
struct Metrics {
    QRectF page;
    double headerHeight = 0;
    double footerHeight = 0;
    double headingHeight = 0;
    double rowHeight = 0;
    // Half the body less a heading and a row's height, but no more than 0.42 of the page's width,
    // so that charts on a tall page are not stretched.
    double chartHeight = 0;
    double bodyTop() const { return page.top() + headerHeight; }
    double bodyBottom() const { return page.bottom() - footerHeight; }
};

// The fonts are measured against the device, which gives the heights in its own units. layout()
// and print() both call this for the same device and so work with equal numbers.
Metrics metricsFor(QPagedPaintDevice& device) {
    Metrics m;
    m.page = QRectF(0, 0, device.width(), device.height());
    const QFontMetricsF title(pointFont(kTitlePoints, true), &device);
    const QFontMetricsF heading(pointFont(kHeadingPoints, true), &device);
    const QFontMetricsF body(pointFont(kBodyPoints, false), &device);
    m.headerHeight = title.height() * 2.2;
    m.footerHeight = body.height() * 2.4;
    m.headingHeight = heading.height() * 1.8;
    // With a padding of 0.6 above and below, a row is 2.2 text heights tall.
    m.rowHeight = body.height() * (1 + 2 * kCellPadding);
    // Two charts to a page, each with its heading and a line's space below it.
    m.chartHeight = std::min((m.bodyBottom() - m.bodyTop()) / 2 - m.headingHeight - m.rowHeight,
                             m.page.width() * 0.42);
    return m;
}

// The widths of a table's columns: each as wide as its widest text, then all scaled to the
// page's width (narrower when the page is too small: the texts are then cut with "..."); a
// table of a few narrow columns grows to at most twice its width, not across the whole page.
QList<double> columnWidths(const ReportTable& table, QPagedPaintDevice& device, double width) {
    const QFontMetricsF body(pointFont(kBodyPoints, false), &device);
    const QFontMetricsF bold(pointFont(kBodyPoints, true), &device);
    const double pad = body.height() * kCellSide;
    QList<double> widths;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        double w = bold.horizontalAdvance(table.columns[c]);
        for (const QStringList& row : table.rows) {
            // value() gives an empty string for a cell the row does not have, so a short row is no
            // error.
            w = std::max(w, body.horizontalAdvance(row.value(c)));
        }
        widths << w + 2 * pad;
    }
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    // The sum is zero only for a table without columns, as padding gives each column some width;
    // the test avoids dividing by it. On a page 1000 wide, columns adding up to 1600 are scaled by
    // 0.625 and fill it, while columns adding up to 300 stop at the factor 2 and take 600.
    if (sum > 0) {
        const double scale = std::min(width / sum, 2.0);
        for (double& w : widths) {
            w *= scale;
        }
    }
    return widths;
}

} // namespace

ClassReport::ClassReport(ClassReportContent content) : content_(std::move(content)) {}

QList<ReportPlacement> ClassReport::layout(QPagedPaintDevice& device) const {
    const Metrics m = metricsFor(device);
    QList<ReportPlacement> placed;
    int page = 0;
    double y = m.bodyTop();
    for (int t = 0; t < content_.tables.size(); ++t) {
        const ReportTable& table = content_.tables[t];
        // A heading never stands alone at the foot of a page: it needs its header and a row.
        if (y + m.headingHeight + 2 * m.rowHeight > m.bodyBottom() && y > m.bodyTop()) {
            // Reached only when something already stands on the page. A part too tall even for an
            // empty page is placed there all the same, instead of leaving a blank page before it.
            ++page;
            y = m.bodyTop();
        }
        y += m.headingHeight;
        int row = 0;
        const int rows = static_cast<int>(table.rows.size());
        // The body runs at least once, so a table without rows still gets a placement, with a row
        // count of 0, and print() paints its heading and column header.
        do {
            // The column header row on every page the table runs over.
            y += m.rowHeight;
            // At least one row is taken each time, or a very low page would keep the loop from
            // ending. With room for 10 rows here and 12 on a following page, 25 rows become the
            // pieces 0 to 9, 10 to 21 and 22 to 24.
            const int fit = std::max(1, static_cast<int>((m.bodyBottom() - y) / m.rowHeight));
            const int count = std::min(fit, rows - row);
            placed.append(ReportPlacement{page, t, -1, row, count});
            row += count;
            y += count * m.rowHeight;
            if (row < rows) {
                ++page;
                y = m.bodyTop();
            }
        } while (row < rows);
        y += m.rowHeight; // a line's space after a table
    }
    for (int c = 0; c < content_.charts.size(); ++c) {
        if (y + m.headingHeight + m.chartHeight > m.bodyBottom() && y > m.bodyTop()) {
            ++page;
            y = m.bodyTop();
        }
        placed.append(ReportPlacement{page, -1, c, 0, 0});
        y += m.headingHeight + m.chartHeight + m.rowHeight;
    }
    return placed;
}

int ClassReport::print(QPagedPaintDevice& device) const {
    const QList<ReportPlacement> placed = layout(device);
    // Page numbers never fall along the list, so the last placement holds the highest. An empty
    // report still gets one page with its frame.
    const int pages = placed.isEmpty() ? 1 : placed.last().page + 1;
    const Metrics m = metricsFor(device);
    QPainter p;
    if (!p.begin(&device)) {
        return 0;
    }
    const QFont body = pointFont(kBodyPoints, false);
    const QFont bold = pointFont(kBodyPoints, true);
    const QFont heading = pointFont(kHeadingPoints, true);
    const QFont title = pointFont(kTitlePoints, true);
    const double pad = QFontMetricsF(body, &device).height() * kCellSide;
    // A hairline of 1/150 inch: 4 units at 600 dots per inch, and never less than 1.
    const double line = std::max(1.0, device.logicalDpiX() / 150.0);

    // Draws what each page repeats. It leaves its own pen and font set, so whatever is painted
    // next has to choose its own.
    auto paintFrame = [&](int page) {
        p.setPen(kInk);
        p.setFont(title);
        const QRectF top(m.page.left(), m.page.top(), m.page.width(), m.headerHeight * 0.6);
        p.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                   content_.title + QStringLiteral(" \u2014 ") + content_.school);
        p.setFont(body);
        p.drawText(top, Qt::AlignRight | Qt::AlignVCenter, content_.date);
        p.setPen(QPen(kRule, line * 2));
        p.drawLine(QPointF(m.page.left(), m.page.top() + m.headerHeight * 0.7),
                   QPointF(m.page.right(), m.page.top() + m.headerHeight * 0.7));
        p.setPen(kInk);
        p.setFont(body);
        const QRectF foot(m.page.left(), m.bodyBottom(), m.page.width(), m.footerHeight);
        // The format is copied because replace() changes the string it works on. Both numbers go
        // in by their marks, so a translation may put them in either order.
        p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                   QString(content_.pageFormat)
                       .replace(QStringLiteral("%1"), QString::number(page + 1))
                       .replace(QStringLiteral("%2"), QString::number(pages)));
    };

    int page = 0;
    double y = m.bodyTop();
    paintFrame(0);
    int lastTable = -1;
    for (const ReportPlacement& part : placed) {
        // Successive placements lie at most one page apart, so a single newPage() is enough.
        if (part.page != page) {
            device.newPage();
            page = part.page;
            paintFrame(page);
            y = m.bodyTop();
        }
        if (part.chart >= 0) {
            const ReportChart& chart = content_.charts[part.chart];
            p.setFont(heading);
            p.setPen(kInk);
            p.drawText(QRectF(m.page.left(), y, m.page.width(), m.headingHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, chart.heading);
            y += m.headingHeight;
            // The painter's state is saved around the callback so that its pens, clips or
            // transforms do not reach the next heading. Without a callback the space is still
            // left, as layout() has counted it.
            if (chart.paint) {
                p.save();
                chart.paint(p, QRectF(m.page.left(), y, m.page.width(), m.chartHeight));
                p.restore();
            }
            y += m.chartHeight + m.rowHeight;
            continue;
        }
        const ReportTable& table = content_.tables[part.table];
        // Measured over the whole table, not the rows of this piece, so the columns line up from
        // page to page.
        const QList<double> widths = columnWidths(table, device, m.page.width());
        // Only a table's first piece has the heading; layout() adds its height once per table too.
        if (part.table != lastTable) {
            p.setFont(heading);
            p.setPen(kInk);
            p.drawText(QRectF(m.page.left(), y, m.page.width(), m.headingHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, table.heading);
            y += m.headingHeight;
            lastTable = part.table;
        }
        const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        auto paintRow = [&](const QStringList& cells, bool header, bool stripe) {
            const QRectF band(m.page.left(), y, tableWidth, m.rowHeight);
            if (header || stripe) {
                p.fillRect(band, header ? kHeaderFill : kStripe);
            }
            p.setFont(header ? bold : body);
            const QFontMetricsF fm(p.font(), &device);
            double x = m.page.left();
            for (qsizetype c = 0; c < widths.size(); ++c) {
                const QRectF cell(x + pad, y, widths[c] - 2 * pad, m.rowHeight);
                const Qt::Alignment align =
                    (!header && table.numeric.contains(static_cast<int>(c))) ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
                p.setPen(kInk);
                p.drawText(cell, align | Qt::AlignVCenter,
                           fm.elidedText(cells.value(c), Qt::ElideRight, cell.width()));
                x += widths[c];
            }
            p.setPen(QPen(kRule, line));
            p.drawLine(band.bottomLeft(), band.bottomRight());
            y += m.rowHeight;
        };
        paintRow(table.columns, true, false);
        for (int r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
            // The stripe follows the row's index in the table, so the alternation carries on
            // across a page break.
            paintRow(table.rows[r], false, r % 2 == 1);
        }
        // Only the last piece is followed by the blank line that layout() adds after a table.
        if (part.firstRow + part.rowCount >= table.rows.size()) {
            y += m.rowHeight;
        }
    }
    p.end();
    return pages;
}

} // namespace manager
