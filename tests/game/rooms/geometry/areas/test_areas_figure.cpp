// The areas figures as the pupil sees them: each figure is painted as the room paints it, and
// its pixels are measured against the numbers its labels show and the answer that is judged.
#include "platform/random.h"
#include "rooms/geometry/areas/areas_figure.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

using namespace game::areas;

namespace {

constexpr int SeedCount = 60;

QImage render(const Figure& f) {
    QImage img(int(PictureWidth), int(PictureHeight), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    paintFigure(p, f);
    return img;
}

bool near(QRgb px, const QColor& c, int tolerance = 60) {
    return std::abs(qRed(px) - c.red()) + std::abs(qGreen(px) - c.green()) +
               std::abs(qBlue(px) - c.blue()) <
           tolerance;
}

// The box around every pixel drawn in the figure's line colour.
QRect inkBox(const QImage& img, const QColor& ink) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (near(img.pixel(x, y), ink))
                box |= QRect(x, y, 1, 1);
    return box;
}

int count(const QImage& img, const std::function<bool(QRgb)>& what) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += what(img.pixel(x, y)) ? 1 : 0;
    return n;
}

int labelValue(const Figure& f, int label) {
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    for (const SideLabel& l : f.labels)
        if (l.label == label)
            return number.match(l.text).captured(1).toInt();
    return -1;
}

QList<Task> playRound(Shape shape, std::uint32_t seed) {
    platform::Random::seed(seed);
    AreasRound round(shape);
    QList<Task> tasks;
    while (auto t = round.next())
        tasks.append(*t);
    return tasks;
}

// A drawn extent of `pixels` shows `units` at the scale, allowing the pen's width.
void checkExtent(int pixels, int units, double scale, const char* what) {
    const double wanted = units * scale;
    QVERIFY2(std::abs(pixels - wanted) <= 3.5,
             qPrintable(QStringLiteral("%1: %2 px for %3 units").arg(what).arg(pixels).arg(units)));
}

} // namespace

class TestAreasFigure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void measuredSidesInPixels_data();
    void measuredSidesInPixels();
    void compositeAreaInPixels();
    void sideLabelsSitBesideTheirSide();
};

void TestAreasFigure::measuredSidesInPixels_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("widthLabel");  // the label whose number the figure's width shows
    QTest::addColumn<int>("heightLabel"); // the same for its height; 0: not measured this way
    QTest::newRow("rectangle") << int(Shape::Rectangle) << 1 << 2;
    QTest::newRow("triangle") << int(Shape::Triangle) << 1 << 0;
    QTest::newRow("circle") << int(Shape::Circle) << 4 << 4;
    QTest::newRow("composite") << int(Shape::Composite) << 1 << 4;
}

void TestAreasFigure::measuredSidesInPixels() {
    QFETCH(int, shape);
    QFETCH(int, widthLabel);
    QFETCH(int, heightLabel);
    int measured = 0;
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        for (const Task& t : playRound(Shape(shape), seed)) {
            const Figure& f = t.figure;
            if (f.pixelsPerUnit <= 0)
                continue;
            const QImage img = render(f);
            const QRect box = inkBox(img, inkColour(f.strokes[0].ink));
            QVERIFY(box.isValid());
            checkExtent(box.width() - 2, labelValue(f, widthLabel), f.pixelsPerUnit, "width");
            if (heightLabel)
                checkExtent(box.height() - 2, labelValue(f, heightLabel), f.pixelsPerUnit,
                            "height");
            ++measured;
        }
    }
    QVERIFY(measured >= SeedCount);
}

void TestAreasFigure::compositeAreaInPixels() {
    // The teal inside of a composite shape covers as many square units as its area answer.
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        const QList<Task> t = playRound(Shape::Composite, seed);
        for (int i : {1, 3}) {
            const Figure& f = t[i].figure;
            const QImage img = render(f);
            const QColor teal = fillColour();
            // The fill, and half of the outline that straddles the edge.
            const int inside = count(img, [&](QRgb px) { return near(px, teal); });
            const int outline =
                count(img, [&](QRgb px) { return !near(px, teal) && qRed(px) + qGreen(px) > 60; });
            const double units = (inside + outline / 2.0) / (f.pixelsPerUnit * f.pixelsPerUnit);
            const double expected = t[i].expected.toDouble();
            QVERIFY2(
                std::abs(units - expected) <= 0.02 * expected,
                qPrintable(
                    QStringLiteral("%1 square units drawn, %2 expected").arg(units).arg(expected)));
        }
    }
}

void TestAreasFigure::sideLabelsSitBesideTheirSide() {
    // Every measure label stands within a few label heights of a drawn line of its colour, so a
    // pupil reads it as belonging to that line.
    for (Shape shape : {Shape::Rectangle, Shape::Triangle, Shape::Composite, Shape::Circle}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            for (const Task& t : playRound(shape, seed)) {
                const QImage img = render(t.figure);
                for (const SideLabel& l : t.figure.labels) {
                    const QColor ink = inkColour(l.ink);
                    bool found = false;
                    const int cx = int(l.centre.x()), cy = int(l.centre.y());
                    for (int dy = -40; dy <= 40 && !found; ++dy)
                        for (int dx = -45; dx <= 45 && !found; ++dx) {
                            const int x = cx + dx, y = cy + dy;
                            found = img.rect().contains(x, y) && near(img.pixel(x, y), ink);
                        }
                    QVERIFY2(found, qPrintable(QStringLiteral("%1 task %2 label %3")
                                                   .arg(keyForShape(shape))
                                                   .arg(t.number)
                                                   .arg(l.text)));
                }
            }
        }
    }
}

QTEST_MAIN(TestAreasFigure)
#include "test_areas_figure.moc"
