// The percent, angles and shapes-and-solids rooms' forms: keys and clicks a pupil may try in
// each state, and how the rooms end.
#include "app/composition.h"
#include "dist_game.h"
#include "platform/media_box.h"
#include "platform/timing.h"
#include "rooms/geometry/angles/angles_room.h"
#include "rooms/geometry/percent/percent_family.h"
#include "rooms/geometry/percent/percent_room.h"
#include "rooms/geometry/shapes/shapes_room.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "shell_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;
using testsupport::ShellFixture;

namespace {

// Opens a room the way the program does, through the composition's services, with the rules opener
// replaced. The QPointer turns null if the form is deleted, so tests can watch a room end without
// holding a dangling pointer.
template <class Room>
QPointer<Room> openRoom(ShellFixture& f, RoomKind kind, const char* key, std::vector<int> numbers,
                        int roomNumber) {
    // The composition must be in place first, because the services passed to the form further down
    // are fetched from it.
    GameComposition::install(*f.shell);
    // The opener only sets a title, so no rules window has to be dealt with. It holds the fixture
    // by reference, so the fixture must outlive the room.
    f.shell->openers().rules = [&f](const QString& roomKey, int) {
        f.state.RoomTitle = QStringLiteral("Title of ") + roomKey;
    };
    f.state.RoomNumber = roomNumber;
    return RoomForm::open<Room>(
        GameComposition::of(*f.shell)->services(),
        RoomEntry{kind, QString::fromLatin1(key), std::move(numbers), false});
}

// Counts by isHidden, which reports whether the label itself was hidden, so the result does not
// depend on the window being on screen. Each judged answer shows one mark, right or wrong.
int marksShown(const std::array<QLabel*, 6>& images) {
    return static_cast<int>(
        std::count_if(images.begin(), images.end(), [](QLabel* l) { return !l->isHidden(); }));
}

} // namespace

class TestGeometryRoomForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void percentClicksOnlyRecolourUntilJudged();
    void anglesKeysAndTrueSize();
    void cubeHelpOnlyInItsLastTask();
    void solidsWithNoneRightSetTheRoomBack();
    void solidsShowEachPictureAtItsOwnSize();
    void closedFromOutsideCountsAsFailed();
};

void TestGeometryRoomForms::percentClicksOnlyRecolourUntilJudged() {
    ShellFixture f;
    // The room table gives no key; the room's entry sets its own.
    GameComposition::install(*f.shell);
    f.shell->openers().rules = [&f](const QString& roomKey, int) {
        f.state.RoomTitle = QStringLiteral("Title of ") + roomKey;
    };
    f.state.RoomNumber = 11;
    // This room is opened through its family with an empty key, to see that the entry fills it in.
    // The family returns a general form, hence the cast, which gives null for another type.
    QPointer<TFProcen> room = qobject_cast<TFProcen*>(percentFamily().open(
        GameComposition::of(*f.shell)->services(), RoomEntry{RoomKind::Percent, {}, {10}, false}));
    QVERIFY(room);
    QCOMPARE(f.state.RoomKey, QStringLiteral("RTprocen"));
    QVERIFY(!f.state.LettersAllowed);
    // Task 1: a click does nothing; Enter on an empty box judges nothing; a letter is refused.
    const bool before = room->round().isRed(10);
    // Panels count from 0 and the round's fields from 1, so Panels[9] is field 10.
    QTest::mouseClick(room->Panels[9], Qt::LeftButton);
    QCOMPARE(room->round().isRed(10), before);
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    QCOMPARE(marksShown(room->Images), 0);
    QTest::keyClicks(room->ESvar, QStringLiteral("A"));
    QVERIFY(room->ESvar->text().isEmpty());
    // Right, then on; wrong, then on.
    QTest::keyClicks(room->ESvar, room->round().expected() + QStringLiteral("%"));
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    QCOMPARE(room->round().rightAnswers(), 1);
    // A second Enter does not judge again.
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    QCOMPARE(marksShown(room->Images), 1);
    // Called directly to go on from a judged answer to the next task. The Enter sent to the box
    // before it leaves both the task and the marks as they were.
    room->EReturnKeyDown();
    QTest::keyClicks(room->ESvar, QStringLiteral("1"));
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    room->EReturnKeyDown();
    // Task 3: clicks recolour; every key leaves a blank so Enter judges the board.
    QVERIFY(room->round().task().recolour);
    const int red = room->round().redCount();
    QTest::mouseClick(room->Panels[9], Qt::LeftButton);
    // The starting colour is not fixed, so the expected change follows from the colour after the
    // click: if field 10 is now red the count rose by one, otherwise it fell by one.
    QCOMPARE(room->round().redCount(), red + (room->round().isRed(10) ? 1 : -1));
    QTest::keyClick(room->ESvar, Qt::Key_5);
    QCOMPARE(room->ESvar->text(), QStringLiteral(" "));
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    QCOMPARE(marksShown(room->Images), 3);
    // Judged: the board stays as judged.
    const int judged = room->round().redCount();
    QTest::mouseClick(room->Panels[0], Qt::LeftButton);
    QCOMPARE(room->round().redCount(), judged);
}

