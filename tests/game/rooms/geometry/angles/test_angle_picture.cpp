// The angles room's picture shows the angle that is judged: measured in its pixels as a pupil
// measures with a protractor, it lies within one degree of the size, for every size.
#include "angle_measure.h"
#include "rooms/geometry/angles/angle_picture.h"

#include <QTest>

using namespace game::angles;

class TestAnglePicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void measuredWithinOneDegree();
    void referencePictures_data();
    void referencePictures();
};

void TestAnglePicture::measuredWithinOneDegree() {
    for (int a = 5; a <= 180; ++a) {
        const QImage img = anglePicture(a);
        QCOMPARE(img.size(), QSize(PictureWidth, PictureHeight));
        const auto measured = test::measureAngle(img, QPointF(190, 170));
        QVERIFY2(measured.has_value(), qPrintable(QString::number(a)));
        QVERIFY2(std::abs(*measured - a) <= 1.0,
                 qPrintable(QStringLiteral("%1 drawn, %2 measured").arg(a).arg(*measured)));
    }
}

void TestAnglePicture::referencePictures_data() {
    QTest::addColumn<int>("degrees");
    QTest::newRow("45") << 45;
    QTest::newRow("90") << 90;
    QTest::newRow("120") << 120;
    QTest::newRow("180") << 180;
}

void TestAnglePicture::referencePictures() {
    QFETCH(int, degrees);
    const QImage img = referencePicture(degrees);
    QCOMPARE(img.size(), QSize(80, 70));
    const auto measured = test::measureAngle(img, QPointF(38, 40), 14, 28);
    QVERIFY(measured.has_value());
    QVERIFY2(std::abs(*measured - degrees) <= 1.5, qPrintable(QString::number(*measured)));
}

QTEST_GUILESS_MAIN(TestAnglePicture)
#include "test_angle_picture.moc"
