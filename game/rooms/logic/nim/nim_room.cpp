/*
 * Plays Nim on the screen between the pupil and the computer. The pupil picks a heap by letter or
 * by a press on a stone, which leads to Click(), then types a count, which leads to takeNumber().
 * The computer's choice comes from Timer1Timer(). Both store chosenHeap_ and toTake_, set moving_
 * and start TMove, whose ticks slide the stones out one by one and then pass the turn. While
 * moving_ is set, input is ignored. When the heaps are empty, leave() shows the ending and closes
 * the room.
 */
#include "nim_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace game {

namespace {

// The heaps' columns on the chamber picture and the floor they stand on.
constexpr int HeapLeft[3] = {62, 162, 262};
constexpr int HeapFloor = 424;
constexpr int PieceSize = 35;
// Three pixels more than PieceSize, which leaves a thin gap between stacked stones.
constexpr int PieceStep = 38;
// The first panel of each heap among B1..B19.
constexpr int FirstPanel[3] = {0, 7, 14};
const QColor Red(255, 72, 48);

} // namespace

TFNim::TFNim(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FNim")) {
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->lower();

    for (int h = 0; h < nim::HeapCount; ++h) {
        for (int k = 1; k <= nim::MaxHeap[size_t(h)]; ++k) {
            // Heaps count from 0 but stones from 1, at the floor: stone 3 of heap 1 is index 7 + 3
            // - 1 = 9, named B10.
            const int index = FirstPanel[h] + k - 1;
            auto* p = new QLabel(PBack);
            p->setObjectName(QStringLiteral("B%1").arg(index + 1));
            // Stone 1 has its top at 424 - 38 = 386, and each further stone stands 38 higher.
            p->setGeometry(HeapLeft[h], HeapFloor - PieceStep * k, PieceSize, PieceSize);
            // A raised dark blue stone: light upper edge, dark lower edge.
            p->setStyleSheet(QStringLiteral(
                "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #3a56c8,"
                " stop:1 #101c70); border: 2px solid; border-color: #8aa0ff #08103c #08103c"
                " #8aa0ff; border-radius: 4px; }"));
            p->setCursor(Qt::PointingHandCursor);
            // A QLabel has no click signal, so eventFilter() watches the presses on each stone.
            p->installEventFilter(this);
            B[size_t(index)] = p;
        }
        const QFont letterFont = kit::face(faces::comic, 24, true);
        Letters[size_t(h)] =
            kit::label(PBack, QRect(HeapLeft[h] - 10, 86, PieceSize + 20, 30), letterFont, Red);
        Letters[size_t(h)]->setObjectName(QStringLiteral("Label%1").arg(nim::heapLetter(h)));
        Letters[size_t(h)]->setText(QString(nim::heapLetter(h)));
        kit::giveRim(Letters[size_t(h)]);
    }

    const QFont text = kit::face(faces::comic, 19, true);
    const QFont big = kit::face(faces::comic, 30, true);
    LGradText = kit::label(PBack, QRect(404, 106, 150, 28), text, kit::kGold, Qt::AlignRight);
    LGradText->setObjectName(QStringLiteral("LGradText"));
    LGrad = kit::label(PBack, QRect(560, 106, 50, 28), text, Qt::white, Qt::AlignLeft);
    LGrad->setObjectName(QStringLiteral("LGrad"));
    LQuest1 = kit::label(PBack, QRect(404, 142, 212, 64), text, kit::kGold);
    kit::giveRim(LGradText);
    kit::giveRim(LQuest1);
    LQuest1->setObjectName(QStringLiteral("LQuest1"));
    LQuest1->setWordWrap(true);
    LabelHog = kit::label(PBack, QRect(404, 206, 212, 40), big, Qt::white);
    LabelHog->setObjectName(QStringLiteral("LabelHog"));
    LQuest2 = kit::label(PBack, QRect(404, 250, 212, 64), text, kit::kGold);
    kit::giveRim(LQuest2);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    LQuest2->setWordWrap(true);
    LabelAntal = kit::label(PBack, QRect(404, 312, 212, 40), big, Qt::white);
    LabelAntal->setObjectName(QStringLiteral("LabelAntal"));
    LFel = kit::label(PBack, QRect(404, 346, 178, 64), text, Red); // clear of the panel button
    LFel->setObjectName(QStringLiteral("LFel"));
    kit::giveRim(LFel);
    LFel->setWordWrap(true);

    AnswerBoxOptions oneCharacter;
    oneCharacter.typedLimit = 1;
    EFing1 = AnswerBox::forRoom(services, PBack, oneCharacter);
    EFing1->setObjectName(QStringLiteral("EFing1"));
    EFing2 = AnswerBox::forRoom(services, PBack, oneCharacter);
    EFing2->setObjectName(QStringLiteral("EFing2"));
    EPaus = AnswerBox::forRoom(services, PBack, oneCharacter);
    EPaus->setObjectName(QStringLiteral("EPaus"));
    // Every key in a box first clears the last message.
    for (AnswerBox* box : {EFing1, EFing2}) {
        connect(box, &AnswerBox::keyDown, this, [this](int, unsigned) {
            if (!finished()) {
                LFel->clear();
            }
        });
    }
    connect(EFing1, &AnswerBox::keyUp, this, [this](const QString& typed) {
        // typed[0] below needs at least one character, and game_ is null until start() has run.
        if (typed.isEmpty() || finished() || moving_ || !game_ || !game_->pupilsTurn()) {
            return;
        }
        // The box holds one character, so it is emptied to make room for the next letter.
        EFing1->clear();
        Click(typed[0]);
    });
    connect(EFing2, &AnswerBox::keyUp, this, [this](const QString& typed) {
        // A number means something only after a heap is chosen; until then chosenHeap_ is -1 and
        // the key is dropped.
        if (typed.isEmpty() || finished() || moving_ || chosenHeap_ < 0) {
            return;
        }
        EFing2->clear();
        takeNumber(typed);
    });
    // EPaus only holds the focus while the pieces move and the computer thinks.
    connect(EPaus, &AnswerBox::keyUp, this, [this](const QString&) { EPaus->clear(); });

    // TMove drives the sliding in steps of 10 ms; Timer1 is the four seconds the computer seems to
    // think.
    TMove = addTimer(10, [this] { TMoveTimer(); });
    Timer1 = addTimer(
        4000, [this] { Timer1Timer(); }, true);
}

