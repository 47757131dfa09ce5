/*
 * Drives the journey from the black form that lies behind the screens. A closed form or a
 * reactivated application calls requestActivation, which queues a FormActivate on the event loop;
 * if no form is open by then, that chooses the next screen from RoomNumber, ExitDirection,
 * SubChoice and CorridorNext and opens it through the shell's openers. The screens answer through
 * the same shared state, which is read again between the steps. activating_ keeps one round from
 * starting inside another.
 */
#include "main_form.h"

#include "game_state.h"
#include "logo_screen.h"
#include "look.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/virtual_screen.h"
#include "play_clock.h"
#include "play_panels.h"
#include "room_table.h"
#include "shell.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

namespace game {

namespace {

QFont comic(int pixels) {
    return kit::face(faces::comic, pixels, true);
}

QFont dom(int pixels) {
    return kit::face(faces::domCasual, pixels);
}

// Clears a flag when the scope ends, however it ends.
struct Flag {
    explicit Flag(bool& f) : flag(f) { flag = true; }
    ~Flag() { flag = false; }
    // A copy would clear the flag when it was destroyed, while the first scope was still running.
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    bool& flag;
};

} // namespace

TFMain::TFMain(Shell& shell, QWidget* parent)
    : QWidget(parent != nullptr ? parent : shell.screen().stage()), shell_(shell),
      BFont9(comic(12)), BFont10(comic(13)), BFont12(comic(16)), BFont13(comic(17)),
      BFont14(comic(19)), BFont15(comic(20)), BFont16(comic(21)), BFont17(comic(23)),
      BFont18(comic(24)), DomFont14(dom(19)), DomFont22(dom(29)), DomFont24(dom(32)) {
    setWindowTitle(QStringLiteral("Ravodive Razerur"));
    setObjectName(QStringLiteral("FMain"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    shell_.setMainForm(this);
    fitToScreen();
    // Puts the form beneath its siblings on the stage, so that it does not cover a screen.
    lower();
    show();

    platform::VirtualScreen& screen = shell_.screen();
    screen.keyboard().setBase(this);
    connect(&screen, &platform::VirtualScreen::logicalSizeChanged, this, [this] { fitToScreen(); });
    connect(&screen, &platform::VirtualScreen::formClosedSignal, this,
            [this](platform::Form*, bool) { requestActivation(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (s == Qt::ApplicationActive) {
                    applicationActivated();
                } else if (s == Qt::ApplicationInactive) {
                    tabbad();
                }
            });

    // Creating the main form starts a new journey.
    platform::Random::randomize();
    // The reset puts RoomNumber at -1, so the first full activation begins with the logo. It
    // leaves CurrentScreen alone, which is why that is set separately.
    state().resetJourney();
    state().CurrentScreen = this;
}

TFMain::~TFMain() {
    // Clears the registration only while it still names this form, so a form registered later
    // keeps its place.
    if (shell_.mainForm() == this) {
        shell_.setMainForm(nullptr);
    }
}

GameState& TFMain::state() {
    return shell_.state();
}

TFUsual& TFMain::texts() {
    return shell_.texts();
}

void TFMain::fitToScreen() {
    setGeometry(QRect(QPoint(0, 0), shell_.screen().logicalSize()));
}

bool TFMain::inFront() const {
    return shell_.screen().openForms().isEmpty();
}

void TFMain::requestActivation(bool focusOnly) {
    // Requests made before the event loop turns merge into one. A queued focus-only request
    // followed by a full one gives true && false, so the full activation runs.
    if (activationQueued_) {
        // A screen that closed outweighs the focus coming back.
        queuedFocusOnly_ = queuedFocusOnly_ && focusOnly;
        return;
    }
    // A request made while FormActivate is running is dropped, not kept for afterwards.
    if (activating_) {
        return;
    }
    activationQueued_ = true;
    queuedFocusOnly_ = focusOnly;
    // Queued, so that the caller finishes its own work first. The conditions are tested again on
    // arrival, because a screen may have opened in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this] {
            activationQueued_ = false;
            if (!activating_ && inFront()) {
                FormActivate(queuedFocusOnly_);
            }
        },
        Qt::QueuedConnection);
}

void TFMain::takeFrontIfEmpty() {
    GameState& s = state();
    // The front counts as empty when the screen has been destroyed, which makes the QPointer null,
    // or when it is another widget that is hidden. A visible screen keeps its place.
    if (!s.CurrentScreen || (s.CurrentScreen != this && !s.CurrentScreen->isVisible())) {
        // The screen that closed is gone: the main form is in front again, and the keys reach it.
        s.CurrentScreen = this;
        setFocus();
    }
}

void TFMain::tabbad() {
    focusLost_ = true;
}

void TFMain::applicationActivated() {
    // The mark is used up here: the first activation after the application went inactive brings
    // back the focus alone, and one without that mark is a full activation.
    const bool focusOnly = focusLost_;
    focusLost_ = false;
    requestActivation(focusOnly);
}

// The steps run on within one call, and each reads the state afresh: if the start screen leaves
// RoomNumber at 0 the intro follows at once, and if the intro leaves it at 1 the call goes on to
// that room.
void TFMain::FormActivate(bool focusOnly) {
    Flag running(activating_);
    GameState& s = state();
    ScreenOpeners& openers = shell_.openers();
    // Whatever happens below, a screen that has closed does not stay the one in front.
    struct BackToMain {
        TFMain& main;
        // Declared after the Flag, so it is destroyed before it: the front is put right while
        // activating_ is still set, on every return below.
        ~BackToMain() { main.takeFrontIfEmpty(); }
    } backToMain{*this};
    takeFrontIfEmpty();
    if (s.RoomNumber > 0) {
        shell_.panels().raiseRoomNumber();
        if (s.CurrentScreen && s.CurrentScreen->isVisible()) {
            s.CurrentScreen->setFocus();
        }
    }
    if (focusOnly || s.ExitDirection == Exit::none) {
        return;
    }
    if (s.RoomNumber == -1) {
        showLogo();
        if (openers.startScreen) {
            openers.startScreen();
        }
    }
    if (s.RoomNumber == 0 && openers.intro) {
        openers.intro();
    }
    if (s.RoomNumber <= 0) {
        return;
    }
    // Leaving downwards cancels the corridor for good, while leaving to the left passes it by and
    // keeps CorridorNext set.
    if (s.ExitDirection == Exit::down) {
        s.CorridorNext = false;
    }
    if (s.CorridorNext && s.ExitDirection != Exit::left) {
        korridorer();
        return;
    }
    // Comes before rummen, so what the results opener writes to RoomNumber or SubChoice decides
    // which room is looked up.
    if (s.SubChoice == 0 && openers.results) {
        openers.results();
    }
    rummen();
}

void TFMain::rummen() {
    GameState& s = state();
    // The hourglass of the last room gives the clock back before the panels are placed.
    shell_.playClock().StopHourglass();
    shell_.placePanels();
    s.LettersAllowed = true;
    shell_.panels().setRoomCaption(roomCaption(s.languageCode(), s.RoomNumber));
    if (const std::optional<RoomEntry> entry = roomFor(s.RoomNumber, s.SubChoice)) {
        const auto& rooms = shell_.openers().rooms;
        const auto opener = rooms.find(entry->kind);
        if (opener != rooms.end() && opener->second) {
            opener->second(*entry);
            if (entry->corridorAfter) {
                s.CorridorNext = true;
            }
        }
    }
    // Set last, so it replaces whatever the opener wrote there. The next round then finds the
    // results due, unless SubChoice is changed in between.
    s.SubChoice = 0;
}

void TFMain::korridorer() {
    const QString key = corridorKeyFor(state().RoomNumber);
    if (!key.isEmpty() && shell_.openers().corridor) {
        shell_.openers().corridor(key);
    }
}

void TFMain::showLogo() {
    auto* logo = new TFVlogo(shell_);
    logo->run();
}

void TFMain::mousePressEvent(QMouseEvent* event) {
    // FormMouseDown does nothing; the click is the release.
    pressed_ = event->button() == Qt::LeftButton;
}

void TFMain::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts when the left button went down and came up on the form; dragging off it
    // before the release cancels the click.
    if (pressed_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        // A click on the bare main form ends the game, but only after the question End asks,
        // so that a stray click loses no unsaved play.
        if (shell_.openers().saveDialog) {
            shell_.openers().saveDialog(SaveDialogMode::End);
        } else {
            shell_.terminate();
        }
    }
    pressed_ = false;
}

} // namespace game
