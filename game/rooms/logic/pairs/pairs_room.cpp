#include "pairs_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "rooms/kit/answer_box.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace game {

namespace {

const QColor Red(214, 40, 24);
const QColor MarkedGreen(40, 150, 50);
const QColor TitleGreen(71, 154, 58); // the colour value 3840583
// The card's number in pixels: twice the card font's 12 so that a pupil reads it at a glance;
// the label's top stays the row's middle less 12, so the number sits in the card's middle.
constexpr int NumberPixels = 2 * pairs::LabelFontSize;
constexpr int MarkedPixels = NumberPixels + 4;

} // namespace

void CardLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT pressed();
    }
    event->accept();
}

TMemCard::TMemCard(QWidget* back, const QPixmap& picture) {
    image = new CardLabel(back);
    image->resize(pairs::CardWidth, pairs::CardHeight);
    image->setScaledContents(true);
    image->setPixmap(picture);
    label = new CardLabel(back);
    label->resize(pairs::CardWidth, NumberPixels + 8);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(kit::face(QStringLiteral("Comic Sans MS"), NumberPixels, true));
    kit::setColour(label, Red);
}

// A card may be freed from inside its own click (the last pair closes the room), so its
// widgets go at the next turn of the event loop.
TMemCard::~TMemCard() {
    image->hide();
    label->hide();
    image->deleteLater();
    label->deleteLater();
}

TFPara::TFPara(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FPara")) {
    key_ = entry.key;
    tries_ = number(0) > 0 ? number(0) : 10;
    count_ = number(1) > 0 ? number(1) : 16;

    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, QStringLiteral("bakPara"));
    IBack->setPixmap(background);
    IBack->lower();
    kit::setColour(LRumsNamn, TitleGreen);

    // The tries: a bevelled panel 400 wide, centred at the bottom edge.
    PTrials = new QLabel(PBack);
    PTrials->setObjectName(QStringLiteral("PTrials"));
    PTrials->setGeometry(120, 441, 400, 38);
    PTrials->setStyleSheet(QStringLiteral("background: rgb(30,20,12); border: 3px outset "
                                          "rgb(233,165,22); border-radius: 4px;"));
    LTrials = kit::label(PBack, QRect(130, 445, 260, 30),
                         kit::face(QStringLiteral("Comic Sans MS"), 21, true), Red,
                         Qt::AlignRight | Qt::AlignVCenter);
    LTrials->setObjectName(QStringLiteral("LTrials"));
    LRTrials = kit::label(PBack, QRect(400, 445, 80, 30),
                          kit::face(QStringLiteral("Comic Sans MS"), 23, true), Red,
                          Qt::AlignLeft | Qt::AlignVCenter);
    LRTrials->setObjectName(QStringLiteral("LRTrials"));
    PTrials->hide();

    LResultat = kit::label(PBack, QRect(10, 200, 620, 44),
                           kit::face(QStringLiteral("Comic Sans MS"), 24, true), kit::kGold);
    LResultat->setObjectName(QStringLiteral("LResultat"));
    // Opaque, so its ground is painted (a translucent label paints no background).
    LResultat->setAttribute(Qt::WA_TranslucentBackground, false);
    LResultat->setAttribute(Qt::WA_NoSystemBackground, false);
    LResultat->setStyleSheet(QStringLiteral("background: rgba(20,12,6,225); border: 2px solid "
                                            "rgb(233,165,22); border-radius: 6px;"));
    LResultat->hide();

    // The box that holds the focus: its keys go to the global keys; Enter and Esc do nothing.
    EDrag = AnswerBox::forRoom(services, PBack, {});
    EDrag->setObjectName(QStringLiteral("EDrag"));
    EDrag->setReadOnly(true);

    Button2 = new QPushButton(QStringLiteral("Win 2"), PBack);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(540, 8, 44, 24);
    Button2->setFocusPolicy(Qt::NoFocus);
    Button3 = new QPushButton(QStringLiteral("Win 1"), PBack);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(588, 8, 44, 24);
    Button3->setFocusPolicy(Qt::NoFocus);
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (finished())
            return;
        Button2->hide();
        game_.winSolved();
        leave();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (finished())
            return;
        Button3->hide();
        game_.winUnsolved();
        leave();
    });
    Button2->hide();
    Button3->hide();

    TBlink = addTimer(10, [this] { TBlinkTimer(); });
    Trett = addTimer(
        2000, [this] { TrettTimer(); }, true);
}

TFPara::~TFPara() = default;

