/*
 * Puts the pairs game on the table: it lays out the cards in the slots the rules drew and turns
 * each press into a call of game_.click(). The rules object decides what a pick means; the form
 * shows the answer by marking, taking back, pulsing a pair and counting tries. start() must have
 * filled the card list before a card is marked, since it is indexed by card number.
 */
#include "pairs_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QPushButton>

namespace game {

namespace {

const QColor Red(160, 20, 10);
// The tries over the dark panel.
const QColor TrialsRed(255, 72, 48);
const QColor MarkedGreen(0, 100, 20);
const QColor TitleGreen(71, 154, 58); // the colour value 3840583
// The card's number in pixels: twice the card font's 12 so that a pupil reads it at a glance;
// the label's top stays the row's middle less 12, so the number sits in the card's middle.
constexpr int NumberPixels = 2 * pairs::LabelFontSize;
// A marked number grows from 24 to 28 pixels; mark() and unMark() shift the label by half of that
// growth.
constexpr int MarkedPixels = NumberPixels + 4;

// The tries: a bevelled panel 400 wide, centred at the bottom edge.
CardTableLook look() {
    return {.background = QStringLiteral("bakPara"),
            .trialsPanel = {120, 441, 400, 38},
            .trialsCaption = {130, 445, 260, 30},
            .trialsLeft = {400, 445, 80, 30},
            .trialsColour = TrialsRed,
            .resultGround = 225,
            .leaveSeconds = 3.0};
}

} // namespace

TMemCard::TMemCard(QWidget* back, const QPixmap& picture) {
    image = new CardLabel(back);
    image->resize(pairs::CardWidth, pairs::CardHeight);
    image->setScaledContents(true);
    image->setPixmap(picture);
    // The label is a child of the same panel, not of the image, so it needs its own press handler
    // and raising; start() sees to both.
    label = new CardLabel(back);
    label->resize(pairs::CardWidth, NumberPixels + 8);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(kit::face(faces::comic, NumberPixels, true));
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
    : CardTableForm(services, entry, QStringLiteral("FPara"), look()) {
    key_ = entry.key;
    // The entry's numbers give the tries and the card count; zero or less falls back to 10 tries
    // and 16 cards.
    tries_ = number(0) > 0 ? number(0) : 10;
    count_ = number(1) > 0 ? number(1) : 16;
    kit::setColour(LRumsNamn, TitleGreen);
    PTrials->hide();

    Button2 = addWinButton(QStringLiteral("Button2"), QStringLiteral("Win 2"),
                           QRect(540, 8, 44, 24), [this] { game_.winSolved(); });
    Button3 = addWinButton(QStringLiteral("Button3"), QStringLiteral("Win 1"),
                           QRect(588, 8, 44, 24), [this] { game_.winUnsolved(); });
}

TFPara::~TFPara() = default;

void TFPara::start() {
    platform::Random::randomize();
    game_.start(key_, tries_, count_);
    QPixmap picture;
    services().media().LoadPicture(picture, QStringLiteral("zor411a"));
    cards.clear();
    // An empty entry at 0 makes the index equal to the game's card number, which starts at 1.
    cards.push_back(nullptr);
    for (int a = 1; a <= game_.count(); ++a) {
        auto card = std::make_unique<TMemCard>(PBack, picture);
        const int slot = game_.slotOf(a);
        card->image->move(pairs::cardPosition(slot, game_.count(), key_));
        const QPoint at = pairs::labelPosition(slot, game_.count(), key_);
        // With font size 12 and 24-pixel digits this adds 12 - 12 = 0, so the label keeps its top;
        // a larger NumberPixels would move it up by half the growth.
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
    showTriesLeft(game_.triesLeft());
    PTrials->show();
    PTrials->raise();
    LTrials->raise();
    LRTrials->raise();
    const bool debug = state().Settings.debugMode();
    Button2->setVisible(debug);
    Button3->setVisible(debug);
    showKeyCursor();
    EDrag->setFocus();
}

void TFPara::memImageMouseDown(int card) {
    // Pressing the attempt's first card again does nothing, not even releasing a judged attempt or
    // stopping its pulse.
    if (finished() || card == game_.first()) {
        EDrag->setFocus();
        return;
    }
    stopPulse();
    pairs::Released released;
    const pairs::Pick pick = game_.click(card, &released);
    // The previous two picks go back before the new card is marked, because the new card may be
    // one of them and marking and unmarking both shift its label.
    if (released.released) {
        takeBack(released.wasPair, released.first, released.second);
    }
    EDrag->setFocus();
    if (pick == pairs::Pick::Ignored) {
        return;
    }
    mark(card);
    if (pick == pairs::Pick::Pair || pick == pairs::Pick::NoPair) {
        showTriesLeft(game_.triesLeft());
        if (pick == pairs::Pick::Pair) {
            pulsePair(game_.first(), game_.second());
        }
        if (game_.finished()) {
            leave();
        }
    }
}

void TFPara::mark(int card) {
    QLabel* l = cards[std::size_t(card)]->label;
    kit::setColour(l, MarkedGreen);
    l->setFont(kit::face(faces::comic, MarkedPixels, true));
    // Two pixels up keeps the number centred as it grows by four; unMark() moves it back, so the
    // calls must come in pairs or the label drifts.
    l->move(l->x(), l->y() - 2);
}

void TFPara::unMark(int card) {
    QLabel* l = cards[std::size_t(card)]->label;
    kit::setColour(l, Red);
    l->setFont(kit::face(faces::comic, NumberPixels, true));
    l->move(l->x(), l->y() + 2);
}

CardTableForm::CardWidgets TFPara::cardWidgets(int card) const {
    // Covers 0, which stands for no card, and any number once roomClosing() has emptied the list.
    if (card <= 0 || card >= int(cards.size()))
        return {};
    return {cards[std::size_t(card)]->image, cards[std::size_t(card)]->label};
}

CardTableForm::Outcome TFPara::outcome() const {
    return {game_.exitDirection() == QLatin1String("up"), game_.ladderEarned()};
}

void TFPara::showResult(bool solved) {
    const QStringList result =
        services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    showResultLine(common::entryLine(result, solved ? 0 : 2));
}

void TFPara::roomClosing() {
    cards.clear();
}

} // namespace game

#include "moc_pairs_room.cpp"