TFNim::~TFNim() = default;

TFNim* TFNim::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFNim>(services, entry);
}

// Stone k of a heap, counted from 1 at the floor. Numbers outside the heap give null, so asking
// for the top of an empty heap (k = 0) is allowed.
QLabel* TFNim::piece(int heap, int k) const {
    if (heap < 0 || heap >= nim::HeapCount || k < 1 || k > nim::MaxHeap[size_t(heap)]) {
        return nullptr;
    }
    return B[size_t(FirstPanel[heap] + k - 1)];
}

// Reads from lines_, which languageChanged() fills; start() calls that before it sets the first
// prompt.
QString TFNim::line(int n) const {
    return common::entryLine(lines_, n);
}

void TFNim::start() {
    // Down is the result unless a win changes it in leave().
    state().ExitDirection = Exit::down;
    platform::Random::randomize();
    // There are just two levels: 0 or 1 gives 1, and 2 or more gives 2.
    level_ = number(0) >= 2 ? 2 : 1;
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor420"));
    Image1->setPixmap(background);
    game_ = std::make_unique<nim::Game>(nim::drawHeaps());
    for (int h = 0; h < nim::HeapCount; ++h) {
        for (int k = 1; k <= nim::MaxHeap[size_t(h)]; ++k) {
            // All panels exist from the constructor; those above the drawn heap size are hidden.
            piece(h, k)->setVisible(k <= game_->heaps()[size_t(h)]);
        }
    }
    LGrad->setText(QString::number(level_));
    // game_ must exist by now, or languageChanged() would return before it sets the prompts.
    languageChanged();
    resetInputs();
    LQuest1->setText(line(0));
}

