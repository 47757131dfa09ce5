/*
 * Puts the memory game on the screen: each card is an image with a text label on the same
 * rectangle, and MemoryGame alone decides what a click means. A click runs through
 * ImageMouseDown(), which first settles the previous attempt and then lets vend() turn the new
 * card and show the result. Two turned cards therefore stay in view until the next click. start()
 * deals the cards and must run before any click counts.
 */
#include "memory_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/random.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QPushButton>

namespace game {

namespace {

constexpr int CardW = 68;
constexpr int CardH = 84;
constexpr int Columns = 6;
constexpr int GapX = 16;
constexpr int GapY = 10;
// Centres the six columns in the 640 wide scene: (640 - 408 - 80) / 2 = 76 on either side.
constexpr int GridLeft = (640 - Columns * CardW - (Columns - 1) * GapX) / 2;
constexpr int GridTop = 62;

// The room closes at once; the result stays in view while the scene slides away.
CardTableLook look() {
    // The four card rows end at y = 62 + 4 * 84 + 3 * 10 = 428, so the tries panel at 441 stays
    // clear of them.
    return {.background = QStringLiteral("bakMem"),
            .trialsPanel = {170, 441, 300, 36},
            .trialsCaption = {176, 444, 200, 30},
            .trialsLeft = {386, 444, 70, 30},
            .trialsColour = kit::kGold,
            .resultGround = 235,
            .leaveSeconds = 0.0};
}

} // namespace

TFMem::TFMem(RoomServices& services, const RoomEntry& entry)
    : CardTableForm(services, entry, QStringLiteral("FMem"), look()) {
    services.media().LoadPicture(back_, QStringLiteral("zor410"));
    services.media().LoadPicture(front_, QStringLiteral("zor410a"));

    for (int k = 0; k < memory::CardCount; ++k) {
        auto* label = kit::label(PBack, cardPlace(k), kit::face(faces::comic, 20, true), Qt::black);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        label->hide();
        Labels[std::size_t(k)] = label;
        // Created after its label, the image lies above it; vend() has to raise the label to make
        // the calculation readable.
        auto* image = new CardLabel(PBack);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(cardPlace(k));
        image->setScaledContents(true);
        connect(image, &CardLabel::pressed, this, [this, k] { ImageMouseDown(k); });
        Images[std::size_t(k)] = image;
    }

    Button1 = addWinButton(QStringLiteral("Button1"), QStringLiteral("Win 1"),
                           QRect(16, 444, 60, 28), [this] { game_.winUnsolved(); });
    Button2 = addWinButton(QStringLiteral("Button2"), QStringLiteral("Win 2"),
                           QRect(564, 444, 60, 28), [this] {
                               game_.winSolved();
                               showTriesLeft(game_.triesLeft());
                           });
}

TFMem::~TFMem() = default;

// Cards run row by row: k = 8 is column 2, row 1, so its corner is at x = 76 + 2 * 84 = 244, y =
// 62 + 94 = 156.
QRect TFMem::cardPlace(int k) const {
    const int column = k % Columns;
    const int row = k / Columns;
    return {GridLeft + column * (CardW + GapX), GridTop + row * (CardH + GapY), CardW, CardH};
}

CardTableForm::CardWidgets TFMem::cardWidgets(int k) const {
    // The check comes before the cast, since a negative k would turn into a huge index.
    if (k < 0 || k >= memory::CardCount)
        return {};
    return {Images[std::size_t(k)], Labels[std::size_t(k)]};
}

CardTableForm::Outcome TFMem::outcome() const {
    return {game_.exitDirection() == QLatin1String("up"), game_.ladderEarned()};
}

void TFMem::start() {
    // The random generator is seeded first because game_.start() draws the cards' places from it.
    platform::Random::randomize();
    // A room number of 0 or less falls back to 32 tries.
    game_.start(number(0) > 0 ? number(0) : 32);
    // The cards' calculations write "x" for times; the pupil reads her language's sign.
    const QString times = common::languageRules(state().languageCode()).timesSign();
    for (int k = 0; k < memory::CardCount; ++k) {
        // The sign is replaced in a copy, so the game's own text keeps its "x".
        Labels[std::size_t(k)]->setText(QString(game_.card(k).text).replace(u'x', times));
        showBack(k);
    }
    const QStringList entry =
        services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LTrials->setText(common::entryLine(entry, 0));
    showTriesLeft(game_.triesLeft());
    const bool test = state().Settings.testMode();
    Button1->setVisible(test);
    Button2->setVisible(test);
    showKeyCursor();
    EDrag->setFocus();
}

// Serves both the first deal and a miss that turns back. It undoes all that vend() changed: the
// picture, the disabled state and the visible label. Setting the geometry again also brings back
// an image that was moved or resized.
void TFMem::showBack(int k) {
    CardLabel* image = Images[std::size_t(k)];
    image->setGeometry(cardPlace(k));
    image->setPixmap(back_);
    image->setEnabled(true);
    image->show();
    image->raise();
    Labels[std::size_t(k)]->hide();
}

void TFMem::ImageMouseDown(int k) {
    EDrag->setFocus();
    if (finished()) {
        return;
    }
    // The previous attempt first: a pair leaves the table, a miss turns back.
    stopPulse();
    // This must come before vend(): the game can only take a first card once the old attempt of
    // two is gone.
    const memory::Cleared cleared = game_.clearAttempt();
    if (cleared.cleared) {
        takeBack(cleared.wasPair, cleared.first, cleared.second);
    }
    vend(k);
}

void TFMem::vend(int k) {
    const memory::Turn turn = game_.turn(k);
    if (turn == memory::Turn::Ignored) {
        return;
    }
    CardLabel* image = Images[std::size_t(k)];
    image->setPixmap(front_);
    // A face-up card takes no mouse presses until showBack() enables it again.
    image->setEnabled(false);
    QLabel* label = Labels[std::size_t(k)];
    label->show();
    label->raise();
    // The tries shown are refreshed only after a second card, when the attempt is complete.
    if (turn == memory::Turn::First) {
        return;
    }
    if (turn == memory::Turn::Pair) {
        services().media().PlaySound(QStringLiteral("kortSnd"), false);
        pulsePair(game_.firstCard(), game_.secondCard());
    }
    showTriesLeft(game_.triesLeft());
    // Asked after both a pair and a miss, as either can end the game.
    if (game_.finished()) {
        leave();
    }
}

void TFMem::showResult(bool solved) {
    const QStringList entry =
        services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    showResultLine(common::entryLine(entry, solved ? 1 : 2));
}

// Disabled images receive no presses, so no card can be turned while the room closes.
void TFMem::roomClosing() {
    for (CardLabel* image : Images) {
        image->setEnabled(false);
    }
}

} // namespace game

#include "moc_memory_room.cpp"
