// The rooms' pictures that carry an answer, drawn by the picture tool as the build draws them
// and counted in their pixels: the window panes, the figs, the board the market room covers.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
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
    void theMarketBoardLiesUnderTheCover();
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

QTEST_MAIN(TestRoomPictures)
#include "test_room_pictures.moc"
