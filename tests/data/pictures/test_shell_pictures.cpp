// Checks the built pictures of the shell: each loads under its name at the size its screen
// places it, strips have whole frames that move, and the contents the screens depend on are
// there (readable text areas, two distinct pieces, an hourglass that empties), at both sizes of a
// picture drawn twice.
#include "built_pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

// The game tries name.jpg before name.bmp.
QString pictureFile(const QString& name) {
    const QString base = QStringLiteral(ZORVATH_DIST_DIR "/pic/") + name;
    if (QFileInfo::exists(base + QStringLiteral(".jpg")))
        return base + QStringLiteral(".jpg");
    return base + QStringLiteral(".bmp");
}

QImage load(const QString& name) {
    QImage img(pictureFile(name));
    return img.convertToFormat(QImage::Format_RGB32);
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

double luminanceSpread(const QImage& img) {
    const double mean = meanLuminance(img, img.rect());
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += std::pow(luminance(img.pixel(x, y)) - mean, 2);
    return std::sqrt(sum / (img.width() * img.height()));
}

int distinctColours(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
}

using testsupport::meanDifference;

// Pixels of sand colour (warm, yellow-brown) in a region of an hourglass frame.
int sandPixels(const QImage& frame, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (qRed(p) > 140 && qGreen(p) > 90 && qBlue(p) < 0.75 * qGreen(p) &&
                qRed(p) - qGreen(p) < 90)
                ++n;
        }
    return n;
}

const QRect kUpperBulb(20, 24, 61, 89);
const QRect kLowerBulb(20, 114, 61, 90);

} // namespace

class TestShellPictures : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("minFrames");
        // Sizes are those of the places the shell shows them.
        QTest::newRow("butUp1 (panel button face)") << "butUp1" << QSize(86, 28) << 1;
        QTest::newRow("butUp2 (panel button face)") << "butUp2" << QSize(86, 28) << 1;
        QTest::newRow("zor405 (clock, room number)") << "zor405" << QSize(78, 28) << 1;
        for (const char* n : {"zor413a", "zor413b", "zor413c", "zor413d"})
            QTest::newRow(n) << n << QSize(52, 65) << 1;
        QTest::newRow("zor402 (arithmetic room)") << "zor402" << QSize(640, 480) << 1;
        QTest::newRow("zor414 (hourglass room)") << "zor414" << QSize(460, 380) << 1;
        for (int s = 1; s <= 14; ++s) {
            const QByteArray n = "zor415" + QByteArray::number(s);
            QTest::newRow(n.constData()) << QString::fromLatin1(n) << QSize(100, 227) << 2;
        }
        // The logo runs slowly to frame 23 and quickly after it, so it has more frames.
        QTest::newRow("Vlogo") << "Vlogo" << QSize(100, 110) << 25;
    }

    void loadsAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, frame);
        QFETCH(int, minFrames);
        const QImage img = load(name);
        QVERIFY2(!img.isNull(), qPrintable(pictureFile(name)));
        QCOMPARE(img.height(), frame.height());
        QCOMPARE(img.width() % frame.width(), 0);
        const int frames = img.width() / frame.width();
        QVERIFY2(frames >= minFrames, qPrintable(QStringLiteral("%1 frames").arg(frames)));
        // A picture, not a filled slot.
        QVERIFY2(luminanceSpread(img) > 12, qPrintable(QString::number(luminanceSpread(img))));
        QVERIFY(distinctColours(img) >= (name == "zor413a" || name == "zor413b" ? 4 : 200));
        // Every frame of a strip moves on from the one before.
        for (int f = 1; f < frames; ++f) {
            const QImage a = img.copy(QRect(QPoint((f - 1) * frame.width(), 0), frame));
            const QImage b = img.copy(QRect(QPoint(f * frame.width(), 0), frame));
            QVERIFY2(meanDifference(a, b) > 0.05, qPrintable(QStringLiteral("frame %1").arg(f)));
        }
    }

    // The hourglass empties from stage to stage; at the last stage the upper bulb is empty.
    void hourglassEmpties() {
        int lastUpper = INT_MAX, lastLower = -1;
        for (int s = 1; s <= 14; ++s) {
            const QImage frame =
                load(QStringLiteral("zor415%1").arg(s)).copy(QRect(0, 0, 100, 227));
            const int upper = sandPixels(frame, kUpperBulb);
            const int lower = sandPixels(frame, kLowerBulb);
            QVERIFY2(upper < lastUpper,
                     qPrintable(QStringLiteral("stage %1 upper %2").arg(s).arg(upper)));
            QVERIFY2(lower > lastLower,
                     qPrintable(QStringLiteral("stage %1 lower %2").arg(s).arg(lower)));
            lastUpper = upper;
            lastLower = lower;
        }
        QVERIFY2(lastUpper < 20, qPrintable(QString::number(lastUpper)));
    }

    // The panel button's two pictures are also the two pieces of the tic-tac-toe board: they
    // must not be mistaken for one another.
    void panelButtonPicturesDiffer_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("many colours") << "zor413d"
                                      << "zor413c";
        QTest::newRow("few colours") << "zor413b"
                                     << "zor413a";
    }

    void panelButtonPicturesDiffer() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QRect centre(8, 8, 36, 49);
        QVERIFY(meanDifference(load(first).copy(centre), load(second).copy(centre)) > 40);
    }

    void fewColourPicturesUseSixteenColours() {
        for (const char* n : {"zor413a", "zor413b"})
            QVERIFY2(distinctColours(load(QLatin1String(n))) <= 16, n);
    }

    // Where the screens write on a picture, the picture leaves the words readable.
    void textAreasAreReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("lightText"); // true: the text is light, so the area is dark
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2}) {
            const auto row = [scale](const char* what) {
                return &QTest::newRow(
                    QByteArray(what).append(scale == 1 ? " 1x" : " 2x").constData());
            };
            // Arithmetic room: black problems in both columns, the golden title above them.
            *row("zor402 left column") << "zor402" << QRect(34, 118, 140, 280) << false << scale;
            *row("zor402 right column") << "zor402" << QRect(297, 118, 140, 280) << false << scale;
            *row("zor402 title") << "zor402" << QRect(160, 3, 320, 41) << true << scale;
            // Hourglass rooms write red problems across the whole picture.
            *row("zor414") << "zor414" << QRect(0, 0, 460, 380) << true << scale;
            // The clock and room number are written on the plate's dark middle.
            *row("zor405") << "zor405" << QRect(10, 7, 58, 14) << true << scale;
            // The panel's captions are bright red and green on the button faces.
            *row("butUp1") << "butUp1" << QRect(12, 6, 62, 16) << true << scale;
            *row("butUp2") << "butUp2" << QRect(12, 6, 62, 16) << true << scale;
        }
    }

    void textAreasAreReadable() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        QFETCH(bool, lightText);
        QFETCH(int, scale);
        if (scale == 2 && !QFileInfo::exists(testsupport::builtPictureFile(name, 2)))
            QSKIP("not drawn at twice the size");
        const testsupport::BuiltPicture picture = testsupport::loadBuiltPicture(name, scale);
        QVERIFY(!picture.isNull());
        const double mean = testsupport::meanLuminance(picture, area);
        if (lightText)
            QVERIFY2(mean < 90, qPrintable(QString::number(mean)));
        else
            QVERIFY2(mean > 140, qPrintable(QString::number(mean)));
    }
};

QTEST_MAIN(TestShellPictures)
#include "test_shell_pictures.moc"
