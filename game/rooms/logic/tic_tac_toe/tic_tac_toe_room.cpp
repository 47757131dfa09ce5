#include "tic_tac_toe_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace game {

namespace {

using tic_tac_toe::Game;

// The board lies on the chamber's raised stone: nine cells of 84 x 84, 6 apart.
const QRect BoardPlace(300, 92, 264, 264);
constexpr int CellSize = 84;
// Three cells and two gaps fill the board exactly: 2 * 90 + 84 = 264. Change the cell size, the
// step and BoardPlace together.
constexpr int CellStep = 90;
const QSize PieceSize(52, 65);
// The result stands in light blue on the dark wall under the board, clear of the panel button.
const QColor ResultBlue(120, 190, 255);
const QRect ResultPlace(24, 378, 548, 54);

} // namespace

TFTic::TFTic(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FTic")) {
    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    IBack->lower();

    Panel10 = new QFrame(PBack);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setGeometry(BoardPlace);
    Panel10->setAttribute(Qt::WA_StyledBackground);
    Panel10->setStyleSheet(QStringLiteral("QFrame#Panel10 { background: rgb(20,12,8); }"));
    for (int k = 1; k <= tic_tac_toe::CellCount; ++k) {
        auto* cell = new QFrame(Panel10);
        cell->setObjectName(QStringLiteral("Panel%1").arg(k));
        cell->setGeometry(CellStep * ((k - 1) % 3), CellStep * ((k - 1) / 3), CellSize, CellSize);
        // A raised black cell: light upper edge, dark lower edge.
        cell->setAttribute(Qt::WA_StyledBackground);
        cell->setStyleSheet(QStringLiteral("QFrame { background: black; border: 2px solid;"
                                           " border-color: #6a5a48 #050302 #050302 #6a5a48; }"));
        cell->setCursor(Qt::PointingHandCursor);
        cell->installEventFilter(this);
        auto* piece = new QLabel(cell);
        piece->setObjectName(QStringLiteral("Image%1").arg(k));
        piece->setGeometry(
            QRect(QPoint((CellSize - PieceSize.width()) / 2, (CellSize - PieceSize.height()) / 2),
                  PieceSize));
        piece->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: none; }"));
        piece->setCursor(Qt::PointingHandCursor);
        piece->installEventFilter(this);
        Panel[size_t(k - 1)] = cell;
        Image[size_t(k - 1)] = piece;
    }

    // The counts on the maroon panel at the left: a caption and its number on each row.
    const QFont caption = kit::face(faces::comic, 21, true);
    const QFont count = kit::face(faces::comic, 30, true);
    const auto row = [&](QLabel*& name, QLabel*& number, int y, const char* nameId,
                         const char* numberId) {
        name = kit::label(PBack, QRect(36, y, 150, 44), caption, kit::kGold,
                          Qt::AlignRight | Qt::AlignVCenter);
        name->setObjectName(QLatin1String(nameId));
        number = kit::label(PBack, QRect(192, y, 52, 44), count, kit::kGold, Qt::AlignCenter);
        number->setObjectName(QLatin1String(numberId));
    };
    row(LDrag, LnDrag, 126, "LDrag", "LnDrag");
    row(LGrad, LnGrad, 200, "LGrad", "LnGrad");
    row(LLika, LnLika, 274, "LLika", "LnLika");

    // The result stands out on a dark band of its own over the wall.
    resultBand_ = new QWidget(PBack);
    resultBand_->setAttribute(Qt::WA_StyledBackground);
    resultBand_->setAttribute(Qt::WA_TransparentForMouseEvents);
    resultBand_->setStyleSheet(QStringLiteral("background: rgba(16,10,24,215); border-radius: 8px;"
                                              " border: 2px solid rgb(120,190,255);"));
    resultBand_->setGeometry(ResultPlace.adjusted(-4, -2, 4, 2));
    resultBand_->hide();
    LQuest = kit::haloLabel(PBack, ResultPlace, kit::face(faces::comic, 27, true), ResultBlue);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LQuest->setWordWrap(true);
    LQuest->hide();

    // The one-character box behind the board holds the keyboard: the game's keys, and any key
    // after a draw starts the next game at once.
    AnswerBoxOptions oneCharacter;
    oneCharacter.typedLimit = 1;
    MESvar = AnswerBox::forRoom(services, PBack, oneCharacter);
    MESvar->setObjectName(QStringLiteral("MESvar"));
    MESvar->move(BoardPlace.center());
    MESvar->lower();
    keyCursor = new KeyCursor(
        PBack, [this] { return KeyCursor::placesOf(PBack, Panel); },
        [this](int cell) {
            // A click: the press moves, the release lets the computer think.
            cellDown(cell + 1);
            cellUp();
        });
    connect(MESvar, &AnswerBox::keyDown, this, [this](int key, unsigned shift) {
        if (finished()) {
            return;
        }
        if (betweenGames_) {
            newGame();
        } else if (shift == 0) {
            keyCursor->keyDown(key);
        }
    });
    connect(MESvar, &AnswerBox::keyUp, this, [this](const QString&) { MESvar->clear(); });

    TThink = addTimer(
        1000, [this] { TThinkTimer(); }, true);
    TLeave = addTimer(
        3000, [this] { close(); }, true);
    TNewGame = addTimer(
        3000,
        [this] {
            if (!finished() && betweenGames_) {
                newGame();
            }
        },
        true);
}

