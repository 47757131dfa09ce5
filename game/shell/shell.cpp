#include "shell.h"

#include "about_screen.h"
#include "common/text_file.h"
#include "faces.h"
#include "game_state.h"
#include "main_form.h"
#include "panels.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picture_size.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "platform/sound_player.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "text_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>

namespace game {

Shell::Shell(GameState& state, TFUsual& texts, platform::VirtualScreen& screen)
    : state_(state), texts_(texts), screen_(screen), media_(state, &screen) {
    QWidget* stage = screen_.stage();
    FClock = new TFClock(stage);
    FRumsNr = new TFRumsNr(stage);
    FButt = new TFButt(stage);
    FButts = new TFButts(stage);
    for (QWidget* panel : {static_cast<QWidget*>(FClock), static_cast<QWidget*>(FRumsNr),
                           static_cast<QWidget*>(FButt), static_cast<QWidget*>(FButts)}) {
        panel->hide();
        screen_.addOverlay(panel);
    }
    media_.setSoundBox([this] { return FButts->CBLjud->isChecked(); });
    media_.setFocusBack([this] { focusCurrentScreen(); });

    FClock->MainTimer.setTimerType(Qt::PreciseTimer);
    connect(&FClock->MainTimer, &QTimer::timeout, this, &Shell::clockTick);
    connect(&FClock->TTimglas, &QTimer::timeout, this, &Shell::hourglassTick);
    connect(FClock, &TFClock::clicked, this, [this] {
        media_.soundPlayer().stop();
        showAbout(1);
        focusCurrentScreen();
    });
    connect(FRumsNr, &TFRumsNr::clicked, this, [this] {
        media_.soundPlayer().stop();
        showAbout(2);
        focusCurrentScreen();
    });
    connect(FButt, &TFButt::clicked, this, &Shell::togglePanel);
    connect(FButt, &TFButt::hovered, this,
            [this] { FButt->MB1->showPicture(panelOpen() ? 1 : 2); });
    connect(FButts, &TFButts::commandClicked, this, &Shell::panelCommand);
    connect(FButts, &TFButts::hidden, this, [this] {
        state_.PanelShown = false;
        showPanelButtonPicture(2);
        focusCurrentScreen();
    });
    connect(FButts->CBMode, &QCheckBox::clicked, this, &Shell::bigModeBoxClicked);
    connect(FButts->BLang, &QAbstractButton::clicked, this, [this] {
        if (openers_.languageChoice) {
            openers_.languageChoice();
        }
        focusCurrentScreen();
    });
    connect(&screen_, &platform::VirtualScreen::logicalSizeChanged, this, [this] {
        if (FButts->isVisible() || FClock->isVisible()) {
            placePanels();
        }
    });
}

Shell::~Shell() = default;

void Shell::finishStartup() {
    for (const QString& file : gameFontFiles()) {
        media_.RegisterFont(file);
    }
    media_.LoadPicture(state_.ButUp2Picture, QStringLiteral("butUp2"));
    media_.LoadPicture(state_.ButUp1Picture, QStringLiteral("butUp1"));
}

void Shell::preparePanels() {
    const bool many = state_.ManyColours;
    const QPixmap background = many ? media_.picture(QStringLiteral("zor405")) : QPixmap();
    FClock->useColours(many, background);
    FRumsNr->useColours(many, background);
    QPixmap first;
    QPixmap second;
    media_.LoadPicture(first, many ? QStringLiteral("zor413d") : QStringLiteral("zor413b"));
    media_.LoadPicture(second, many ? QStringLiteral("zor413c") : QStringLiteral("zor413a"));
    FButt->MB1->setPicture(1, first);
    FButt->MB1->setPicture(2, second);
    // Picture 2 while the panel is closed, picture 1 while it is open.
    FButt->MB1->showPicture(panelOpen() ? 1 : 2);

    const QStringList entry = texts_.lookup(QStringLiteral("FILES.TXT"), QStringLiteral("RTknapp"));
    QStringList captions;
    for (int n = 0; n < 12; ++n) {
        captions.append(common::entryLine(entry, n));
    }
    FButts->setCaptions(captions);
    QFont dom(faces::domCasualSpaced);
    dom.setPixelSize(19);
    FButts->setButtonPictures(state_.ButUp1Picture, state_.ButUp2Picture, dom);
    FButts->BLang->setText(state_.languageCode());
    panelsPrepared_ = true;
}

// ---- global keys and commands ----

void Shell::corridorOpened(QWidget* corridor) {
    corridor_ = corridor;
}

bool Shell::corridorInFront() const {
    return state_.CurrentScreen && state_.CurrentScreen == corridor_;
}

bool Shell::HandleGlobalKey(int key, unsigned shift) {
    if (!state_.ClockRunning) {
        return false;
    }
    const GlobalCommand command =
        globalKeyCommand(key, shift, state_.Settings.testMode(), state_.TestAnswer);
    if (command == GlobalCommand::None) {
        return false;
    }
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

void Shell::runCommand(GlobalCommand command, bool fromPanel) {
    auto call = [](const auto& opener, auto&&... args) {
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
        FButts->CBLjud->setChecked(!FButts->CBLjud->isChecked());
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
        togglePanel();
        break;
    case GlobalCommand::End:
        call(openers_.saveDialog, SaveDialogMode::End);
        break;
    case GlobalCommand::TestSolve:
        state_.ExitDirection = Exit::up;
        state_.SubChoice = 0;
        if (state_.CurrentScreen && state_.CurrentScreen != FMain) {
            state_.CurrentScreen->close();
        }
        return;
    case GlobalCommand::TestQuit:
        media_.soundPlayer().stop();
        media_.ReleaseAllFonts();
        state_.ButUp1Picture = QPixmap();
        state_.ButUp2Picture = QPixmap();
        if (FMain != nullptr) {
            FMain->setCursor(Qt::ArrowCursor);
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
    QWidget* screen = state_.CurrentScreen;
    // A modal screen in front (a rules card, the results screen) keeps the keyboard: the room
    // behind it gets it back only when that screen has gone.
    const QList<platform::Form*> open = screen_.openForms();
    if (!open.isEmpty() && open.last()->isShownModal()) {
        screen = open.last();
    }
    if (screen == nullptr || !screen->isVisible()) {
        return;
    }
    // The control of the screen that had the keyboard gets it back (a room's answer field).
    QWidget* control = screen->focusWidget();
    if (control == nullptr || !control->isVisible() || !screen->isAncestorOf(control)) {
        control = screen;
    }
    control->setFocus(Qt::OtherFocusReason);
}

// ---- panels ----

void Shell::placePanels() {
    if (!panelsPrepared_) {
        preparePanels();
    }
    const QPoint play = screen_.playAreaOrigin();
    if (!state_.ClockRunning) {
        FClock->setTime(QString());
        StartClock();
    }
    if (!FClock->MainTimer.isActive()) {
        FClock->MainTimer.start(platform::Timing::realMilliseconds(1000));
    }
    if (!hourglassRunning()) {
        FClock->setGeometry(play.x() + 6, play.y() + 7, 78, 28);
    }
    FRumsNr->setGeometry(play.x() + 640 - 78 - 7, play.y() + 7, 78, 28);
    FButt->setGeometry(play.x() + 579, play.y() + 408, 52, 65);
    FButts->placeOn(screen_.logicalSize());
    FClock->show();
    FRumsNr->show();
    FButt->show();
    screen_.raiseOverlays();
}

bool Shell::panelOpen() const {
    return FButts->isVisible();
}

void Shell::OpenPanel() {
    PlaySound(QStringLiteral("panelup"));
    FButts->placeOn(screen_.logicalSize());
    state_.PanelShown = false;
    // Showing the panel: each box and button as the settings allow.
    const common::SettingsRecord& settings = state_.Settings;
    FButts->CBLjud->setEnabled(settings.soundAllowed());
    if (!settings.soundAllowed()) {
        FButts->CBLjud->setChecked(false);
    }
    FButts->CBMode->setEnabled(settings.bigModeAllowed());
    FButts->CBMode->setChecked(screen_.bigMode());
    FButts->buttons[4]->setEnabled(settings.printerAllowed());
    FButts->show();
    screen_.raiseOverlays();
    state_.PanelShown = true;
    showPanelButtonPicture(1);
    focusCurrentScreen();
}

void Shell::ClosePanel() {
    PlaySound(QStringLiteral("paneldn"));
    FButts->hide();
    state_.PanelShown = false;
    focusCurrentScreen();
}

void Shell::showPanelButtonPicture(int picture) {
    // The box fades to the picture of the panel's state: 1 open, 2 closed.
    if (FButt->MB1->imageIndex() != picture) {
        FButt->MB1->startTransition();
    }
}

void Shell::togglePanel() {
    if (panelOpen()) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

void Shell::bigModeBoxClicked(bool ticked) {
    if (!state_.Settings.bigModeAllowed()) {
        FButts->CBMode->setChecked(screen_.bigMode());
        return;
    }
    if (ticked) {
        media_.EnterBigMode();
    } else {
        media_.LeaveBigMode();
    }
    FButts->CBMode->setChecked(screen_.bigMode());
    FButts->hide();
    state_.PanelShown = false;
    placePanels();
    focusCurrentScreen();
}

// ---- clock and hourglass ----

void Shell::StartClock() {
    state_.StartTime = platform::Clock::now();
    state_.ClockRunning = true;
    lastReminder_.clear();
    if (!FClock->MainTimer.isActive()) {
        FClock->MainTimer.start(platform::Timing::realMilliseconds(1000));
    }
}

void Shell::clockTick() {
    if (!state_.ClockRunning) {
        return;
    }
    state_.ElapsedTime = platform::Clock::now() - state_.StartTime;
    const QString shown = clockText(state_.ElapsedTime);
    FClock->setTime(shown);
    // A tick that comes late may show a second twice; the reminder plays once.
    if (isReminderTime(shown) && shown != lastReminder_) {
        lastReminder_ = shown;
        PlaySound(state_.languageCode() + QStringLiteral("/remind"));
    }
    if (isTimeOut(shown, state_.RoomNumber, state_.Settings.maximumTime()) &&
        openers_.timeOutFinal) {
        openers_.timeOutFinal();
    }
}

bool Shell::hourglassRunning() const {
    return FClock->TTimglas.isActive();
}

void Shell::StartHourglass(QWidget* movingPicture) {
    hourglassPicture_ = movingPicture;
    const int w = screen_.screenWidth();
    const int h = screen_.screenHeight();
    FClock->setGeometry(w / 2 + 205, h / 2 - 110, 100, 227);
    FClock->showHourglassFace(true);
    QPixmap strip;
    media_.LoadPicture(strip, QStringLiteral("zor4151"));
    FClock->Anim1->setStrip(strip);
    FClock->Anim1->setFrameWidth(std::min(platform::pictureSize(strip).width(), 100));
    FClock->Anim1->setInterval(150);
    FClock->Anim1->setLoop(true);
    FClock->Anim1->start();
    FClock->show();
    screen_.raiseOverlays();
    hourglassStep_ = 1;
    FClock->TTimglas.start(platform::Timing::realMilliseconds(6000));
}

void Shell::hourglassTick() {
    const HourglassTick tick = game::hourglassTick(hourglassStep_, state_.languageCode());
    if (tick.timeOut) {
        state_.ExitDirection = Exit::down;
        if (state_.CurrentScreen && state_.CurrentScreen != FMain) {
            state_.CurrentScreen->close();
        }
        StopHourglass();
        return;
    }
    ++hourglassStep_;
    if (!tick.picture.isEmpty()) {
        QPixmap strip;
        if (media_.LoadPicture(strip, tick.picture)) {
            FClock->Anim1->setStrip(strip);
            FClock->Anim1->setFrameWidth(std::min(platform::pictureSize(strip).width(), 100));
            FClock->Anim1->start();
        }
    }
    if (!tick.sound.isEmpty()) {
        PlaySound(tick.sound);
    }
    if (tick.moveRoomPicture && hourglassPicture_) {
        if (QWidget* picture = hourglassPicture_.data()) {
            if (tick.fillRoomAgain && picture->parentWidget() != nullptr) {
                picture->setGeometry(picture->parentWidget()->rect());
            } else {
                picture->move(platform::Random::between(4, 183), platform::Random::between(0, 79));
            }
        }
    }
}

void Shell::StopHourglass() {
    if (!FClock->TTimglas.isActive()) {
        return;
    }
    FClock->TTimglas.stop();
    FClock->showHourglassFace(false);
    FClock->hide();
    FClock->resize(78, 28);
}

// ---- slide ----

void Shell::SlideOut(QWidget* form, Exit direction) {
    const bool ladderInView =
        openers_.ropeLadderScreenVisible && openers_.ropeLadderScreenVisible();
    const SlidePlan plan = slidePlan(state_.cpuSpeed(), ladderInView);
    const QList<QWidget*> panels = {FClock, FRumsNr, FButts, FButt};
    const bool moveForm = form != nullptr && form != FMain;
    slideFrames_.clear();
    const bool up = direction == Exit::up;
    const bool left = direction == Exit::left;
    const bool down = direction == Exit::down;
    QElapsedTimer frame;
    QList<QWidget*> moving = panels;
    if (moveForm) {
        moving.prepend(form);
    }
    const bool slides = plan.repetitions > 0 && plan.step != 0 && (up || left || down);
    if (slides) {
        screen_.beginSlide(moving);
    }
    QPoint travelled;
    for (int i = 0; i < plan.repetitions && plan.step != 0 && (up || left || down); ++i) {
        frame.start();
        QPoint by;
        if (up) {
            if (FClock->y() + FClock->height() < 1200) {
                by = {0, plan.step};
            }
        } else if (left) {
            by = {-plan.step, 0};
        } else if (FClock->y() + FClock->height() >= -1199) {
            by = {0, -plan.step};
        }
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
        screen_.showSlideStep(travelled);
        slideFrames_.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    screen_.endSlide();
    closePanelQuietly();
}

void Shell::blockPanels(bool blocked, bool hideClock) {
    if (blocked == panelsBlocked_ || FButt == nullptr || FClock == nullptr) {
        return;
    }
    panelsBlocked_ = blocked;
    if (blocked) {
        clockWasVisible_ = FClock->isVisible();
        ClosePanel();
        FButt->setEnabled(false);
        if (hideClock) {
            FClock->hide();
        }
    } else {
        FButt->setEnabled(true);
        FClock->setVisible(clockWasVisible_);
    }
}

void Shell::closePanelQuietly() {
    if (panelOpen()) {
        const bool ticked = FButts->CBLjud->isChecked();
        FButts->CBLjud->setChecked(false);
        ClosePanel();
        FButts->CBLjud->setChecked(ticked);
    }
}

// ---- printing ----

void Shell::PrintScreen() {
    QWidget* target =
        state_.CurrentScreen ? state_.CurrentScreen.data() : static_cast<QWidget*>(FMain);
    if (target != nullptr) {
        QRect area = target->rect();
        if (target->size() == screen_.logicalSize()) {
            area = QRect(screen_.playAreaOrigin(), QSize(640, 480));
        }
        // The print form: the screen as it will be printed, on white, while the dialog is open.
        platform::Form clipBoard(screen_.stage(), platform::Form::Placement::Centred);
        clipBoard.setObjectName(QStringLiteral("FClipBoard"));
        clipBoard.setFreeOnClose(false);
        clipBoard.setStaysOnTop(true);
        QPalette white = clipBoard.palette();
        white.setColor(QPalette::Window, Qt::white);
        clipBoard.setPalette(white);
        auto* picture = new QLabel(clipBoard.PBack);
        picture->setGeometry(0, 0, 640, 480);
        picture->setPixmap(target->grab(area));
        clipBoard.showForm();
        platform::Printing::printWidgetArea(target, area, &screen_);
        clipBoard.close();
    }
    // Over the bare main form the print form's closing must not take the last screen's way out
    // a second time. A screen in front keeps its own: a room may have decided its outcome and
    // be waiting to close.
    if (FMain == nullptr || !state_.CurrentScreen || state_.CurrentScreen == FMain) {
        state_.ExitDirection = Exit::none;
    }
    focusCurrentScreen();
}

// ---- waits ----

void Shell::WaitSeconds(double seconds) {
    platform::Timing::waitSeconds(seconds);
}

void Shell::BusyWaitSeconds(double seconds) {
    platform::Timing::busyWaitSeconds(seconds);
}

void Shell::WaitMilliseconds(int milliseconds) {
    // Each wait has its own timer, so a wait inside a wait does not cut the outer one short.
    platform::Timing::waitMilliseconds(milliseconds);
}

// ---- about ----

void Shell::showAbout(int which) {
    auto* about = new TFAbout(*this, which);
    about->run();
}

} // namespace game
