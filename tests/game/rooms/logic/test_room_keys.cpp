// The keys of a room: whatever holds the keyboard (the answer box, the continue box, the bare
// form, no control at all while numbers flash), each key reaches the global keys exactly once,
// and a key they take is not handled again; a room's timer never takes the keyboard from a
// modal screen in front of it.
#include "platform/form.h"
#include "platform/timing.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_form.h"
#include "rooms/logic/flash_numbers/flash_numbers_room.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

// The game's services, counting every key handed to the global keys.
class CountingServices : public testsupport::RecordingServices {
public:
    using RecordingServices::RecordingServices;
    QList<int> keys; // Qt key of every call
    bool handleGlobalKey(const QKeyEvent& event) override {
        keys.append(event.key());
        return RecordingServices::handleGlobalKey(event);
    }
};

// A room with the kit's boxes, a timer that gives the answer box the keyboard at every tick,
// and whatever keys reach the form itself.
class KeyRoom : public RoomForm {
public:
    KeyRoom(RoomServices& services, const RoomEntry& entry)
        : RoomForm(services, entry, QStringLiteral("FKeys")) {
        ESvar = AnswerBox::forRoom(services, PBack);
        EReturn = new ContinueBox(PBack);
        tick = addTimer(10, [this] {
            ++ticks;
            ESvar->setFocus();
        });
    }
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;
    QTimer* tick = nullptr;
    int ticks = 0;
    QList<int> formKeys;

protected:
    void start() override { ESvar->setFocus(); }
    void FormKeyDown(QKeyEvent* event) override { formKeys.append(event->key()); }
};

struct Game {
    testsupport::RoomFixture f;
    CountingServices services{f.services()};
    QStringList opened; // the screens the global keys asked for

    Game() {
        f.state.ClockRunning = true;
        f.shell->openers().help = [this](const QString&) { opened.append(QStringLiteral("help")); };
        f.shell->openers().saveDialog = [this](SaveDialogMode mode) {
            opened.append(QStringLiteral("file %1").arg(static_cast<int>(mode)));
        };
        f.screen.show();
        QApplication::setActiveWindow(&f.screen);
        f.screen.setFocus();
    }
    ~Game() {
        // The rooms go before the services they were given.
        for (platform::Form* form : f.screen.openForms()) {
            form->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A key as the keyboard gives it: to the game's window, which hands it to the focus.
    void press(Qt::Key key) { QTest::keyClick(&f.screen, key); }
    QWidget* focus() const { return f.screen.stage()->focusWidget(); }
    const QString fetch = QStringLiteral("file %1").arg(static_cast<int>(SaveDialogMode::Fetch));
};

} // namespace

class TestRoomKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whichever control holds the keyboard, F9 reaches the global keys once and opens the file
    // dialog once; a key they do not take goes on to the control.
    void eachHolderPassesKeysOnce_data() {
        QTest::addColumn<QString>("holder");
        QTest::newRow("answer box") << "ESvar";
        QTest::newRow("continue box") << "EReturn";
        QTest::newRow("bare form") << "FKeys";
    }
    void eachHolderPassesKeysOnce() {
        QFETCH(QString, holder);
        Game g;
        QPointer<KeyRoom> room = RoomForm::open<KeyRoom>(
            g.services, RoomEntry{RoomKind::Arithmetic, "RTadd", {}, false});
        QWidget* control = holder == QLatin1String("ESvar")     ? room->ESvar
                           : holder == QLatin1String("EReturn") ? room->EReturn
                                                                : static_cast<QWidget*>(room);
        control->setFocus();
        QCOMPARE(g.focus(), control);
        QSignalSpy typed(room->ESvar, &AnswerBox::keyDown);
        QSignalSpy proceeded(room->EReturn, &ContinueBox::proceed);

        g.press(Qt::Key_F9);
        QCOMPARE(g.services.keys, QList<int>{Qt::Key_F9});
        QCOMPARE(g.opened, QStringList{g.fetch});
        // The key the global keys took is not the room's too.
        QCOMPARE(typed.count(), 0);
        QCOMPARE(proceeded.count(), 0);
        QVERIFY(room->formKeys.isEmpty());

        g.press(Qt::Key_7);
        QCOMPARE(g.services.keys, (QList<int>{Qt::Key_F9, Qt::Key_7}));
        QCOMPARE(g.opened, QStringList{g.fetch});
        if (holder == QLatin1String("ESvar")) {
            QCOMPARE(typed.count(), 1);
            QCOMPARE(room->ESvar->text(), QStringLiteral("7"));
        } else if (holder == QLatin1String("EReturn")) {
            QCOMPARE(proceeded.count(), 1);
        } else {
            QCOMPARE(room->formKeys, QList<int>{Qt::Key_7});
        }
        room->close();
    }