void TFPara::start() {
    platform::Random::randomize();
    game_.start(key_, tries_, count_);
    QPixmap picture;
    services().media().LoadPicture(picture, QStringLiteral("zor411a"));
    cards.clear();
    cards.push_back(nullptr);
    for (int a = 1; a <= game_.count(); ++a) {
        auto card = std::make_unique<TMemCard>(PBack, picture);
        const int slot = game_.slotOf(a);
        card->image->move(pairs::cardPosition(slot, game_.count(), key_));
        const QPoint at = pairs::labelPosition(slot, game_.count(), key_);
        card->label->move(at.x(), at.y() + pairs::LabelFontSize - NumberPixels / 2);
        card->label->setText(game_.card(a).text);
        connect(card->image, &CardLabel::pressed, this, [this, a] { memImageMouseDown(a); });
        connect(card->label, &CardLabel::pressed, this, [this, a] { memImageMouseDown(a); });
        card->image->show();
        card->label->show();
        card->label->raise();
        cards.push_back(std::move(card));
    }
    const QStringList entry = services().texts().lookup(QStringLiteral("geom.txt"), key_);
    LTrials->setText(common::entryLine(entry, 0));
    LRTrials->setText(QString::number(game_.triesLeft()));
    PTrials->show();
    PTrials->raise();
    LTrials->raise();
    LRTrials->raise();
    const bool debug = state().Settings.debugMode();
    Button2->setVisible(debug);
    Button3->setVisible(debug);
    EDrag->setFocus();
}

void TFPara::memImageMouseDown(int card) {
    if (finished() || card == game_.first()) {
        EDrag->setFocus();
        return;
    }
    TBlink->stop();
    Trett->stop();
    pairs::Released released;
    const pairs::Pick pick = game_.click(card, &released);
    if (released.released) {
        if (released.wasPair) {
            hidePair(released.first, released.second);
        } else {
            services().media().PlaySound(QStringLiteral("plupp"), false);
            unMark(released.first);
            unMark(released.second);
        }
    }
    EDrag->setFocus();
    if (pick == pairs::Pick::Ignored) {
        return;
    }
    mark(card);
    if (pick == pairs::Pick::Pair || pick == pairs::Pick::NoPair) {
        LRTrials->setText(QString::number(game_.triesLeft()));
        if (pick == pairs::Pick::Pair) {
            shrunk_ = false;
            TBlink->start();
            Trett->start();
        }
        if (game_.finished()) {
            leave();
        }
    }
}

void TFPara::mark(int card) {
    QLabel* l = cards[std::size_t(card)]->label;
    kit::setColour(l, MarkedGreen);
    l->setFont(kit::face(QStringLiteral("Comic Sans MS"), MarkedPixels, true));
    l->move(l->x(), l->y() - 2);
}

void TFPara::unMark(int card) {
    QLabel* l = cards[std::size_t(card)]->label;
    kit::setColour(l, Red);
    l->setFont(kit::face(QStringLiteral("Comic Sans MS"), NumberPixels, true));
    l->move(l->x(), l->y() + 2);
}

void TFPara::hidePair(int first, int second) {
    for (const int c : {first, second}) {
        if (c > 0 && c < int(cards.size())) {
            cards[std::size_t(c)]->image->hide();
            cards[std::size_t(c)]->label->hide();
        }
    }
}

// The found pair pulses: 4 pixels smaller, then back, every 10 ms, staying centred.
void TFPara::TBlinkTimer() {
    const int d = shrunk_ ? -2 : 2;
    for (const int c : {game_.first(), game_.second()}) {
        if (c <= 0)
            continue;
        QLabel* image = cards[std::size_t(c)]->image;
        image->setGeometry(image->geometry().adjusted(d, d, -d, -d));
    }
    shrunk_ = !shrunk_;
}

void TFPara::TrettTimer() {
    TBlink->stop();
    if (shrunk_)
        TBlinkTimer();
    hidePair(game_.first(), game_.second());
}

void TFPara::leave() {
    if (finished()) {
        return;
    }
    const bool solved = game_.exitDirection() == QLatin1String("up");
    if (solved && game_.ladderEarned()) {
        services().ladderAward();
    }
    showResult(solved);
    RoomForm::leave(solved ? Exit::up : Exit::down, 3.0);
}

void TFPara::showResult(bool solved) {
    const QStringList result =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    LResultat->setText(common::entryLine(result, solved ? 0 : 2));
    LResultat->show();
    LResultat->raise();
}

void TFPara::roomClosing() {
    cards.clear();
}

} // namespace game
