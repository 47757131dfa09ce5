// Checks the pictures built at twice the size (pic/<name>@2x.<ext>): each stands beside its
// picture, is exactly twice as large, shows the same picture (halved, it is the picture) and is
// sharper than the picture enlarged, so a screen that loads it gains what it should and loses
// nothing it relies on.
#include "built_pictures.h"

#include <QDirIterator>
#include <QImage>
#include <QTest>
#include <cmath>

namespace {

using testsupport::meanDifference;

// Each 2 x 2 block of pixels as one, their mean.
QImage halved(const QImage& img) {
    QImage half(img.width() / 2, img.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = img.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return half;
}

// Fine detail: the mean size of the luminance's second difference between neighbours.
double detail(const QImage& img) {
    double sum = 0;
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 1; x + 1 < img.width(); ++x) {
            const auto l = [&](int dx, int dy) {
                return testsupport::luminance(img.pixel(x + dx, y + dy));
            };
            sum += std::abs(4 * l(0, 0) - l(-1, 0) - l(1, 0) - l(0, -1) - l(0, 1));
        }
    return sum / ((img.width() - 2.0) * (img.height() - 2.0));
}

} // namespace

class TestDoubleSizePictures : public QObject {
    Q_OBJECT

private slots:
    void eachIsItsPictureOnlySharper_data() {
        QTest::addColumn<QString>("sharp");
        QTest::addColumn<QString>("picture");
        const QString folder = QStringLiteral(ZORVATH_DIST_DIR "/pic");
        QDirIterator files(folder, {QStringLiteral("*@2x.*")}, QDir::Files,
                           QDirIterator::Subdirectories);
        bool any = false;
        while (files.hasNext()) {
            const QString sharp = files.next();
            QString picture = sharp;
            picture.replace(QStringLiteral("@2x."), QStringLiteral("."));
            QTest::newRow(qPrintable(QDir(folder).relativeFilePath(sharp))) << sharp << picture;
            any = true;
        }
        // A build that made none fails here rather than passing with nothing checked.
        if (!any)
            QTest::newRow("no picture at twice the size") << QString() << QString();
    }

    void eachIsItsPictureOnlySharper() {
        QFETCH(QString, sharp);
        QFETCH(QString, picture);
        QImage big, small;
        // Read by content: the photographic bitmaps are JPEG under their .bmp names.
        QVERIFY2(big.load(sharp), qPrintable(sharp));
        QVERIFY2(small.load(picture), qPrintable(picture + QStringLiteral(" is missing")));
        big = big.convertToFormat(QImage::Format_RGB32);
        small = small.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(big.size(), small.size() * 2);
        // The same picture: halved, it differs from the picture only by JPEG's noise and the
        // edges drawn finer (a shifted, cut or other picture differs by 20 and more).
        const double difference = meanDifference(halved(big), small);
        QVERIFY2(difference < 12, qPrintable(QString::number(difference)));
        // Drawn at its size, not enlarged: more fine detail than the picture enlarged.
        const QImage enlarged =
            small.scaled(big.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double gain = detail(big) / std::max(0.01, detail(enlarged));
        QVERIFY2(gain > 1.3, qPrintable(QString::number(gain)));
    }
};

QTEST_GUILESS_MAIN(TestDoubleSizePictures)
#include "test_double_size_pictures.moc"
