/*
 * Builds the modal info screen as a fixed 458 by 446 panel and fills it from a text file, the
 * caption store and the settings. The constructor creates the widgets, then loads the texts and
 * positions the form; later a language change reloads the texts and a change of the virtual
 * screen's logical size positions it again. run() focuses the text box before going modal, because
 * the closing keys are caught by an event filter on that box. The link label keeps its address
 * apart from its visible text and hands a click to the desktop.
 */
#include "info_screen.h"

#include "common/text_file.h"
#include "journey.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"
#include "start_screen.h"
#include "zorvath_build_settings.h"

#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

namespace game {

namespace {
const QColor kInfoColour(225, 180, 72);
} // namespace

QString makerAddress() {
    // The macro must expand to a string literal, since QStringLiteral builds its string at compile
    // time.
    return QStringLiteral(ZORVATH_MAKER_ADDRESS);
}

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    kit::setColour(this, Qt::red);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void TURLLabel::setURL(const QString& url) {
    // The text follows the address only while it is empty or still equals the old address, so a
    // caption set separately survives. The test has to come before url_ is overwritten.
    if (text().isEmpty() || text() == url_) {
        setText(url);
    }
    url_ = url;
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must still lie inside the label, so pressing and then dragging off it opens
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        !url_.isEmpty()) {
        emit opened(url_);
        QDesktopServices::openUrl(QUrl(url_));
    }
}

TFInfo::TFInfo(Shell& shell)
    : platform::Form(shell.screen().stage(), Placement::Centred), shell_(shell) {
    setObjectName(QStringLiteral("FInfo"));
    setStaysOnTop(true);
    PBack->setFixedSize(458, 446);
    const QFont comic = kit::face(faces::comic, 15, true);
    LProdName = kit::label(PBack, QRect(14, 12, 370, 30), kit::face(faces::merlin, 21, true),
                           kInfoColour, Qt::AlignLeft | Qt::AlignVCenter);
    LVers = kit::label(PBack, QRect(18, 50, 74, 20), comic, kInfoColour,
                       Qt::AlignLeft | Qt::AlignVCenter);
    LVer = kit::label(PBack, QRect(94, 50, 290, 20), comic, kInfoColour,
                      Qt::AlignLeft | Qt::AlignVCenter);
    LSkola = kit::label(PBack, QRect(18, 68, 366, 20), comic, kInfoColour,
                        Qt::AlignLeft | Qt::AlignVCenter);
    LInternet = kit::label(PBack, QRect(18, 88, 74, 20), comic, kInfoColour,
                           Qt::AlignLeft | Qt::AlignVCenter);
    URLLabel = new TURLLabel(PBack);
    QFont link = URLLabel->font();
    // Only the size changes on a copy of the label's own font, so the underline from its
    // constructor stays.
    link.setPointSize(12);
    URLLabel->setFont(link);
    URLLabel->setGeometry(94, 88, 290, 20);
    // Needs both LInternet and URLLabel, so it comes after they are created.
    showMakerAddress(makerAddress());

    AButton1 = new platform::PictureButton(PBack);
    AButton1->setGeometry(392, 24, 52, 52);
    AButton1->setFocusPolicy(Qt::NoFocus);
    QPixmap icon;
    if (shell_.media().LoadPicture(icon, QStringLiteral("zorvico"))) {
        AButton1->setPicture(platform::PictureButton::State::Up, icon);
        AButton1->setPicture(platform::PictureButton::State::Down, icon);
        AButton1->setPicture(platform::PictureButton::State::Hot, icon);
    }
    connect(AButton1, &QAbstractButton::released, this, &QWidget::close);

    MFakta = new QPlainTextEdit(PBack);
    MFakta->setGeometry(12, 118, 434, 316);
    MFakta->setReadOnly(true);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MFakta->setFont(kit::face(faces::comic, 15));
    MFakta->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: black; color: rgb(225,180,72);"
                       " border: 1px solid rgb(150,92,12); }"));
    MFakta->installEventFilter(this);
    // The memo takes the keys whenever the screen gets the focus.
    setFocusProxy(MFakta);
    takeTexts();
    place();
    if (platform::VirtualScreen* on = screen()) {
        connect(on, &platform::VirtualScreen::logicalSizeChanged, this, [this] { place(); });
    }
    connect(Journey::of(shell_), &Journey::languageChanged, this, &TFInfo::takeTexts);
}

void TFInfo::showMakerAddress(const QString& address) {
    // A build without the maker's address shows neither the caption nor a link.
    URLLabel->setText(QString());
    // The text was emptied first, so setURL() shows the new address whatever stood there before.
    URLLabel->setURL(address);
    URLLabel->setVisible(!address.isEmpty());
    LInternet->setVisible(!address.isEmpty());
}

void TFInfo::place() {
    const QPoint origin = playAreaOrigin();
    // Centres the panel in a 640 by 480 area: (640 - 458) / 2 = 91 from its left and (480 - 446) /
    // 2 = 17 from its top.
    setGeometry(origin.x() + (640 - 458) / 2, origin.y() + (480 - 446) / 2, 458, 446);
    PBack->move(0, 0);
}

void TFInfo::takeTexts() {
    const GameState& state = shell_.state();
    QString path = TextPathInProgram(state, QStringLiteral("info.txt"));
    if (!QFile::exists(path)) {
        path = TextPathInRoot(state, QStringLiteral("info.txt"));
    }
    QStringList lines;
    game::ReadTextFile(path, lines);
    // value(0) gives an empty string for an empty list, so the title is blank if no line was read.
    // The same line also stays at the head of the long text.
    LProdName->setText(lines.value(0));
    const InfoCaptions captions = infoCaptions(shell_.texts());
    LVers->setText(captions.versionCaption);
    LVer->setText(captions.version);
    LInternet->setText(captions.internetCaption);
    LSkola->setText(state.Settings.schoolName());
    MFakta->setPlainText(lines.join(QLatin1Char('\n')));
    MFakta->verticalScrollBar()->setValue(0);
}

void TFInfo::run() {
    MFakta->setFocus();
    showModal();
}

bool TFInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MFakta && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
            key == Qt::Key_F11) {
            close();
            // The closing keys are consumed here; other keys go on to the text box, so it can
            // still be scrolled from the keyboard.
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void TFInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(kit::kGold, 2));
    // The pen is two pixels wide and straddles its line, so the rectangle is pulled in to keep the
    // frame inside the form.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace game
