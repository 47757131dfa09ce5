// The rooms' pictures that carry an answer, drawn by the picture tool as the build draws them
// and counted in their pixels: the window panes, the figs, the board the market room covers, the
// solids on their pedestal and the pyramid's square base.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

QImage draw(const QString& name) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".jpg"));
    QProcess tool;
    tool.start(QStringLiteral(ZORVATH_PICTURES_EXE),
               {QStringLiteral("render"), name, file, QStringLiteral("--glyphs"),
                QStringLiteral(ZORVATH_SIGN_SHEET)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QImage(file, "JPG");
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
    void theMarketBoardLiesUnderTheCover();
    void everySolidStandsOnThePedestal_data();
    void everySolidStandsOnThePedestal();
    void thePyramidStandsOnASquare();
};

void TestRoomPictures::countedThings_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("what"); // 0 panes, 1 figs
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("count");
    QTest::newRow("tower: 110 windows") << "zor204a" << 0 << 40 << 110;
    QTest::newRow("round top: 6 panes and the top") << "zor204b" << 0 << 200 << 7;
    QTest::newRow("fan light: 12 panes and the fan") << "zor204c" << 0 << 200 << 13;
    QTest::newRow("shop window: one pane") << "zor204d" << 0 << 2000 << 1;
    QTest::newRow("tray: 20 figs") << "zor210b" << 1 << 150 << 20;
    QTest::newRow("priced tray: 20 figs") << "zor210c" << 1 << 150 << 20;
}

void TestRoomPictures::countedThings() {
    QFETCH(QString, picture);
    QFETCH(int, what);
    QFETCH(int, minSize);
    QFETCH(int, count);
    const QImage img = draw(picture);
    QVERIFY2(!img.isNull(), qPrintable(picture));
    // A pane's shine may split it in two only if the frame showed through; count glass and
    // shine together as one patch.
    QCOMPARE(patches(img, what == 0 ? Pixel(glass) : Pixel(fig), minSize), count);
}

void TestRoomPictures::theMarketBoardLiesUnderTheCover() {
    // The room hides the money's sign with a 50 x 25 panel at (328, 160) until it is named: the
    // board is drawn there, light wood with dark letters, and nowhere else.
    const QImage img = draw(QStringLiteral("zor209"));
    QVERIFY(!img.isNull());
    auto board = [](QRgb px) { return qRed(px) > 215 && qGreen(px) > 195 && qBlue(px) > 140; };
    auto letters = [](QRgb px) { return qRed(px) < 90 && qGreen(px) < 60 && qBlue(px) < 40; };
    const QRect cover(328, 160, 50, 25);
    QVERIFY(patches(img, board, 200, cover.adjusted(2, 2, -2, -2)) >= 1);
    QVERIFY(patches(img, letters, 8, cover.adjusted(4, 4, -4, -4)) >= 2); // "E" and "£"
    // Just around the cover: no more of the board.
    const QRect around = cover.adjusted(-12, -12, 12, 12);
    int boardOutside = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!cover.adjusted(-1, -1, 1, 1).contains(x, y) && board(img.pixel(x, y)))
                ++boardOutside;
    QVERIFY2(boardOutside < 10, qPrintable(QString::number(boardOutside)));
}

void TestRoomPictures::everySolidStandsOnThePedestal_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("cylinder") << "zor206";
    QTest::newRow("sphere") << "zor201";
    QTest::newRow("cone") << "zor205";
    QTest::newRow("pyramid") << "zor204";
    QTest::newRow("cuboid") << "zor202";
    QTest::newRow("prism") << "zor203";
}

// A solid's lowest point is on the pedestal: neither above it in the air nor below it.
void TestRoomPictures::everySolidStandsOnThePedestal() {
    QFETCH(QString, picture);
    const QImage img = draw(picture);
    QVERIFY2(!img.isNull(), qPrintable(picture));
    QCOMPARE(img.size(), QSize(440, 330));
    const std::vector<QPoint> solid = largestPatch(img, gold, kHollow);
    QVERIFY(solid.size() > 8000);
    const double lowest = extreme(solid, [](QPoint p) { return p.y(); }).y();
    QVERIFY2(lowest >= kPedestalTop - 2 && lowest <= kPedestalBottom - 4,
             qPrintable(QString::number(lowest)));
}

// The pyramid's base is a square seen from above and from the right: its leftmost, lowest and
// rightmost corners, with the depth the view foreshortens given back, make two sides of the same
// length at a right angle, and the apex stands over the middle of the base.
void TestRoomPictures::thePyramidStandsOnASquare() {
    const QImage img = draw(QStringLiteral("zor204"));
    QVERIFY(!img.isNull());
    const std::vector<QPoint> solid = largestPatch(img, gold, kHollow);
    QVERIFY(solid.size() > 8000);
    const QPointF left = extreme(solid, [](QPoint p) { return -p.x(); });
    const QPointF right = extreme(solid, [](QPoint p) { return p.x(); });
    const QPointF front = extreme(solid, [](QPoint p) { return p.y(); });
    const QPointF apex = extreme(solid, [](QPoint p) { return -p.y(); });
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

QTEST_MAIN(TestRoomPictures)
#include "test_room_pictures.moc"
