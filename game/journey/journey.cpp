/*
 * Connects the journey's screens to the shell: the cards, results and map are created once, while
 * the other screens are created anew for each use. The shell's openers reach them through one
 * Journey object, and after a screen returns the keys are handed back to the current screen. The
 * victory and mummy finals share a flag that admits one of them and both lead by a queued signal
 * to GameEnd(), which shows the farewell and terminates the shell. A language change reloads the
 * stored texts first and tells the open screens last.
 */
#include "journey.h"

#include "cards.h"
#include "corridor_screen.h"
#include "final_screen.h"
#include "info_screen.h"
#include "journey_rules.h"
#include "language_dialog.h"
#include "movie_screen.h"
#include "platform/virtual_screen.h"
#include "results_screen.h"
#include "rope_ladders.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "shell/text_store.h"
#include "start_screen.h"


namespace game {

Journey::Journey(Shell& shell) : QObject(&shell), shell_(shell) {
    // of() finds the journey by this object name among the shell's direct children, so the name
    // and the parent must both stay as they are.
    setObjectName(QStringLiteral("Journey"));
}

Journey::~Journey() = default;

Journey* Journey::of(Shell& shell) {
    return shell.findChild<Journey*>(QStringLiteral("Journey"), Qt::FindDirectChildrenOnly);
}

void Journey::focusBack() {
    shell_.focusCurrentScreen();
}

void Journey::reloadTexts() {
    // The order matters: the store is read first, then the cards, and the title lookup below needs
    // the rules lines in the new language.
    shell_.texts().LoadTextStore();
    FRules->lesInTexter();
    FHelp->lesInTexter();
    shell_.panels().prepare();
    GameState& state = shell_.state();
    // The room running takes its title in the new language at once (its title label and the
    // help's title show it), as its rules card would have given it.
    if (!state.RoomKey.isEmpty()) {
        QString title;
        // The title goes into a local variable first, because rulesCard() writes an empty one when
        // the key is missing; the room then keeps its old title.
        if (rulesCard(FRules->lines, state.RoomKey, state.languageCode(), &title).found) {
            state.RoomTitle = title;
        }
    }
    if (state.RoomNumber > 0) {
        shell_.panels().setRoomCaption(roomCaption(state.languageCode(), state.RoomNumber));
    }
    // Emitted last, so that screens taking their texts now find the store, the cards and the room
    // title already renewed.
    emit languageChanged();
}

// Unlike ShowHelp(), this leaves the focus alone; the rules opener calls focusBack() itself.
void Journey::ShowRules(const QString& key) {
    FRules->fill(key);
    FRules->showCard();
}

void Journey::ShowHelp(const QString& key) {
    shell_.PlaySoundIfOn(QStringLiteral("yeahh"));
    FHelp->fill(key);
    FHelp->showCard();
    focusBack();
}

void Journey::ShowInfo() {
    auto* info = new TFInfo(shell_);
    info->run();
    // The panel button turns back when it shows its second picture.
    shell_.panels().turnPanelButtonBack();
    focusBack();
}

void Journey::ShowMap() {
    FKarta->run();
    focusBack();
}

void Journey::ShowLanguageChoice() {
    auto* dialog = new TFLang(shell_);
    dialog->run();
    focusBack();
}

void Journey::PlayMovie(const QString& name, const QString& title, const QString& sound, int size) {
    auto* cinema = new TFCinema(shell_);
    cinema->play(name, title, sound, size);
    focusBack();
}

void Journey::ShowRopeLadders() {
    auto* rep = new TFRep(shell_);
    // Set before the screen runs, so that ropeLadderScreenVisible() can answer while it is open.
    FRep = rep;
    rep->runShow();
    // The clock is switched on when the show returns, whatever its state was before.
    shell_.state().ClockRunning = true;
    focusBack();
}

void Journey::LadderAward() {
    auto* rep = new TFRep(shell_);
    FRep = rep;
    rep->runAward();
    shell_.state().ClockRunning = true;
    focusBack();
}

bool Journey::ropeLadderScreenVisible() const {
    // FRep is a QPointer and turns null when the screen is destroyed, so the answer is then false.
    return FRep && FRep->inView();
}

void Journey::VictoryFinal() {
    // The flag is never cleared, so a second final cannot start, whichever kind came first.
    if (finalRunning_) {
        return;
    }
    finalRunning_ = true;
    auto* final = new TFFinal(shell_, TFFinal::Kind::Victory);
    FFinal = final;
    // Queued, so GameEnd() runs from the event loop after the final has finished emitting. It
    // closes that final and waits for seconds, which would otherwise happen inside the final's own
    // call.
    connect(final, &TFFinal::sequenceDone, this, &Journey::GameEnd, Qt::QueuedConnection);
    final->start();
}

void Journey::MummyFinal() {
    if (finalRunning_) {
        return;
    }
    finalRunning_ = true;
    auto* final = new TFFinal(shell_, TFFinal::Kind::Mummy);
    FFinal = final;
    connect(final, &TFFinal::sequenceDone, this, &Journey::GameEnd, Qt::QueuedConnection);
    final->start();
}

void Journey::GameEnd() {
    // Set here as well, because the GameEnd room comes here directly, without either final.
    finalRunning_ = true;
    // The earlier final is closed only after the new form is shown. The pointer is null when no
    // final ran or its form is already destroyed.
    QPointer<TFFinal> before = FFinal;
    // The set-up again: a new final form in front, its timers still.
    auto* end = new TFFinal(shell_, TFFinal::Kind::End);
    FFinal = end;
    end->stopTimers();
    // Centres the box in 640 by 480: its left is 221 and its top 90.
    end->MB1->setGeometry((640 - 198) / 2, (480 - 300) / 2, 198, 300);
    shell_.media().MediaBoxShow(end->MB1, QLatin1Char('f'), 200, QStringLiteral("bblack"));
    end->showForm();
    if (before) {
        before->close();
    }
    // The last screen may be closed from outside during its waits (the window closed): the
    // program still ends, touching nothing of a freed form.
    QPointer<TFFinal> last(end);
    shell_.PlaySound(QStringLiteral("star"));
    shell_.media().MediaBoxShow(end->MB1, QLatin1Char('f'), 300, QStringLiteral("zor616"));
    shell_.WaitSeconds(2);
    shell_.PlaySound(QStringLiteral("zorvhaha"));
    shell_.WaitSeconds(2);
    if (last) {
        shell_.media().MediaBoxShow(last->MB1, QLatin1Char('f'), 500, QStringLiteral("bblack"));
    }
    shell_.WaitSeconds(3);
    for (const QString& file : gameFontFiles()) {
        shell_.media().ReleaseFont(file);
    }
    GameState& state = shell_.state();
    state.ButUp1Picture = QPixmap();
    state.ButUp2Picture = QPixmap();
    if (last) {
        last->close();
    }
    shell_.terminate();
}

Journey& installJourneyScreens(Shell& shell) {
    auto* journey = new Journey(shell);
    journey->FRules = new TFRules(shell);
    // The store receives a pointer to the list inside FRules, so that card must stay alive while
    // the store uses it.
    shell.texts().setRulesList(&journey->FRules->lines);
    journey->FHelp = new TFHelp(shell);
    journey->FResult = new TFResult(shell);
    journey->FKarta = new TFKarta(shell);

    ScreenOpeners& o = shell.openers();
    // The openers capture a plain pointer to the journey, which lives as long as the shell that
    // owns it.
    o.startScreen = [journey, &shell] {
        auto* start = new TFStart(shell);
        shell.state().CurrentScreen = start;
        start->run();
        // The keys go to the screen in front again (the main form until the first room opens).
        journey->focusBack();
    };
    o.results = [journey] { journey->FResult->run(); };
    o.help = [journey](const QString& key) { journey->ShowHelp(key); };
    // The opener's second argument is not used.
    o.rules = [journey](const QString& key, int) {
        journey->ShowRules(key);
        journey->focusBack();
    };
    o.ropeLadders = [journey] { journey->ShowRopeLadders(); };
    o.map = [journey] { journey->ShowMap(); };
    o.info = [journey] { journey->ShowInfo(); };
    o.languageChoice = [journey] { journey->ShowLanguageChoice(); };
    o.timeOutFinal = [journey] { journey->MummyFinal(); };
    o.ropeLadderScreenVisible = [journey] { return journey->ropeLadderScreenVisible(); };
    o.rooms[RoomKind::VictoryFinal] = [journey](const RoomEntry&) { journey->VictoryFinal(); };
    o.rooms[RoomKind::GameEnd] = [journey](const RoomEntry&) { journey->GameEnd(); };
    installCorridorScreens(shell);
    return *journey;
}

} // namespace game
