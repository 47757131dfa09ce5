/*
 * Runs six tasks in one room: numbers that flash and must be combined from memory, or five time
 * questions followed by a stopwatch. start() makes the round and calls nextTask(), which opens a
 * typed answer at once, shows START and STOP, or starts flashTimer_ so that flashNext() steps
 * through to questionShown(). A typed answer goes through ESvarKeyDown() to judge(), and
 * EReturnKeyDown() moves on to the next task. The shared answerOpen_ and flashStep_ decide which
 * keys count. Scores and tries are kept in round_, whose replies tell judge() and B2Click() when
 * to call leave().
 */
#include "flash_numbers_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace game {

using kit::face;

namespace {

const QColor White(255, 255, 255);

} // namespace

// Builds the widgets of both kinds of room, whichever is opened, so later code can hide or clear
// any of them without a null check. The round does not exist until start().
TFMinnas::TFMinnas(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FMinnas")) {
    // A key that names none of the three variants opens the room with two numbers.
    variant_ = flash::variantForKey(entry.key).value_or(flash::Variant::TwoNumbers);
    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    IBack->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 6; ++i) {
        auto* panel = new QFrame(PBack);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // Six marks in a column with tops at 56, 116 and so on to 356; a height of 54 leaves 6
        // pixels between them.
        panel->setGeometry(8, 56 + 60 * i, 54, 54);
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(0, 0, 54, 54);
        // A plain QLabel has no click signal, so presses on a mark are caught in eventFilter().
        image->installEventFilter(this);
        panel->hide();
        Images[static_cast<std::size_t>(i)] = image;
    }

    for (int i = 0; i < 3; ++i) {
        QLabel* l = kit::label(PBack, {0, 0, 200, 110}, face(faces::domCasual, 86), White,
                               Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("LTal%1").arg(i + 1));
        // A number flashes anywhere on the wall, the brightest bricks too.
        kit::giveRim(l);
        l->hide();
        LTal[static_cast<std::size_t>(i)] = l;
    }

    // Centred on the panel (x 320), as the rest of the room is.
    LQuest2 = kit::label(PBack, {40, 280, 560, 32}, face(faces::comic, 22, true), White);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    LQuest2->setWordWrap(true);
    LQuest = kit::label(PBack, {40, 310, 560, 30}, face(faces::comic, 22, true), White);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LSvar = kit::label(PBack, {40, 337, 560, 52}, face(faces::domCasual, 36), White);
    LSvar->setObjectName(QStringLiteral("LSvar"));

    PForsok = new QFrame(PBack);
    PForsok->setObjectName(QStringLiteral("PForsok"));
    PForsok->setGeometry(120, 392, 400, 76);
    PForsok->setStyleSheet(QStringLiteral("QFrame#PForsok { background: rgba(18, 11, 6, 225);"
                                          " border: 2px solid rgb(233, 165, 22);"
                                          " border-radius: 8px; }"));
    LForsok = kit::label(PForsok, {8, 2, 384, 37},
                         face(QStringLiteral("Times New Roman"), 26, true), kit::kGold);
    LForsok->setObjectName(QStringLiteral("LForsok"));
    LStopTid = kit::label(PForsok, {8, 37, 384, 37},
                          face(QStringLiteral("Times New Roman"), 26, true), White);
    LStopTid->setObjectName(QStringLiteral("LStopTid"));
    PForsok->hide();

    AMClock1 = new platform::AnalogClock(PBack);
    AMClock1->setObjectName(QStringLiteral("AMClock1"));
    AMClock1->setFont(kit::face(faces::comic, 12, true));
    AMClock1->hide();
    AMClock1->setEnabled(false);

    auto round = [this](const char* name, const QString& caption, int x, const QColor& colour) {
        auto* b = new platform::RoundButton(PBack);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 110, 120, 120);
        b->setText(caption);
        b->setFont(face(faces::comic, 24, true));
        b->setFaceColour(colour);
        // Clicking START or STOP must not take the keyboard focus away from the box that has it.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        return b;
    };
    B1 = round("B1", QStringLiteral("START"), 180, QColor(60, 170, 80));
    B2 = round("B2", QStringLiteral("STOP"), 340, QColor(200, 50, 30));
    connect(B1, &QAbstractButton::clicked, this, &TFMinnas::B1Click);
    connect(B2, &QAbstractButton::clicked, this, &TFMinnas::B2Click);

    // The stopwatch task takes no typed answer (START and STOP are all): the box takes nothing
    // there, so no digits stand under the instruction waiting for an Enter that does nothing.
    AnswerBoxOptions options;
    // The box exists before start() makes round_, so the null test has to come before the
    // stopwatch test.
    options.keepsChar = [this](QChar c) {
        return !(round_ && round_->stopwatchTask()) &&
               answerBoxKeepsChar(c, state().LettersAllowed);
    };
    ESvar = addAnswerBox(
        PBack, LSvar, [this](int virtualKey) { ESvarKeyDown(virtualKey); }, {},
        std::move(options));
    EReturn = addContinueBox(PBack, [this] { EReturnKeyDown(); });

    // The 1000 is only a starting value: nextTask() and flashNext() set the interval before each
    // start.
    flashTimer_ = addTimer(
        1000, [this] { flashNext(); }, true);
    // Does nothing by itself. nextTask() uses it to bring in the clock and leave() to time the
    // ending; each disconnects the earlier action first, so that one timeout never runs two.
    afterTimer_ = addTimer(
        2000, [] {}, true);
}

