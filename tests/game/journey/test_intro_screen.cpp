// The intro story: the automatic opening, the pages turned by keys and clicks, and room 1 after
// the last page.
#include "journey/intro_screen.h"
#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/timing.h"
#include "shell_fixture.h"

#include <QLineEdit>
#include <QTest>

using namespace game;
using testsupport::ShellFixture;

namespace {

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
};

void TestIntroScreen::scrollRates_data() {
    QTest::addColumn<double>("cpu");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("pixels");
    QTest::newRow("fast") << 2000.0 << 10 << 2;
    QTest::newRow("600 is fast") << 600.0 << 10 << 2;
    QTest::newRow("550") << 550.0 << 6 << 3;
    QTest::newRow("450") << 450.0 << 4 << 5;
    QTest::newRow("380") << 380.0 << 3 << 7;
    QTest::newRow("335") << 335.0 << 1 << 7;
    QTest::newRow("below 330") << 300.0 << 1 << 9;
    QTest::newRow("below 230") << 200.0 << 1 << 11;
}

void TestIntroScreen::scrollRates() {
    QFETCH(double, cpu);
    QFETCH(int, interval);
    QFETCH(int, pixels);
    QCOMPARE(TFIntro::scrollIntervalFor(cpu), interval);
    QCOMPARE(TFIntro::scrollStepFor(cpu), pixels);
}

void TestIntroScreen::theScrollPictureOfTheLanguage() {
    for (const char* language : {"swe", "eng", "ger"}) {
        IntroFixture t;
        t.f.writePicture(t.f.inRoot(QStringLiteral("pic/zor001.bmp")), Qt::yellow, "BMP", {20, 30});
        t.f.writePicture(t.f.inRoot(QStringLiteral("pic/zor001eng.bmp")), Qt::blue, "BMP",
                         {40, 50});
        t.f.state.Settings.setLanguageCode(QString::fromLatin1(language));
        t.f.state.CpuSpeed = 300;
        t.start();
        QVERIFY(t.intro != nullptr);
        QCOMPARE(t.intro->scrollPicture().width(), qstrcmp(language, "swe") == 0 ? 20 : 40);
        QCOMPARE(t.intro->scrollStep(), 9);
        QCOMPARE(t.intro->TimerScroll.interval(), platform::Timing::realMilliseconds(1));
        t.intro->close();
    }
}

void TestIntroScreen::pagesTurnOnlyAfterTheOpeningAndRoomOneFollows() {
    IntroFixture t;
    platform::Timing::setSpeed(20); // the opening's steps last long enough to press keys in
    t.start();
    QVERIFY(t.intro != nullptr);
    QTRY_COMPARE(t.intro->step(), 1);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space);
    QTest::mouseClick(t.intro->MB1, Qt::LeftButton);
    QCOMPARE(t.intro->step(), 1);
    QVERIFY(!t.intro->Label1->isVisible());
    platform::Timing::setSpeed(1000);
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
    QCOMPARE(t.intro->Animated1->x(), (640 - 100) / 2);
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 15
    QCOMPARE(t.intro->Animated1->x(), 0);
    QCOMPARE(t.intro->Label2->text(), QStringLiteral("Story line 23"));
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 16
    QVERIFY(!t.intro->Animated1->isVisible());
    QVERIFY(!t.intro->Label1->isVisible());
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // 17
    QCOMPARE(t.intro->step(), 17);
    QVERIFY(t.roomsOpened.isEmpty());
    QTest::keyClick(t.intro->MTryck, Qt::Key_Space); // the end
    QVERIFY(t.closed());
    QCOMPARE(t.f.state.RoomNumber, 1);
    QTRY_COMPARE(t.roomsOpened, QStringList{QStringLiteral("1 RTadd")});
}

void TestIntroScreen::altAloneTurnsNoPage() {
    IntroFixture t;
    t.start();
    QTRY_COMPARE_WITH_TIMEOUT(t.intro->step(), 8, 10000);
    QTest::keyClick(t.intro->MTryck, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(t.intro->step(), 8);
    QTest::keyClick(t.intro->MTryck, Qt::Key_K);
    QCOMPARE(t.intro->step(), 9);
    t.intro->close();
}

void TestIntroScreen::testModeClickBesideThePictureSkipsTheOpening() {
    for (const bool testMode : {false, true}) {
        IntroFixture t;
        platform::Timing::setSpeed(20);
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

QTEST_MAIN(TestIntroScreen)
#include "test_intro_screen.moc"