TFTic::~TFTic() = default;

// Works on a copy of the entry, so the caller's key is untouched while the room uses its fixed
// text key.
TFTic* TFTic::open(RoomServices& services, const RoomEntry& entry) {
    RoomEntry own = entry;
    own.key = QStringLiteral("RTtic");
    return RoomForm::open<TFTic>(services, own);
}

QString TFTic::line(int n) const {
    return common::entryLine(lines_, n);
}

void TFTic::start() {
    // A room closed from outside counts as failed; the game's own state lives in the rules.
    state().ExitDirection = Exit::down;
    platform::Random::randomize();
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor401"));
    IBack->setPixmap(background);
    Media& media = services().media();
    // Only the two players' pieces have variants for displays of 8 bits or fewer; the lifted piece
    // and the empty cell use the same picture at any depth.
    const bool many = Media::ColourDepth() > 8;
    computerPiece_ = media.picture(many ? QStringLiteral("zor413c") : QStringLiteral("ttComp"));
    pupilPiece_ = media.picture(many ? QStringLiteral("zor413d") : QStringLiteral("ttHum"));
    liftedPiece_ = media.picture(QStringLiteral("ttVald"));
    emptyCell_ = media.picture(QStringLiteral("sBlack"));
    // Any number from 2 up gives level 2, anything below gives level 1. The game must exist before
    // newGame() below, which uses it unchecked.
    game_ = std::make_unique<Game>(number(0) >= 2 ? 2 : 1);
    LnGrad->setText(QString::number(game_->level()));
    LnLika->setText(QStringLiteral("0"));
    languageChanged();
    newGame();
}

void TFTic::languageChanged() {
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LDrag->setText(line(0));
    LGrad->setText(line(1));
    LLika->setText(line(2));
    // A result on show is written again in the new language. isVisibleTo() asks about the label
    // within the form, so the answer does not depend on the form itself being on screen.
    if (LQuest->isVisibleTo(this)) {
        showResult();
    }
}

void TFTic::newGame() {
    services().media().PlaySoundIfOn(QStringLiteral("git"));
    TNewGame->stop();
    betweenGames_ = false;
    game_->newGame();
    showBoard();
    LQuest->clear();
    LQuest->hide();
    resultBand_->hide();
    keyCursor->setCurrent(4); // the middle cell
    MESvar->setFocus();
}

void TFTic::showBoard() {
    for (int k = 1; k <= tic_tac_toe::CellCount; ++k) {
        const int held = game_->cell(k);
        Image[size_t(k - 1)]->setPixmap(held == tic_tac_toe::ComputerPiece ? computerPiece_
                                        : held == tic_tac_toe::PupilPiece  ? pupilPiece_
                                        : held == tic_tac_toe::LiftedPiece ? liftedPiece_
                                                                           : emptyCell_);
    }
    LnDrag->setText(QString::number(game_->movesLeft()));
}