    // While the numbers flash no control of the room holds the keyboard; it does not wander
    // off to a field of a screen behind the room, and the pupil's keys still reach the global
    // keys, once each.
    void keysWhileNumbersFlash() {
        Game g;
        g.f.timing.setSpeed(5);
        QPointer<TFMinnas> room = TFMinnas::open(
            g.services, RoomEntry{RoomKind::Minnas, QStringLiteral("RTminnas2"), {}, false});
        // A field on the screen, next in the keyboard's order (as a panel made later is).
        QWidget behind(g.f.screen.stage());
        behind.setGeometry(0, 0, 100, 30);
        auto* field = new QLineEdit(&behind);
        behind.show();
        // The continue box gives the keyboard up as the flash begins, with that field there.
        room->EReturn->setEnabled(true);
        room->EReturn->setFocus();
        room->EReturn->setEnabled(false);
        QVERIFY(room->flashing());
        QTest::qWait(20);
        QVERIFY(room->flashing());

        QVERIFY(g.focus() != field);
        g.press(Qt::Key_A);
        g.press(Qt::Key_F9);
        QCOMPARE(g.services.keys, (QList<int>{Qt::Key_A, Qt::Key_F9}));
        QVERIFY(field->text().isEmpty());
        QCOMPARE(g.opened, QStringList{g.fetch});
        QVERIFY(room->flashing());
        room->close();
    }

    // A modal screen in front of the room keeps the keyboard while the room's timer runs;
    // the room's control gets it once that screen has closed.
    void timerLeavesTheKeyboardWithAModalScreen() {
        Game g;
        QPointer<KeyRoom> room = RoomForm::open<KeyRoom>(
            g.services, RoomEntry{RoomKind::Arithmetic, "RTadd", {}, false});
        room->EReturn->setFocus();
        room->tick->start();
        QVERIFY(QTest::qWaitFor([&] { return room->ticks > 0; }));
        QCOMPARE(g.focus(), room->ESvar);

        auto* dialog = new platform::Form;
        auto* field = new QLineEdit(dialog->PBack);
        QWidget* focusInDialog = nullptr;
        int ticksInDialog = 0;
        QString typed;
        QTimer::singleShot(0, dialog, [&] {
            // The dialog offers the name it knows, selected, so that what is typed replaces it.
            field->setText(QStringLiteral("ANNA"));
            field->setFocus();
            field->selectAll();
            const int before = room->ticks;
            (void)QTest::qWaitFor([&] { return room->ticks >= before + 3; });
            ticksInDialog = room->ticks - before;
            focusInDialog = g.focus();
            // A key typed now is the dialog's.
            QTest::keyClicks(&g.f.screen, QStringLiteral("12"));
            typed = field->text();
            dialog->close();
        });
        dialog->showModal();
        QVERIFY(ticksInDialog >= 3);
        QCOMPARE(focusInDialog, field);
        QCOMPARE(typed, QStringLiteral("12"));
        QVERIFY(room->ESvar->text().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return g.focus() == room->ESvar; }));
        room->close();
    }
};

QTEST_MAIN(TestRoomKeys)
#include "test_room_keys.moc"
