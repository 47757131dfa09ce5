/*
 * Runs the common part of a room where cards are picked in twos, while the derived room supplies
 * the cards, the turning back and the outcome through virtual methods. A mouse press and a key
 * pick both end in CardLabel::pressed, so the room handles one signal for both. A found pair goes
 * through pulsePair(), whose two timers animate it and then hide it; they share pulsed_ and
 * shrunk_. The room ends through leave(), which reads the outcome once, shows the result and hands
 * over to RoomForm.
 */
#include "rooms/kit/card_table.h"

#include "shell/look.h"
#include "shell/media.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace game {

void CardLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT pressed();
    }
    // Accepted for the other buttons too, so no press travels on to the parent widget.
    event->accept();
}

CardTableForm::CardTableForm(RoomServices& services, const RoomEntry& entry,
                             const QString& objectName, const CardTableLook& look)
    : RoomForm(services, entry, objectName), look_(look) {
    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, look.background);
    IBack->setPixmap(background);
    // Put at the bottom of the stack so that the picture covers none of the other controls in
    // PBack.
    IBack->lower();

    PTrials = new QLabel(PBack);
    PTrials->setObjectName(QStringLiteral("PTrials"));
    PTrials->setGeometry(look.trialsPanel);
    PTrials->setStyleSheet(QStringLiteral("background: rgb(30,20,12); border: 3px outset "
                                          "rgb(233,165,22); border-radius: 4px;"));
    LTrials = kit::label(PBack, look.trialsCaption, kit::face(faces::comic, 21, true),
                         look.trialsColour, Qt::AlignRight | Qt::AlignVCenter);
    LTrials->setObjectName(QStringLiteral("LTrials"));
    LRTrials = kit::label(PBack, look.trialsLeft, kit::face(faces::comic, 23, true),
                          look.trialsColour, Qt::AlignLeft | Qt::AlignVCenter);
    LRTrials->setObjectName(QStringLiteral("LRTrials"));

    LResultat =
        kit::label(PBack, QRect(10, 200, 620, 44), kit::face(faces::comic, 24, true), kit::kGold);
    LResultat->setObjectName(QStringLiteral("LResultat"));
    // Opaque, so its ground is painted (a translucent label paints no background).
    LResultat->setAttribute(Qt::WA_TranslucentBackground, false);
    LResultat->setAttribute(Qt::WA_NoSystemBackground, false);
    LResultat->setStyleSheet(QStringLiteral("background: rgba(20,12,6,%1); border: 2px solid "
                                            "rgb(233,165,22); border-radius: 6px;")
                                 .arg(look.resultGround));
    LResultat->hide();

    // The box that holds the focus: its keys go to the global keys; Enter and Esc do nothing.
    EDrag = AnswerBox::forRoom(services, PBack, {});
    EDrag->setObjectName(QStringLiteral("EDrag"));
    EDrag->setReadOnly(true);
    // Both callbacks reach cardWidgets(), which is pure virtual and must not be called during this
    // constructor. That holds because KeyCursor only stores them and first asks for targets on a
    // key or when it is shown.
    keyCursor = new KeyCursor(
        PBack, [this] { return cardPlaces(); }, [this](int card) { pickCard(card); });
    connect(EDrag, &AnswerBox::keyDown, this, [this](int key, unsigned shift) {
        // Keys with a shift state, and keys arriving while the result is in view, do not move or
        // pick.
        if (!finished() && shift == 0) {
            keyCursor->keyDown(key);
        }
    });

    TBlink = addTimer(10, [this] { TBlinkTimer(); });
    Trett = addTimer(
        2000, [this] { TrettTimer(); }, true);
}

CardTableForm::~CardTableForm() = default;

QPushButton* CardTableForm::addWinButton(const QString& name, const QString& text,
                                         const QRect& place, std::function<void()> win) {
    auto* button = new QPushButton(text, PBack);
    button->setObjectName(name);
    button->setGeometry(place);
    // Without focus on click, the keyboard stays with EDrag.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, button, win = std::move(win)] {
        if (finished())
            return;
        button->hide();
        // win() has to bring the game to its final state first, because leave() reads outcome()
        // straight afterwards.
        win();
        leave();
    });
    button->hide();
    return button;
}

namespace {
// More cards than any table deals: cardWidgets answers nulls past the last.
constexpr int MostCards = 64;
} // namespace

