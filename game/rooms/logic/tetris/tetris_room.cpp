/*
 * Runs the falling-blocks room around two objects: KTetris holds the well and its pieces, round_
 * keeps the points, the games left, the speed and the way out. Timer1 and the keys move the piece;
 * the well answers with signals for full lines, a new piece and the end of a game, whose handlers
 * update round_ and the panels. start() must create round_ before nystart() or showNumbers() run,
 * as they use it unchecked. The timer, key and score handlers test finished() first, since an
 * event may still arrive when the room is leaving.
 */
#include "tetris_room.h"

#include "common/text_file.h"
#include "platform/message_box.h"
#include "platform/picture_button.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/tetris/tetris_widget.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace game {

using kit::face;

namespace {

constexpr int BlockSize = 22;
constexpr int Rows = 19;
constexpr int Columns = 12;
// Gives 90 pixels a side, which is the 96-wide preview plate less 3 at each edge; four blocks of
// 22 take 88 of them.
constexpr int PreviewSize = 5 * BlockSize - 20;
const QColor WellColour(0, 0, 64);

// A dark plate with a gold rim, for the score and preview panels.
QFrame* plate(QWidget* parent, const char* name, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    // The #name selector limits the rim to this one frame: QLabel is a QFrame too, so a plain
    // QFrame rule would also frame the labels inside.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(18, 11, 6, 215);"
                                    " border: 2px solid rgb(233, 165, 22); border-radius: 6px; }")
                         .arg(QLatin1String(name)));
    return f;
}

QLabel* text(QWidget* parent, const char* name, const QRect& geometry, int pixels, bool bold,
             const QColor& colour, Qt::Alignment alignment = Qt::AlignCenter) {
    QLabel* l = kit::label(parent, geometry, face(faces::comic, pixels, bold), colour, alignment);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The key help's keys: where the picture has them, for the captions beside them.
QRect keyCap(int i) {
    // Rows are 35 apart to match the key picture; the last, i = 5, spans 185 to 213 of the plate's
    // 224.
    return {8, 10 + 35 * i, 70, 28};
}
QRect keyCaption(int i) {
    return {84, 10 + 35 * i, 108, 28};
}

} // namespace