TFMinnas::~TFMinnas() = default;

TFMinnas* TFMinnas::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFMinnas>(services, entry);
}

QString TFMinnas::line(int n) const {
    return common::entryLine(lines_, n);
}

// The order matters: the generator is seeded before nextTask() draws numbers, and the round and
// both marks must be ready before the first task can be answered.
void TFMinnas::start() {
    state().ExitDirection = Exit::down;
    platform::Random::randomize();
    round_ = std::make_unique<flash::FlashRound>(variant_);
    const bool clock = variant_ == flash::Variant::Clock;
    rightMark_ =
        services().media().picture(clock ? QStringLiteral("PKlock1") : QStringLiteral("zor506"));
    wrongMark_ =
        services().media().picture(clock ? QStringLiteral("PKlock2") : QStringLiteral("zor506g"));
    // A height of zero means the language has no special title height, and the label keeps its
    // own.
    if (const int height = common::languageRules(state().languageCode())
                               .title(common::TitleSpot::FlashNumbersLine)) {
        LRumsNamn->setFixedHeight(height);
    }
    EReturn->setFocus();
    nextTask();
}

// Only the stored lines change here. Text already set on a label stays until the code that sets it
// runs again.
void TFMinnas::languageChanged() {
    lines_ = services().texts().lookup(QStringLiteral("geom.txt"), entry().key);
}

