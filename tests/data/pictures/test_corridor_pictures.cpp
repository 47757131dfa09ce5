// Checks the built pictures of the corridors, the slide show, the intro and the mixed-operations
// room: each at the size its screen shows it, and the contents the riddles and the screens rely
// on: the dart board's rings where the scoring puts them, the key jar's number on the answer
// spot, black pictures that are black, calm dark places where silver words are written.
#include "common/language_codes.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <cmath>

namespace {

QString pictureFile(const QString& name) {
    const QString base = QStringLiteral(ZORVATH_DIST_DIR "/pic/") + name;
    if (QFileInfo::exists(base + QStringLiteral(".jpg")))
        return base + QStringLiteral(".jpg");
    return base + QStringLiteral(".bmp");
}

QImage load(const QString& name) {
    return QImage(pictureFile(name)).convertToFormat(QImage::Format_RGB32);
}

double luminance(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

double meanLuminance(const QImage& img, const QRect& r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += luminance(img.pixel(x, y));
    return sum / (r.width() * r.height());
}

// Mean colour of a small square around a point.
QColor around(const QImage& img, QPointF at, int half = 2) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = int(at.y()) - half; y <= int(at.y()) + half; ++y)
        for (int x = int(at.x()) - half; x <= int(at.x()) + half; ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

int colourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

class TestCorridorPictures : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheSizeTheirScreenShows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (int n = 601; n <= 613; ++n) {
            if (n != 603)
                QTest::newRow(qPrintable(QString::number(n)))
                    << QStringLiteral("zor%1").arg(n) << QSize(480, 300);
        }
        QTest::newRow("pyramids") << QStringLiteral("zor603") << QSize(400, 300);
        QTest::newRow("stars revealed") << QStringLiteral("zor609a") << QSize(480, 300);
        QTest::newRow("dart board") << QStringLiteral("zor614") << QSize(640, 480);
        QTest::newRow("storeroom") << QStringLiteral("zor615") << QSize(337, 300);
        QTest::newRow("mixed room") << QStringLiteral("bakKrit1") << QSize(640, 480);
        for (const char* slide :
             {"bokperm1", "pyramid2", "lege2", "sal2150", "sal2160", "sal2170", "KTtrian2",
              "eratos1", "sal3010", "sal3080", "sal4010", "slotbak1", "helikop", "KTlast"})
            QTest::newRow(slide) << QString::fromLatin1(slide) << QSize(640, 460);
        for (const char* page :
             {"zor112", "zor115", "zor111", "zor117", "zor113", "zor113a", "zor305", "zor400",
              "BBlack", "bBlack"})
            QTest::newRow(page) << QString::fromLatin1(page) << QSize(640, 480);
        // The pages and the title picture with the words of every installed language.
        for (const QString& code :
             common::installedLanguages(QStringLiteral(ZORVATH_DIST_DIR) + QLatin1Char('/'))) {
            for (const char* stem : {"per1_", "per2_", "zor_"}) {
                const QString name = code + QLatin1Char('/') + QLatin1String(stem) + code;
                QTest::newRow(qPrintable(name)) << name << QSize(640, 480);
            }
        }
    }

    void picturesHaveTheSizeTheirScreenShows() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage img = load(name);
        QVERIFY2(!img.isNull(), qPrintable(pictureFile(name)));
        QCOMPARE(img.size(), size);
    }

    void theDartBoardsRingsLieWhereTheScoresChange() {
        // Along a diagonal (clear of the written points) the paint changes at every scoring
        // radius and stays the same inside a ring.
        const QImage board = load(QStringLiteral("zor614"));
        const QPointF centre(310, 230);
        const double radii[] = {16, 32, 51, 68, 85, 102};
        const auto at = [&](double d, double angle, int half = 2) {
            return around(board, centre + QPointF(std::cos(angle) * d, std::sin(angle) * d), half);
        };
        for (const double angle : {0.785, 2.356, 3.927, 5.498}) {
            double inner = 0;
            for (const double r : radii) {
                QVERIFY2(colourDistance(at(r - 5, angle), at(r + 5, angle)) > 60,
                         qPrintable(QStringLiteral("no edge at radius %1").arg(r)));
                if (inner > 0) {
                    const double mid = (inner + r) / 2;
                    QVERIFY2(
                        colourDistance(at(mid - 2, angle, 1), at(mid + 2, angle, 1)) < 60,
                        qPrintable(
                            QStringLiteral("an edge inside the ring %1..%2").arg(inner).arg(r)));
                }
                inner = r;
            }
        }
        // The bull's eye is gold.
        const QColor eye = around(board, centre + QPointF(6, 6));
        QVERIFY(eye.red() > 180 && eye.red() > eye.green() && eye.green() > eye.blue());
    }

    void theKeyJarsNumberPlateFillsTheAnswerSpot() {
        // The storeroom is answered by a click at 230 < x < 260, 170 < y < 200: a light round
        // plate with dark figures sits exactly there, on the darker clay of its jar.
        const QImage room = load(QStringLiteral("zor615"));
        QVERIFY(meanLuminance(room, QRect(236, 176, 18, 18)) > 120);
        QVERIFY(meanLuminance(room, QRect(264, 176, 6, 18)) <
                meanLuminance(room, QRect(236, 176, 18, 18)) - 40);
        int dark = 0;
        for (int y = 178; y < 193; ++y)
            for (int x = 234; x < 257; ++x)
                dark += luminance(room.pixel(x, y)) < 90 ? 1 : 0;
        QVERIFY2(dark > 20, "no number written on the plate");
    }

    void blackPicturesAreBlack() {
        for (const char* name : {"BBlack", "bBlack"}) {
            const QImage img = load(QString::fromLatin1(name));
            QVERIFY2(meanLuminance(img, img.rect()) < 2, name);
        }
    }

    void silverWordsFallOnDarkCalmStone() {
        // The mixed-operations room writes its problems in silver on the tablet rows.
        const QImage mixed = load(QStringLiteral("bakKrit1"));
        for (const int y : {118, 180, 242, 304, 366}) {
            QVERIFY(meanLuminance(mixed, QRect(34, y, 140, 30)) < 70);
            QVERIFY(meanLuminance(mixed, QRect(297, y, 140, 30)) < 70);
        }
        // The intro writes its story lines over the bottom of its pictures (y 360..470).
        for (const char* page : {"zor117", "zor113", "zor113a", "zor305", "zor400"}) {
            const QImage img = load(QString::fromLatin1(page));
            QVERIFY2(meanLuminance(img, QRect(20, 400, 600, 60)) < 70, page);
        }
    }
};

QTEST_GUILESS_MAIN(TestCorridorPictures)
#include "test_corridor_pictures.moc"
