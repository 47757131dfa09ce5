/*
 * Tells the pupil how the last screen ended and where she stands in the pyramid. TFResult::run()
 * first lets handleOutcome() change the state, then fills the picture, message, map labels and
 * walking figure from the result and the new room number. Leaving goes through tryClose(), which
 * in a fork room shows the fork picture until SubChoice is 1 or 2. TFKarta shows the map by
 * itself, with the same marker and time left. Both forms are kept between showings, so run() sets
 * up what a showing needs and FormClose() puts it away.
 */
#include "results_screen.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "journey.h"
#include "journey_rules.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/key_steps.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace game {

// The time used is counted in days. It stays 0 while the clock stands and no start time is set, so
// the whole maximum is shown. With a maximum of 5 hours, 0.125 days used are 3 hours, which leaves
// 2.00.00.
QString journeyTimeLeft(const GameState& state) {
    const double used =
        state.ClockRunning || state.StartTime != 0 ? platform::Clock::now() - state.StartTime : 0.0;
    return timeLeftText(state.Settings.maximumTime(), used, systemUsesTwoDigitHours());
}

namespace {

constexpr int kMarkerHeight = 70;

QLabel* marker(QWidget* parent) {
    // As tall as the face's line, so the letter sits where a 52-pixel box centred it.
    QLabel* x = kit::label(parent, QRect(0, 0, 40, kMarkerHeight),
                           kit::face(faces::domCasual, 48, true), Qt::red);
    x->setText(QStringLiteral("X"));
    kit::giveRim(x);
    x->hide();
    return x;
}

// Room 30 is past the limits 8, 14 and 25, so its place is 27; that gives x = 36 * 27 - 794 + 35 =
// 213 and y = 310. The box is 18 pixels taller than the 52 the positions are meant for, so it goes
// up by 9 to y = 301. For a room without a place the marker is shown where it last stood.
void placeMarker(QLabel* x, int roomNumber) {
    QPoint at;
    if (mapMarkerPosition(markerPlace(roomNumber), &at)) {
        x->move(at - QPoint(0, (kMarkerHeight - 52) / 2));
    }
    x->show();
    x->raise();
}

} // namespace

TFResult::TFResult(Shell& shell) : platform::Form(shell.screen().stage()), shell_(shell) {
    setObjectName(QStringLiteral("FResult"));
    setFreeOnClose(false);
    // Resident and hidden between showings: never the next in the focus chain.
    setFocusPolicy(Qt::NoFocus);
    Image2 = new QLabel(PBack);
    Image2->setGeometry(0, 0, 640, 480);
    // The pictures fill the whole form, so their clicks are taken in eventFilter().
    Image2->installEventFilter(this);
    Image2->hide();
    Image1 = new QLabel(PBack);
    Image1->setGeometry(0, 0, 640, 480);
    Image1->installEventFilter(this);
    Image1->hide();
    // The cursor has doors to stand on only while the fork is shown. The left door comes first,
    // which must agree with wayFromFork(), where 1 is left and 2 is right.
    keyCursor = new KeyCursor(
        PBack,
        [this] {
            // The doors of the fork picture, inside the places a click chooses them by.
            return forkShown_ ? std::vector<QRect>{QRect(224, 96, 82, 204), QRect(334, 96, 82, 204)}
                              : std::vector<QRect>{};
        },
        [this](int door) {
            // Doors count from 0 and ways from 1: door 0 stores way 1, door 1 stores way 2. With a
            // way stored, tryClose() closes the form.
            shell_.state().SubChoice = static_cast<std::uint8_t>(door + 1);
            tryClose();
        });
    const QFont caption = kit::face(faces::comic, 19, true);
    LRoom = kit::label(PBack, QRect(10, 452, 240, 26), caption, kit::kGold,
                       Qt::AlignRight | Qt::AlignVCenter);
    LNRoom = kit::label(PBack, QRect(256, 452, 60, 26), caption, kit::kGold,
                        Qt::AlignLeft | Qt::AlignVCenter);
    LRest = kit::label(PBack, QRect(320, 452, 160, 26), caption, kit::kGold,
                       Qt::AlignRight | Qt::AlignVCenter);
    LClock = kit::label(PBack, QRect(484, 452, 92, 26), caption, kit::kGold,
                        Qt::AlignLeft | Qt::AlignVCenter);
    LLeget = marker(PBack);
    LResultat =
        kit::label(PBack, QRect(20, 20, 600, 64), kit::face(faces::comic, 24, true), kit::kGold);
    LResultat->setWordWrap(true);
    kit::giveRim(LResultat);
    Animate1 = new platform::AnimStrip(PBack);
    Animate1->setGeometry(-75, 260, 75, 110);
    Animate1->setInterval(100);
    Animate1->setLoop(true);
    // Lets a click on the figure reach what lies beneath it, so the figure never blocks the way
    // on.
    Animate1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Animate1->hide();
    connect(Animate1, &platform::AnimStrip::frameChanged, this, [this](int) {
        // The figure walks across the screen and comes in again from the left.
        const int x = Animate1->x() + 6;
        // From -75, 119 steps of 6 lead to 639; the next would be 645, past the edge, so the
        // figure goes back to -75, just outside the left side.
        Animate1->move(x > 640 ? -75 : x, Animate1->y());
    });
    connect(&Timer1, &QTimer::timeout, this, &TFResult::showTimeLeft);
    connect(Journey::of(shell_), &Journey::languageChanged, this, [this] {
        // A closed form needs nothing here, since run() reads its texts at the next showing.
        if (isOpen()) {
            takeMapTexts();
        }
    });
}

