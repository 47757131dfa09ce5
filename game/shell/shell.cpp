/*
 * Ties the panels, the play clock, the media and the virtual screen together around one shared
 * game state, and turns key presses and panel clicks into commands. A key first passes the checks
 * in HandleGlobalKey, while a panel click goes straight to runCommand; from there most commands
 * call an entry of the opener table, so screens are reached without being known here. The current
 * screen and the exit direction in the game state link the commands, the closing of screens and
 * printing. The panels must exist before the clock is built, and are prepared before they are
 * first placed.
 */
#include "shell.h"

#include "about_screen.h"
#include "game_state.h"
#include "main_form.h"
#include "panels.h"
#include "platform/form.h"
#include "platform/printing.h"
#include "platform/sound_player.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "play_clock.h"
#include "play_panels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>

namespace game {

Shell::Shell(GameState& state, TFUsual& texts, platform::VirtualScreen& screen)
    : state_(state), texts_(texts), screen_(screen), media_(state, &screen) {
    // Over the bare main form (no screen open) the keys are the game's too.
    screen_.keyboard().setGlobalKeys([this](const QKeyEvent& e) { return HandleGlobalKey(e); });
    panels_ = std::make_unique<PlayPanels>(state_, texts_, media_, screen_,
                                           [this] { focusCurrentScreen(); });
    // The clock is given the panels' clock widget by reference, so panels_ has to be filled before
    // this line.
    clock_ = std::make_unique<PlayClock>(state_, media_, screen_, *panels_->clock(), openers_,
                                         [this] { closeScreenInFront(); });
    // media_ was built in the initializer list, before there were any panels; the lambdas look
    // panels_ up when called, so they may be set this late.
    media_.setSoundBox([this] { return panels_->soundBoxTicked(); });
    media_.setFocusBack([this] { focusCurrentScreen(); });

    connect(panels_.get(), &PlayPanels::aboutClicked, this, [this](int which) {
        media_.soundPlayer().stop();
        showAbout(which);
        focusCurrentScreen();
    });
    connect(panels_.get(), &PlayPanels::commandClicked, this, &Shell::panelCommand);
    connect(panels_.get(), &PlayPanels::bigModeChanged, this, &Shell::placePanels);
    connect(panels_.get(), &PlayPanels::languageClicked, this, [this] {
        if (openers_.languageChoice) {
            openers_.languageChoice();
        }
        focusCurrentScreen();
    });
    connect(&screen_, &platform::VirtualScreen::logicalSizeChanged, this, [this] {
        // Without this check a size change before the panels are shown would go through
        // placePanels, which also prepares them and can start the clock.
        if (panels_->inView()) {
            placePanels();
        }
    });
}

Shell::~Shell() {
    // The handler captures this, and the screen is only referenced here, so a handler left in
    // place could be called on a destroyed shell.
    screen_.keyboard().setGlobalKeys(nullptr);
}

void Shell::finishStartup() {
    for (const QString& file : gameFontFiles()) {
        media_.RegisterFont(file);
    }
    media_.LoadPicture(state_.ButUp2Picture, QStringLiteral("butUp2"));
    media_.LoadPicture(state_.ButUp1Picture, QStringLiteral("butUp1"));
}

// ---- global keys and commands ----

void Shell::corridorOpened(QWidget* corridor) {
    corridor_ = corridor;
}

bool Shell::corridorInFront() const {
    // With no screen open and no corridor registered both sides could be null and compare equal;
    // the first test keeps that from counting as a corridor.
    return state_.CurrentScreen && state_.CurrentScreen == corridor_;
}

// Returning true means the key is used up, false lets it go on to the controls. Until the clock
// runs, no key becomes a command, test keys included.
bool Shell::HandleGlobalKey(int key, unsigned shift) {
    if (!state_.ClockRunning) {
        return false;
    }
    const GlobalCommand command =
        globalKeyCommand(key, shift, state_.Settings.testMode(), state_.TestAnswer);
    if (command == GlobalCommand::None) {
        return false;
    }
    // Over the corridor or with no current screen, ordinary commands are dropped and their keys
    // passed on; test commands get through.
    if (!isTestCommand(command) && (!state_.CurrentScreen || corridorInFront())) {
        return false;
    }
    runCommand(command, false);
    // The test letter only lets letters in: the key goes on to be typed.
    return command != GlobalCommand::TestLetters;
}

bool Shell::HandleGlobalKey(const QKeyEvent& event) {
    const platform::VirtualKey key = platform::toVirtualKey(event);
    return HandleGlobalKey(key.code, key.shift);
}

// Button numbers count from 1 and the order of the table is the mapping: button 6 takes
// commands[5], which is Save. Numbers outside 1 to 10 do nothing. The clock and corridor checks
// for keys do not apply here.
void Shell::panelCommand(int number) {
    static const GlobalCommand commands[] = {GlobalCommand::Help,        GlobalCommand::Rules,
                                             GlobalCommand::RopeLadders, GlobalCommand::Map,
                                             GlobalCommand::Print,       GlobalCommand::Save,
                                             GlobalCommand::Fetch,       GlobalCommand::ChangeRoom,
                                             GlobalCommand::Info,        GlobalCommand::End};
    if (number >= 1 && number <= 10) {
        runCommand(commands[number - 1], true);
    }
}

// Cases that break reach the focus step at the end; cases that return skip it, because they close
// a screen, quit or merely set a flag.
void Shell::runCommand(GlobalCommand command, bool fromPanel) {
    auto call = [](const auto& opener, auto&&... args) {
        // Calling an empty std::function throws, so an entry that was not filled in is passed
        // over.
        if (opener) {
            opener(std::forward<decltype(args)>(args)...);
        }
    };
    switch (command) {
    case GlobalCommand::None:
        return;
    case GlobalCommand::Help:
        call(openers_.help, state_.RoomKey);
        break;
    case GlobalCommand::Rules:
        PlaySound(QStringLiteral("eeshort"));
        call(openers_.rules, state_.RoomKey, fromPanel ? 1 : 0);
        break;
    case GlobalCommand::RopeLadders:
        call(openers_.ropeLadders);
        break;
    case GlobalCommand::Map:
        call(openers_.map);
        break;
    case GlobalCommand::Print:
        PrintScreen();
        break;
    case GlobalCommand::ToggleSound:
        panels_->toggleSoundBox();
        break;
    case GlobalCommand::Save:
        call(openers_.saveDialog, SaveDialogMode::Save);
        break;
    case GlobalCommand::Fetch:
        call(openers_.saveDialog, SaveDialogMode::Fetch);
        break;
    case GlobalCommand::ChangeRoom:
        call(openers_.saveDialog, SaveDialogMode::ChangeRoom);
        break;
    case GlobalCommand::Info:
        call(openers_.info);
        break;
    case GlobalCommand::TogglePanel:
        panels_->togglePanel();
        break;
    case GlobalCommand::End:
        call(openers_.saveDialog, SaveDialogMode::End);
        break;
    case GlobalCommand::TestSolve:
        // The outcome is stored before the close, so whatever runs during close() already finds
        // it.
        state_.ExitDirection = Exit::up;
        state_.SubChoice = 0;
        closeScreenInFront();
        return;
    case GlobalCommand::TestQuit:
        media_.soundPlayer().stop();
        media_.ReleaseAllFonts();
        state_.ButUp1Picture = QPixmap();
        state_.ButUp2Picture = QPixmap();
        if (main_ != nullptr) {
            main_->setCursor(Qt::ArrowCursor);
        }
        state_.ExitDirection = Exit::none;
        terminate();
        return;
    case GlobalCommand::TestLetters:
        state_.LettersAllowed = true;
        return;
    }
    if (state_.ExitDirection != Exit::none) {
        focusCurrentScreen();
    }
}

void Shell::terminate() {
    if (terminate_) {
        terminate_();
    } else {
        // Leaves every loop at once. A quit would first ask the window to close, which is the
        // pupil's own End while the clock runs, and would ask whether to stop.
        QCoreApplication::exit(0);
    }
}

void Shell::focusCurrentScreen() {
    screen_.keyboard().focusFront();
}

void Shell::closeScreenInFront() {
    if (state_.CurrentScreen && state_.CurrentScreen != main_) {
        state_.CurrentScreen->close();
    }
}

// ---- panels ----

void Shell::placePanels() {
    // Also runs when the big mode or the logical size changes, so preparation is skipped once the
    // panels are prepared.
    if (!panels_->prepared()) {
        panels_->prepare();
    }
    if (!state_.ClockRunning) {
        clock_->startOnFirstRoom();
    }
    clock_->keepTicking();
    panels_->place(!clock_->hourglassRunning());
}

// ---- slide ----

void Shell::SlideOut(QWidget* form, Exit direction) {
    const bool ladderInView =
        openers_.ropeLadderScreenVisible && openers_.ropeLadderScreenVisible();
    const SlidePlan plan = slidePlan(state_.cpuSpeed(), ladderInView);
    const QList<QWidget*> panels = panels_->all();
    const QWidget* clock = panels_->clock();
    // For a null form or the main form only the panels travel.
    const bool moveForm = form != nullptr && form != main_;
    slideFrames_.clear();
    const bool up = direction == Exit::up;
    const bool left = direction == Exit::left;
    const bool down = direction == Exit::down;
    QElapsedTimer frame;
    QList<QWidget*> moving = panels;
    if (moveForm) {
        moving.prepend(form);
    }
    // Exit::none, a zero step or zero repetitions give no movement at all.
    const bool slides = plan.repetitions > 0 && plan.step != 0 && (up || left || down);
    if (slides) {
        screen_.beginSlide(moving);
    }
    QPoint travelled;
    for (int i = 0; i < plan.repetitions && plan.step != 0 && (up || left || down); ++i) {
        frame.start();
        QPoint by;
        // Leaving upwards moves everything down, and the other way round. The vertical directions
        // also stop at the clock's bottom edge: with a step of 5, a bottom at 1198 still allows a
        // step and 1200 does not; downwards, -1199 allows one and -1200 does not. Left is bounded
        // by the repetitions alone, so 240 steps of 5 cover 1200 pixels.
        if (up) {
            if (clock->y() + clock->height() < 1200) {
                by = {0, plan.step};
            }
        } else if (left) {
            by = {-plan.step, 0};
        } else if (clock->y() + clock->height() >= -1199) {
            by = {0, -plan.step};
        }
        // A pass without movement is neither painted nor timed, so slideFrames_ can hold fewer
        // entries than there are repetitions.
        if (by.isNull()) {
            continue;
        }
        for (QWidget* panel : panels) {
            panel->move(panel->pos() + by);
        }
        if (moveForm) {
            form->move(form->pos() + by);
        }
        travelled += by;
        // Takes the whole distance since the start, not the last step: after three upward steps of
        // 5 it is (0, 15).
        screen_.showSlideStep(travelled);
        // Nanoseconds to milliseconds, covering the moves and the painting: 4,200,000 becomes 4.2.
        slideFrames_.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    screen_.endSlide();
    panels_->closePanelQuietly();
}

// ---- printing ----

void Shell::PrintScreen() {
    QWidget* target =
        state_.CurrentScreen ? state_.CurrentScreen.data() : static_cast<QWidget*>(main_);
    if (target != nullptr) {
        QRect area = target->rect();
        // A target as large as the logical screen is cut to the 640 by 480 play area; a target of
        // another size is printed whole.
        if (target->size() == screen_.logicalSize()) {
            area = QRect(screen_.playAreaOrigin(), QSize(640, 480));
        }
        // The print form: the screen as it will be printed, on white, while the dialog is open.
        platform::Form clipBoard(screen_.stage(), platform::Form::Placement::Centred);
        clipBoard.setObjectName(QStringLiteral("FClipBoard"));
        // The form is a local variable, so it must not be deleted by its own closing.
        clipBoard.setFreeOnClose(false);
        clipBoard.setStaysOnTop(true);
        QPalette white = clipBoard.palette();
        white.setColor(QPalette::Window, Qt::white);
        clipBoard.setPalette(white);
        auto* picture = new QLabel(clipBoard.PBack);
        picture->setGeometry(0, 0, 640, 480);
        picture->setPixmap(target->grab(area));
        clipBoard.showForm();
        // Printing works from the target itself; the picture in the label is just for show
        // meanwhile.
        platform::Printing::printWidgetArea(target, area, &screen_);
        clipBoard.close();
    }
    // Over the bare main form the print form's closing must not take the last screen's way out
    // a second time. A screen in front keeps its own: a room may have decided its outcome and
    // be waiting to close.
    if (main_ == nullptr || !state_.CurrentScreen || state_.CurrentScreen == main_) {
        state_.ExitDirection = Exit::none;
    }
    focusCurrentScreen();
}

// ---- waits ----

void Shell::WaitSeconds(double seconds) {
    screen_.timing().waitSeconds(seconds);
}

void Shell::BusyWaitSeconds(double seconds) {
    screen_.timing().busyWaitSeconds(seconds);
}

void Shell::WaitMilliseconds(int milliseconds) {
    // Each wait has its own timer, so a wait inside a wait does not cut the outer one short.
    screen_.timing().waitMilliseconds(milliseconds);
}

// ---- about ----

void Shell::showAbout(int which) {
    auto* about = new TFAbout(*this, which);
    about->run();
}

} // namespace game
