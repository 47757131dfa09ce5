// The code-breaking room as a pupil plays it: guesses typed and sent with Enter, the two
// numbers shown for each, and the three ways the room ends.
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/code_breaking/code_breaking_room.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFMast> room;

    explicit Room(int length) {
        f.texts.MGeom = QStringList{"RTleave", "solved", "nearly", "not solved", "*"};
        f.state.RoomNumber = length == 2 ? 13 : 60;
        room = TFMast::open(services, RoomEntry{RoomKind::CodeBreaking, "RTmast", {length}, false});
    }
    void guess(const QString& text) {
        AnswerBox* edit = room->Edits[size_t(room->round().guessIndex())];
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }
};

// A guess with exactly `inPlace` digits of the code in their place and no other digit of it.
QString guessWith(const QString& code, int inPlace) {
    QString g;
    for (int i = 0; i < code.size(); ++i) {
        if (i < inPlace) {
            g += code[i];
        } else {
            // A digit the code does not hold (there is one, as the code has at most 3).
            for (char d = '0'; d <= '9'; ++d) {
                if (!code.contains(QLatin1Char(d))) {
                    g += QLatin1Char(d);
                    break;
                }
            }
        }
    }
    return g;
}

} // namespace

class TestCodeBreakingRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("room 13") << 2;
        QTest::newRow("room 60") << 3;
    }
    void opens() {
        QFETCH(int, length);
        Room r(length);
        QCOMPARE(r.room->LX->text(), QString(length, u'X'));
        QCOMPARE(r.room->round().code().size(), length);
        QVERIFY(r.room->Edits[0]->isVisibleTo(r.room));
        QVERIFY(!r.room->Edits[1]->isVisibleTo(r.room));
        QCOMPARE(r.room->MemoLines[0][0]->text(), QString("1"));
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
    }

    void shortGuessWaits() {
        Room r(3);
        r.guess(r.room->round().code().left(2));
        QCOMPARE(r.room->round().guessIndex(), 0);
        QVERIFY(r.room->MemoLines[1][0]->text().isEmpty());
        QVERIFY(!r.closed());
    }

    // The numbers shown for a guess are the room's score of it.
    void numbersShown() {
        Room r(3);
        const QString code = r.room->round().code();
        const QString g = guessWith(code, 1);
        r.guess(g);
        const code_breaking::Score s = code_breaking::score(g, code);
        QCOMPARE(r.room->MemoLines[1][0]->text(), QString::number(s.inPlace));
        QCOMPARE(r.room->MemoLines[2][0]->text(), QString::number(s.digitOnly));
        QCOMPARE(r.room->MemoLines[0][1]->text(), QString("2"));
        QVERIFY(r.room->Edits[1]->isVisibleTo(r.room));
    }

    // Found at once: "up"; fifteen guesses: the last one decides "left" or "down".
    void ends_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("misses"); // guesses before the last
        QTest::addColumn<int>("lastInPlace");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("message");
        QTest::newRow("2 digits at once") << 2 << 0 << 2 << int(Exit::up) << "solved";
        QTest::newRow("3 digits on the 15th") << 3 << 14 << 3 << int(Exit::up) << "solved";
        QTest::newRow("2 digits, one in place") << 2 << 14 << 1 << int(Exit::left) << "nearly";
        QTest::newRow("2 digits, none") << 2 << 14 << 0 << int(Exit::down) << "not solved";
        QTest::newRow("3 digits, two in place") << 3 << 14 << 2 << int(Exit::left) << "nearly";
        QTest::newRow("3 digits, one in place") << 3 << 14 << 1 << int(Exit::down) << "not solved";
    }
    void ends() {
        QFETCH(int, length);
        QFETCH(int, misses);
        QFETCH(int, lastInPlace);
        QFETCH(int, exit);
        QFETCH(QString, message);
        Room r(length);
        const QString code = r.room->round().code();
        for (int i = 0; i < misses; ++i) {
            r.guess(QString(length, u'x'));
            QVERIFY(!r.closed());
        }
        QCOMPARE(r.room->LLast->isVisibleTo(r.room), misses == 14);
        r.guess(guessWith(code, lastInPlace));
        QCOMPARE(r.room->LLeave->text(), message);
        // The result line can be read: nothing of the guess table lies under it.
        QVERIFY(r.room->LLeave->isVisibleTo(r.room));
        for (QWidget* column : r.room->Memos) {
            QVERIFY(!column->geometry().intersects(r.room->LLeave->geometry()));
        }
        for (QWidget* edit : r.room->Edits) {
            QVERIFY(!edit->isVisibleTo(r.room) ||
                    !edit->geometry().intersects(r.room->LLeave->geometry()));
        }
        QTRY_VERIFY(r.closed());
        QCOMPARE(int(r.f.state.ExitDirection), exit);
    }
};

QTEST_MAIN(TestCodeBreakingRoom)
#include "test_code_breaking_room.moc"
