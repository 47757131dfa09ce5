// The intro story: the automatic opening, the pages turned by keys and clicks, and room 1 after
// the last page.
#include "journey/intro_screen.h"
#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/timing.h"
#include "shell_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace game;
using testsupport::ShellFixture;

namespace {

// Opens the intro through the main form and notes which room follows it. The story lines carry
// their numbers, so a label's text tells which line was put there.
struct IntroFixture {
    ShellFixture f;
    QPointer<TFIntro> intro;
    QStringList roomsOpened;

    IntroFixture() {
        f.withMain();
        QStringList lines{QStringLiteral("RTintro")};
        for (int n = 0; n <= 23; ++n) {
            lines << QStringLiteral("Story line %1").arg(n);
        }
        lines << QStringLiteral("*");
        f.texts.MFiles = lines;
        registerIntro(*f.shell);
        // Stands in for the real arithmetic room: it only writes down the room number and key,
        // such as "1 RTadd". The lambda holds this, so the fixture must stay where it was built.
        f.shell->openers().rooms[RoomKind::Arithmetic] = [this](const RoomEntry& entry) {
            roomsOpened << QStringLiteral("%1 %2").arg(f.state.RoomNumber).arg(entry.key);
        };
    }
    // The intro as the main form opens it after the start screen chose the story.
    void start() {
        f.state.RoomNumber = 0;
        f.main->FormActivate();
        intro = qobject_cast<TFIntro*>(f.state.CurrentScreen.data());
    }
    // The intro may be closed but not yet destroyed, or already gone; either counts as closed.
    bool closed() const { return intro.isNull() || !intro->isOpen(); }
};

} // namespace

class TestIntroScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scrollRates_data();
    void scrollRates();
    void theScrollPictureOfTheLanguage();
    void pagesTurnOnlyAfterTheOpeningAndRoomOneFollows();
    void altAloneTurnsNoPage();
    void testModeClickBesideThePictureSkipsTheOpening();
    void theStoryLinesShowOnTheGamesScreen();
    void theScrollFillsItsStepsWithoutABlackPause();
};

// Faster machines get a longer interval between scroll ticks. The row at exactly 600 fixes that
// the limit itself belongs to the fast side, and 335 and 300 share the shortest interval.
void TestIntroScreen::scrollRates_data() {
    QTest::addColumn<double>("cpu");
    QTest::addColumn<int>("interval");
    QTest::newRow("fast") << 2000.0 << 10;
    QTest::newRow("600 is fast") << 600.0 << 10;
    QTest::newRow("550") << 550.0 << 6;
    QTest::newRow("450") << 450.0 << 4;
    QTest::newRow("380") << 380.0 << 3;
    QTest::newRow("335") << 335.0 << 1;
    QTest::newRow("below 330") << 300.0 << 1;
}

void TestIntroScreen::scrollRates() {
    QFETCH(double, cpu);
    QFETCH(int, interval);
    QCOMPARE(TFIntro::scrollIntervalFor(cpu), interval);
}

// Each picture has a width of its own, so the width the intro reports tells which file it loaded:
// 20 the plain one, 40 the English and 60 the German.
void TestIntroScreen::theScrollPictureOfTheLanguage() {
    // German has its own scroll in the installation, Italian none: it falls back on English.
    const struct {
        const char* language;
        int width;
    } cases[] = {{"swe", 20}, {"eng", 40}, {"ita", 40}, {"ger", 60}};
    for (const auto& c : cases) {
        IntroFixture t;
        t.f.writePicture(t.f.inRoot(QStringLiteral("pic/zor001.bmp")), Qt::yellow, "BMP", {20, 30});
        t.f.writePicture(t.f.inRoot(QStringLiteral("pic/zor001eng.bmp")), Qt::blue, "BMP",
                         {40, 50});
        t.f.writePicture(t.f.inRoot(QStringLiteral("pic/ger/zor001_ger.jpg")), Qt::red, "JPG",
                         {60, 70});
        t.f.state.Settings.setLanguageCode(QString::fromLatin1(c.language));
        // Set before the intro opens, as it picks its pace then. At 300 scrollIntervalFor gives 1,
        // which is the value expected of the timer below, converted to real time.
        t.f.state.CpuSpeed = 300;
        t.start();
        QVERIFY(t.intro != nullptr);
        QCOMPARE(t.intro->scrollPicture().width(), c.width);
        QCOMPARE(t.intro->TimerScroll.interval(), t.f.timing.realMilliseconds(1));
        t.intro->close();
    }
}

