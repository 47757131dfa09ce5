// The areas, windows and coordinates rooms as a pupil meets them, with the keys a pupil may
// press in each state: judged once, empty answers ignored, the fuse lit once, the ways out, a
// short typed point, the cover of the market's sign, and a room closed during its waits.
#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/geometry/areas/areas_room.h"
#include "rooms/geometry/coordinates/coordinates_room.h"
#include "rooms/geometry/windows/windows_room.h"
#include "rooms/kit/answer_box.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

template <class Form> struct Open {
    testsupport::RoomFixture f;
    QPointer<Form> room;
    Open(int number, RoomKind kind, const char* key) {
        f.state.RoomNumber = number;
        f.state.ClockRunning = true;
        room = Form::open(f.services(), RoomEntry{kind, QString::fromLatin1(key), {}, false});
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }
};

void typeInto(QWidget* box, const QString& text) {
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestGeometryRooms : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::Random::releaseSeed(); }

    void areasJudgesEachTaskOnce() {
        Open<TFArea> r(5, RoomKind::Areas, "RTfyrkant");
        QCOMPARE(r.room->task()->number, 1);
        // Enter on an empty box does nothing.
        QTest::keyClick(r.room->ESvar, Qt::Key_Return);
        QVERIFY(r.room->focusWidget() == r.room->ESvar);
        QCOMPARE(r.room->rightAnswers(), 0);
        typeInto(r.room->ESvar, r.room->rightAnswer());
        QCOMPARE(r.room->rightAnswers(), 1);
        QVERIFY(r.room->focusWidget() == r.room->EReturn);
        // The same answer again, however it gets back to the box, is not judged again.
        r.room->ESvar->setFocus();
        typeInto(r.room->ESvar, r.room->rightAnswer());
        QCOMPARE(r.room->rightAnswers(), 1);
        QVERIFY(!r.room->fuse[0]->isHidden() && r.room->fuse[1]->isHidden());
        // Any key on the continue box that is no command of the game, a function key too, goes
        // on; letters are refused now.
        QTest::keyClick(r.room->EReturn, Qt::Key_F7);
        QCOMPARE(r.room->task()->number, 2);
        QTest::keyClicks(r.room->ESvar, QStringLiteral("A,-."));
        QCOMPARE(r.room->ESvar->text(), QString());
    }

    void areasAllWrongLeavesDownWithoutBurning() {
        Open<TFArea> r(22, RoomKind::Areas, "RTtrekant");
        for (int i = 0; i < r.room->taskCount(); ++i) {
            typeInto(r.room->ESvar, r.room->rightAnswer() + QStringLiteral("9"));
            QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        }
        QCOMPARE(r.room->rightAnswers(), 0);
        QVERIFY(r.room->focusWidget() == r.room->ESvar);
        // F1 is the shell's, not the match; the next plain key lights the fuse, once.
        QTimer::singleShot(0, [&] { QTest::keyClick(r.room->ESvar, Qt::Key_Space); });
        QTRY_VERIFY(r.room->blastStarted());
        QTRY_VERIFY(r.room->focusWidget() == r.room->ELeave);
        QVERIFY(!r.room->Abomb->isRunning());
        QTest::keyClick(r.room->ELeave, Qt::Key_Space);
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
    }

    void areasAllRightBurnsToTheBombAndLeavesUp() {
        Open<TFArea> r(38, RoomKind::Areas, "RTpusselbit");
        for (int i = 0; i < r.room->taskCount(); ++i) {
            typeInto(r.room->ESvar, r.room->rightAnswer());
            QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        }
        QCOMPARE(r.room->rightAnswers(), 4);
        QTimer::singleShot(0, [&] { QTest::keyClick(r.room->ESvar, Qt::Key_Space); });
        QTRY_VERIFY_WITH_TIMEOUT(r.room->focusWidget() == r.room->ELeave, 20000);
        QVERIFY(!r.room->MB1->isHidden());
        QVERIFY(r.room->IBild->isHidden()); // blown away
        QVERIFY(r.f.state.ClockRunning);
        QTest::mouseClick(r.room->MB1, Qt::LeftButton);
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
    }

    void areasClosedWhileTheFuseIsLit() {
        Open<TFArea> r(67, RoomKind::Areas, "RTcirk");
        for (int i = 0; i < r.room->taskCount(); ++i) {
            typeInto(r.room->ESvar, r.room->rightAnswer());
            QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        }
        // The hourglass (or a rope ladder) closes the room while it waits after the match.
        QTimer::singleShot(0, [&] { QTest::keyClick(r.room->ESvar, Qt::Key_Space); });
        QTimer::singleShot(20, [&] { r.room->close(); });
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QVERIFY(r.f.state.LettersAllowed);
    }

    void coordinatesShortAndOddTypedPoints() {
        Open<TFKKD> r(31, RoomKind::Coordinates, "RTkoord2");
        const QString target = coordinates::pointText(r.room->target());
        // "1" is not a point: wrong, and the right point is shown after it.
        typeInto(r.room->ESvar, QStringLiteral("1"));
        QCOMPARE(r.room->rightAnswers(), 0);
        QCOMPARE(r.room->LSvar->text(), QStringLiteral("1       ") + target);
        QVERIFY(!r.room->Panel[0]->isHidden());
        QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        QCOMPARE(r.room->taskNumber(), 2);
        QCOMPARE(r.room->LSvar->text(), QString());
        // Enter with nothing typed does nothing; the right point typed is right.
        QTest::keyClick(r.room->ESvar, Qt::Key_Return);
        QCOMPARE(r.room->taskNumber(), 2);
        typeInto(r.room->ESvar, coordinates::pointText(r.room->target()));
        QCOMPARE(r.room->rightAnswers(), 1);
    }

    void coordinatesMarkerByKeysAndMouse() {
        // The target from a held seed: from the clock's milliseconds it was now and then the
        // grid's top left corner, whose pixel (0, 0) QTest takes for "no point" and clicks the
        // middle of the box instead.
        platform::Random::holdSeed(14);
        Open<TFKKD> r(14, RoomKind::Coordinates, "RTkoord1");
        QVERIFY(r.room->LQuest1->text().endsWith(coordinates::pointText(r.room->target())));
        // The keys stop at the grid's edge: off it the marker would vanish.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(r.room->ESvar, Qt::Key_Left);
        QCOMPARE(r.room->marker().x, -5);
        QVERIFY(r.room->PFunk->rect().contains(r.room->Sikte->geometry().center()));
        r.room->PB1MouseDown(QPoint(20, 10));
        QCOMPARE(r.room->marker().x, -5);
        QCOMPARE(r.room->marker().y, 4);
        // The click must be seen to move the marker.
        QVERIFY(!(r.room->marker() == r.room->target()));
        QTest::mouseClick(r.room->PB1, Qt::LeftButton, {},
                          r.room->grid().pixelOf(r.room->target()));
        QVERIFY(r.room->marker() == r.room->target());
        QTest::keyClick(r.room->ESvar, Qt::Key_Return);
        QCOMPARE(r.room->rightAnswers(), 1);
        // After judging, arrows move nothing until the next task.
        const coordinates::GridPoint judged = r.room->marker();
        QTest::keyClick(r.room->ESvar, Qt::Key_Up);
        QVERIFY(r.room->marker() == judged);
    }

    void marketCoverShowsTheSignOnlyWhenNamed() {
        Open<TFWind> r(6, RoomKind::WindowsMarket, "RTmark");
        QVERIFY(!r.room->PHide->isHidden());
        QVERIFY(r.room->LQuest1->isHidden());
        typeInto(r.room->ESvar, QStringLiteral("DOLLAR"));
        QVERIFY(!r.room->PHide->isHidden()); // a wrong name leaves it covered
        QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        QCOMPARE(r.room->task()->number, 2);
        QVERIFY(!!r.room->PHide->isHidden());
        QVERIFY(r.room->LQuest3->text().endsWith(QStringLiteral(" g?")));
        QTest::keyClicks(r.room->ESvar, QStringLiteral("X"));
        QCOMPARE(r.room->ESvar->text(), QString()); // digits only now
    }
};

QTEST_MAIN(TestGeometryRooms)
#include "test_areas_room.moc"
