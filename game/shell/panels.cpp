/*
 * Builds the small panels around the play area and passes clicks on as signals, while the boxes
 * and the language button are left for others to connect directly. The clock and the room number
 * each hold two text labels, one over a background picture for many colours and one plain, and
 * write their text to both, so that switching between them needs no refresh. Children are placed
 * by hand, without layouts, from the size the panel has at that moment.
 */
#include "panels.h"

#include "look.h"

#include <QMouseEvent>

namespace game {

namespace {

using kit::kGold;

QPalette blackPalette(QWidget* w, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    return p;
}

void makeBlack(QWidget* w, const QColor& text = kGold) {
    w->setPalette(blackPalette(w, text));
    // A child widget does not paint its own background by default; without this the black would
    // not show.
    w->setAutoFillBackground(true);
}

QFont panelFont(int pixels, bool bold = true) {
    return kit::face(faces::comic, pixels, bold);
}

} // namespace

// ---- clock ----

TFClock::TFClock(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FClock"));
    makeBlack(this);
    setCursor(Qt::PointingHandCursor);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    PClock = new QLabel(this);
    PClock->setAlignment(Qt::AlignCenter);
    makeBlack(PClock, QColor(192, 192, 192));
    PClock->setFont(panelFont(15));
    PClock->hide();
    LClock = new QLabel(this);
    LClock->setAlignment(Qt::AlignCenter);
    LClock->setFont(panelFont(15));
    QPalette gold = LClock->palette();
    gold.setColor(QPalette::WindowText, kGold);
    LClock->setPalette(gold);
    Anim1 = new platform::AnimStrip(this);
    Anim1->setStretch(true);
    Anim1->hide();
    // The children let the mouse through, so a click anywhere on the clock arrives in
    // mousePressEvent of the clock itself.
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PClock),
                       static_cast<QWidget*>(LClock), static_cast<QWidget*>(Anim1)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    MainTimer.setInterval(1000);
    TTimglas.setInterval(6000);
    TDelay.setSingleShot(true);
    resize(78, 28);
}

void TFClock::useColours(bool manyColours, const QPixmap& background) {
    // Kept for showHourglassFace, which needs it to bring back the right normal face.
    manyColours_ = manyColours;
    Image1->setPixmap(background);
    Image1->setVisible(manyColours);
    PClock->setVisible(!manyColours);
    LClock->setVisible(manyColours);
}

void TFClock::setTime(const QString& text) {
    LClock->setText(text);
    PClock->setText(text);
}

void TFClock::showHourglassFace(bool hourglass) {
    if (hourglass) {
        PClock->hide();
        Image1->hide();
        LClock->hide();
        // A hidden widget gets its resize event only when it is shown, so the strip is fitted here
        // as well.
        Anim1->setGeometry(rect());
        Anim1->show();
    } else {
        Anim1->stop();
        Anim1->hide();
        Image1->setVisible(manyColours_);
        PClock->setVisible(!manyColours_);
        LClock->setVisible(manyColours_);
    }
}

void TFClock::mousePressEvent(QMouseEvent* event) {
    // The base class is not called, so a press of another button ends here too and does not reach
    // the parent.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void TFClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
    PClock->setGeometry(rect());
    LClock->setGeometry(rect());
    Anim1->setGeometry(rect());
}

// ---- room number ----

TFRumsNr::TFRumsNr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FRumsNr"));
    makeBlack(this);
    setCursor(Qt::PointingHandCursor);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    PRumsnr = new QLabel(this);
    PRumsnr->setAlignment(Qt::AlignCenter);
    makeBlack(PRumsnr, QColor(192, 192, 192));
    PRumsnr->setFont(panelFont(15));
    PRumsnr->hide();
    LRumsnr = new QLabel(this);
    LRumsnr->setAlignment(Qt::AlignCenter);
    LRumsnr->setFont(panelFont(15));
    QPalette gold = LRumsnr->palette();
    gold.setColor(QPalette::WindowText, kGold);
    LRumsnr->setPalette(gold);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(PRumsnr),
                       static_cast<QWidget*>(LRumsnr)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    resize(78, 28);
}

void TFRumsNr::useColours(bool manyColours, const QPixmap& background) {
    Image1->setPixmap(background);
    Image1->setVisible(manyColours);
    PRumsnr->setVisible(!manyColours);
    LRumsnr->setVisible(manyColours);
}

void TFRumsNr::setCaption(const QString& caption) {
    LRumsnr->setText(caption);
    PRumsnr->setText(caption);
}

QString TFRumsNr::caption() const {
    return LRumsnr->text();
}

void TFRumsNr::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void TFRumsNr::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
    PRumsnr->setGeometry(rect());
    LRumsnr->setGeometry(rect());
}

// ---- panel button ----

