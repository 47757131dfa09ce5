/*
 * Shows a magic_square::Square as nine cells and nine number tiles, and turns mouse and keyboard
 * into calls on it. The Square holds the numbers and the current cell; after a change showSquare()
 * repaints the cells and tiles from it, so the widgets keep no state of their own. A number is
 * placed first and judged afterwards, when the button or key is released, through check(). A right
 * square goes to leave(), which starts TRight for the message, and that starts TLeave for the
 * closing.
 */
#include "magic_square_room.h"

#include "common/text_file.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace game {

namespace {

// The size is the sum of the cells: 84 + 84 + 85 = 253 across and 80 + 80 + 81 = 241 down. Change
// it together with the cell sizes.
const QRect GridPlace(188, 100, 253, 241);
constexpr int CellWidth = 84;
constexpr int CellHeight = 80;
const QColor Maroon(128, 0, 0);
const QColor Current(64, 0, 64); // the highlighted cell, dark purple
const QColor Yellow(255, 255, 0);
constexpr int TileX = 520;
constexpr int TileTop = 58;
// Tile k starts at 58 + 40 * (k - 1), so tile 9 stands at 378.
constexpr int TileStep = 40;

// The border colours go top, right, bottom, left: light above and left, dark right and below,
// which makes the cell look raised.
QString cellStyle(const QColor& background) {
    return QStringLiteral("QLabel { background: %1; color: rgb(255,255,0);"
                          " border: 2px solid; border-color: #d89a5a #2a0a08 #2a0a08 #d89a5a; }")
        .arg(background.name());
}

} // namespace

TFMag::TFMag(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FMag")) {
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    // The picture fills the whole 640 by 480 area, so it has to lie beneath the other widgets.
    Image1->lower();

    Panel10 = new QWidget(PBack);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setGeometry(GridPlace);
    Panel10->setAttribute(Qt::WA_StyledBackground);
    // The rule names Panel10 alone, so the cells inside do not inherit its background.
    Panel10->setStyleSheet(QStringLiteral("QWidget#Panel10 { background: rgb(40,8,6); }"));
    const QFont number = kit::face(faces::comic, 48, true);
    for (int k = 1; k <= magic_square::CellCount; ++k) {
        // Cells count from 1, row by row: cell 6 gives 5 % 3 = 2 and 5 / 3 = 1, the last column of
        // the middle row.
        const int col = (k - 1) % 3;
        const int row = (k - 1) / 3;
        auto* cell = new QLabel(Panel10);
        cell->setObjectName(QStringLiteral("Panel%1").arg(k));
        // The last column and row take the grid's odd pixel.
        cell->setGeometry(col * CellWidth, row * CellHeight, col == 2 ? 85 : CellWidth,
                          row == 2 ? 81 : CellHeight);
        cell->setFont(number);
        cell->setAlignment(Qt::AlignCenter);
        cell->setStyleSheet(cellStyle(Maroon));
        cell->setCursor(Qt::PointingHandCursor);
        cell->installEventFilter(this);
        Panel[size_t(k - 1)] = cell;
    }

    const QFont tile = kit::face(faces::comic, 30, true);
    for (int k = 1; k <= magic_square::CellCount; ++k) {
        QLabel* l = kit::label(PBack, QRect(TileX, TileTop + TileStep * (k - 1), 44, 38), tile,
                               Yellow, Qt::AlignCenter, false);
        l->setObjectName(QStringLiteral("LNr%1").arg(k));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        LNr[size_t(k - 1)] = l;
    }

    // The message stands on a dark band of its own, over the wall and the foot of the tablet.
    resultBand_ = new QWidget(PBack);
    resultBand_->setAttribute(Qt::WA_StyledBackground);
    // Clicks pass through the band to whatever it covers.
    resultBand_->setAttribute(Qt::WA_TransparentForMouseEvents);
    resultBand_->setStyleSheet(QStringLiteral("background: rgba(24,12,6,225); border-radius: 8px;"
                                              " border: 2px solid rgb(233,165,22);"));
    resultBand_->setGeometry(36, 364, 568, 49);
    resultBand_->hide();
    LQuest = kit::haloLabel(PBack, QRect(40, 368, 560, 41), kit::face(faces::comic, 24, true),
                            kit::kGold);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LQuest->hide();

    // The one-character box behind the grid holds the keyboard.
    AnswerBoxOptions oneCharacter;
    // One character of any kind is let in; MESvarKeyUp() empties the box again, so the limit does
    // not block the next key.
    oneCharacter.typedLimit = 1;
    oneCharacter.keepsChar = [](QChar) { return true; };
    MESvar = AnswerBox::forRoom(services, PBack, oneCharacter);
    MESvar->setObjectName(QStringLiteral("MESvar"));
    MESvar->move(GridPlace.center());
    // Hidden behind the picture, the box can still hold the focus, which is what brings the arrow
    // and number keys here.
    MESvar->lower();
    // The cursor counts cells from 0, PanelMouseDown() from 1.
    keyCursor = new KeyCursor(
        PBack, [this] { return KeyCursor::placesOf(PBack, Panel); },
        [this](int cell) { PanelMouseDown(cell + 1); });
    connect(MESvar, &AnswerBox::keyDown, this, [this](int key, unsigned) { MESvarKeyDown(key); });
    connect(MESvar, &AnswerBox::keyUp, this, [this](const QString&) { MESvarKeyUp(); });

    // TLeave is created after this timer, which is fine because the callback cannot run before
    // leave() starts TRight. With both delays the room closes about six seconds after the knock.
    TRight = addTimer(
        3000,
        [this] {
            // Written with this-> because the constructor's parameter hides the method of the same
            // name.
            LQuest->setText(
                common::entryLine(this->services().texts().lookup(QStringLiteral("geom.txt"),
                                                                  QStringLiteral("RTleave")),
                                  0));
            resultBand_->show();
            resultBand_->raise();
            LQuest->show();
            LQuest->raise();
            TLeave->start();
        },
        true);
    TLeave = addTimer(
        3000, [this] { close(); }, true);
}

