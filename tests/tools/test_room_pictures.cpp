// The rooms' pictures that carry an answer, drawn by the picture tool as the build draws them
// and counted in their pixels: the window panes, the figs, the board the market room covers, the
// solids on their pedestal and the pyramid's square base, the few colours of the bitmaps for
// few-colour displays. At both sizes the tool draws, so the answer is the same on every screen.
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// The picture as the build writes it at a scale: a JPEG, or with `exact` a bitmap's exact
// colours (a PNG at twice the size, as the build writes those).
QImage draw(const QString& name, int scale = 1, bool exact = false) {
    static QTemporaryDir dir;
    const QString file =
        dir.filePath(QStringLiteral("%1-%2.%3").arg(name).arg(scale).arg(exact ? "bmp" : "jpg"));
    QStringList arguments{QStringLiteral("render"), name, file, QStringLiteral("--glyphs"),
                          QStringLiteral(ZORVATH_SIGN_SHEET), QStringLiteral("--scale"),
                          QString::number(scale)};
    if (exact && scale == 2)
        arguments << QStringLiteral("--png");
    QProcess tool;
    tool.start(QStringLiteral(ZORVATH_PICTURES_EXE), arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return {};
    return QImage::fromData(written.readAll()); // by content, as the game reads it
}

QRect times(const QRect& r, int scale) {
    return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
}

void addScales() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

using Pixel = std::function<bool(QRgb)>;

// Every separate patch of pixels that `is` picks within `area` (neighbours across the sides,
// not the corners), handed to `take` one by one.
void eachPatch(const QImage& img, const Pixel& is, QRect area,
               const std::function<void(std::vector<QPoint>&&)>& take) {
    const int w = img.width();
    std::vector<char> seen(static_cast<size_t>(w * img.height()), 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !is(img.pixel(x, y)))
                continue;
            std::vector<QPoint> patch;
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                patch.push_back(p);
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!area.contains(q) || seen[static_cast<size_t>(q.y() * w + q.x())] ||
                        !is(img.pixel(q)))
                        continue;
                    seen[static_cast<size_t>(q.y() * w + q.x())] = 1;
                    stack.push_back(q);
                }
            }
            take(std::move(patch));
        }
}

// Separate patches of pixels that `is` picks, larger than `minSize` pixels (so that a stray
// speck of the JPEG never counts), within `area`.
int patches(const QImage& img, const Pixel& is, int minSize, QRect area = {}) {
    int count = 0;
    eachPatch(img, is, area.isNull() ? img.rect() : area,
              [&](std::vector<QPoint>&& patch) { count += int(patch.size()) >= minSize ? 1 : 0; });
    return count;
}

// The pixels of the largest patch that `is` picks within `area`.
std::vector<QPoint> largestPatch(const QImage& img, const Pixel& is, QRect area) {
    std::vector<QPoint> best;
    eachPatch(img, is, area, [&](std::vector<QPoint>&& patch) {
        if (patch.size() > best.size())
            best = std::move(patch);
    });
    return best;
}

// The polished gold of the solids and their dark edges, not the sandstone of the pedestal nor
// the dark hollow of the niche.
bool gold(QRgb px) {
    const int r = qRed(px);
    return r >= 75 && qBlue(px) * 100 <= r * 42 && qGreen(px) * 100 >= r * 35 &&
           qGreen(px) * 100 <= r * 92;
}

// The middle of a patch's pixels at its extreme in one direction (the leftmost column, the
// lowest row, ...).
QPointF extreme(const std::vector<QPoint>& patch, const std::function<int(QPoint)>& key) {
    int most = key(patch.front());
    for (const QPoint p : patch)
        most = std::max(most, key(p));
    QPointF sum;
    int n = 0;
    for (const QPoint p : patch)
        if (key(p) == most) {
            sum += p;
            ++n;
        }
    return sum / n;
}

// The solids' niche: the hollow a solid stands in and the top and bottom of its pedestal.
const QRect kHollow(60, 26, 320, 274);
constexpr int kPedestalTop = 268;
constexpr int kPedestalBottom = 294;
// The solids are seen from this far above.
constexpr double kPitchDegrees = 22.0;

