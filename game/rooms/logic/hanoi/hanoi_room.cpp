/*
 * Puts a hanoi::Tower on the screen and turns clicks, number keys and the key cursor into calls of
 * aktiv(). The Tower decides what an action does; aktiv() then redraws the pegs concerned, the
 * lifted disc, the instruction and the move count. The constructor builds the widgets, and start()
 * creates the tower and fills them, so code that may run earlier tests tower_ first. Completing
 * the pile leads through solved() to leave(), whose waits can outlast the room, which is why they
 * check its state before going on.
 */
#include "hanoi_room.h"

#include "common/text_file.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QBitmap>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace game {

namespace {

// The pegs rise like stairs from the lower left to the upper right.
constexpr std::array<QPoint, hanoi::PegCount> PegPlace{QPoint(17, 303), QPoint(237, 165),
                                                       QPoint(437, 71)};
constexpr QSize PegSize(190, 160);
const QColor Grey(176, 176, 176);

} // namespace

TFTorn::TFTorn(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FTorn")) {
    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 56, 216, 153);
    Image1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the painting and the pegs send their mouse presses through
    // eventFilter().
    Image1->installEventFilter(this);
    // Stays hidden unless start() finds more than 8 bits of colour.
    Image1->hide();

    for (int p = 0; p < hanoi::PegCount; ++p) {
        QLabel* peg = new QLabel(PBack);
        peg->setObjectName(QStringLiteral("Torn%1").arg(p + 1));
        peg->setGeometry(QRect(PegPlace[size_t(p)], PegSize));
        peg->setCursor(Qt::PointingHandCursor);
        peg->installEventFilter(this);
        Torn[size_t(p)] = peg;
    }
    IRing = new QLabel(PBack);
    IRing->setObjectName(QStringLiteral("IRing"));
    IRing->resize(190, 60);
    // The ring overlaps the top of its peg, so it lets the mouse through and a click there still
    // reaches the peg.
    IRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    IRing->hide();

    const QFont text = kit::face(faces::comic, 19, true);
    // Left of the panel button, which stands at the lower right of the play area.
    LQuest = kit::label(PBack, QRect(214, 392, 366, 34), text, kit::kGold);
    LQuest->setObjectName(QStringLiteral("LQuest"));
    LQuest->setWordWrap(true);
    LDragSkylt = kit::label(PBack, QRect(440, 262, 146, 28), text, kit::kGold, Qt::AlignRight);
    LDragSkylt->setObjectName(QStringLiteral("LDragSkylt"));
    LDrag = kit::label(PBack, QRect(592, 262, 40, 28), text, Qt::white, Qt::AlignLeft);
    LDrag->setObjectName(QStringLiteral("LDrag"));
    LLowest = kit::label(PBack, QRect(400, 296, 186, 28), text, kit::kGold, Qt::AlignRight);
    LLowest->setObjectName(QStringLiteral("LLowest"));
    LnLowest = kit::label(PBack, QRect(592, 296, 40, 28), text, Qt::white, Qt::AlignLeft);
    LnLowest->setObjectName(QStringLiteral("LnLowest"));

    EFing = AnswerBox::forRoom(services, PBack);
    EFing->setObjectName(QStringLiteral("EFing"));
    // The pegs, then the monks' painting, which plays their movie as a click on it does.
    keyCursor = new KeyCursor(
        PBack,
        [this] {
            // The order fixes the target numbers: 0 to 2 are the pegs, 3 is the painting. The
            // callback below relies on it, and adds 1 because aktiv() counts pegs from 1.
            std::vector<QRect> targets = KeyCursor::placesOf(PBack, Torn);
            targets.push_back(KeyCursor::placeOf(PBack, Image1));
            return targets;
        },
        [this](int target) {
            if (target < hanoi::PegCount) {
                aktiv(target + 1);
            } else {
                Image1Click();
            }
        });
    connect(EFing, &AnswerBox::keyDown, this, [this](int key, unsigned) { EFingKeyDown(key); });
}

TFTorn::~TFTorn() = default;

TFTorn* TFTorn::Rum(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFTorn>(services, entry);
}

// Loads a picture on first use and keeps it, even a null one, so the media is asked once per name.
// The caller gets its own QPixmap and can change it without touching the stored one.
QPixmap TFTorn::pictureOf(const QString& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        // A missing picture is reported once by the loader; the peg keeps what it showed.
        it = pictures_.insert(name, services().media().picture(name));
    }
    return *it;
}

void TFTorn::start() {
    if (Media::ColourDepth() > 8) {
        Image1->setPixmap(pictureOf(QStringLiteral("zor214")));
        Image1->show();
    }
    // Down is the exit until the pile is complete; leave() then asks for up.
    state().ExitDirection = Exit::down;
    tower_ = std::make_unique<hanoi::Tower>(number(0));
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    // Every picture of this pile loaded at the start, so no click waits for a file.
    for (const QString& name : hanoi::pegPictureNames(tower_->discCount())) {
        pictureOf(name);
    }
    for (int d = 1; d <= tower_->discCount(); ++d) {
        pictureOf(hanoi::discPictureName(d));
    }
    // Needs tower_ to exist already, otherwise the first instruction would stay blank.
    languageChanged();
    LDrag->setText(QStringLiteral("0"));
    LnLowest->setText(QString::number(tower_->fewestMoves()));
    for (int p = 1; p <= hanoi::PegCount; ++p) {
        redraw(p);
    }
    keyCursor->setCurrent(0);
    EFing->setFocus();
}