void TFResult::showTimeLeft() {
    LClock->setText(journeyTimeLeft(shell_.state()));
}

void TFResult::takeMapTexts() {
    const QStringList rest =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTresttid"));
    LRest->setText(common::entryLine(rest, 1));
    LRoom->setText(common::entryLine(rest, 3));
    const QStringList news =
        shell_.texts().lookup(QStringLiteral("korr.txt"), QStringLiteral("RTnyttrum"));
    if (outcome_.messageLine >= 0) {
        LResultat->setText(common::entryLine(news, outcome_.messageLine));
    }
}

void TFResult::run() {
    GameState& state = shell_.state();
    // Has to come first and only once for each showing: it moves RoomNumber and may record a
    // failure, and the steps below read the room it leaves behind.
    outcome_ = handleOutcome(state);
    forkShown_ = false;
    showTimeLeft();
    // Fills MFing, from which the message line is taken further down.
    shell_.texts().LookupText(QStringLiteral("korr.txt"), QStringLiteral("RTnyttrum"));
    // Past room 70 the final follows; and a screen that closed without an outcome (a card over
    // the bare main form) leaves nothing to tell.
    if (!outcome_.screenShown || (outcome_.messageLine < 0 && outcome_.picture.isEmpty())) {
        // The outcome has been applied to the state by now; only the showing is left out, and
        // CurrentScreen stays as it was.
        return;
    }
    if (!outcome_.sound.isEmpty()) {
        shell_.PlaySoundIfOn(outcome_.sound);
    }
    Image1->hide();
    if (!outcome_.picture.isEmpty()) {
        QPixmap picture;
        if (shell_.media().LoadPicture(picture, outcome_.picture)) {
            Image2->setPixmap(picture);
        }
        Image2->show();
    } else {
        Image2->hide();
    }
    LResultat->setText(outcome_.messageLine >= 0
                           ? common::entryLine(shell_.texts().MFing, outcome_.messageLine)
                           : QString());
    // Set anew at each showing, because keepMessageClearOfMarker() may have moved or shortened the
    // label last time.
    LResultat->setGeometry(20, outcome_.messageY, 600, 64);
    LResultat->show();
    LResultat->raise();
    const bool map = outcome_.showMap;
    for (QLabel* l : {LRoom, LNRoom, LRest, LClock}) {
        l->setVisible(map);
        l->raise();
    }
    if (map) {
        takeMapTexts();
        LNRoom->setText(QString::number(state.RoomNumber));
        placeMarker(LLeget, state.RoomNumber);
        // Works from the marker's geometry, so it must follow placeMarker().
        keepMessageClearOfMarker();
        Timer1.start(timing().realMilliseconds(1000));
    } else {
        LLeget->hide();
    }
    // Each walk starts outside the left edge, wherever the figure stopped last time. If the strip
    // does not load, the screen goes on without a figure.
    if (outcome_.walking) {
        QPixmap strip;
        if (shell_.media().LoadPicture(strip, QStringLiteral("zor408H"))) {
            Animate1->setStrip(strip);
            Animate1->setFrameWidth(75);
            Animate1->move(-75, 250);
            Animate1->show();
            Animate1->start();
        }
    }
    // The room-number plate names the room the screen tells of (after a rope ladder or a fetch
    // the plate did not slide away and still showed the room that was left), and the button
    // panel of that room does not stay open over this screen.
    shell_.panels().setRoomCaption(roomCaption(state.languageCode(), state.RoomNumber));
    shell_.panels().closePanelQuietly();
    // Must be set before showModal(), which returns only when the form has closed; FormClose()
    // then hands the place back to the main form.
    state.CurrentScreen = this;
    showModal();
}