// Follows the step counter through the whole intro: input is ignored in the opening, from step 8
// each key or click moves one step, and the input after step 17 closes the form.
void TestIntroScreen::pagesTurnOnlyAfterTheOpeningAndRoomOneFollows() {
    IntroFixture t;
    t.f.timing.setSpeed(20); // the opening's steps last long enough to press keys in
    t.start();
    QVERIFY(t.intro != nullptr);
    // Held at step 1, where both a key and a click must leave the step as it is.
    QTRY_COMPARE(t.intro->step(), 1);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space);
    QTest::mouseClick(t.intro->MB1, Qt::LeftButton);
    QCOMPARE(t.intro->step(), 1);
    QVERIFY(!t.intro->Label1->isVisible());
    // Lets the rest of the opening run off quickly. Step 8 is where it stops by itself, with both
    // timers at rest and the scroll picture released.
    t.f.timing.setSpeed(1000);
    QTRY_COMPARE_WITH_TIMEOUT(t.intro->step(), 8, 10000);
    QVERIFY(!t.intro->TimerSlideShow.isActive());
    QVERIFY(!t.intro->TimerScroll.isActive());
    QVERIFY(t.intro->scrollPicture().isNull());

    QTest::keyClick(t.intro->MTryck, Qt::Key_Space);
    QCOMPARE(t.intro->step(), 9);
    QVERIFY(t.intro->Label1->isVisible());
    QCOMPARE(t.intro->Label1->text(), QStringLiteral("Story line 1"));
    QCOMPARE(t.intro->Label3->text(), QStringLiteral("Story line 3"));
    QTest::mouseClick(t.intro->MB1, Qt::LeftButton);  // 10
    QTest::keyClick(t.intro->MTryck, Qt::Key_Return); // 11
    QTest::keyClick(t.intro->MTryck, Qt::Key_A);      // 12
    QCOMPARE(t.intro->Label1->text(), QStringLiteral("Story line 13"));
    QCOMPARE(t.intro->Label1->y(), 360);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 13
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 14
    QCOMPARE(t.intro->Label1->text(), QStringLiteral("Story line 21"));
    QCOMPARE(t.intro->Label2->text(), QString());
    QVERIFY(t.intro->Animated1->isVisible());
    // The strip's frame is 100 wide, so 270 centres it on the 640 wide screen. One step later it
    // stands at the left edge.
    QCOMPARE(t.intro->Animated1->x(), (640 - 100) / 2);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 15
    QCOMPARE(t.intro->Animated1->x(), 0);
    QCOMPARE(t.intro->Label2->text(), QStringLiteral("Story line 23"));
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 16
    QVERIFY(!t.intro->Animated1->isVisible());
    QVERIFY(!t.intro->Label1->isVisible());
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 17
    QCOMPARE(t.intro->step(), 17);
    // The last page is still up at step 17, and no room may open before it is turned.
    QVERIFY(t.roomsOpened.isEmpty());
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // the end
    QVERIFY(t.closed());
    QCOMPARE(t.f.state.RoomNumber, 1);
    // The number changes at once, but the room opens only when the event loop runs again, hence
    // the wait.
    QTRY_COMPARE(t.roomsOpened, QStringList{QStringLiteral("1 RTadd")});
}