std::vector<QRect> CardTableForm::cardPlaces() const {
    std::vector<QRect> places;
    for (int k = 0; k < MostCards; ++k) {
        // The position in the list is the card number that pickCard() later receives, so a missing
        // or hidden card still adds an empty rectangle instead of being skipped.
        const CardWidgets card = cardWidgets(k);
        QRect place;
        for (const QLabel* w : {card.image, card.text}) {
            // A card that left the table is no target; a turned one is, though it takes no
            // pick, so the cursor does not jump over it.
            if (w != nullptr && w->isVisibleTo(PBack)) {
                // Picture and text merge into one frame around both. geometry() is relative to the
                // label's own parent, so card labels must be direct children of PBack, where the
                // cursor lives too.
                place |= w->geometry();
            }
        }
        places.push_back(place);
    }
    return places;
}

void CardTableForm::pickCard(int card) {
    const CardWidgets widgets = cardWidgets(card);
    // The card's own click, so the key turns it with the same sounds and outcomes.
    for (QLabel* w : {widgets.image, widgets.text}) {
        // Only a visible, enabled CardLabel reacts, the picture being tried before the text. The
        // return after the first one keeps a card with two such labels from being picked twice by
        // one key.
        if (auto* label = qobject_cast<CardLabel*>(w);
            label != nullptr && label->isVisibleTo(PBack) && label->isEnabled()) {
            Q_EMIT label->pressed();
            if (finished()) {
                // The cursor calls follow() after a pick, but that only moves the frame and does
                // not show it, so it stays hidden while the result is in view.
                keyCursor->hide();
            }
            return;
        }
    }
}

void CardTableForm::showKeyCursor() {
    // Setting the current index again is what shows the frame. Before any key it is 0, the first
    // card; if that card is not usable, the cursor goes to the nearest one that is.
    keyCursor->setCurrent(keyCursor->current());
}

void CardTableForm::showResultLine(const QString& text) {
    LResultat->setText(text);
    LResultat->show();
    LResultat->raise();
}

void CardTableForm::showTriesLeft(int tries) {
    LRTrials->setText(QString::number(tries));
}

void CardTableForm::leave() {
    // Once the room is finished, a further call neither awards another ladder nor restarts the
    // exit.
    if (finished()) {
        return;
    }
    const Outcome o = outcome();
    if (o.solved && o.ladderEarned) {
        services().ladderAward();
    }
    showResult(o.solved);
    RoomForm::leave(o.solved ? Exit::up : Exit::down, look_.leaveSeconds);
}

void CardTableForm::hideCard(int card) {
    const CardWidgets w = cardWidgets(card);
    // Either label may be null, as for a card without text. Once both are hidden, cardPlaces()
    // reports the card as empty and the cursor passes it by.
    if (w.image != nullptr)
        w.image->hide();
    if (w.text != nullptr)
        w.text->hide();
}

void CardTableForm::takeBack(bool wasPair, int first, int second) {
    if (wasPair) {
        // After a full pulse TrettTimer() has hidden these cards already, and hiding them again
        // changes nothing.
        hideCard(first);
        hideCard(second);
    } else {
        services().media().PlaySound(QStringLiteral("plupp"), false);
        turnBack(first);
        turnBack(second);
    }
}

void CardTableForm::pulsePair(int first, int second) {
    pulsed_ = {first, second};
    // Marks the pair as full size, so the first tick shrinks it.
    shrunk_ = false;
    TBlink->start();
    Trett->start();
}

void CardTableForm::stopPulse() {
    // Stopping Trett also cancels the hiding of the pair, which then stays on the table until
    // takeBack() removes it.
    TBlink->stop();
    Trett->stop();
}

// The found pair pulses: 4 pixels smaller, then back, every 10 ms, staying centred.
void CardTableForm::TBlinkTimer() {
    // Moving every edge by 2 changes width and height by 4: a 100 by 80 picture at (10,10) becomes
    // 96 by 76 at (12,12), and the next tick restores it exactly. shrunk_ must flip once per tick
    // or the size would drift.
    const int d = shrunk_ ? -2 : 2;
    for (const int c : pulsed_) {
        if (QLabel* image = cardWidgets(c).image) {
            image->setGeometry(image->geometry().adjusted(d, d, -d, -d));
        }
    }
    shrunk_ = !shrunk_;
}

void CardTableForm::TrettTimer() {
    TBlink->stop();
    // If the pulse stopped on the small phase, one more step by hand restores the full size and
    // clears shrunk_ before the pair is hidden.
    if (shrunk_)
        TBlinkTimer();
    hideCard(pulsed_[0]);
    hideCard(pulsed_[1]);
}

} // namespace game

#include "moc_card_table.cpp"