// Runs after both labels have been placed and changes only the message. With the marker's top at
// 301, a message at 250 has 51 pixels above it and is cut to end at 300. A message at 280 has only
// 21, fewer than the 34 asked for, so it moves below the marker's 70 pixels, to 371.
void TFResult::keepMessageClearOfMarker() {
    const QRect mark = LLeget->geometry();
    QRect message = LResultat->geometry();
    if (!mark.intersects(message)) {
        return;
    }
    // Above the marker while a line fits there, else below it.
    if (mark.top() - message.top() >= 34) {
        message.setBottom(mark.top() - 1);
    } else {
        message.moveTop(mark.bottom() + 1);
    }
    LResultat->setGeometry(message);
}

void TFResult::showFork() {
    GameState& state = shell_.state();
    // tryClose() comes back here each time no way was chosen; the test on forkShown_ keeps the
    // speech to the first time.
    if (!forkShown_ && common::languageRules(state.languageCode()).forkSpeaks) {
        shell_.PlaySound(languageResource(state.languageCode(), QStringLiteral("veljveg")));
    }
    forkShown_ = true;
    for (QWidget* w : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(LRoom),
                       static_cast<QWidget*>(LNRoom), static_cast<QWidget*>(LRest),
                       static_cast<QWidget*>(LClock), static_cast<QWidget*>(LLeget),
                       static_cast<QWidget*>(LResultat), static_cast<QWidget*>(Animate1)}) {
        w->hide();
    }
    Animate1->stop();
    QPixmap fork;
    if (shell_.media().LoadPicture(fork, QStringLiteral("zor351"))) {
        Image1->setPixmap(fork);
    }
    Image1->show();
    Image1->raise();
    // Comes after forkShown_ is set, since the cursor is given no doors before that. It starts on
    // the left one.
    keyCursor->setCurrent(0);
}

// The one check for leaving by key, click or door. Outside the fork rooms SubChoice plays no part
// and the form closes at once; in a fork room any value but 1 or 2 leads to the fork picture
// instead.
void TFResult::tryClose() {
    const GameState& state = shell_.state();
    if (isForkRoom(state.RoomNumber) && state.SubChoice != 1 && state.SubChoice != 2) {
        showFork();
        return;
    }
    close();
}

void TFResult::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    GameState& state = shell_.state();
    if (forkShown_) {
        if (kit::keyPicks(platform::toVirtualKey(*event).code)) {
            // Whichever picking key was pressed, the cursor is told Return, and so chooses the
            // door it stands on.
            keyCursor->keyDown(platform::vk::Return);
            return;
        }
        // A key that means no way stores 0, so tryClose() keeps the fork on the screen.
        state.SubChoice = static_cast<std::uint8_t>(wayFromKey(event->key()));
    }
    tryClose();
}

void TFResult::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// Gets the clicks that no picture has taken. With the fork shown it does nothing, so a click
// beside the doors cannot leave without a way.
void TFResult::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!forkShown_) {
        tryClose();
    }
}

