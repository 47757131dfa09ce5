// A slide as the display shows it: run on a real X server (Xvfb), where the server itself copies
// the moving picture, and read back from the server, not from the widgets.

#include "platform/form.h"
#include "platform/virtual_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

void paint(QWidget& w, QColor colour) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, colour);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

// What the display shows now.
QImage onDisplay() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

struct Probe {
    QPoint at;
    QColor colour;
};

} // namespace

class SlideOnDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server");
        }
    }

    // Step by step the moving picture is where the slide has carried it, and what it left shows
    // what lay under it, with no trail of earlier steps; after the slide the real widgets show
    // where they were left.
    void eachStepShowsTheScreenWhereTheSlideCarriedIt_data() {
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<Probe>>("probes");
        QTest::addColumn<QPoint>("whiteAfter");
        QTest::addColumn<bool>("onBlack");
        // The display is 2048 x 1536: two display pixels a logical one. The white form covers
        // the blue screen, its red mark at 200, 200 display pixels.
        QTest::newRow("down the screen (a room left upwards)")
            << QPoint(0, 20) << 10
            << QList<Probe>{{{210, 610}, Qt::red},    {{210, 210}, Qt::blue},
                            {{1000, 100}, Qt::blue},  {{1000, 395}, Qt::blue},
                            {{1000, 405}, Qt::white}, {{1000, 1000}, Qt::white}}
            << QPoint(1000, 405) << false;
        QTest::newRow("to the left") << QPoint(-5, 0) << 10
                                     << QList<Probe>{{{110, 210}, Qt::red},
                                                     {{1940, 500}, Qt::white},
                                                     {{1955, 500}, Qt::blue},
                                                     {{2040, 100}, Qt::blue}}
                                     << QPoint(1940, 500) << false;
        QTest::newRow("up and partly out of sight") << QPoint(0, -15) << 20
                                                    << QList<Probe>{{{210, 210}, Qt::white},
                                                                    {{1000, 930}, Qt::white},
                                                                    {{1000, 940}, Qt::blue},
                                                                    {{1000, 1500}, Qt::blue}}
                                                    << QPoint(1000, 930) << false;
        // A room on the black main form: a black form with a white play area (384, 288 to 1664,
        // 1248 on the display), the mark at 584, 488. Only the play area moves.
        QTest::newRow("on black, down the screen")
            << QPoint(0, 20) << 10
            << QList<Probe>{{{594, 898}, Qt::red},    {{1000, 700}, Qt::white},
                            {{1000, 680}, Qt::black}, {{1000, 300}, Qt::black},
                            {{370, 1000}, Qt::black}, {{1000, 1530}, Qt::white}}
            << QPoint(1000, 700) << true;
        QTest::newRow("on black, to the left")
            << QPoint(-5, 0) << 10
            << QList<Probe>{{{494, 498}, Qt::red},     {{290, 700}, Qt::white},
                            {{1560, 700}, Qt::white},  {{1570, 700}, Qt::black},
                            {{1660, 1000}, Qt::black}, {{1000, 280}, Qt::black}}
            << QPoint(290, 700) << true;
    }
    void eachStepShowsTheScreenWhereTheSlideCarriedIt() {
        QFETCH(QPoint, step);
        QFETCH(int, steps);
        QFETCH(QList<Probe>, probes);
        QFETCH(QPoint, whiteAfter);
        QFETCH(bool, onBlack);
        platform::VirtualScreen screen;
        screen.showOnWholeScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(screen.scale(), 2.0);
        QWidget under(screen.stage());
        under.setGeometry(0, 0, 1024, 768);
        paint(under, Qt::blue);
        under.setVisible(!onBlack);
        platform::Form form;
        paint(form, onBlack ? Qt::black : Qt::white);
        QWidget* play = &form;
        if (onBlack) {
            play = new QWidget(&form);
            play->setGeometry(192, 144, 640, 480);
            paint(*play, Qt::white);
        }
        auto* mark = new QWidget(play);
        mark->setGeometry(100, 100, 20, 20);
        paint(*mark, Qt::red);
        form.showForm();
        const QPoint markShown = mark->mapTo(screen.stage(), QPoint(10, 10)) * 2;
        QTRY_COMPARE(onDisplay().pixelColor(markShown), QColor(Qt::red));

        screen.beginSlide({&form});
        const QPoint start = form.pos();
        for (int i = 1; i <= steps; ++i) {
            form.move(start + step * i);
            screen.showSlideStep(step * i);
        }
        const QImage shot = onDisplay();
        for (const Probe& probe : probes) {
            QCOMPARE(shot.pixelColor(probe.at), probe.colour);
        }
        screen.endSlide();
        // The real widgets, painted again where the slide left them.
        delete mark;
        QTRY_COMPARE(onDisplay().pixelColor(probes.front().at), QColor(Qt::white));
        QCOMPARE(onDisplay().pixelColor(whiteAfter), QColor(Qt::white));
    }
};

QTEST_MAIN(SlideOnDisplay)
#include "test_slide_on_display.moc"