TFTetris::TFTetris(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FTetris")) {
    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    IBack->setAttribute(Qt::WA_TransparentForMouseEvents);
    kit::setColour(LRumsNamn, Qt::red);
    kit::giveRim(LRumsNamn);

    const QColor gold = kit::kGold;
    const QColor silver(220, 220, 220);
    Panel4 = plate(PBack, "Panel4", {6, 52, 147, 108});
    LDemand = text(Panel4, "LDemand", {4, 4, 139, 22}, 15, false, silver);
    LnKrav = text(Panel4, "LnKrav", {4, 24, 139, 28}, 22, true, gold);
    LMaxPoints = text(Panel4, "LMaxPoints", {4, 54, 139, 22}, 15, false, silver);
    LnMaxPoints = text(Panel4, "LnMaxPoints", {4, 74, 139, 28}, 22, true, gold);
    Panel1 = plate(PBack, "Panel1", {6, 166, 147, 108});
    LPoints = text(Panel1, "LPoints", {4, 4, 139, 22}, 15, false, silver);
    LnPoints = text(Panel1, "LnPoints", {4, 24, 139, 28}, 24, true, QColor(120, 230, 120));
    LTrials = text(Panel1, "LTrials", {4, 54, 139, 22}, 15, false, silver);
    LnTrials = text(Panel1, "LnTrials", {4, 74, 139, 28}, 22, true, gold);

    auto button = [this, &services](const char* name, int top) {
        auto* b = new platform::PictureButton(PBack);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(6, top, 147, 57);
        b->setPicture(platform::PictureButton::State::Up,
                      services.media().picture(QStringLiteral("zorolk3")));
        b->setPicture(platform::PictureButton::State::Hot,
                      services.media().picture(QStringLiteral("zorolk3")));
        b->setPicture(platform::PictureButton::State::Down,
                      services.media().picture(QStringLiteral("zorolk4")));
        b->setTextColour(platform::PictureButton::State::Up, kit::kGold);
        b->setTextColour(platform::PictureButton::State::Hot, QColor(255, 226, 130));
        b->setTextColour(platform::PictureButton::State::Down, kit::kGold);
        b->setFont(face(faces::comic, 18, true));
        // A click must not take the focus from EKeysensor, which receives the game's keys.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BStart = button("BStart", 284);
    BGoOn = button("BGoOn", 347);
    // Just under the go-on button, in two lines as wide as the column: a third line would run
    // onto the frieze at the bottom of the wall.
    LChance =
        text(PBack, "LChance", {2, 402, 155, 52}, 12, true, gold, Qt::AlignHCenter | Qt::AlignTop);
    LChance->setWordWrap(true);
    LChance->setStyleSheet(QStringLiteral("QLabel { color: rgb(233, 165, 22); background:"
                                          " rgba(18, 11, 6, 225); border-radius: 6px; }"));
    LChance->hide();

    // The plate is the well plus 7 pixels each way: 12 * 22 + 7 = 271 wide and 19 * 22 + 7 = 425
    // high, with the well set in by 3.
    PTetris = plate(PBack, "PTetris", {159, 50, Columns * BlockSize + 7, Rows * BlockSize + 7});
    KTetris = new tetris::TZuzeTetris(PTetris);
    KTetris->setObjectName(QStringLiteral("KTetris"));
    KTetris->setBlockSize(BlockSize);
    KTetris->setRows(Rows);
    KTetris->setColumns(Columns);
    KTetris->setColor(WellColour);
    KTetris->setGridColor(Qt::white);
    KTetris->setDrawGrid(true);
    KTetris->setUseDefaultPieces(false);
    KTetris->setPieces(tetris::roomPieceDefinitions());
    KTetris->move(3, 3);

    // 159 + 271 + 6 = 436. The preview plates then end at 436 + 102 + 96 = 634, and the 198-wide
    // key help below them ends at the same edge.
    const int right = 159 + PTetris->width() + 6;
    PNext = plate(PBack, "PNext", {right, 52, 96, 122});
    LNext = text(PNext, "LNext", {3, 2, 90, 22}, 15, false, silver);
    NextWin = new QLabel(PNext);
    NextWin->setObjectName(QStringLiteral("NextWin"));
    NextWin->setGeometry(3, 27, PreviewSize, PreviewSize);
    PCurrent = plate(PBack, "PCurrent", {right + 102, 52, 96, 122});
    LCurrent = text(PCurrent, "LCurrent", {3, 2, 90, 22}, 15, false, silver);
    CurrWin = new QLabel(PCurrent);
    CurrWin->setObjectName(QStringLiteral("CurrWin"));
    CurrWin->setGeometry(3, 27, PreviewSize, PreviewSize);

    PStyr = plate(PBack, "PStyr", {right, 182, 198, 224});
    IStyr = new QLabel(PStyr);
    IStyr->setGeometry(0, 0, 198, 224);
    IStyr->setPixmap(services.media().picture(QStringLiteral("zortkeys")));
    // The array holds the addresses of the members so that one loop can create them; its order
    // sets the row of each caption and must match captionNames.
    QLabel** captions[] = {&LVenster, &LHoger, &LDown, &LRotate1, &LRotate2, &LSlepp};
    const char* captionNames[] = {"LVenster", "LHoger", "LDown", "LRotate1", "LRotate2", "LSlepp"};
    for (int i = 0; i < 6; ++i) {
        *captions[i] = text(PStyr, captionNames[i], keyCaption(i), 13, true, silver,
                            Qt::AlignLeft | Qt::AlignVCenter);
        (*captions[i])->setWordWrap(true);
        kit::giveRim(*captions[i]);
    }
    // These two stand on the keys themselves, in rows 4 and 5 beside LRotate2 and LSlepp, because
    // their names come from the text file.
    LEnd = text(PStyr, "LEnd", keyCap(4), 13, true, QColor(36, 16, 4));
    LSpace = text(PStyr, "LSpace", keyCap(5), 12, true, QColor(36, 16, 4));

    // The predicate refuses every character; the room acts on the keyDown signal instead of typed
    // text.
    EKeysensor = AnswerBox::forRoom(services, PBack,
                                    AnswerBoxOptions{{}, {}, [](QChar) { return false; }, 0, true});
    EKeysensor->setObjectName(QStringLiteral("EKeysensor"));
    connect(EKeysensor, &AnswerBox::keyDown, this,
            [this](int virtualKey, unsigned) { EKeysensorKeyDown(virtualKey); });

    // Timer1 lets the piece fall, its interval replaced by nystart() and Timer2Timer(); Timer2
    // raises the speed from time to time.
    Timer1 = addTimer(1000, [this] { Timer1Timer(); });
    Timer2 = addTimer(9000, [this] { Timer2Timer(); });

    connect(KTetris, &tetris::TZuzeTetris::OnLineFull, this, &TFTetris::KTetrisLineFull);
    connect(KTetris, &tetris::TZuzeTetris::OnGameEnd, this, &TFTetris::KTetrisGameEnd);
    connect(KTetris, &tetris::TZuzeTetris::OnNewPiece, this, &TFTetris::KTetrisNewPiece);
    connect(BStart, &QAbstractButton::clicked, this, [this] {
        if (!finished() && !KTetris->running()) {
            nystart();
        }
    });
    connect(BGoOn, &QAbstractButton::clicked, this, &TFTetris::BGoOnClick);
}

TFTetris::~TFTetris() = default;

TFTetris* TFTetris::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFTetris>(services, entry);
}

