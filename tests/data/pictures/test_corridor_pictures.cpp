// Checks the built pictures of the corridors, the slide show, the intro and the mixed-operations
// room: each at the size its screen shows it, and the contents the riddles and the screens rely
// on: the dart board's rings where the scoring puts them, the key jar's number on the answer
// spot, black pictures that are black, calm dark places where silver words are written. What the
// screens rely on holds at both sizes of a picture drawn twice.
#include "built_pictures.h"
#include "common/language_codes.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <cmath>

namespace {

using testsupport::BuiltPicture;
using testsupport::loadBuiltPicture;
using testsupport::meanLuminance;

QString pictureFile(const QString& name) {
    return testsupport::builtPictureFile(name);
}

QImage load(const QString& name) {
    return loadBuiltPicture(name).image;
}

// The picture at a scale of the test's data; a picture not drawn at twice the size has nothing
// to check there.
#define LOAD_AT_SCALE(picture, name, scale)                                                        \
    const BuiltPicture picture = loadBuiltPicture(name, scale);                                    \
    if (scale == 2 && !QFileInfo::exists(testsupport::builtPictureFile(name, 2)))                  \
        QSKIP("not drawn at twice the size");                                                      \
    QVERIFY2(!picture.isNull(), qPrintable(testsupport::builtPictureFile(name, scale)))

void addScales() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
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

    void theDartBoardsRingsLieWhereTheScoresChange_data() { addScales(); }

    void theDartBoardsRingsLieWhereTheScoresChange() {
        // Along a diagonal (clear of the written points) the paint changes at every scoring
        // radius and stays the same inside a ring.
        QFETCH(int, scale);
        LOAD_AT_SCALE(board, QStringLiteral("zor614"), scale);
        const QPointF centre(310, 230);
        const double radii[] = {16, 32, 51, 68, 85, 102};
        const auto at = [&](double d, double angle, int half = 2) {
            return testsupport::meanColour(
                board, centre + QPointF(std::cos(angle) * d, std::sin(angle) * d), half);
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
        const QColor eye = testsupport::meanColour(board, centre + QPointF(6, 6));
        QVERIFY(eye.red() > 180 && eye.red() > eye.green() && eye.green() > eye.blue());
    }

    void theKeyJarsNumberPlateFillsTheAnswerSpot_data() { addScales(); }

    void theKeyJarsNumberPlateFillsTheAnswerSpot() {
        // The storeroom is answered by a click at 230 < x < 260, 170 < y < 200: a light round
        // plate with dark figures sits exactly there, on the darker clay of its jar.
        QFETCH(int, scale);
        LOAD_AT_SCALE(room, QStringLiteral("zor615"), scale);
        QVERIFY(meanLuminance(room, QRect(236, 176, 18, 18)) > 120);
        QVERIFY(meanLuminance(room, QRect(264, 176, 6, 18)) <
                meanLuminance(room, QRect(236, 176, 18, 18)) - 40);
        const double dark = testsupport::logicalPixelsWhere(
            room, QRect(234, 178, 23, 15), [](QRgb p) { return testsupport::luminance(p) < 90; });
        QVERIFY2(dark > 20, "no number written on the plate");
    }

    void blackPicturesAreBlack() {
        for (const char* name : {"BBlack", "bBlack"}) {
            const BuiltPicture img = loadBuiltPicture(QString::fromLatin1(name));
            QVERIFY2(meanLuminance(img, img.image.rect()) < 2, name);
        }
    }

    void silverWordsFallOnDarkCalmStone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QList<QRect>>("areas");
        // The mixed-operations room writes its problems in silver on the tablet rows.
        QList<QRect> rows;
        for (const int y : {118, 180, 242, 304, 366})
            rows << QRect(34, y, 140, 30) << QRect(297, y, 140, 30);
        // The intro writes its story lines over the bottom of its pictures (y 360..470).
        const QList<QRect> story{QRect(20, 400, 600, 60)};
        for (const int scale : {1, 2}) {
            const QByteArray at = scale == 1 ? " 1x" : " 2x";
            QTest::newRow(QByteArray("bakKrit1" + at).constData()) << "bakKrit1" << scale << rows;
            for (const char* page : {"zor117", "zor113", "zor113a", "zor305", "zor400"})
                QTest::newRow(QByteArray(page + at).constData())
                    << QString::fromLatin1(page) << scale << story;
        }
    }

    void silverWordsFallOnDarkCalmStone() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QFETCH(QList<QRect>, areas);
        LOAD_AT_SCALE(img, name, scale);
        for (const QRect& area : areas)
            QVERIFY2(meanLuminance(img, area) < 70,
                     qPrintable(QStringLiteral("%1,%2").arg(area.x()).arg(area.y())));
    }
};

QTEST_GUILESS_MAIN(TestCorridorPictures)
#include "test_corridor_pictures.moc"