bool TFResult::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress && !forkShown_) {
        tryClose();
        return true;
    }
    if (watched == Image1 && forkShown_) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The press stores the way and the release closes. A press outside both doors stores
            // 0, which also wipes out an earlier choice.
            shell_.state().SubChoice = static_cast<std::uint8_t>(wayFromFork(at));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const int way = shell_.state().SubChoice;
            // The release of the very click that opened the fork finds no way stored, so it cannot
            // close the form.
            if (way == 1 || way == 2) {
                close();
            }
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void TFResult::FormClose() {
    for (QWidget* w :
         {static_cast<QWidget*>(LRoom), static_cast<QWidget*>(LNRoom), static_cast<QWidget*>(LRest),
          static_cast<QWidget*>(LClock), static_cast<QWidget*>(LLeget),
          static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2)}) {
        w->hide();
    }
    Timer1.stop();
    Animate1->stop();
    Animate1->hide();
    forkShown_ = false;
    keyCursor->hide();
    GameState& state = shell_.state();
    // Handed back only while it still names this form, so a screen that has taken over meanwhile
    // keeps its place.
    if (state.CurrentScreen == this && shell_.mainForm() != nullptr) {
        state.CurrentScreen = shell_.mainForm();
    }
}

// ---- map ----

TFKarta::TFKarta(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FKarta"));
    setFreeOnClose(false);
    // Resident and hidden between showings: never the next in the focus chain.
    setFocusPolicy(Qt::NoFocus);
    setStaysOnTop(true);
    IBild = new QLabel(PBack);
    IBild->setGeometry(0, 0, 640, 480);
    const QFont caption = kit::face(faces::comic, 19, true);
    LNamn = kit::label(PBack, QRect(150, 440, 340, 30), kit::face(faces::merlin, 24), kit::kGold);
    LRoom = kit::label(PBack, QRect(10, 10, 110, 26), caption, kit::kGold,
                       Qt::AlignRight | Qt::AlignVCenter);
    LNRoom = kit::label(PBack, QRect(124, 10, 60, 26), caption, kit::kGold,
                        Qt::AlignLeft | Qt::AlignVCenter);
    LRest = kit::label(PBack, QRect(370, 10, 150, 26), caption, kit::kGold,
                       Qt::AlignRight | Qt::AlignVCenter);
    LClock = kit::label(PBack, QRect(524, 10, 110, 26), caption, kit::kGold,
                        Qt::AlignLeft | Qt::AlignVCenter);
    LLeget = marker(PBack);
    connect(&Timer1, &QTimer::timeout, this, &TFKarta::showTimeLeft);
    connect(Journey::of(shell_), &Journey::languageChanged, this, [this] {
        if (isOpen()) {
            takeTexts();
        }
    });
}

// Called by run() and again when the language changes while the map is open.
void TFKarta::takeTexts() {
    const QStringList rest =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTresttid"));
    shell_.texts().MText = rest;
    LNamn->setText(common::entryLine(rest, 0));
    LRest->setText(common::entryLine(rest, 1));
    LRoom->setText(common::entryLine(rest, 2));
    const int pixels =
        common::languageRules(shell_.state().languageCode()).title(common::TitleSpot::MapRoomLine);
    QFont f = LRoom->font();
    // A language without a size of its own for this line gets 19, the size of the other captions.
    // The size is set every time, or one language's size would stay on after a change to another.
    f.setPixelSize(pixels > 0 ? pixels : 19);
    LRoom->setFont(f);
}

void TFKarta::showTimeLeft() {
    LClock->setText(journeyTimeLeft(shell_.state()));
}

void TFKarta::run() {
    QPixmap map;
    // Loaded at each showing, because FormClose() lets the picture go.
    if (shell_.media().LoadPicture(map, QStringLiteral("zor211"))) {
        IBild->setPixmap(map);
    }
    takeTexts();
    LNRoom->setText(QString::number(shell_.state().RoomNumber));
    shell_.PlaySound(QStringLiteral("mysko2"));
    placeMarker(LLeget, shell_.state().RoomNumber);
    // Shown once directly, as the timer's first tick comes only after its interval and the label
    // would hold an old time until then.
    showTimeLeft();
    Timer1.start(timing().realMilliseconds(1000));
    showModal();
}

// Any key closes the map, as does any press of the mouse.
void TFKarta::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

void TFKarta::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}

void TFKarta::FormClose() {
    Timer1.stop();
    // The form lives on while hidden, so the full-size picture is dropped here rather than held
    // until the next showing.
    IBild->setPixmap(QPixmap());
}

} // namespace game