void TFTetris::fillTexts() {
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), entry().key);
    auto line = [this](int n) { return common::entryLine(lines_, n); };
    LDemand->setText(line(0));
    LMaxPoints->setText(line(1));
    LTrials->setText(line(2));
    LPoints->setText(line(3));
    LCurrent->setText(line(4));
    LNext->setText(line(5));
    LHoger->setText(line(6));
    LVenster->setText(line(7));
    LDown->setText(line(8));
    LRotate1->setText(line(9));
    LRotate2->setText(line(10));
    LSlepp->setText(line(11));
    LEnd->setText(line(12));
    LSpace->setText(line(13));
    const QString newGame = line(19);
    BStart->setText(newGame.isEmpty() ? QStringLiteral("New Game") : newGame);
    const bool reached = round_ && round_->reached();
    BGoOn->setText(line(reached ? 15 : 14));
    if (reached) {
        LChance->setText(line(round_->ladderOnGoOn() ? 18 : 17));
    }
}

void TFTetris::start() {
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor1org"));
    IBack->setPixmap(background);
    platform::Random::randomize();
    // The round comes first because fillTexts() and showNumbers() read it; the exit is down until
    // KTetrisLineFull() finds the points reached.
    round_ = std::make_unique<tetris::TetrisRound>(number(0), number(1), number(2));
    state().ExitDirection = Exit::down;
    fillTexts();
    showNumbers();
    // While the room plays the button panel takes no clicks, so that nothing opens over the
    // game and no click leaves it by accident; the play clock stays in view.
    services().blockPanelButton(true);
    nystart();
}

void TFTetris::languageChanged() {
    fillTexts();
}

void TFTetris::showNumbers() {
    LnKrav->setText(QString::number(round_->pointsNeeded()));
    LnMaxPoints->setText(QString::number(round_->bestPoints()));
    LnPoints->setText(QString::number(round_->points()));
    LnTrials->setText(QString::number(round_->gamesLeft()));
}

void TFTetris::setGamePanelsVisible(bool on) {
    PTetris->setVisible(on);
    PNext->setVisible(on);
    PCurrent->setVisible(on);
}

void TFTetris::nystart() {
    // Does nothing when no games are left, so a press of BStart cannot go beyond the round's
    // number.
    if (finished() || round_->gamesLeft() <= 0) {
        return;
    }
    round_->newGame();
    showNumbers();
    setGamePanelsVisible(true);
    platform::Random::randomize();
    // A returned error text means that no game began: it is shown and the timers are not started.
    if (const auto error = KTetris->NewGame()) {
        platform::MessageBox::information(*error);
        return;
    }
    Timer1->setInterval(timing().realMilliseconds(round_->intervalMs()));
    Timer1->start();
    // QTimer's start() also restarts a timer that is running, so the first speed-up comes a full
    // interval into the game.
    Timer2->start();
    EKeysensor->setFocus();
}

void TFTetris::Timer1Timer() {
    if (!finished() && KTetris->running()) {
        KTetris->StepDown();
    }
}

void TFTetris::Timer2Timer() {
    if (finished() || !KTetris->running()) {
        return;
    }
    round_->speedUp();
    Timer1->setInterval(timing().realMilliseconds(round_->intervalMs()));
}

