// The card table the memory and the pairs rooms stand on, under a small room of four cards
// (0 and 1 a pair, 2 and 3 a pair): the pair found pulses and leaves the table at its own size,
// a click meanwhile takes it away at once, a miss turns back, and the leaving by the outcome.
#include "platform/timing.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/card_table.h"

#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

class TFCards : public CardTableForm {
public:
    TFCards(RoomServices& services, const RoomEntry& entry)
        : CardTableForm(services, entry, QStringLiteral("FCards"), look()) {
        for (int k = 0; k < 4; ++k) {
            images[k] = new CardLabel(PBack);
            images[k]->setGeometry(20 + 100 * k, 100, 80, 90);
            texts[k] = new QLabel(PBack);
            connect(images[k], &CardLabel::pressed, this, [this, k] { click(k); });
        }
        win = addWinButton(QStringLiteral("BWin"), QStringLiteral("Win"), QRect(0, 0, 40, 20),
                           [this] { solved = ladder = true; });
    }

    std::array<CardLabel*, 4> images{};
    std::array<QLabel*, 4> texts{};
    QPushButton* win = nullptr;
    bool solved = false;
    bool ladder = false;
    QList<int> turnedBack;
    int tries = 0;

    void showResult(bool s) override { showResultLine(s ? "solved" : "not solved"); }

    // The pupil's click: the previous attempt taken back, then card k picked.
    void click(int k) {
        if (finished())
            return;
        stopPulse();
        if (second_ >= 0) {
            takeBack(first_ / 2 == second_ / 2, first_, second_);
            first_ = second_ = -1;
        }
        if (first_ < 0) {
            first_ = k;
            return;
        }
        second_ = k;
        showTriesLeft(++tries);
        if (first_ / 2 == second_ / 2)
            pulsePair(first_, second_);
    }

protected:
    void start() override { win->show(); }
    CardWidgets cardWidgets(int k) const override {
        if (k < 0 || k >= 4)
            return {};
        return {images[std::size_t(k)], texts[std::size_t(k)]};
    }
    void turnBack(int k) override { turnedBack.append(k); }
    Outcome outcome() const override { return {solved, ladder}; }

private:
    static CardTableLook look() {
        return {.background = QStringLiteral("bakMem"),
                .trialsPanel = {170, 441, 300, 36},
                .trialsCaption = {176, 444, 200, 30},
                .trialsLeft = {386, 444, 70, 30},
                .trialsColour = Qt::red,
                .resultGround = 200};
    }
    int first_ = -1;
    int second_ = -1;
};

// The sizes a widget takes, one by one.
struct SizesSeen : QObject {
    explicit SizesSeen(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            seen.append(static_cast<QResizeEvent*>(event)->size());
        }
        return false;
    }
    QList<QSize> seen;
};

struct Room {
    testsupport::RoomFixture f;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFCards> room;

    // At speed 20 the pair's two seconds last 0.1 s.
    explicit Room(int speed = 20) {
        f.timing.setSpeed(speed);
        room = RoomForm::open<TFCards>(services, RoomEntry{RoomKind::Memory, "RTcards", {}, false});
    }
    void click(int k) { QTest::mouseClick(room->images[std::size_t(k)], Qt::LeftButton); }
    bool shown(int k) const { return room->images[std::size_t(k)]->isVisibleTo(room); }
    bool closed() const { return room.isNull() || !room->isOpen(); }
};

} // namespace

class TestCardTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A pair found pulses, then leaves the table at the size it had. Every size the card takes
    // is noted as it is taken: a look now and then could fall on the full size each time, or
    // come only after the pair has gone, on a busy machine.
    void aPairPulsesAndLeaves() {
        Room r;
        const QRect place = r.room->images[0]->geometry();
        SizesSeen sizes(r.room->images[0]);
        r.click(0);
        r.click(1);
        QCOMPARE(r.room->LRTrials->text(), QString("1"));
        QTRY_VERIFY(!r.shown(0));
        QVERIFY(sizes.seen.contains(place.size() - QSize(4, 4))); // it pulsed
        QVERIFY(!r.shown(1));
        QVERIFY(r.room->texts[0]->isHidden());
        QCOMPARE(r.room->images[0]->geometry(), place);
        QCOMPARE(r.room->images[1]->geometry(), place.translated(100, 0));
        QVERIFY(r.shown(2) && r.shown(3));
        QVERIFY(r.room->turnedBack.isEmpty());
    }

    // A click during the pulse stops it and takes the pair away at once.
    void aClickTakesThePairAway() {
        Room r(1); // the pair would stay two seconds
        r.click(0);
        r.click(1);
        QVERIFY(r.shown(0));
        r.click(2);
        QVERIFY(!r.shown(0) && !r.shown(1));
        QVERIFY(r.shown(2));
        QVERIFY(r.room->turnedBack.isEmpty());
    }

    // A miss stays on the table until the next click turns both cards back.
    void aMissTurnsBack() {
        Room r;
        r.click(0);
        r.click(2);
        QTest::qWait(200);
        QVERIFY(r.shown(0) && r.shown(2));
        QVERIFY(r.room->turnedBack.isEmpty());
        r.click(3);
        QCOMPARE(r.room->turnedBack, (QList<int>{0, 2}));
        QVERIFY(r.shown(0) && r.shown(2) && r.shown(3));
    }

    // Leaving by the outcome: the result line, out up or down, a ladder only when solved.
    void leaving_data() {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<bool>("ladder");
        QTest::addColumn<int>("ladders");
        QTest::newRow("solved with a ladder") << true << true << 1;
        QTest::newRow("solved") << true << false << 0;
        QTest::newRow("not solved, a ladder flag left over") << false << true << 0;
        QTest::newRow("not solved") << false << false << 0;
    }
    void leaving() {
        QFETCH(bool, solved);
        QFETCH(bool, ladder);
        QFETCH(int, ladders);
        Room r;
        r.room->solved = solved;
        r.room->ladder = ladder;
        r.room->leave();
        QVERIFY(r.room);
        QVERIFY(r.room->finished());
        QCOMPARE(r.room->LResultat->text(), QString(solved ? "solved" : "not solved"));
        QVERIFY(!r.room->LResultat->isHidden());
        r.room->leave(); // decided once
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, solved ? Exit::up : Exit::down);
        QCOMPARE(r.services.ladders, ladders);
    }

    // A test button hides, wins the game and leaves; the room then takes no more clicks.
    void aWinButton() {
        Room r;
        QTest::mouseClick(r.room->win, Qt::LeftButton);
        QVERIFY(r.room);
        QVERIFY(r.room->finished());
        QVERIFY(r.room->win->isHidden());
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
        QCOMPARE(r.services.ladders, 1);
    }
};

QTEST_MAIN(TestCardTable)
#include "test_card_table.moc"