bool glass(QRgb px) { // the blue of the panes and their shine
    return qBlue(px) > 170 && qBlue(px) > qRed(px) + 25 && qGreen(px) > 140;
}

bool fig(QRgb px) { // the purple of the figs
    return qRed(px) > 80 && qBlue(px) > 70 && qGreen(px) < 80 && qRed(px) < 160;
}

} // namespace

class TestRoomPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countedThings_data();
    void countedThings();
    void theMarketBoardLiesUnderTheCover_data() { addScales(); }
    void theMarketBoardLiesUnderTheCover();
    void everySolidStandsOnThePedestal_data();
    void everySolidStandsOnThePedestal();
    void thePyramidStandsOnASquare_data() { addScales(); }
    void thePyramidStandsOnASquare();
    void fewColourBitmapsKeepTheirColours_data() { addScales(); }
    void fewColourBitmapsKeepTheirColours();
};

void TestRoomPictures::countedThings_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("what"); // 0 panes, 1 figs
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        const auto row = [scale](const char* what) {
            return &QTest::newRow(QByteArray(what).append(scale == 1 ? " 1x" : " 2x").constData());
        };
        *row("tower: 110 windows") << "zor204a" << 0 << 40 << 110 << scale;
        *row("round top: 6 panes and the top") << "zor204b" << 0 << 200 << 7 << scale;
        *row("fan light: 12 panes and the fan") << "zor204c" << 0 << 200 << 13 << scale;
        *row("shop window: one pane") << "zor204d" << 0 << 2000 << 1 << scale;
        *row("tray: 20 figs") << "zor210b" << 1 << 150 << 20 << scale;
        *row("priced tray: 20 figs") << "zor210c" << 1 << 150 << 20 << scale;
    }
}

void TestRoomPictures::countedThings() {
    QFETCH(QString, picture);
    QFETCH(int, what);
    QFETCH(int, minSize);
    QFETCH(int, count);
    QFETCH(int, scale);
    const QImage img = draw(picture, scale);
    QVERIFY2(!img.isNull(), qPrintable(picture));
    // A pane's shine may split it in two only if the frame showed through; count glass and
    // shine together as one patch. The smallest patch that counts covers as much of the
    // picture at both sizes.
    QCOMPARE(patches(img, what == 0 ? Pixel(glass) : Pixel(fig), minSize * scale * scale), count);
}

void TestRoomPictures::theMarketBoardLiesUnderTheCover() {
    // The room hides the money's sign with a 50 x 25 panel at (328, 160) until it is named: the
    // board is drawn there, light wood with dark letters, and nowhere else.
    QFETCH(int, scale);
    const QImage img = draw(QStringLiteral("zor209"), scale);
    QVERIFY(!img.isNull());
    auto board = [](QRgb px) { return qRed(px) > 215 && qGreen(px) > 195 && qBlue(px) > 140; };
    auto letters = [](QRgb px) { return qRed(px) < 90 && qGreen(px) < 60 && qBlue(px) < 40; };
    const QRect cover(328, 160, 50, 25);
    const int area = scale * scale;
    QVERIFY(patches(img, board, 200 * area, times(cover.adjusted(2, 2, -2, -2), scale)) >= 1);
    QVERIFY(patches(img, letters, 8 * area, times(cover.adjusted(4, 4, -4, -4), scale)) >=
            2); // "E" and "£"
    // Just around the cover: no more of the board.
    const QRect around = times(cover.adjusted(-12, -12, 12, 12), scale);
    const QRect covered = times(cover.adjusted(-1, -1, 1, 1), scale);
    int boardOutside = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!covered.contains(x, y) && board(img.pixel(x, y)))
                ++boardOutside;
    QVERIFY2(boardOutside < 10 * area, qPrintable(QString::number(boardOutside)));
}

