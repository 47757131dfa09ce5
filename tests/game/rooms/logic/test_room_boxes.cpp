// The kit's usual boxes of a room: the answer box shows what is typed on its label only while
// the room plays and the room lets it, and the continue box clears the answer and starts the
// next task only while the room plays and is ready for it.
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"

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
        EReturn = addNextTaskBox(
            PBack, ESvar, LSvar, [this] { return ready; }, [this] { ++tasks; });
    }
    QLabel* LSvar = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;
    bool echoes = true;
    bool ready = false;
    int tasks = 0;
    QList<int> keys;

protected:
    void start() override { ESvar->setFocus(); }
};

struct Game {
    testsupport::RoomFixture f;
    QPointer<BoxRoom> room;

    Game() {
        f.screen.show();
        QApplication::setActiveWindow(&f.screen);
        room = RoomForm::open<BoxRoom>(f.services(),
                                       RoomEntry{RoomKind::Arithmetic, "RTadd", {}, false});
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
        Game g;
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
        Game g;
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

    void continueBoxStartsTheNextTaskOnlyWhenReady() {
        Game g;
        QTest::keyClicks(g.room->ESvar, QStringLiteral("12"));
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("12"));

        // Not ready (the answer is not judged yet): the key changes nothing.
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 0);
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("12"));
        QCOMPARE(g.room->LSvar->text(), QStringLiteral("12"));

        // Ready: the answer and its label are empty before the next task starts, once a key.
        g.room->ready = true;
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 1);
        QVERIFY(g.room->ESvar->text().isEmpty());
        QVERIFY(g.room->LSvar->text().isEmpty());

        // Once the outcome is decided no task starts.
        QTest::keyClicks(g.room->ESvar, QStringLiteral("3"));
        QVERIFY(g.room->decide(Exit::down));
        QTest::keyClick(g.room->EReturn, Qt::Key_Space);
        QCOMPARE(g.room->tasks, 1);
        QCOMPARE(g.room->ESvar->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestRoomBoxes)
#include "test_room_boxes.moc"