void TestIntroScreen::altAloneTurnsNoPage() {
    IntroFixture t;
    t.start();
    QTRY_COMPARE_WITH_TIMEOUT(t.intro->step(), 8, 10000);
    QTest::keyClick(t.intro->MTryck, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(t.intro->step(), 8);
    // The same key without Alt does turn the page, so it was the modifier that held it back above.
    QTest::keyClick(t.intro->MTryck, Qt::Key_K);
    QCOMPARE(t.intro->step(), 9);
    t.intro->close();
}

// The point (5, 5) lies on the form but outside the picture. In test mode the click jumps from
// step 2 to 8, and the next one turns to 9; otherwise the opening goes on and both clicks leave
// step 2.
void TestIntroScreen::testModeClickBesideThePictureSkipsTheOpening() {
    for (const bool testMode : {false, true}) {
        IntroFixture t;
        t.f.timing.setSpeed(20);
        t.f.state.Settings.setTestMode(testMode);
        t.start();
        QTRY_COMPARE(t.intro->step(), 2);
        QTest::mouseClick(t.intro, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(t.intro->step(), testMode ? 8 : 2);
        QTest::mouseClick(t.intro->MB1, Qt::LeftButton);
        QCOMPARE(t.intro->step(), testMode ? 9 : 2);
        t.intro->close();
    }
}

void TestIntroScreen::theStoryLinesShowOnTheGamesScreen() {
    // Drawn as the game's window draws them (through its virtual screen), not only as a widget
    // grabbed on its own.
    IntroFixture t;
    // Scaled, as on a full-HD display.
    t.f.screen.resize(1920, 1080);
    t.f.screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.f.screen));
    // Test mode is only used to get past the opening with one click.
    t.f.state.Settings.setTestMode(true);
    t.start();
    QTRY_VERIFY(t.intro->step() >= 1);
    QTest::mouseClick(t.intro, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(t.intro->step(), 8);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space);
    QCOMPARE(t.intro->step(), 9);
    // Gives the window time to paint the new page before it is grabbed.
    QTest::qWait(50);
    const QImage shot = t.f.screen.viewport()->grab().toImage();
    for (QLabel* line : {t.intro->Label1, t.intro->Label2, t.intro->Label3}) {
        // Takes the label's place from the stage to the scaled window: first into stage
        // coordinates, then through the view, whose result is a polygon and so needs its bounding
        // rectangle.
        const QRect logical(line->mapTo(t.f.screen.stage(), QPoint()), line->size());
        const QRect band = t.f.screen.mapFromScene(QRectF(logical)).boundingRect();
        int bright = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                // Counts light pixels within the line's band. Text needs more than 50 of them, so
                // a few stray ones do not pass for a drawn line.
                bright += qGray(shot.pixel(x, y)) > 150 ? 1 : 0;
            }
        }
        QVERIFY2(bright > 50, qPrintable(line->objectName() + QStringLiteral(" is not drawn")));
    }
    t.intro->close();
}

void TestIntroScreen::theScrollFillsItsStepsWithoutABlackPause() {
    // The scroll picture rises until its step ends and leaves the top only as the next ends,
    // whatever the pace of the timer's ticks.
    IntroFixture t;
    // The height of 56 returns below: the picture is centred at (height - 56) / 2 and wholly past
    // the top at -56.
    t.f.writePicture(t.f.inRoot(QStringLiteral("pic/zor001.bmp")), Qt::yellow, "BMP", {38, 56});
    t.f.state.Settings.setLanguageCode(QStringLiteral("swe"));
    t.f.state.CpuSpeed = 2000;
    t.f.timing.setSpeed(10);
    // When each step was first seen, and when the picture got to the middle and past the top.
    QElapsedTimer clock;
    clock.start();
    // -1 means "not seen yet", so each moment is noted once, at its first sighting.
    qint64 second = -1;
    qint64 third = -1;
    qint64 fourth = -1;
    qint64 reachedMiddle = -1;
    qint64 leftTop = -1;
    QTimer watch;
    watch.setInterval(1);
    // Starts before the intro does, so that no early step is missed; until start() has set the
    // pointer there is nothing to look at.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (t.intro.isNull()) {
            return;
        }
        const int step = t.intro->step();
        const int middle = (t.intro->height() - 56) / 2;
        const qint64 now = clock.elapsed();
        if (step == 2 && second < 0) {
            second = now;
        }
        if (step == 3 && third < 0) {
            third = now;
        }
        // Not "== 4", because a short step may slip by between two looks.
        if (step >= 4 && fourth < 0) {
            fourth = now;
        }
        // The position moves in jumps, so 10 pixels of slack count as having arrived.
        if (step == 2 && reachedMiddle < 0 && t.intro->scrollPosition() <= middle + 10) {
            reachedMiddle = now;
        }
        if (step == 3 && leftTop < 0 && t.intro->scrollPosition() <= -56 + 10) {
            leftTop = now;
        }
    });
    watch.start();
    t.start();
    QTRY_VERIFY_WITH_TIMEOUT(fourth >= 0, 20000);
    watch.stop();
    // Without both moments in order, the shares below would mean nothing.
    QVERIFY(second >= 0 && third > second);
    // Gives the share of a step that had passed at a moment. In a step from 1000 to 2000 ms,
    // arriving at 1800 gives 0.8 and passes, while 1600 gives 0.6 and means the picture stood
    // still too long. A mark not seen before the watch ended counts as 1.0, the very end.
    const auto part = [](qint64 at, qint64 from, qint64 to) {
        return at < 0 ? 1.0 : double(at - from) / double(to - from);
    };
    QVERIFY2(part(reachedMiddle, second, third) > 0.75,
             qPrintable(QString::number(part(reachedMiddle, second, third))));
    QVERIFY2(part(leftTop, third, fourth) > 0.75,
             qPrintable(QString::number(part(leftTop, third, fourth))));
    t.intro->close();
}

QTEST_MAIN(TestIntroScreen)
#include "test_intro_screen.moc"
