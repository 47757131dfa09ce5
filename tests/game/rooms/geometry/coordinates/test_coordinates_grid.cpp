// The coordinates grid as the pupil sees it: painted as the room paints it, every whole-number
// point lies on a crossing of drawn lines at the pixel the room places its points on, the cells
// between are empty ground, and the marks "1" stand at one unit from the origin.
#include "rooms/geometry/coordinates/coordinates_grid.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace game::coordinates;

namespace {

QImage render(const Grid& g) {
    QImage img(g.paintBox(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont font;
    font.setPixelSize(12);
    paintGrid(p, g, font);
    return img;
}

bool is(QRgb px, const QColor& c) {
    return std::abs(qRed(px) - c.red()) + std::abs(qGreen(px) - c.green()) +
               std::abs(qBlue(px) - c.blue()) <
           90;
}

bool onLine(QRgb px) {
    return is(px, lineColour()) || is(px, axisColour());
}

bool silver(QRgb px) {
    return is(px, QColor(192, 192, 192));
}

} // namespace

class TestCoordinatesGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPointIsACrossing();
    void cellsBetweenAreGround();
    void axesRunThroughTheOrigin();
    void unitMarksStandAtOne();
};

void TestCoordinatesGrid::everyPointIsACrossing() {
    const Grid g = Grid::forPaintBox({421, 305});
    const QImage img = render(g);
    for (int x = MinX; x <= MaxX; ++x)
        for (int y = MinY; y <= MaxY; ++y) {
            const QPoint at = g.pixelOf({x, y});
            // A line runs through the point both across and down (seen on one side at least:
            // the marks "1" cover a little of the lines next to them).
            auto lineAt = [&](QPoint step) {
                const QPoint a = at + step, b = at - step;
                return (img.rect().contains(a) && onLine(img.pixel(a))) ||
                       (img.rect().contains(b) && onLine(img.pixel(b)));
            };
            QVERIFY2(lineAt(QPoint(10, 0)) && lineAt(QPoint(0, 10)),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
}

void TestCoordinatesGrid::cellsBetweenAreGround() {
    // The middle of every cell is plain ground, so the lines a pupil counts are one unit apart.
    const Grid g = Grid::forPaintBox({421, 305});
    const QImage img = render(g);
    int ground = 0;
    for (int x = MinX; x < MaxX; ++x)
        for (int y = MinY; y < MaxY; ++y) {
            const QPoint mid = g.pixelOf({x, y}) + QPoint(g.ux / 2, -g.uy / 2);
            ground += is(img.pixel(mid), groundColour()) ? 1 : 0;
            QVERIFY(!onLine(img.pixel(mid)));
        }
    QVERIFY(ground >= 10 * 8 - 4); // the marks "1", "x", "y" cover a few cells' middles
}

void TestCoordinatesGrid::axesRunThroughTheOrigin() {
    const Grid g = Grid::forPaintBox({421, 305});
    const QImage img = render(g);
    const QPoint o = g.pixelOf({0, 0});
    for (int x = 20; x < 400; x += 7)
        if (std::abs(x - o.x()) > 6)
            QVERIFY(is(img.pixel(x, o.y()), axisColour()));
    for (int y = 20; y < 300; y += 7)
        if (std::abs(y - o.y()) > 6)
            QVERIFY(is(img.pixel(o.x(), y), axisColour()));
    // Nowhere else does a red line run the whole way.
    const QPoint one = g.pixelOf({1, 1});
    QVERIFY(!is(img.pixel(one.x(), one.y() + 20), axisColour()));
}

void TestCoordinatesGrid::unitMarksStandAtOne() {
    const Grid g = Grid::forPaintBox({421, 305});
    const QImage img = render(g);
    auto silverNear = [&](QPoint at, QRect around) {
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (img.rect().contains(at + QPoint(x, y)) && silver(img.pixel(at + QPoint(x, y))))
                    return true;
        return false;
    };
    // "1" under the x axis at x = 1, "1" left of the y axis at y = 1; none at 2.
    QVERIFY(silverNear(g.pixelOf({1, 0}), QRect(-6, 4, 14, 16)));
    QVERIFY(silverNear(g.pixelOf({0, 1}), QRect(-16, -8, 12, 16)));
    QVERIFY(!silverNear(g.pixelOf({2, 0}), QRect(-6, 4, 14, 16)));
    QVERIFY(!silverNear(g.pixelOf({0, 2}), QRect(-16, -8, 12, 16)));
}

QTEST_MAIN(TestCoordinatesGrid)
#include "test_coordinates_grid.moc"