// Moves the round on and sets the room up for the new task by one of three paths: flashing
// numbers, the stopwatch, or a clock question. Only the last opens the typed answer here; the
// flash path leaves that to questionShown().
void TFMinnas::nextTask() {
    // round_->nextTask() counts the task as a side effect, so finished() is tested first and a
    // finished room does not advance the round.
    if (finished() || !round_->nextTask()) {
        return;
    }
    lines_ = services().texts().lookup(QStringLiteral("geom.txt"), entry().key);
    const int task = round_->taskNumber();
    if (task == 1) {
        QPixmap background;
        services().media().LoadPicture(background, QStringLiteral("zor1org"));
        IBack->setPixmap(background);
    }
    answerOpen_ = false;
    ESvar->clear();
    LSvar->clear();
    if (variant_ != flash::Variant::Clock) {
        PForsok->hide();
        LQuest2->clear();
        LQuest->clear();
        // While the numbers flash the button panel takes no clicks and the clock is hidden.
        services().blockPanels(true);
        EReturn->setEnabled(false);
        // From here flashing() is true, and it stays so until flashNext() has hidden the last
        // number.
        flashStep_ = 0;
        const flash::Flash& first = round_->flashTask().flashes.first();
        flashTimer_->setInterval(timing().realMilliseconds(first.pauseBeforeMs));
        flashTimer_->start();
        return;
    }
    // answerOpen_ stays false on this path, so Enter judges nothing and the task is settled by
    // STOP alone.
    if (round_->stopwatchTask()) {
        services().media().PlaySound(QStringLiteral("tyst"), false);
        AMClock1->setEnabled(false);
        AMClock1->hide();
        B1->show();
        B2->show();
        B1->setEnabled(true);
        B2->setEnabled(false);
        LStopTid->clear();
        showTries();
        PForsok->show();
        LQuest2->setText(line(6));
        LQuest->setText(line(7));
        ESvar->setFocus();
        return;
    }
    // The clock is set up once and then stays on screen through tasks 1 to 5.
    if (task == 1) {
        state().LettersAllowed = false;
        AMClock1->setFacePicture(services().media().picture(QStringLiteral("urTavla")));
        AMClock1->resize(220, 220);
        AMClock1->fitToPicture();
        // Centred in the 640 wide room, after fitToPicture() because that call may change the
        // width. A width of 220 would give x = 210.
        AMClock1->move((640 - AMClock1->width()) / 2, 40);
        AMClock1->setHandColours(kit::kGold, kit::kGold, Qt::red);
        AMClock1->setHandLengths(60, 90, 90);
        AMClock1->setEnabled(true);
        afterTimer_->disconnect();
        connect(afterTimer_, &QTimer::timeout, this, [this] {
            // The timeout comes 220 ms later, so the state is tested again: the clock must not
            // appear over the stopwatch task or in a finished room.
            if (!finished() && !round_->stopwatchTask()) {
                AMClock1->show();
                services().media().PlaySound(QStringLiteral("ktick"), true);
            }
        });
        afterTimer_->setInterval(timing().realMilliseconds(220));
        afterTimer_->start();
    }
    const flash::ClockQuestion q = round_->clockTask();
    LQuest2->setText(line(q.line));
    // Only task 3 is worded over two lines; a second line of -1 clears the label, so the text of
    // task 3 does not stay under task 4.
    LQuest->setText(q.secondLine >= 0 ? line(q.secondLine) : QString());
    answerOpen_ = true;
    ESvar->setFocus();
}

// The flash sequence: each number appears after its pause, stays for its time, then goes.
void TFMinnas::flashNext() {
    // Ignores a timeout that arrives when no sequence is running, where the index worked out below
    // would be meaningless.
    if (finished() || flashStep_ < 0) {
        return;
    }
    const QList<flash::Flash>& flashes = round_->flashTask().flashes;
    // Each number takes two steps, an even one to appear and an odd one to go. Step 2 gives index
    // 1 and appears; step 3 gives index 1 again and hides it.
    const int index = flashStep_ / 2;
    const bool appearing = flashStep_ % 2 == 0;
    const flash::Flash& f = flashes.at(index);
    // Labels are numbered from 1 in the rules but from 0 in the array.
    QLabel* label = LTal[static_cast<std::size_t>(f.label - 1)];
    if (appearing) {
        if (f.sound) {
            services().media().PlaySoundIfOn(QStringLiteral("dupp"));
        }
        label->setText(QString::number(f.value));
        label->adjustSize();
        label->move(f.left, f.top);
        label->show();
        label->raise();
        ++flashStep_;
        flashTimer_->setInterval(timing().realMilliseconds(f.showMs));
        flashTimer_->start();
        return;
    }
    label->hide();
    ++flashStep_;
    // With two numbers, step 3 has index 1, and 1 + 1 is not below 2, so the sequence ends and the
    // question follows.
    if (index + 1 < flashes.size()) {
        const int pause = flashes.at(index + 1).pauseBeforeMs;
        flashTimer_->setInterval(timing().realMilliseconds(pause));
        flashTimer_->start();
        return;
    }
    // Reset before the question is shown, since EReturnKeyDown() refuses to go on while flashing()
    // is true.
    flashStep_ = -1;
    questionShown();
}