void TFNim::languageChanged() {
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LGradText->setText(line(6));
    // After the end LQuest1 holds the closing line, which a prompt must not overwrite.
    if (finished() || !game_) {
        return;
    }
    // Timer1 running means the computer is thinking. While stones slide neither case applies and
    // LQuest1 is left alone.
    if (!moving_ && game_->pupilsTurn()) {
        LQuest1->setText(line(0));
    } else if (Timer1->isActive()) {
        LQuest1->setText(line(5));
    }
    LQuest2->setText(line(1));
}

// Returns the panel to the choice of a heap. LQuest1 ends up empty, so callers set their prompt
// afterwards. LFel is left as it is, so the report of the computer's move stays readable until the
// pupil presses a key.
void TFNim::resetInputs() {
    LQuest1->clear();
    LQuest2->setText(line(1));
    LQuest2->hide();
    EFing1->clear();
    EFing2->clear();
    LabelHog->clear();
    LabelAntal->clear();
    LabelAntal->hide();
    chosenHeap_ = -1;
    // Reads the turn and moving_, so both must be up to date before the call.
    if (game_ && game_->pupilsTurn() && !moving_) {
        EFing1->show();
        EFing1->setFocus();
    } else {
        EFing1->hide();
        EPaus->setFocus();
    }
}

// A wrong count also drops the chosen heap, and the pupil starts again with the letter. The
// message is set after resetInputs(), which clears LQuest1.
void TFNim::refuse() {
    services().media().PlaySoundIfOn(QStringLiteral("nono"));
    resetInputs();
    LFel->setText(line(4));
    LQuest1->setText(line(0));
}

void TFNim::Click(QChar letter) {
    if (finished() || moving_ || !game_ || !game_->pupilsTurn()) {
        return;
    }
    // Shown before the check; on a refusal resetInputs() wipes it again.
    LabelHog->setText(QString(letter.toUpper()));
    const std::optional<int> heap = nim::chosenHeap(game_->heaps(), letter);
    if (!heap) {
        refuse();
        return;
    }
    // A second letter before the count simply replaces the heap chosen earlier.
    chosenHeap_ = *heap;
    services().media().PlaySoundIfOn(QStringLiteral("next"));
    LQuest2->show();
    LabelAntal->show();
    EFing2->setFocus();
}

void TFNim::takeNumber(const QString& typed) {
    services().media().PlaySoundIfOn(QStringLiteral("next"));
    LabelAntal->setText(typed);
    const std::optional<int> count = nim::chosenCount(game_->heaps(), chosenHeap_, typed);
    if (!count) {
        refuse();
        return;
    }
    toTake_ = *count;
    // From here Click() and both answer boxes ignore input, so the heap and count cannot change
    // under the running animation.
    moving_ = true;
    EFing1->hide();
    EPaus->setFocus();
    TMove->start();
}

// One animation step, shared by the pupil's and the computer's moves. It slides the top stone of
// the chosen heap until it is past the right edge, takes it from the game, and goes on with the
// next until toTake_ is used up. Only then does the turn pass.
void TFNim::TMoveTimer() {
    if (!game_ || chosenHeap_ < 0) {
        TMove->stop();
        return;
    }
    if (!game_->pupilsTurn()) {
        LQuest1->clear();
        EFing1->hide();
    }
    // Read afresh at each tick: takeOne() lowers the size, so the next tick finds the stone below.
    const int size = game_->heaps()[size_t(chosenHeap_)];
    QLabel* top = piece(chosenHeap_, size);
    if (top == nullptr || toTake_ <= 0) {
        TMove->stop();
        return;
    }
    // The step depends on the heap: from x = 62 the first passes 640 after four ticks (62 + 4 *
    // 160 = 702), the second after six (642), the third after five (662).
    static constexpr QPoint Step[3] = {QPoint(160, 0), QPoint(80, -60), QPoint(80, 40)};
    top->move(top->pos() + Step[chosenHeap_]);
    if (top->x() <= 640) {
        return;
    }
    top->hide();
    services().media().PlaySoundIfOn(QStringLiteral("nimmark"));
    game_->takeOne(chosenHeap_);
    if (--toTake_ > 0) {
        return;
    }
    TMove->stop();
    // Cleared before resetInputs(), which would otherwise keep the letter box hidden on the
    // pupil's turn.
    moving_ = false;
    game_->passTurn();
    // Checked before the next prompt, so the computer is never asked to move on empty heaps.
    if (game_->over()) {
        leave();
        return;
    }
    resetInputs();
    if (game_->pupilsTurn()) {
        LQuest1->setText(line(0));
    } else {
        LQuest1->setText(line(5));
        Timer1->start();
    }
}

