// The journey's pictures as built into dist/pic/: the strips the screens cut into frames, and
// the fork whose doors lie where a click chooses the way.
#include "journey/results_rules.h"

#include <QImage>
#include <QTest>

namespace {

QImage picture(const QString& name) {
    for (const char* ext : {".jpg", ".bmp"}) {
        QImage image(QStringLiteral(ZORVATH_DIST_DIR "/pic/") + name + QLatin1String(ext));
        if (!image.isNull()) {
            return image.convertToFormat(QImage::Format_RGB32);
        }
    }
    return {};
}

double meanBrightness(const QImage& image, const QRect& area) {
    double sum = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
            ++n;
        }
    }
    return n > 0 ? sum / n : 0;
}

} // namespace

class TestJourneyPictures : public QObject {
    Q_OBJECT
private slots:
    void stripsHoldWholeFrames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("minimumFrames");
        QTest::newRow("walking figure") << "zor408H" << QSize(75, 110) << 4;
        QTest::newRow("torch") << "zor407" << QSize(100, 150) << 2;
        QTest::newRow("rope ladder") << "zor306" << QSize(110, 307) << 2;
        QTest::newRow("map") << "zor211" << QSize(640, 480) << 1;
        QTest::newRow("scroll") << "zor001" << QSize(380, 560) << 1;
        QTest::newRow("goodbye") << "zor616" << QSize(198, 300) << 1;
        QTest::newRow("start button") << "zor412d" << QSize(71, 105) << 1;
    }
    void stripsHoldWholeFrames() {
        QFETCH(QString, name);
        QFETCH(QSize, frame);
        QFETCH(int, minimumFrames);
        const QImage image = picture(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.height(), frame.height());
        QCOMPARE(image.width() % frame.width(), 0);
        QVERIFY(image.width() / frame.width() >= minimumFrames);
    }

    void theLadderUnrolls() {
        // The first frame is rolled up at the top, the last reaches the floor.
        const QImage ladder = picture(QStringLiteral("zor306"));
        const int last = ladder.width() / 110 - 1;
        QVERIFY(meanBrightness(ladder, QRect(0, 250, 110, 50)) < 5);
        QVERIFY(meanBrightness(ladder, QRect(last * 110, 250, 110, 50)) > 10);
    }

    void forkDoorsLieWhereAClickChoosesTheWay() {
        const QImage fork = picture(QStringLiteral("zor351"));
        QCOMPARE(fork.size(), QSize(640, 480));
        // Inside each door it is dark; the wall between and beside the doors is lit stone.
        const QRect left(240, 170, 50, 100);
        const QRect right(350, 170, 50, 100);
        QCOMPARE(game::wayFromFork(left.center()), 1);
        QCOMPARE(game::wayFromFork(right.center()), 2);
        const double wall = meanBrightness(fork, QRect(130, 170, 60, 100));
        QVERIFY(meanBrightness(fork, left) < wall * 0.6);
        QVERIFY(meanBrightness(fork, right) < wall * 0.6);
        QVERIFY(meanBrightness(fork, QRect(312, 170, 16, 100)) > meanBrightness(fork, left));
    }

    void everyMapPlaceHasItsNiche() {
        // The marker "X" stands on the pupil's room: each place's niche is lit warm on dark.
        const QImage map = picture(QStringLiteral("zor211"));
        for (int place = 1; place <= 65; ++place) {
            QPoint at;
            QVERIFY(game::mapMarkerPosition(place, &at));
            const QRgb centre = map.pixel(at + QPoint(20, 31));
            QVERIFY2(qRed(centre) > qBlue(centre) + 30, qPrintable(QString::number(place)));
        }
    }
};

QTEST_APPLESS_MAIN(TestJourneyPictures)
#include "test_journey_pictures.moc"
