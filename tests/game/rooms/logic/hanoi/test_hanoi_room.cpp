// The Hanoi room as a pupil plays it: clicks on the pegs and their number keys, the moves shown,
// the rope ladder for the fewest moves, the monks' movie in the four-disc room, and every way
// of closing.
#include "platform/virtual_keys.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/hanoi/hanoi_room.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFTorn> room;

    Room(int roomNumber, int discs) {
        f.state.RoomNumber = roomNumber;
        room = TFTorn::Rum(services, RoomEntry{RoomKind::Hanoi, "RTtorn", {discs, 0}, false});
    }
    void click(int peg) {
        QTest::mouseClick(room->Torn[size_t(peg - 1)], Qt::LeftButton, {}, QPoint(95, 80));
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }
};

std::vector<std::pair<int, int>> optimal(int n) {
    std::vector<std::pair<int, int>> moves;
    std::function<void(int, int, int)> solve = [&](int k, int from, int to) {
        if (k == 0) {
            return;
        }
        solve(k - 1, from, 6 - from - to);
        moves.emplace_back(from, to);
        solve(k - 1, 6 - from - to, to);
    };
    solve(n, 1, 3);
    return moves;
}

} // namespace

class TestHanoiRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithTheWholePileOnPegOne() {
        Room r(3, 3);
        QVERIFY(r.room);
        QCOMPARE(r.services.rules, QStringList{"RTtorn"});
        QCOMPARE(r.f.state.RoomKey, QString("RTtorn"));
        QCOMPARE(r.room->LRumsNamn->text(), QString("Title of RTtorn"));
        QCOMPARE(r.f.state.CurrentScreen.data(), r.room.data());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QCOMPARE(r.room->LDrag->text(), QString("0"));
        QCOMPARE(r.room->LnLowest->text(), QString("7"));
        QCOMPARE(r.room->tower().discs(1).size(), 3);
        QVERIFY(!r.room->IRing->isVisible());
    }

    // The fewest moves earn a ladder, more do not; only the four-disc room shows the movie.
    void solving_data() {
        QTest::addColumn<int>("roomNumber");
        QTest::addColumn<int>("discs");
        QTest::addColumn<bool>("detour");
        QTest::addColumn<int>("ladders");
        QTest::addColumn<bool>("movie");
        QTest::newRow("room 3 in 7") << 3 << 3 << false << 1 << false;
        QTest::newRow("room 3 in 8") << 3 << 3 << true << 0 << false;
        QTest::newRow("room 29 in 15") << 29 << 4 << false << 1 << true;
        QTest::newRow("room 29 in 16") << 29 << 4 << true << 0 << true;
    }
    void solving() {
        QFETCH(int, roomNumber);
        QFETCH(int, discs);
        QFETCH(bool, detour);
        QFETCH(int, ladders);
        QFETCH(bool, movie);
        Room r(roomNumber, discs);
        auto moves = optimal(discs);
        if (detour) {
            const int first = moves.front().second;
            moves.front().second = 6 - 1 - first;
            moves.insert(moves.begin() + 1, {6 - 1 - first, first});
        }
        for (size_t i = 0; i < moves.size(); ++i) {
            QVERIFY(!r.closed());
            r.click(moves[i].first);
            QVERIFY(r.room->IRing->isVisible());
            r.click(moves[i].second);
        }
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
        QCOMPARE(r.services.ladders, ladders);
        QCOMPARE(r.services.movies, movie ? QStringList{"monks|Monks in Hanoi||2"} : QStringList{});
    }

    // The number keys 1, 2, 3 of both keyboards act on the pegs; other keys do nothing.
    void keys() {
        Room r(3, 3);
        AnswerBox* box = r.room->EFing;
        QTest::keyClick(box, Qt::Key_1);
        QVERIFY(r.room->tower().lifted());
        QTest::keyClick(box, Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(r.room->tower().discs(3), QList<int>{3});
        QCOMPARE(r.room->LDrag->text(), QString("1"));
        for (Qt::Key key : {Qt::Key_4, Qt::Key_0, Qt::Key_A, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Left, Qt::Key_Escape}) {
            QTest::keyClick(box, key);
        }
        QVERIFY(!r.room->tower().lifted());
        QCOMPARE(r.room->tower().moves(), 1);
        QVERIFY(!r.closed());
    }

    // The gold frame reaches the monks' painting above the first peg, where Return plays their
    // movie as a click does; the room goes on, and the frame back on a peg lifts its disc.
    void theFrameReachesTheMonksPainting() {
        Room r(3, 3);
        QVERIFY(r.room->Image1->isVisible());
        AnswerBox* box = r.room->EFing;
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(r.room->keyCursor->current(), 1);
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(r.room->keyCursor->current(), 3);
        QCOMPARE(r.room->keyCursor->geometry().center(), r.room->Image1->geometry().center());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(r.services.movies, QStringList{"monks|Monks in Hanoi||2"});
        QVERIFY(!r.closed());
        QVERIFY(!r.room->tower().lifted());
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(r.room->keyCursor->current() < 3);
        QTest::keyClick(box, Qt::Key_Space);
        const int peg = r.room->keyCursor->current() + 1;
        QCOMPARE(r.room->tower().lifted(), peg == 1);
    }

    // A disc that may not lie there goes back; the same peg puts it down without a move.
    void backToItsPeg() {
        Room r(3, 3);
        r.click(1);
        r.click(3); // disc 3 on peg 3
        r.click(1);
        r.click(3); // disc 2 may not lie on disc 3
        QVERIFY(!r.room->IRing->isVisible());
        QCOMPARE(r.room->tower().discs(1), (QList<int>{1, 2}));
        r.click(1);
        r.click(1);
        QCOMPARE(r.room->tower().moves(), 1);
        QCOMPARE(r.room->LDrag->text(), QString("1"));
        r.click(2); // an empty peg with nothing in the air: nothing
        QVERIFY(!r.room->tower().lifted());
    }

    // Closed from outside with a disc in the air (the hourglass, a ladder, a fetch): failed,
    // and nothing of it reaches the next visit.
    void closedFromOutside() {
        {
            Room r(3, 3);
            r.click(1);
            r.room->close();
            QVERIFY(r.closed());
            QCOMPARE(r.f.state.ExitDirection, Exit::down);
        }
        Room again(3, 3);
        QCOMPARE(again.room->tower().discs(1).size(), 3);
        QCOMPARE(again.room->tower().moves(), 0);
    }
};

QTEST_MAIN(TestHanoiRoom)
#include "test_hanoi_room.moc"