// Refuses presses while the computer thinks, between games and once the room is decided. The
// pupil's act shows at once, but the computer's turn is left to cellUp(), unless this act already
// ended the game.
void TFTic::cellDown(int cell) {
    if (finished() || !game_ || game_->over() || thinking_ || betweenGames_) {
        return;
    }
    if (game_->computersTurn()) {
        // The release after the pupil's move never came (the program lost the focus between
        // the two): this press lets the computer move, so the game cannot stall.
        startThinking();
        return;
    }
    const Game::PupilAct act = game_->pupilActs(cell);
    if (act == Game::PupilAct::Nothing) {
        return;
    }
    showBoard();
    if (game_->over()) {
        endOfGame();
    }
}

// Runs on each release but acts only when the pupil's move is complete. After merely lifting a
// piece it is not yet the computer's turn, so the release does nothing.
void TFTic::cellUp() {
    if (finished() || !game_ || game_->over() || thinking_ || !game_->computersTurn()) {
        return;
    }
    startThinking();
}

void TFTic::startThinking() {
    // Set before the timer starts, so that further presses and releases are turned away until
    // TThinkTimer() clears it.
    thinking_ = true;
    services().media().PlaySoundIfOn(QStringLiteral("tic"));
    setPointerHidden(true);
    TThink->start();
}

void TFTic::TThinkTimer() {
    // The flag and the pointer are restored before the checks, so they come back even when the
    // room was decided during the wait.
    thinking_ = false;
    setPointerHidden(false);
    if (finished() || !game_ || game_->over()) {
        return;
    }
    services().media().PlaySoundIfOn(QStringLiteral("tac"));
    game_->computerMoves();
    showBoard();
    if (game_->over()) {
        endOfGame();
        return;
    }
    MESvar->setFocus();
}

void TFTic::showResult() {
    switch (game_->end()) {
    case Game::End::PupilWon:
        LQuest->setText(line(3));
        break;
    case Game::End::ComputerWon:
        LQuest->setText(line(4));
        break;
    case Game::End::Draw:
        LQuest->setText(line(5));
        break;
    case Game::End::ThirdDraw:
        LQuest->setText(line(6));
        break;
    case Game::End::None:
        LQuest->clear();
        break;
    }
}

void TFTic::endOfGame() {
    const Game::End end = game_->end();
    LnLika->setText(QString::number(game_->draws()));
    showResult();
    services().media().PlaySoundIfOn(QStringLiteral("tictac"));
    resultBand_->show();
    // The band is raised first and the text after it; the other way round the band would cover the
    // words.
    resultBand_->raise();
    LQuest->show();
    LQuest->raise();
    MESvar->setFocus();
    // Only a plain draw keeps the room going. A third draw falls through to the decision below and
    // leads up, just like a win of the pupil.
    if (end == Game::End::Draw) {
        // The room stays: a new game after the wait, or at once on a key.
        betweenGames_ = true;
        TNewGame->start();
        return;
    }
    // The outcome is decided now; the room closes after the pupil has read it. A timer, not a
    // wait: nothing nests inside the click or the computer's move that ended the game.
    if (decide(end == Game::End::ComputerWon ? Exit::down : Exit::up)) {
        TLeave->start();
    }
}

// The cells and pieces carry cursors of their own, which override the form's, so each has to be
// changed along with it.
void TFTic::setPointerHidden(bool hidden) {
    const Qt::CursorShape shape = hidden ? Qt::BlankCursor : Qt::PointingHandCursor;
    setCursor(hidden ? Qt::BlankCursor : Qt::ArrowCursor);
    for (size_t i = 0; i < Panel.size(); ++i) {
        Panel[i]->setCursor(shape);
        Image[i]->setCursor(shape);
    }
}

// Clearing the flags stops a waiting timer from starting another game and ends any wait for the
// computer's move; the pointer is shown again in case the room closes during the thought.
void TFTic::roomClosing() {
    thinking_ = false;
    betweenGames_ = false;
    setPointerHidden(false);
}

bool TFTic::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < Panel.size(); ++i) {
            if (watched == Panel[i] || watched == Image[i]) {
                if (type == QEvent::MouseButtonPress) {
                    cellDown(int(i) + 1);
                } else {
                    cellUp();
                }
                // The click may have ended the game or closed the room, so the focus goes back to
                // the key box only while play goes on.
                if (isOpen() && !finished()) {
                    MESvar->setFocus();
                }
                // Swallows the event. Passed on, a press on the piece label would travel to the
                // cell beneath it, whose filter would count the same click a second time.
                return true;
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_tic_tac_toe_room.cpp"