void TestRoomPictures::everySolidStandsOnThePedestal_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        const auto row = [scale](const char* what) {
            return &QTest::newRow(QByteArray(what).append(scale == 1 ? " 1x" : " 2x").constData());
        };
        *row("cylinder") << "zor206" << scale;
        *row("sphere") << "zor201" << scale;
        *row("cone") << "zor205" << scale;
        *row("pyramid") << "zor204" << scale;
        *row("cuboid") << "zor202" << scale;
        *row("prism") << "zor203" << scale;
    }
}

// A solid's lowest point is on the pedestal: neither above it in the air nor below it.
void TestRoomPictures::everySolidStandsOnThePedestal() {
    QFETCH(QString, picture);
    QFETCH(int, scale);
    const QImage img = draw(picture, scale);
    QVERIFY2(!img.isNull(), qPrintable(picture));
    QCOMPARE(img.size(), QSize(440, 330) * scale);
    const std::vector<QPoint> solid = largestPatch(img, gold, times(kHollow, scale));
    QVERIFY(solid.size() > 8000u * unsigned(scale * scale));
    // In the picture's logical pixels.
    const double lowest = extreme(solid, [](QPoint p) { return p.y(); }).y() / scale;
    QVERIFY2(lowest >= kPedestalTop - 2 && lowest <= kPedestalBottom - 4,
             qPrintable(QString::number(lowest)));
}

// The pyramid's base is a square seen from above and from the right: its leftmost, lowest and
// rightmost corners, with the depth the view foreshortens given back, make two sides of the same
// length at a right angle, and the apex stands over the middle of the base.
void TestRoomPictures::thePyramidStandsOnASquare() {
    QFETCH(int, scale);
    const QImage img = draw(QStringLiteral("zor204"), scale);
    QVERIFY(!img.isNull());
    const std::vector<QPoint> solid = largestPatch(img, gold, times(kHollow, scale));
    QVERIFY(solid.size() > 8000u * unsigned(scale * scale));
    // Corners in the picture's logical pixels.
    const QPointF left = extreme(solid, [](QPoint p) { return -p.x(); }) / scale;
    const QPointF right = extreme(solid, [](QPoint p) { return p.x(); }) / scale;
    const QPointF front = extreme(solid, [](QPoint p) { return p.y(); }) / scale;
    const QPointF apex = extreme(solid, [](QPoint p) { return -p.y(); }) / scale;
    const double depth = std::sin(kPitchDegrees * std::numbers::pi / 180.0);
    const QPointF a(front.x() - left.x(), (front.y() - left.y()) / depth);
    const QPointF b(right.x() - front.x(), (right.y() - front.y()) / depth);
    const double la = std::hypot(a.x(), a.y());
    const double lb = std::hypot(b.x(), b.y());
    const QString seen =
        QStringLiteral("sides %1 and %2, at %3 degrees")
            .arg(la)
            .arg(lb)
            .arg(std::acos((a.x() * b.x() + a.y() * b.y()) / (la * lb)) * 180 / std::numbers::pi);
    QVERIFY2(la > 120 && lb > 120, qPrintable(seen));
    QVERIFY2(std::abs(la / lb - 1.0) < 0.06, qPrintable(seen));
    QVERIFY2(std::abs(a.x() * b.x() + a.y() * b.y()) / (la * lb) < 0.07, qPrintable(seen));
    QVERIFY2(std::abs(apex.x() - (left.x() + right.x()) / 2) < 5, qPrintable(seen));
    QVERIFY(apex.y() < front.y() - 100);
}

void TestRoomPictures::fewColourBitmapsKeepTheirColours() {
    // The start screen's buttons and the pieces for displays of sixteen colours: at both sizes
    // nothing but those colours, however the edges are drawn.
    QFETCH(int, scale);
    for (const char* name : {"zor412a", "zor412b", "zor413a", "zor413b"}) {
        const QImage img = draw(QLatin1String(name), scale, true);
        QVERIFY2(!img.isNull(), name);
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        QVERIFY2(colours.size() <= 16 && colours.size() >= 4,
                 qPrintable(QStringLiteral("%1: %2 colours").arg(name).arg(colours.size())));
    }
}

QTEST_MAIN(TestRoomPictures)
#include "test_room_pictures.moc"