TFButt::TFButt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FButt"));
    makeBlack(this);
    setCursor(Qt::PointingHandCursor);
    // The size must be set before rect() is read below. There is no resizeEvent here, so the box
    // does not follow later changes and stays at 52 x 65.
    resize(52, 65);
    MB1 = new platform::MediaBox(this);
    MB1->setGeometry(rect());
    MB1->setTransition(platform::MediaBox::Transition::Fade);
    MB1->setSpeed(200);
    connect(MB1, &platform::MediaBox::clicked, this, &TFButt::clicked);
    connect(MB1, &platform::MediaBox::hovered, this, &TFButt::hovered);
}

// ---- button panel ----

TFButts::TFButts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FButts"));
    makeBlack(this);
    resize(90, 366);
    PButts = new QWidget(this);
    PButts->setObjectName(QStringLiteral("PButts"));
    PButts->setGeometry(rect());
    QPalette panel = blackPalette(PButts, kGold);
    panel.setColor(QPalette::Window, QColor(20, 14, 6));
    PButts->setPalette(panel);
    PButts->setAutoFillBackground(true);
    for (int i = 0; i < 10; ++i) {
        auto* b = new platform::PictureButton(PButts);
        const int number = i + 1;
        b->setObjectName(QStringLiteral("Button%1").arg(number));
        // Each button is 28 high, and from the sixth on they sit 78 lower: button 5 ends at 141,
        // button 6 starts at 5 * 28 + 1 + 78 = 219. The boxes and the language button share the
        // gap.
        b->setGeometry(2, i * 28 + 1 + (number >= 6 ? 78 : 0), width() - 4, 28);
        connect(b, &QAbstractButton::clicked, this,
                [this, number] { emit commandClicked(number); });
        buttons[static_cast<std::size_t>(i)] = b;
    }
    // bottom() is the last row inside the button, 140 here, so 1 is added to get past it and 3 for
    // spacing: 144.
    const int soundTop = buttons[4]->geometry().bottom() + 1 + 3;
    CBLjud = new QCheckBox(PButts);
    CBLjud->setObjectName(QStringLiteral("CBLjud"));
    CBLjud->setGeometry(2, soundTop, width() - 4, 18);
    CBLjud->setChecked(true);
    CBMode = new QCheckBox(PButts);
    CBMode->setObjectName(QStringLiteral("CBMode"));
    CBMode->setGeometry(2, soundTop + 25, width() - 4, 18);
    for (QCheckBox* box : {CBLjud, CBMode}) {
        box->setFont(panelFont(11));
        // A click on a box then does not take the keyboard focus from the screen in play.
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(233,165,22); } "
                                          "QCheckBox:disabled { color: rgb(110,100,90); }"));
    }
    BLang = new platform::RoundButton(PButts);
    BLang->setObjectName(QStringLiteral("BLang"));
    const int langTop = CBMode->geometry().bottom() + 1 + 6;
    // What is left of the gap sets the size, but at least 16: the top is 186 + 1 + 6 = 193, so 219
    // - 193 - 1 = 25, and the left edge becomes (90 - 25) / 2 = 32.
    const int langSize = std::max(16, buttons[5]->y() - langTop - 1);
    BLang->setGeometry((width() - langSize) / 2, langTop, langSize, langSize);
    BLang->setFont(panelFont(9));
    BLang->setFocusPolicy(Qt::NoFocus);
    BLang->setToolTip(QStringLiteral("Language"));
    hide();
}

void TFButts::setCaptions(const QStringList& lines) {
    for (int i = 0; i < 10; ++i) {
        // value() gives an empty string past the end, so a short list leaves blank captions.
        buttons[static_cast<std::size_t>(i)]->setText(lines.value(i));
    }
    CBLjud->setText(lines.value(10));
    CBMode->setText(lines.value(11));
}

void TFButts::setButtonPictures(const QPixmap& down, const QPixmap& hot, const QFont& font) {
    for (platform::PictureButton* b : buttons) {
        b->setPicture(platform::PictureButton::State::Down, down);
        b->setPicture(platform::PictureButton::State::Hot, hot);
        b->setTextColour(platform::PictureButton::State::Up, Qt::red);
        b->setTextColour(platform::PictureButton::State::Down, Qt::green);
        b->setTextColour(platform::PictureButton::State::Hot, Qt::red);
        b->setFont(font);
    }
}

void TFButts::placeOn(QSize screen) {
    resize(90, 366);
    // Counted from the middle of the screen: at 640 x 480 the left edge is 320 - 90 + 318 = 548
    // and the top 240 - 202 = 38. On a larger screen the panel moves with the middle.
    move(screen.width() / 2 - width() + 318, screen.height() / 2 - 202);
}

void TFButts::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Also sent when the panel goes out of sight because a parent was hidden.
    emit hidden();
}

} // namespace game
