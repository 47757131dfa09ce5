/*
 * Runs one visit to the percent room, turning keys and mouse presses into calls on a PercentRound
 * and painting the result. start() makes the round and shows the first task; each task then goes
 * through ESvarKeyDown() to judge(), and from the continue box through the task series to
 * nextTask(), until the round is done and leaveRoom() plays the ending. The round holds the board
 * and the score, while the task series knows whether the current task is answered, so a click on
 * the board is checked against both. Until start() has run there is no round, hence the null
 * tests.
 */
#include "percent_room.h"

#include "common/text_file.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_protocol_rules.h"
#include "rooms/kit/room_services.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace game {

namespace {

constexpr int kColumnX[5] = {152, 222, 292, 362, 432};
constexpr int kRowY[4] = {64, 134, 204, 274};
// One mark per task, 60 apart for pictures 54 high, in a strip that ends at x 73, left of the
// first column at 152.
constexpr int kMarkY[6] = {52, 112, 172, 232, 292, 352};
using kit::kSilver;

QLabel* questionLabel(QWidget* parent, const char* name, const QRect& geometry) {
    QLabel* label = kit::label(parent, geometry, kit::face(faces::comic, 20, true), kSilver);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// Builds the widgets once for the largest board and leaves squares, marks and picture box hidden;
// the round itself waits for start().
TFProcen::TFProcen(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FProcen")) {
    // Any number other than 20 gives the board of 10.
    size_ = number(0) == 20 ? 20 : 10;
    for (int i = 1; i <= percent::PercentRound::MaxSquares; ++i) {
        auto* square = new QLabel(PBack);
        square->setObjectName(QStringLiteral("Panel%1").arg(i));
        // Square 1 stands at column 2, row 2, so its corner is (222, 134); the arrays count from
        // 0, the grid from 1.
        const percent::GridPlace place = percent::gridPlace(i);
        square->setGeometry(kColumnX[place.column - 1], kRowY[place.row - 1], 70, 70);
        // A QLabel has no click signal, so the presses are caught in eventFilter().
        square->installEventFilter(this);
        square->hide();
        Panels[static_cast<std::size_t>(i - 1)] = square;
    }
    LQuest = questionLabel(PBack, "LQuest", QRect(90, 372, 480, 30));
    LQuest2 = questionLabel(PBack, "LQuest2", QRect(90, 405, 480, 30));
    LQuest2->hide();
    QFont answerFont = kit::face(faces::comic, 26, true);
    answerFont.setUnderline(true);
    LSvar = kit::label(PBack, QRect(140, 438, 397, 33), answerFont, QColor(255, 0, 0));
    LSvar->setObjectName(QStringLiteral("LSvar"));
    for (int k = 0; k < percent::PercentRound::TaskCount; ++k) {
        auto* image = new QLabel(PBack);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(19, kMarkY[k], 54, 54);
        image->hide();
        Images[static_cast<std::size_t>(k)] = image;
    }
    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->resize(415, 321);
    MB1->setTransition(platform::MediaBox::Transition::Fade);
    MB1->hide();
    // In the recolouring tasks the box keeps its one blank: the board is the answer.
    AnswerBoxOptions options;
    // Looks at the round when it is called, not now: here the round is still null, and later its
    // task changes.
    options.keepsChar = [this](QChar c) {
        return !(round_ && round_->task().recolour) &&
               answerBoxKeepsChar(c, state().LettersAllowed);
    };
    TaskSeriesOptions series;
    series.box = std::move(options);
    series.mayGoOn = [this] { return round_ != nullptr; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFProcen::~TFProcen() = default;

void TFProcen::start() {
    GameState& state = this->state();
    state.LettersAllowed = false;
    state.ExitDirection = Exit::down;
    services().media().LoadPicture(right_, QStringLiteral("zor505"));
    services().media().LoadPicture(wrong_, QStringLiteral("zor505g"));
    platform::Random::randomize();
    // The round must exist before nextTask(), which takes the task from it, and randomize() comes
    // before the first draw.
    round_ = std::make_unique<percent::PercentRound>(size_, state.TestAnswer);
    nextTask();
}

void TFProcen::paintBoard() {
    const int n = round_->boardSize();
    // Runs over all 20 squares, not just the board's, since task 4 shrinks the board: from 10 to
    // 4, squares 5 to 10 must vanish.
    for (int i = 1; i <= percent::PercentRound::MaxSquares; ++i) {
        QLabel* square = Panels[static_cast<std::size_t>(i - 1)];
        if (i > n) {
            square->hide();
            continue;
        }
        // Red or black; a sand-coloured rim makes a black square stand out on the black room.
        square->setStyleSheet(round_->isRed(i)
                                  ? QStringLiteral("background: rgb(255,0,0);"
                                                   " border: 3px solid rgb(212,170,110);")
                                  : QStringLiteral("background: black;"
                                                   " border: 3px solid rgb(212,170,110);"));
        square->show();
    }
}

void TFProcen::nextTask() {
    const QStringList entry =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTprocen"));
    tasks_->beginTask();
    const percent::PercentTask task = round_->nextTask();
    if (task.recolour) {
        // With a target of 30 the middle reads "30%": the sign after %2 is no place marker, so
        // arg() leaves it standing.
        LQuest->setText(QStringLiteral("%1 %2% %3")
                            .arg(common::entryLine(entry, 2))
                            .arg(task.target)
                            .arg(common::entryLine(entry, 3)));
        LQuest2->setText(common::entryLine(entry, 4));
        LQuest2->show();
    } else {
        LQuest->setText(common::entryLine(entry, task.questionLine));
        LQuest2->hide();
    }
    paintBoard();
    ESvar->setFocus();
}

void TFProcen::PanelClick(int square) {
    // Once the task is judged the board stays as it was judged.
    if (finished() || !round_ || tasks_->answered() || !round_->click(square)) {
        return;
    }
    paintBoard();
    // The keyboard stays with the answer box, so Enter judges the board.
    ESvar->setFocus();
}

void TFProcen::EReturnKeyDown() {
    tasks_->goOn();
}

void TFProcen::ESvarKeyDown(int virtualKey) {
    if (finished() || !round_) {
        return;
    }
    // In the recolouring tasks the box always holds a blank, so that Enter judges the board.
    if (round_->task().recolour) {
        ESvar->setText(QStringLiteral(" "));
    }
    // judge() marks the task answered, so another Enter on it is neither judged nor counted again.
    if (tasks_->entered(virtualKey) && !tasks_->answered()) {
        services().media().PlaySoundIfOn(QStringLiteral("next"));
        judge();
    }
}

void TFProcen::judge() {
    const std::size_t k = static_cast<std::size_t>(round_->taskNumber() - 1);
    if (round_->judge(ESvar->text())) {
        rett();
    } else {
        fel();
    }
    Images[k]->show();
    tasks_->setAnswered();
    if (round_->done()) {
        leaveRoom();
        return;
    }
    EReturn->setFocus();
}

void TFProcen::rett() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(right_);
}

void TFProcen::fel() {
    Images[static_cast<std::size_t>(round_->taskNumber() - 1)]->setPixmap(wrong_);
}

// The waits split the ending into steps, and a false from any of them stops it at once, with no
// further widget touched and no close().
void TFProcen::leaveRoom() {
    const Exit exit = round_->leave();
    if (!decide(exit)) {
        return;
    }
    LQuest->clear();
    LQuest2->clear();
    ESvar->clear();
    LSvar->clear();
    if (!waitWhileOpen(1)) {
        return;
    }
    if (exit == Exit::up) {
        for (QLabel* square : Panels) {
            square->hide();
        }
        services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("bblack"));
        if (!waitWhileOpen(1)) {
            return;
        }
        services().media().PlaySound(QStringLiteral("knock"), false);
        MB1->move((640 - MB1->width()) / 2, 50);
        MB1->show();
        MB1->raise();
        services().media().MediaBoxShow(MB1, QLatin1Char('f'), 200, QStringLiteral("zor217"));
        if (!waitWhileOpen(4)) {
            return;
        }
    }
    close();
}

// Turns on again what start() turned off in the game state; it becomes true whatever it was before
// the visit.
void TFProcen::roomClosing() {
    services().state().LettersAllowed = true;
}

bool TFProcen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= percent::PercentRound::MaxSquares; ++i) {
            // A press on a square ends here; everything else, other events on the squares
            // included, goes to the base class.
            if (watched == Panels[static_cast<std::size_t>(i - 1)]) {
                PanelClick(i);
                return true;
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_percent_room.cpp"
