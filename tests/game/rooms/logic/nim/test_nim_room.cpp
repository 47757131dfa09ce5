// The Nim room as a pupil plays it: typed and clicked heaps, refused inputs with their message,
// the computer's pause and its move, and the end of the game.
#include "platform/timing.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/nim/nim_room.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

const QStringList Lines{"RTnim",    "choose a heap", "how many", "takes", "from heap", "refused",
                        "thinking", "level",         "lost",     "won",   "*"};

struct Room {
    testsupport::RoomFixture f;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFNim> room;

    explicit Room(int level, int speed = 1000) {
        f.timing.setSpeed(speed);
        f.texts.MGames = Lines;
        f.state.RoomNumber = level == 1 ? 8 : 42;
        room = TFNim::open(services, RoomEntry{RoomKind::Nim, "RTnim", {level}, false});
    }
    void type(QWidget* box, const QString& text) { QTest::keyClicks(box, text); }
    // The box that takes the keyboard in the room's window.
    static bool focused(QWidget* box) { return box->window()->focusWidget() == box; }
    int total() const {
        const auto& h = room->game().heaps();
        return h[0] + h[1] + h[2];
    }
    int visible(int heap) const {
        int n = 0;
        for (int k = 1; k <= nim::MaxHeap[size_t(heap)]; ++k) {
            n += room->piece(heap, k)->isVisibleTo(room) ? 1 : 0;
        }
        return n;
    }
};

} // namespace

class TestNimRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens() {
        Room r(2);
        QCOMPARE(r.room->LGrad->text(), QString("2"));
        QCOMPARE(r.room->LGradText->text(), QString("level"));
        QCOMPARE(r.room->LQuest1->text(), QString("choose a heap"));
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        for (int h = 0; h < 3; ++h) {
            QCOMPARE(r.visible(h), r.room->game().heaps()[size_t(h)]);
        }
        QCOMPARE(r.room->game().heaps()[2], 5);
    }

    // Refused inputs: the message, the inputs reset, the turn stays with the pupil.
    void refused_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("count");
        QTest::newRow("D") << "D"
                           << "";
        QTest::newRow("a digit for the heap") << "1"
                                              << "";
        QTest::newRow("nothing to take") << "C"
                                         << "0";
        QTest::newRow("more than the heap") << "C"
                                            << "6";
        QTest::newRow("a letter for the number") << "A"
                                                 << "x";
    }
    void refused() {
        QFETCH(QString, letter);
        QFETCH(QString, count);
        Room r(1);
        const int before = r.total();
        r.type(r.room->EFing1, letter);
        if (!count.isEmpty()) {
            QVERIFY(Room::focused(r.room->EFing2));
            r.type(r.room->EFing2, count);
        }
        QCOMPARE(r.room->LFel->text(), QString("refused"));
        QCOMPARE(r.room->LQuest1->text(), QString("choose a heap"));
        QVERIFY(r.room->LabelHog->text().isEmpty());
        QVERIFY(Room::focused(r.room->EFing1));
        QVERIFY(r.room->game().pupilsTurn());
        QCOMPARE(r.total(), before);
        // The next key clears the message.
        r.type(r.room->EFing1, "A");
        QVERIFY(r.room->LFel->text().isEmpty());
    }

    // A move: the pieces leave, the computer thinks four seconds, says its move and makes it.
    void aMoveAndTheComputersAnswer() {
        Room r(1, 10); // the computer's four seconds last 0.4 s
        const int before = r.total();
        QTest::mouseClick(r.room->piece(2, 1), Qt::LeftButton); // heap C by a click
        QCOMPARE(r.room->LabelHog->text(), QString("C"));
        r.type(r.room->EFing2, "2");
        QTRY_COMPARE(r.room->game().heaps()[2], 3);
        QCOMPARE(r.visible(2), 3);
        QVERIFY(!r.room->game().pupilsTurn());
        QVERIFY(r.room->Timer1->isActive());
        QCOMPARE(r.room->Timer1->interval(), r.f.timing.realMilliseconds(4000));
        QCOMPARE(r.room->LQuest1->text(), QString("thinking"));
        // Keys while the computer thinks change nothing.
        QTest::keyClicks(r.room->EPaus, "A3");
        QCOMPARE(r.total(), before - 2);
        QTRY_VERIFY(r.room->game().pupilsTurn());
        QVERIFY(r.total() < before - 2);
        QVERIFY(r.room->LFel->text().startsWith("takes "));
        // The heap's letter is held to its word: the message wraps, but never before "A".
        QVERIFY(r.room->LFel->text().contains(QStringLiteral(" from heap\u00a0")));
        QVERIFY(Room::focused(r.room->EFing1));
        QCOMPARE(r.room->LQuest1->text(), QString("choose a heap"));
    }

    // To the end: the pupil who takes the last piece wins "up", else "down".
    void toTheEnd_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }
    void toTheEnd() {
        QFETCH(int, level);
        Room r(level);
        bool pupilTookLast = false;
        while (r.room && r.room->isOpen() && !r.room->finished()) {
            if (!r.room->game().pupilsTurn() || !Room::focused(r.room->EFing1)) {
                QTest::qWait(5);
                continue;
            }
            // Take one piece of the first heap with pieces, or the last heap whole.
            const auto& h = r.room->game().heaps();
            int heap = 0;
            while (h[size_t(heap)] == 0) {
                ++heap;
            }
            const int take = nim::heapsLeft(h) == 1 ? h[size_t(heap)] : 1;
            pupilTookLast = take == r.total();
            r.type(r.room->EFing1, QString(nim::heapLetter(heap)));
            r.type(r.room->EFing2, QString::number(take));
            QTest::qWait(5);
        }
        QTRY_VERIFY(!r.room || !r.room->isOpen());
        QCOMPARE(r.f.state.ExitDirection, pupilTookLast ? Exit::up : Exit::down);
    }

    // The final line stands on a dark band of its own, with a margin at both ends: gold drawn
    // straight on the gold-orange bricks could hardly be read.
    void theFinalLineCanBeRead() {
        Room r(2);
        r.room->showOutcome(false);
        QLabel* line = r.room->LQuest1;
        QCOMPARE(line->text(), QString("lost"));
        const QRect at = line->geometry();
        QVERIFY(at.left() >= 10 && at.right() <= 630);
        const QImage shown = r.room->PBack->grab(at).toImage();
        // Inside the band's border, away from the centred text.
        const QColor ground = shown.pixelColor(8, at.height() / 2);
        QVERIFY2(qGray(ground.rgb()) < 60, qPrintable(ground.name()));
        r.room->close();
    }

    void closedWhileThePiecesMove() {
        Room r(1);
        r.type(r.room->EFing1, "C");
        r.type(r.room->EFing2, "5");
        r.room->close();
        QVERIFY(!r.room || !r.room->isOpen());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QTest::qWait(20); // no timer of the closed room runs on
    }
};

QTEST_MAIN(TestNimRoom)
#include "test_nim_room.moc"
