// The kit's usual boxes of a room: the answer box shows what is typed on its label only while
// the room plays and the room lets it, and in a series of tasks the continue box clears the
// answer and starts the next task only once the task is answered, while the room plays and is
// ready for it; Left keeps the caret at the end of the answer.
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"
#include "rooms/kit/task_series.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

namespace {

class BoxRoom : public RoomForm {
public:
    BoxRoom(RoomServices& services, const RoomEntry& entry)
        : RoomForm(services, entry, QStringLiteral("FBoxes")) {
        LSvar = new QLabel(PBack);
        ESvar = addAnswerBox(
            PBack, LSvar, [this](int key) { keys.append(key); }, [this] { return echoes; });
    }
    QLabel* LSvar = nullptr;
    AnswerBox* ESvar = nullptr;
    bool echoes = true;
    QList<int> keys;

protected:
    void start() override { ESvar->setFocus(); }
};

// A room that asks its tasks one after another; Enter answers whatever is typed.
class SeriesRoom : public RoomForm {
public:
    SeriesRoom(RoomServices& services, const RoomEntry& entry)
        : RoomForm(services, entry, QStringLiteral("FSeries")) {
        LSvar = new QLabel(PBack);
        TaskSeriesOptions options;
        options.mayGoOn = [this] { return ready; };
        series = new TaskSeries(
            *this, PBack, LSvar,
            [this](int key, unsigned) {
                if (series->entered(key)) {
                    series->setAnswered();
                }
            },
            [this] { ++tasks; }, std::move(options));
        ESvar = series->answerBox();
        EReturn = series->continueBox();
    }
    QLabel* LSvar = nullptr;
    TaskSeries* series = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;
    bool ready = true;
    int tasks = 0;

protected:
    void start() override { ESvar->setFocus(); }
};

template <class Room> struct Game {
    testsupport::RoomFixture f;
    QPointer<Room> room;

    Game() {
        f.screen.show();
        QApplication::setActiveWindow(&f.screen);
        room =
            RoomForm::open<Room>(f.services(), RoomEntry{RoomKind::Arithmetic, "RTadd", {}, false});
    }
    ~Game() {
        for (platform::Form* form : f.screen.openForms()) {
            form->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

class TestRoomBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answerBoxShowsWhatIsTypedWhileTheRoomLetsIt() {
        Game<BoxRoom> g;
        QTest::keyClick(g.room->ESvar, Qt::Key_4);
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("4"));
        QCOMPARE(g.room->keys.size(), 1);

        // The room says no (an answer being judged): the label keeps what it showed.
        g.room->echoes = false;
        QTest::keyClick(g.room->ESvar, Qt::Key_2);
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("42"));
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("4"));

        // Once the outcome is decided nothing more shows, even when the room would let it.
        g.room->echoes = true;
        QVERIFY(g.room->decide(Exit::up));
        QTest::keyClick(g.room->ESvar, Qt::Key_7);
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("4"));
    }

    // Enter judges "400 000" as the room writes its numbers: the blank between the groups of
    // three digits is gone before the room reads the box.
    void enterJudgesANumberWithoutItsGroupBlanks() {
        Game<BoxRoom> g;
        QString judged;
        QObject::connect(g.room->ESvar, &AnswerBox::keyDown, g.room,
                         [&](int key, unsigned) {
                             if (key == platform::vk::Return) {
                                 judged = g.room->ESvar->text();
                             }
                         });
        QTest::keyClicks(g.room->ESvar, QStringLiteral("400 000"));
        QTest::keyClick(g.room->ESvar, Qt::Key_Return);
        QCOMPARE(judged, QStringLiteral("400000"));
    }

    void continueBoxStartsTheNextTaskOnceAnsweredAndReady() {
        Game<SeriesRoom> g;
        QTest::keyClicks(g.room->ESvar, QStringLiteral("12"));
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("12"));

        // Not answered yet: the key changes nothing.
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 0);
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("12"));

        // Answered, but the room is not ready (its closing show runs): still nothing.
        QTest::keyClick(g.room->ESvar, Qt::Key_Return);
        QVERIFY(g.room->series->answered());
        g.room->ready = false;
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 0);
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("12"));

        // Answered and ready: the answer and its label are empty before the next task starts.
        g.room->ready = true;
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 1);
        QVERIFY(g.room->ESvar->text().isEmpty());
        QVERIFY(g.room->LSvar->text().isEmpty());

        // A new task is not answered: Enter on an empty box answers nothing.
        g.room->series->beginTask();
        QTest::keyClick(g.room->ESvar, Qt::Key_Return);
        QVERIFY(!g.room->series->answered());

        // Once the outcome is decided no task starts.
        QTest::keyClicks(g.room->ESvar, QStringLiteral("3"));
        QTest::keyClick(g.room->ESvar, Qt::Key_Return);
        QVERIFY(g.room->decide(Exit::down));
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 1);
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("3"));
    }

    // Left becomes End: what is typed after it goes at the end of the answer, never before its
    // last digit.
    void leftKeepsTheCaretAtTheEnd() {
        Game<SeriesRoom> g;
        QTest::keyClicks(g.room->ESvar, QStringLiteral("12"));
        QTest::keyClick(g.room->ESvar, Qt::Key_Left);
        QTest::keyClick(g.room->ESvar, Qt::Key_Left);
        QTest::keyClicks(g.room->ESvar, QStringLiteral("3"));
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("123"));
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("123"));
    }
};

QTEST_MAIN(TestRoomBoxes)
#include "test_room_boxes.moc"