// Undoes the blocking that nextTask() did for the flashing and opens the answer. The continue box
// is enabled again, but EReturnKeyDown() still refuses until the answer has been judged.
void TFMinnas::questionShown() {
    services().blockPanels(false);
    EReturn->setEnabled(true);
    QFont big = face(faces::comic, 22, true);
    LQuest2->setFont(big);
    LQuest2->setText(line(round_->flashTask().questionLine));
    answerOpen_ = true;
    ESvar->setFocus();
}

void TFMinnas::ESvarKeyDown(int virtualKey) {
    namespace vk = platform::vk;
    if (finished() || !isOpen()) {
        return;
    }
    if (virtualKey == vk::Back) {
        // Backspace clears the whole answer.
        ESvar->clear();
        LSvar->clear();
        return;
    }
    // Enter and the Alt key (Menu) both send the answer; other keys are left to the box itself.
    if (virtualKey != vk::Return && virtualKey != vk::Menu) {
        return;
    }
    // An empty box is not sent, so pressing Enter too early does not cost the task.
    if (!answerOpen_ || ESvar->text().isEmpty()) {
        return;
    }
    judge();
}

// Judges the text once, puts a mark in the column and leaves after the last task. The round
// returns nothing for a task it has already judged, and then the screen stays as it is.
void TFMinnas::judge() {
    const auto judged = round_->judge(ESvar->text(), state().TestAnswer);
    if (!judged) {
        return;
    }
    answerOpen_ = false;
    if (variant_ != flash::Variant::Clock) {
        services().media().PlaySoundIfOn(QStringLiteral("next"));
    }
    QLabel* image = Images[static_cast<std::size_t>(round_->taskNumber() - 1)];
    // The panel is hidden from the constructor on, and its image cannot be seen until the panel is
    // shown.
    image->parentWidget()->show();
    if (judged->right) {
        rett();
    } else {
        fel();
    }
    // Focus goes to the continue box, so the next key press there can bring the next task.
    EReturn->setFocus();
    if (judged->leave) {
        leave();
    }
}

void TFMinnas::rett() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(rightMark_);
    if (variant_ != flash::Variant::Clock) {
        // The sound follows the task number, not the count of right answers: a right third task
        // plays mama3 even after two wrong ones.
        services().media().PlaySoundIfOn(QStringLiteral("mama%1").arg(round_->taskNumber()));
    }
}

// A wrong flash answer also shows the whole calculation, such as "7 + 5 = 12", in the panel that
// the clock room uses for tries. nextTask() hides it again. The clock room gets the mark alone.
void TFMinnas::fel() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(wrongMark_);
    if (variant_ != flash::Variant::Clock) {
        services().media().PlaySoundIfOn(QStringLiteral("nonono"));
        LForsok->setText(round_->flashTask().workedCalculation(
            common::languageRules(state().languageCode()).timesSign()));
        LStopTid->clear();
        PForsok->show();
    }
}

// Goes on only from a judged task. The stopwatch task is never judged through the answer box, so
// it cannot be skipped from here.
void TFMinnas::EReturnKeyDown() {
    if (finished() || !isOpen() || answerOpen_ || flashing() || !round_->judged()) {
        return;
    }
    nextTask();
}

void TFMinnas::showTries() {
    LForsok->setText(line(8) + QLatin1Char(' ') + QString::number(round_->triesLeft()));
}