void TestGeometryRoomForms::anglesKeysAndTrueSize() {
    ShellFixture f;
    QPointer<TFVink> room = openRoom<TFVink>(f, RoomKind::Angles, "RTvink", {90}, 19);
    QVERIFY(room);
    // The angle is drawn afresh, so everything typed below is worked out from the round instead of
    // being a fixed number.
    QVERIFY(room->round().angle() >= 5 && room->round().angle() <= 90);
    QVERIFY(room->LFacVerde->text().isEmpty());
    QTest::keyClicks(room->ESvar, QStringLiteral("A,.-"));
    QVERIFY(room->ESvar->text().isEmpty());
    // Alt judges as Enter does.
    QTest::keyClicks(room->ESvar, QString::number(room->round().angle() + 10));
    // An answer ten degrees off still counts. For an angle of 40, 50 is right here, and 51 in the
    // loop below is wrong, which pins the tolerance to exactly ten.
    QTest::keyClick(room->ESvar, Qt::Key_Alt);
    QCOMPARE(room->round().rightAnswers(), 1);
    QVERIFY(room->LFacVerde->text().endsWith(QStringLiteral(" %1°").arg(room->round().angle())));
    QTest::keyClick(room->ESvar, Qt::Key_Return);
    QCOMPARE(marksShown(room->Images), 1);
    for (int task = 2; task <= 6; ++task) {
        room->EReturnKeyDown();
        // The true size is shown only after judging and must be gone when the next task comes, or
        // the new task would start with an old answer on view.
        QVERIFY(room->LFacVerde->text().isEmpty());
        QTest::keyClicks(room->ESvar, QString::number(room->round().angle() + 11));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
    }
    // The room closes some time after the last task, so the event loop has to run. The null test
    // comes first because the form may already be deleted.
    QTRY_VERIFY(room.isNull() || !room->isOpen());
    QCOMPARE(f.state.ExitDirection, Exit::down);
    // The room refused letters, so the setting has to be given back for whatever comes next.
    QVERIFY(f.state.LettersAllowed);
}

void TestGeometryRoomForms::cubeHelpOnlyInItsLastTask() {
    ShellFixture f;
    QStringList helps;
    QPointer<TFRymd> room = openRoom<TFRymd>(f, RoomKind::ShapesSolids, "RTkub", {}, 41);
    // The recorder is set after the room is open and still takes effect, as the help opener is
    // looked up at the click.
    f.shell->openers().help = [&helps](const QString& key) { helps << key; };
    QVERIFY(room);
    for (int task = 1; task <= 5; ++task) {
        QTest::mouseClick(room->MB1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::keyClicks(room->ESvar, room->round().accepted().value(0));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        room->EReturnKeyDown();
    }
    QVERIFY(helps.isEmpty());
    QCOMPARE(room->round().taskNumber(), 6);
    QTest::mouseClick(room->MB1, Qt::LeftButton, {}, QPoint(100, 100));
    // The one help call carries a key of its own, not the room's key RTkub, and the five earlier
    // clicks on the same spot added nothing.
    QCOMPARE(helps, QStringList{QStringLiteral("RTrubkub")});
    QCOMPARE(room->round().rightAnswers(), 5);
}

void TestGeometryRoomForms::solidsWithNoneRightSetTheRoomBack() {
    ShellFixture f;
    QPointer<TFRymd> room = openRoom<TFRymd>(f, RoomKind::ShapesSolids, "RTthreedim", {}, 45);
    QVERIFY(room);
    for (int task = 1; task <= 6; ++task) {
        QTest::keyClicks(room->ESvar, QStringLiteral("NOTHING"));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        room->EReturnKeyDown();
    }
    QTRY_VERIFY(room.isNull() || !room->isOpen());
    QCOMPARE(f.state.ExitDirection, Exit::down);
    QCOMPARE(f.state.RoomNumber, 14);
    // The failed room stays 45 although the room number is now 14, so it has to be the number from
    // before the set-back.
    QCOMPARE(f.state.FailedRoom, 45);
}

// The box paints its picture over the whole box: a picture of another size would be stretched
// (a square base drawn as a rectangle).
void TestGeometryRoomForms::solidsShowEachPictureAtItsOwnSize() {
    ZORVATH_NEEDS_RESOURCES();
    // The object's name hides the namespace of the same name within this function. Types are
    // therefore written without a qualifier and found through the using directive at the top.
    testsupport::DistGame game(QStringLiteral("eng"), true);
    game.shell->openers().rules = [&game](const QString& key, int) {
        game.state.RoomTitle = QStringLiteral("Title of ") + key;
    };
    game.state.RoomNumber = 45;
    QPointer<TFRymd> room = RoomForm::open<TFRymd>(
        GameComposition::of(*game.shell)->services(),
        RoomEntry{RoomKind::ShapesSolids, QStringLiteral("RTthreedim"), {}, false});
    QVERIFY(room);
    for (int task = 1; task <= 6; ++task) {
        const QString name = room->round().task().picture;
        // The picture is read straight from the distribution folder, so its size is measured
        // independently of the form that shows it.
        const QImage picture(QStringLiteral(ZORVATH_DIST_DIR "/pic/%1.jpg").arg(name));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(room->MB1->size(), picture.size());
        QVERIFY(QRect(0, 0, 640, 480).contains(room->MB1->geometry()));
        QTest::keyClicks(room->ESvar, QStringLiteral("NOTHING"));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        room->EReturnKeyDown();
    }
}

void TestGeometryRoomForms::closedFromOutsideCountsAsFailed() {
    ShellFixture f;
    QPointer<TFRymd> room = openRoom<TFRymd>(f, RoomKind::ShapesSolids, "RTguld", {}, 70);
    QVERIFY(room);
    QVERIFY(!f.state.LettersAllowed); // the gold room's first question takes numbers
    room->close();
    QTRY_VERIFY(room.isNull() || !room->isOpen());
    QCOMPARE(f.state.ExitDirection, Exit::down);
    // Closing without an answer counts as failed but does not move the pupil: the number stays at
    // 70.
    QCOMPARE(f.state.RoomNumber, 70);
    QVERIFY(f.state.LettersAllowed);
}

QTEST_MAIN(TestGeometryRoomForms)
#include "test_geometry_room_forms.moc"