void TFTetris::EKeysensorKeyDown(int virtualKey) {
    namespace vk = platform::vk;
    if (finished() || !isOpen() || !KTetris->running()) {
        return;
    }
    // Each key also on the numeric pad, with Num Lock on (digits) or off (the pad's arrows).
    switch (virtualKey) {
    case vk::Space:
    case vk::Insert:
    case vk::Numpad0:
        KTetris->Drop();
        break;
    case vk::End:
    case vk::Numpad0 + 1:
        KTetris->Rotate(0);
        break;
    case vk::Left:
    case vk::Numpad0 + 4:
        KTetris->MoveLeft();
        break;
    case vk::Up:
    case vk::Numpad0 + 8:
        KTetris->Rotate(1);
        break;
    case vk::Right:
    case vk::Numpad0 + 6:
        KTetris->MoveRight();
        break;
    case vk::Down:
    case vk::Numpad0 + 2:
        // The same step as Timer1 makes, so the key adds steps and leaves the timer's rhythm
        // alone.
        KTetris->StepDown();
        break;
    default:
        break;
    }
}

// The signal's argument is unused; both pieces are read from the well, so nextIndex() and
// fallingIndex() must be up to date when it is sent.
void TFTetris::KTetrisNewPiece(int) {
    const auto& well = KTetris->well();
    for (QLabel* box : {NextWin, CurrWin}) {
        QPixmap pm(PreviewSize, PreviewSize);
        pm.fill(WellColour);
        QPainter p(&pm);
        KTetris->DrawPieceAt(p, 1, box == NextWin ? well.nextIndex() : well.fallingIndex(), 1);
        // The painter must let go of the pixmap before the label takes it.
        p.end();
        box->setPixmap(pm);
    }
}

void TFTetris::KTetrisLineFull(int lines) {
    if (finished()) {
        return;
    }
    // The empty rows on top are handed to the round with the number of lines, so the well must be
    // read now, before play goes on.
    const tetris::TetrisRound::Scored s = round_->linesFull(lines, KTetris->EmptyRowsOnTop());
    LnPoints->setText(QString::number(round_->points()));
    if (round_->reached()) {
        state().ExitDirection = Exit::up;
    }
    if (s.reachedFirstTime) {
        // The go-on button keeps its place beside the well (in the middle it would cover the
        // rows where each piece comes in); the reward text shows under it.
        BGoOn->setText(common::entryLine(lines_, 15));
        LChance->setText(common::entryLine(lines_, 17));
        LChance->show();
        services().media().PlaySoundIfOn(QStringLiteral("git"));
    }
    if (s.ladderInReach) {
        services().media().PlaySoundIfOn(QStringLiteral("virvel"));
        LChance->setText(common::entryLine(lines_, 18));
        LChance->show();
    }
}

void TFTetris::KTetrisGameEnd() {
    if (finished()) {
        return;
    }
    // The timers stop before the message, because events still run while it shows and a tick would
    // otherwise arrive between games.
    Timer1->stop();
    Timer2->stop();
    round_->gameEnded();
    showNumbers();
    // A guarded pointer turns null if the form is deleted; it is tested first below, before any
    // member is touched.
    QPointer<TFTetris> self(this);
    // In the room's look, in a face a pupil reads at a glance (the system's box was tiny).
    platform::MessageBox::informationInLook(
        QString(9, u' ') + common::entryLine(lines_, 16) + QString(8, u' '), this,
        kit::face(faces::comic, 24, true));
    // The room may have been closed while the message showed (the hourglass of the play time).
    if (!self || finished() || !isOpen()) {
        return;
    }
    // The panels stay hidden until nystart() shows them again; after the last game BStart goes
    // too, leaving BGoOn as the way on.
    setGamePanelsVisible(false);
    if (round_->gamesLeft() <= 0) {
        BStart->hide();
        BGoOn->show();
    }
    BGoOn->setFocus();
    EKeysensor->setFocus();
}

void TFTetris::BGoOnClick() {
    if (finished() || !isOpen()) {
        return;
    }
    Timer1->stop();
    Timer2->stop();
    KTetris->Stop();
    // Both answers are taken before ladderAward(), since the form may be gone when that call
    // returns; self is checked before leave() for the same reason.
    const bool ladder = round_->ladderOnGoOn();
    const Exit way = round_->exitDirection();
    QPointer<TFTetris> self(this);
    if (ladder) {
        services().ladderAward();
    }
    if (self && isOpen()) {
        leave(way, 0);
    }
}

// Stops the well when the room closes by another way than BGoOnClick(), which has stopped it
// already.
void TFTetris::roomClosing() {
    KTetris->Stop();
}

} // namespace game

#include "moc_tetris_room.cpp"