void TFTorn::languageChanged() {
    lines_ = services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LDragSkylt->setText(common::entryLine(lines_, 2));
    LLowest->setText(common::entryLine(lines_, 3));
    // Once the pile is complete LQuest belongs to the result message, so a change of language must
    // not put an instruction back.
    if (!solved_ && tower_) {
        showInstruction(tower_->lifted() ? 1 : 0, !tower_->lifted());
    }
}

void TFTorn::showInstruction(int line, bool gold) {
    LQuest->setText(common::entryLine(lines_, line));
    kit::setColour(LQuest, gold ? kit::kGold : Grey);
}

// Takes a peg from 1 to 3; the labels are stored from 0.
void TFTorn::redraw(int peg) {
    Torn[size_t(peg - 1)]->setPixmap(pictureOf(tower_->pegPicture(peg)));
}

// A click, a number key and the key cursor all end here. Calls before start() or after the pile is
// complete are dropped.
void TFTorn::aktiv(int peg) {
    if (finished() || solved_ || !tower_) {
        return;
    }
    // Read before act(), which may end the lift. A disc that does not fit goes back to this peg,
    // not to the one clicked: lifted from 1 and refused by 2, it is peg 1 that must be redrawn.
    const int from = tower_->lifted() ? tower_->fromPeg() : peg;
    switch (tower_->act(peg)) {
    case hanoi::Tower::Act::Nothing:
        return;
    case hanoi::Tower::Act::Lifted: {
        const QPoint at = PegPlace[size_t(peg - 1)];
        // The black around the disc lets the peg behind show through.
        QPixmap disc = pictureOf(hanoi::discPictureName(tower_->liftedDisc()));
        // Masking works on this copy, so the stored picture keeps its black.
        if (!disc.isNull()) {
            disc.setMask(disc.createMaskFromColor(Qt::black, Qt::MaskInColor));
        }
        IRing->setPixmap(disc);
        // The ring is 60 high and starts 45 above the peg, so its lower 15 pixels lie over the
        // peg's top.
        IRing->move(at.x(), at.y() - 45);
        IRing->show();
        IRing->raise();
        redraw(peg);
        showInstruction(1, false);
        services().media().PlaySoundIfOn(QStringLiteral("dupp"));
        return;
    }
    case hanoi::Tower::Act::SetDown:
        IRing->hide();
        // The peg the disc left was already redrawn at the lift, so the target is enough.
        redraw(peg);
        LDrag->setText(QString::number(tower_->moves()));
        showInstruction(0, true);
        services().media().PlaySoundIfOn(QStringLiteral("drupp"));
        // Comes last, since solved() waits and may end the room; count and sound are done by then.
        if (tower_->solved()) {
            solved();
        }
        return;
    case hanoi::Tower::Act::PutBack:
        redraw(from);
        IRing->hide();
        showInstruction(0, false);
        services().media().PlaySoundIfOn(QStringLiteral("dupp"));
        return;
    }
}

void TFTorn::solved() {
    // Set before the first wait, so clicks that arrive during it are turned away by aktiv().
    solved_ = true;
    if (!waitWhilePlaying(1)) {
        return;
    }
    // Three discs must be done in 7 moves, four in 15; one move more still completes the room but
    // earns no ladder.
    if (tower_->earnsLadder()) {
        // The award waits in a loop of its own, after which the room may be gone.
        const QPointer<TFTorn> self(this);
        services().ladderAward();
        // The QPointer turns null when the form is deleted, so it has to be tested before any
        // member is used.
        if (!self || !isOpen() || finished()) {
            return;
        }
    }
    LQuest->setText(kit::keepLastWordWithPrevious(common::entryLine(
        services().texts().lookup(QStringLiteral("games.txt"), QStringLiteral("RTresult")), 0)));
    kit::setColour(LQuest, kit::kGold);
    leave();
}

void TFTorn::leave() {
    // The room has no other outcome of its own: it ends when the pile is complete.
    if (!waitWhilePlaying(1)) {
        return;
    }
    // Room 29 ends with the movie, room 3 without it.
    if (state().RoomNumber > 10) {
        // The movie waits in a loop of its own, after which the room may be gone.
        const QPointer<TFTorn> self(this);
        services().playMovie(QStringLiteral("monks"), QStringLiteral("Monks in Hanoi"), QString(),
                             2);
        if (!self || !isOpen() || finished()) {
            return;
        }
    }
    // Named in full because this class's own leave() hides the one in RoomForm.
    RoomForm::leave(Exit::up, 0);
}

void TFTorn::EFingKeyDown(int virtualKey) {
    if (finished() || !isOpen()) {
        return;
    }
    namespace vk = platform::vk;
    for (int peg = 1; peg <= hanoi::PegCount; ++peg) {
        // Digit codes run on from 0, so Digit0 + 2 is the key 2, on the main keyboard or the
        // numeric pad. Other keys go to the key cursor.
        if (virtualKey == vk::Digit0 + peg || virtualKey == vk::Numpad0 + peg) {
            aktiv(peg);
            return;
        }
    }
    keyCursor->keyDown(virtualKey);
}

void TFTorn::Image1Click() {
    services().playMovie(QStringLiteral("monks"), QStringLiteral("Monks in Hanoi"), QString(), 2);
    if (isOpen()) {
        // EFing receives the number keys, so it needs the focus back after the movie.
        EFing->setFocus();
    }
}

bool TFTorn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Image1) {
            Image1Click();
            return true;
        }
        for (int p = 0; p < hanoi::PegCount; ++p) {
            if (watched == Torn[size_t(p)]) {
                aktiv(p + 1);
                if (isOpen()) {
                    EFing->setFocus();
                }
                // The press is used up here; other events go on to RoomForm.
                return true;
            }
        }
    }
    return RoomForm::eventFilter(watched, event);
}

} // namespace game

#include "moc_hanoi_room.cpp"