TFMag::~TFMag() = default;

TFMag* TFMag::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFMag>(services, entry);
}

void TFMag::start() {
    // Down remains the exit until leave() decides on up.
    state().ExitDirection = Exit::down;
    QPixmap background;
    services().media().LoadPicture(background, QStringLiteral("zor403"));
    Image1->setPixmap(background);
    // The reset comes before the first showSquare(), which draws whatever the Square holds.
    square_.reset();
    showSquare();
    MESvar->setFocus();
}

// The message is the one text here that depends on the language; while it is hidden there is
// nothing to renew, since TRight looks it up when it fires.
void TFMag::languageChanged() {
    if (LQuest->isVisibleTo(this)) {
        LQuest->setText(common::entryLine(
            services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave")), 0));
    }
}

// Paints the nine cells and tiles anew. An empty cell reads 0 and shows nothing; a number no
// longer on its tile leaves that tile blank but in place.
void TFMag::showSquare() {
    for (int k = 1; k <= magic_square::CellCount; ++k) {
        const int v = square_.cell(k);
        QLabel* cell = Panel[size_t(k - 1)];
        cell->setText(v == 0 ? QString() : QString::number(v));
        cell->setStyleSheet(cellStyle(k == square_.current() ? Current : Maroon));
        LNr[size_t(k - 1)]->setText(square_.onTile(k) ? QString::number(k) : QString());
    }
    // Keeps the key cursor on the current cell, so Return or space acts where the arrow keys have
    // led: cell 5 is target 4.
    keyCursor->setCurrent(square_.current() - 1);
}

// Selecting a cell can make a sound of its own: a result other than 0 from select() plays "plupp".
// The repaint follows either way, as the highlight may have moved.
void TFMag::PanelMouseDown(int cell) {
    if (finished()) {
        return;
    }
    if (square_.select(cell) != 0) {
        services().media().PlaySoundIfOn(QStringLiteral("plupp"));
    }
    showSquare();
}

// The sound is asked for before the attempt and again after a success, so a refused number asks
// for it once and changes nothing on the screen.
void TFMag::place(int k) {
    services().media().PlaySoundIfOn(QStringLiteral("plupp"));
    if (!square_.place(k)) {
        return;
    }
    showSquare();
    services().media().PlaySoundIfOn(QStringLiteral("plupp"));
}

void TFMag::LNrMouseDown(int k) {
    if (finished()) {
        return;
    }
    place(k);
}

// Judging waits for the release, so the last number is already drawn when the square is found
// right.
void TFMag::LNrMouseUp() {
    if (!finished()) {
        check();
    }
}

// The arrows move the current cell and fall through to the repaint at the end. Return and space
// leave early, since the key cursor calls PanelMouseDown(), which repaints by itself.
void TFMag::MESvarKeyDown(int virtualKey) {
    if (finished() || !isOpen()) {
        return;
    }
    namespace vk = platform::vk;
    switch (virtualKey) {
    case vk::Left:
        square_.move(magic_square::Square::Direction::Left);
        break;
    case vk::Right:
        square_.move(magic_square::Square::Direction::Right);
        break;
    case vk::Up:
        square_.move(magic_square::Square::Direction::Up);
        break;
    case vk::Down:
        square_.move(magic_square::Square::Direction::Down);
        break;
    case vk::Return:
    case vk::Space:
        keyCursor->keyDown(virtualKey);
        return;
    // Pressing a number only notes it. With 5 and then 7 held down, the later key wins: the first
    // release places 7, and the second finds nothing pending.
    default:
        // A number key, on the main keyboard or the numeric pad, places on its release.
        for (int k = 1; k <= magic_square::CellCount; ++k) {
            if (virtualKey == vk::Digit0 + k || virtualKey == vk::Numpad0 + k) {
                pendingDigit_ = k;
            }
        }
        return;
    }
    showSquare();
}

void TFMag::MESvarKeyUp() {
    // Emptied even when the room is finished, so no typed character stays behind.
    MESvar->clear();
    if (finished() || !isOpen()) {
        return;
    }
    if (pendingDigit_ != 0) {
        place(pendingDigit_);
        // Cleared after use, otherwise the release of an arrow key would place the same number
        // again.
        pendingDigit_ = 0;
    }
    // Runs after the release of other keys as well, not just numbers.
    check();
}

void TFMag::check() {
    if (square_.right(state().Settings.testMode())) {
        leave();
    }
}

void TFMag::leave() {
    // The room's only way out of its own: the square is right. The knock, the message after
    // three seconds, the closing after three more, on timers so that nothing waits nested
    // inside the click or the key that completed the square.
    if (!decide(Exit::up)) {
        return;
    }
    services().media().PlaySoundIfOn(QStringLiteral("knock"));
    TRight->start();
}

bool TFMag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        for (int k = 1; k <= magic_square::CellCount; ++k) {
            if (watched == Panel[size_t(k - 1)]) {
                if (type == QEvent::MouseButtonPress) {
                    PanelMouseDown(k);
                }
                // The click may have taken the focus away; without it the keyboard would stop
                // working.
                MESvar->setFocus();
                // The release over a cell is used up too, though the press has done the work.
                return true;
            }
            if (watched == LNr[size_t(k - 1)]) {
                if (type == QEvent::MouseButtonPress) {
                    LNrMouseDown(k);
                } else {
                    // Qt sends the release to the label that took the press, so a tile is still
                    // judged when the pointer has moved off it.
                    LNrMouseUp();
                }
                if (isOpen()) {
                    MESvar->setFocus();
                }
                return true;
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_magic_square_room.cpp"