void TFNim::Timer1Timer() {
    // Stopped first, so one start gives one move and languageChanged() no longer takes the
    // computer to be thinking.
    Timer1->stop();
    if (finished() || !game_ || game_->over()) {
        return;
    }
    const nim::Move move = nim::computerMove(game_->heaps(), level_);
    // The same fields the pupil's input fills, so TMoveTimer() needs no case of its own for the
    // computer.
    chosenHeap_ = move.heap;
    toTake_ = move.count;
    moving_ = true;
    EPaus->setFocus();
    // "The computer takes 3 from heap B": line 3 is followed by the heap's letter.
    QString taken = line(3);
    // Adds a space before the letter if the text line lacks one; an empty line adds nothing, which
    // avoids a double space.
    if (!taken.isEmpty() && !taken.endsWith(QLatin1Char(' '))) {
        taken += QLatin1Char(' ');
    }
    LFel->setText(kit::keepLastWordWithPrevious(line(2) + QLatin1Char(' ') +
                                                QString::number(move.count) + QLatin1Char(' ') +
                                                taken + nim::heapLetter(move.heap)));
    TMove->start();
}

void TFNim::leave() {
    // The turn has passed after the last piece: the pupil's turn means the computer took it.
    const bool pupilWon = game_->pupilWon();
    showOutcome(pupilWon);
    services().media().PlaySoundIfOn(QStringLiteral("knock"));
    // The class name is needed: leave() in this class hides the one in RoomForm.
    RoomForm::leave(pupilWon ? Exit::up : Exit::down, 3.0);
}

// Turns the LQuest1 prompt into the closing banner. Its place, font and style are not restored, so
// this is meant for the end of the game only.
void TFNim::showOutcome(bool pupilWon) {
    EFing1->hide();
    EFing2->hide();
    LabelHog->clear();
    LabelAntal->clear();
    LFel->clear();
    LQuest2->clear();
    // A line across the panel, on a dark band with a margin: gold straight on the gold-orange
    // bricks could hardly be read, and the longest line filled the panel edge to edge.
    LQuest1->setGeometry(20, 140, 600, 76); // room for a long line on two
    LQuest1->setFont(kit::face(faces::comic, 26, true));
    LQuest1->setAlignment(Qt::AlignCenter);
    LQuest1->setWordWrap(true);
    // (The look's labels are see-through; this one draws its band.)
    LQuest1->setAttribute(Qt::WA_TranslucentBackground, false);
    LQuest1->setAttribute(Qt::WA_NoSystemBackground, false);
    LQuest1->setStyleSheet(QStringLiteral("background: rgba(20,10,4,225); color: rgb(233,165,22);"
                                          " border: 2px solid rgb(233,165,22); border-radius: 6px;"));
    // The wide band crosses the heaps, so it has to lie above any stones still visible.
    LQuest1->raise();
    LQuest1->setText(line(pupilWon ? 8 : 7));
}

// A press on any stone stands for its heap's letter; which stone was pressed says nothing about
// the count.
bool TFNim::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int h = 0; h < nim::HeapCount; ++h) {
            for (int k = 1; k <= nim::MaxHeap[size_t(h)]; ++k) {
                if (watched == piece(h, k)) {
                    Click(nim::heapLetter(h));
                    // The press is used up even when Click() ignores it, for example while stones
                    // are sliding.
                    return true;
                }
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_nim_room.cpp"
