// The rooms' pictures that carry an answer, drawn by the picture tool as the build draws them
// and counted in their pixels: the window panes, the figs, the board the market room covers, the
// few colours of the bitmaps for few-colour displays. At both sizes the tool draws, so the
// answer is the same on every screen.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// The picture as the build writes it at a scale: a JPEG, or with `exact` a bitmap's exact
// colours (a PNG at twice the size, as the build writes those).
QImage draw(const QString& name, int scale = 1, bool exact = false) {
    static QTemporaryDir dir;
    const QString file =
        dir.filePath(QStringLiteral("%1-%2.%3").arg(name).arg(scale).arg(exact ? "bmp" : "jpg"));
    QStringList arguments{QStringLiteral("render"),
                          name,
                          file,
                          QStringLiteral("--glyphs"),
                          QStringLiteral(ZORVATH_SIGN_SHEET),
                          QStringLiteral("--scale"),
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

// Separate patches of pixels that `is` picks, larger than `minSize` pixels (so that a stray
// speck of the JPEG never counts), within `area`.
int patches(const QImage& img, const Pixel& is, int minSize, QRect area = {}) {
    if (area.isNull())
        area = img.rect();
    const int w = img.width();
    std::vector<char> seen(static_cast<size_t>(w * img.height()), 0);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !is(img.pixel(x, y)))
                continue;
            int size = 0;
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!area.contains(q) || seen[static_cast<size_t>(q.y() * w + q.x())] ||
                        !is(img.pixel(q)))
                        continue;
                    seen[static_cast<size_t>(q.y() * w + q.x())] = 1;
                    stack.push_back(q);
                }
            }
            count += size >= minSize ? 1 : 0;
        }
    return count;
}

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
