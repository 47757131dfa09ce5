#include "memory_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace game {

namespace {

constexpr int CardW = 68;
constexpr int CardH = 84;
constexpr int Columns = 6;
constexpr int GapX = 16;
constexpr int GapY = 10;
constexpr int GridLeft = (640 - Columns * CardW - (Columns - 1) * GapX) / 2;
constexpr int GridTop = 62;

} // namespace

void memory::CardImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT pressed();
    }
    event->accept();
}

TFMem::TFMem(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FMem")) {
    IBack = new QLabel(PBack);
    IBack->setObjectName(QStringLiteral("IBack"));
    IBack->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, QStringLiteral("bakMem"));
    IBack->setPixmap(background);
    IBack->lower();
    services.media().LoadPicture(back_, QStringLiteral("zor410"));
    services.media().LoadPicture(front_, QStringLiteral("zor410a"));

    for (int k = 0; k < memory::CardCount; ++k) {
        auto* label = kit::label(PBack, cardPlace(k),
                                 kit::face(QStringLiteral("Comic Sans MS"), 20, true), Qt::black);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        label->hide();
        Labels[std::size_t(k)] = label;
        auto* image = new memory::CardImage(PBack);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setGeometry(cardPlace(k));
        image->setScaledContents(true);
        connect(image, &memory::CardImage::pressed, this, [this, k] { ImageMouseDown(k); });
        Images[std::size_t(k)] = image;
    }

    PTrials = new QLabel(PBack);
    PTrials->setObjectName(QStringLiteral("PTrials"));
    PTrials->setGeometry(170, 441, 300, 36);
    PTrials->setStyleSheet(QStringLiteral("background: rgb(30,20,12); border: 3px outset "
                                          "rgb(233,165,22); border-radius: 4px;"));
    LTrials = kit::label(PBack, QRect(176, 444, 200, 30),
                         kit::face(QStringLiteral("Comic Sans MS"), 21, true), kit::kGold,
                         Qt::AlignRight | Qt::AlignVCenter);
    LTrials->setObjectName(QStringLiteral("LTrials"));
    LRTrials = kit::label(PBack, QRect(386, 444, 70, 30),
                          kit::face(QStringLiteral("Comic Sans MS"), 23, true), kit::kGold,
                          Qt::AlignLeft | Qt::AlignVCenter);
    LRTrials->setObjectName(QStringLiteral("LRTrials"));

    LResultat = kit::label(PBack, QRect(10, 200, 620, 44),
                           kit::face(QStringLiteral("Comic Sans MS"), 24, true), kit::kGold);
    LResultat->setObjectName(QStringLiteral("LResultat"));
    // Opaque, so its ground is painted (a translucent label paints no background).
    LResultat->setAttribute(Qt::WA_TranslucentBackground, false);
    LResultat->setAttribute(Qt::WA_NoSystemBackground, false);
    LResultat->setStyleSheet(QStringLiteral("background: rgba(20,12,6,235); border: 2px solid "
                                            "rgb(233,165,22); border-radius: 6px;"));
    LResultat->hide();

    EDrag = AnswerBox::forRoom(services, PBack, {});
    EDrag->setObjectName(QStringLiteral("EDrag"));
    EDrag->setReadOnly(true);

    Button1 = new QPushButton(QStringLiteral("Win 1"), PBack);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 444, 60, 28);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button2 = new QPushButton(QStringLiteral("Win 2"), PBack);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(564, 444, 60, 28);
    Button2->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (finished())
            return;
        Button1->hide();
        game_.winUnsolved();
        leave();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (finished())
            return;
        Button2->hide();
        game_.winSolved();
        LRTrials->setText(QString::number(game_.triesLeft()));
        leave();
    });
    Button1->hide();
    Button2->hide();

    TBlink = addTimer(10, [this] { TBlinkTimer(); });
    Trett = addTimer(
        2000, [this] { TrettTimer(); }, true);
}

TFMem::~TFMem() = default;

QRect TFMem::cardPlace(int k) const {
    const int column = k % Columns;
    const int row = k / Columns;
    return {GridLeft + column * (CardW + GapX), GridTop + row * (CardH + GapY), CardW, CardH};
}

void TFMem::start() {
    platform::Random::randomize();
    game_.start(number(0) > 0 ? number(0) : 32);
    for (int k = 0; k < memory::CardCount; ++k) {
        Labels[std::size_t(k)]->setText(game_.card(k).text);
        showBack(k);
    }
    const QStringList entry =
        services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LTrials->setText(common::entryLine(entry, 0));
    LRTrials->setText(QString::number(game_.triesLeft()));
    const bool test = state().Settings.testMode();
    Button1->setVisible(test);
    Button2->setVisible(test);
    EDrag->setFocus();
}

void TFMem::showBack(int k) {
    memory::CardImage* image = Images[std::size_t(k)];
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
    TBlink->stop();
    Trett->stop();
    const memory::Cleared cleared = game_.clearAttempt();
    if (cleared.cleared) {
        if (cleared.wasPair) {
            for (const int c : {cleared.first, cleared.second}) {
                Images[std::size_t(c)]->hide();
                Labels[std::size_t(c)]->hide();
            }
        } else {
            services().media().PlaySound(QStringLiteral("plupp"), false);
            showBack(cleared.first);
            showBack(cleared.second);
        }
    }
    vend(k);
}

void TFMem::vend(int k) {
    const memory::Turn turn = game_.turn(k);
    if (turn == memory::Turn::Ignored) {
        return;
    }
    memory::CardImage* image = Images[std::size_t(k)];
    image->setPixmap(front_);
    image->setEnabled(false);
    QLabel* label = Labels[std::size_t(k)];
    label->show();
    label->raise();
    if (turn == memory::Turn::First) {
        return;
    }
    if (turn == memory::Turn::Pair) {
        services().media().PlaySound(QStringLiteral("kortSnd"), false);
        shrunk_ = false;
        TBlink->start();
        Trett->start();
    }
    LRTrials->setText(QString::number(game_.triesLeft()));
    if (game_.finished()) {
        leave();
    }
}

// The found pair pulses: 4 pixels smaller, then back, staying centred.
void TFMem::TBlinkTimer() {
    const int d = shrunk_ ? -2 : 2;
    for (const int c : {game_.firstCard(), game_.secondCard()}) {
        if (c >= 0) {
            memory::CardImage* image = Images[std::size_t(c)];
            image->setGeometry(image->geometry().adjusted(d, d, -d, -d));
        }
    }
    shrunk_ = !shrunk_;
}

void TFMem::TrettTimer() {
    TBlink->stop();
    for (const int c : {game_.firstCard(), game_.secondCard()}) {
        if (c >= 0) {
            Images[std::size_t(c)]->hide();
            Labels[std::size_t(c)]->hide();
        }
    }
}

void TFMem::showResult(bool solved) {
    const QStringList entry =
        services().texts().lookup(QStringLiteral("games.txt"), state().RoomKey);
    LResultat->setText(common::entryLine(entry, solved ? 1 : 2));
    LResultat->show();
    LResultat->raise();
}

void TFMem::leave() {
    if (finished()) {
        return;
    }
    const bool solved = game_.exitDirection() == QLatin1String("up");
    if (solved && game_.ladderEarned()) {
        services().ladderAward();
    }
    showResult(solved);
    // The room closes at once; the result stays in view while the scene slides away.
    RoomForm::leave(solved ? Exit::up : Exit::down, 0.0);
}

void TFMem::roomClosing() {
    for (memory::CardImage* image : Images) {
        image->setEnabled(false);
    }
}

} // namespace game