// A second START while the watch runs is refused, as it would move the starting time and shorten
// the result.
void TFMinnas::B1Click() {
    if (finished() || !round_->stopwatchTask() || watch_.running()) {
        return;
    }
    B2->setEnabled(true);
    B1->setEnabled(false);
    // The play clock is hidden while the watch runs, so the pupil counts the seconds alone.
    services().blockPanels(true);
    LStopTid->setText(QStringLiteral("?"));
    watch_.start(platform::Clock::now());
    ESvar->setFocus();
    services().media().PlaySoundIfOn(QStringLiteral("zorv2b"));
}

// Stops the watch and lets the round decide. A hit or the last miss ends the room; an earlier miss
// enables START for another try.
void TFMinnas::B2Click() {
    if (finished() || !watch_.running()) {
        return;
    }
    B2->setEnabled(false);
    // Whole seconds, rounded, so stopping after 9.6 seconds counts as 10.
    const int seconds = watch_.stop(platform::Clock::now());
    const QString unit = line(11).isEmpty() ? QStringLiteral("sek") : line(11);
    LStopTid->setText(QString::number(seconds) + QLatin1Char(' ') + unit);
    services().blockPanels(false);
    services().media().PlaySoundIfOn(QStringLiteral("stop"));
    const auto stopped = round_->stopwatchStopped(seconds);
    if (!stopped) {
        return;
    }
    if (stopped->right) {
        services().media().PlaySoundIfOn(QStringLiteral("cuco"));
        B1->setEnabled(false);
        LForsok->setText(line(10));
        // The sixth mark is set here because judge() does not handle the stopwatch task.
        Images[5]->parentWidget()->show();
        Images[5]->setPixmap(rightMark_);
        leave();
        return;
    }
    // Shows the tries left after this miss; when none remain, the text is replaced just below.
    showTries();
    if (stopped->leave) {
        B1->setEnabled(false);
        LForsok->setText(line(9));
        Images[5]->parentWidget()->show();
        Images[5]->setPixmap(wrongMark_);
        leave();
        return;
    }
    B1->setEnabled(true);
}

void TFMinnas::leave() {
    const Exit way = round_->leave();
    const bool flashRoom = variant_ != flash::Variant::Clock;
    // After two seconds: a knock for a passed flash room; otherwise the marks go and, in the
    // flash rooms, the last bell sounds.
    afterTimer_->disconnect();
    // The exit and the room kind are captured by value, since this runs after leave() has
    // returned. Giving the room as context drops the connection if the room is destroyed first.
    connect(afterTimer_, &QTimer::timeout, this, [this, way, flashRoom] {
        if (way == Exit::up) {
            if (flashRoom) {
                services().media().PlaySoundIfOn(QStringLiteral("knock"));
            }
            return;
        }
        for (QLabel* image : Images) {
            image->parentWidget()->hide();
        }
        LSvar->hide();
        if (flashRoom) {
            services().media().PlaySoundIfOn(QStringLiteral("mama6"));
        }
    });
    afterTimer_->setInterval(timing().realMilliseconds(2000));
    afterTimer_->start();
    RoomForm::leave(way, way == Exit::up ? 4.0 : 3.0);
}

// The ticking was started as a loop and would not end by itself, so the clock room plays another
// sound on the same call as it closes.
void TFMinnas::roomClosing() {
    AMClock1->setEnabled(false);
    if (variant_ == flash::Variant::Clock) {
        services().media().PlaySound(QStringLiteral("tyst"), false);
    }
}

// In the clock room a press on any shown mark plays a sound and goes no further; everything else
// is passed to the base class.
bool TFMinnas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && variant_ == flash::Variant::Clock) {
        for (QLabel* image : Images) {
            if (watched == image) {
                services().media().PlaySoundIfOn(QStringLiteral("cuco"));
                return true;
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_flash_numbers_room.cpp"
