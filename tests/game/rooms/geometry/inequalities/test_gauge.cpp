// The gauge control: the needle moves without the face being drawn again, keeps within its
// scale, and a change of a face setting draws the face anew.
#include "rooms/geometry/inequalities/gauge.h"

#include <QImage>
#include <QTest>

using game::inequalities::TMotoMetr;

namespace {

void roomGauge(TMotoMetr& g) {
    g.resize(217, 195);
    g.setColorBack(Qt::black);
    g.setColorScale(Qt::black);
    g.setColorNeedle(Qt::red);
    g.setMaxValue(12);
    g.setMarks(6);
    g.setDangerZoneMin(10);
    g.setDangerZoneMax(12);
    g.setColorDangerZ(QColor(0, 128, 64));
}

// Whether the picture has strong red near the point.
bool redNear(const QImage& img, QPoint p) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = img.pixelColor(p + QPoint(dx, dy));
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestGauge : public QObject {
    Q_OBJECT

private slots:
    void positionIsLimited_data() {
        QTest::addColumn<double>("set");
        QTest::addColumn<double>("stored");
        QTest::newRow("inside") << 7.0 << 7.0;
        QTest::newRow("above") << 20.0 << 12.0;
        QTest::newRow("below") << -1.0 << 0.0;
    }
    void positionIsLimited() {
        QFETCH(double, set);
        QFETCH(double, stored);
        TMotoMetr g;
        roomGauge(g);
        g.setPosition(set);
        QCOMPARE(g.position(), stored);
    }

    void needleMovesWithoutDrawingTheFace() {
        TMotoMetr g;
        roomGauge(g);
        QImage shot = g.grab().toImage();
        const int faces = g.faceDrawings();
        QVERIFY(faces >= 1);
        // At 0 the needle points to the lower left; at 6 straight up.
        QVERIFY(redNear(shot, QPoint(108 - 40, 97 + 40)));
        g.setPosition(6);
        shot = g.grab().toImage();
        QCOMPARE(g.faceDrawings(), faces);
        QVERIFY(redNear(shot, QPoint(108, 97 - 60)));
        QVERIFY(!redNear(shot, QPoint(108 - 40, 97 + 40)));
        g.setPosition(6); // the same value: nothing changes, the needle stays
        shot = g.grab().toImage();
        QVERIFY(redNear(shot, QPoint(108, 97 - 60)));
        // A face setting draws the face again.
        g.setUnits(QStringLiteral("POINTS"));
        g.grab();
        QCOMPARE(g.faceDrawings(), faces + 1);
        g.setUnits(QStringLiteral("POINTS")); // unchanged: not again
        g.grab();
        QCOMPARE(g.faceDrawings(), faces + 1);
    }

    void zoneIsDrawnWhereTheTargetStarts() {
        TMotoMetr g;
        roomGauge(g);
        const QImage shot = g.grab().toImage();
        // 10.5 of 12 lies at the lower right, between the marks, between 0.85 r and r.
        const double a = (135.0 + 10.5 * 270.0 / 12) * 3.14159265358979 / 180.0;
        const QPoint inBand(108 + int(std::cos(a) * 0.92 * 93), 97 + int(std::sin(a) * 0.92 * 93));
        const QColor c = shot.pixelColor(inBand);
        QVERIFY2(c.green() > 100 && c.red() < 60, qPrintable(c.name()));
        // 4.5 of 12 lies outside the zone: no green there.
        const double b = (135.0 + 4.5 * 270.0 / 12) * 3.14159265358979 / 180.0;
        const QColor d = shot.pixelColor(
            QPoint(108 + int(std::cos(b) * 0.92 * 93), 97 + int(std::sin(b) * 0.92 * 93)));
        QVERIFY2(d.green() < 60, qPrintable(d.name()));
    }
};

QTEST_MAIN(TestGauge)
#include "test_gauge.moc"
