/*
 * Builds the opening screen step by step and turns the pupil's choice of one of two buttons into
 * RoomNumber 0 or 1. After run() starts Timer1, each tick asks startTickWork what to do and
 * startTickInterval how long to wait, so the order of appearance is decided outside the class. The
 * mouse (through eventFilter) and the keyboard take the same path: pressedLook on the press,
 * choose on the release, with pressed_ and keyButton_ holding the button in between. Closing stops
 * the timer and the logo and makes the main form the current screen again.
 */
#include "start_screen.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "journey.h"
#include "journey_rules.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "rooms/kit/key_steps.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace game {

QString versionText(const QString& word) {
    return (word.isEmpty() ? QStringLiteral("version") : word) + QStringLiteral(" 3.2  20031119");
}

// Each caption falls back by itself, so one empty line in the entry leaves the other translated
// captions in use. The version word is passed on as it is, since versionText has its own fallback.
InfoCaptions infoCaptions(const TFUsual& texts) {
    const QStringList entry = texts.lookup(QStringLiteral("files.txt"), QStringLiteral("RTinfo"));
    const auto line = [&entry](int n, const char* fallback) {
        const QString own = common::entryLine(entry, n);
        return own.isEmpty() ? QString::fromLatin1(fallback) : own;
    };
    return {line(0, "Version:"), line(1, "Internet:"), versionText(common::entryLine(entry, 2))};
}

namespace {

// The pressed look: the button's picture a little darker and pushed down and to the right.
QPixmap pressedPicture(const QPixmap& up) {
    // A null picture has no size to paint on, so it goes back unchanged.
    if (up.isNull()) {
        return up;
    }
    QPixmap down(up.size());
    // size() counts device pixels. Without the same ratio, a picture of ratio 2 would be drawn at
    // half its size in the copy.
    down.setDevicePixelRatio(up.devicePixelRatio());
    // The black shows as a strip of 2 along the top and left edges, while the same amount of the
    // picture falls off at the right and bottom.
    down.fill(Qt::black);
    QPainter p(&down);
    p.drawPixmap(2, 2, up);
    // An alpha of 70 out of 255 takes away about 27 percent of the brightness: a channel of 200
    // ends near 145.
    p.fillRect(down.rect(), QColor(0, 0, 0, 70));
    return down;
}

} // namespace

TFStart::TFStart(Shell& shell) : platform::Form(shell.screen().stage()), shell_(shell) {
    setObjectName(QStringLiteral("FStart"));
    const QFont merlin = kit::face(faces::merlin, 37);
    // The grey copy lies 2 pixels above the gold title and forms its edge. Both labels take the
    // mouse, because a click on either one shows the resource path.
    LTitelBack = kit::label(PBack, QRect(0, 48, 640, 70), merlin, Qt::gray, Qt::AlignCenter, false);
    LTitel = kit::label(PBack, QRect(0, 50, 640, 70), merlin, kit::kGold, Qt::AlignCenter, false);
    LTitelBack->hide();
    LTitel->hide();
    for (QLabel* l : {LTitel, LTitelBack}) {
        l->installEventFilter(this);
    }

    MBStory = new platform::MediaBox(PBack);
    MBStory->setGeometry(240, 220, 71, 105);
    MBFast = new platform::MediaBox(PBack);
    MBFast->setGeometry(326, 220, 71, 105);
    // The order of the places matters: index 0 is MBStory and 1 is MBFast, and keyPressEvent and
    // the FastButton tick count on it.
    keyCursor = new KeyCursor(
        PBack,
        [this] {
            return std::vector<QRect>{KeyCursor::placeOf(PBack, MBStory),
                                      KeyCursor::placeOf(PBack, MBFast)};
        },
        // Picking is the release of the key (keyReleaseEvent), as a button starts on release.
        [](int) {});
    for (platform::MediaBox* box : {MBStory, MBFast}) {
        box->setCursor(Qt::PointingHandCursor);
        box->installEventFilter(this);
        box->hide();
    }

    MBSchool = new QWidget(PBack);
    MBSchool->setGeometry(120, 352, 400, 104);
    // Clicks pass through the panel and its labels to what lies beneath.
    MBSchool->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QColor sand(236, 214, 170);
    LVersion1 = kit::label(MBSchool, QRect(0, 0, 400, 18), kit::face(faces::comic, 12), Qt::gray);
    LSkola = kit::label(MBSchool, QRect(0, 20, 400, 30), kit::face(faces::comic, 22, true), sand);
    LStad = kit::label(MBSchool, QRect(0, 50, 400, 26), kit::face(faces::comic, 18), sand);
    LabelPath = kit::label(MBSchool, QRect(0, 78, 400, 22), kit::face(faces::comic, 12), Qt::gray);
    // Hidden on its own, so that showing the panel does not bring the path along; a click on the
    // title does that.
    LabelPath->hide();
    MBSchool->hide();

    VLogo = new platform::AnimStrip(PBack);
    VLogo->setGeometry(14, 356, 100, 110);
    VLogo->setLoop(true);
    VLogo->hide();
    // The strip sets its own pace: frames up to 23 stay for 110 milliseconds, later ones for 40.
    connect(VLogo, &platform::AnimStrip::frameChanged, this,
            [this](int frame) { VLogo->setInterval(frame <= 23 ? 110 : 40); });
    connect(VLogo, &platform::AnimStrip::clicked, this, [this] { VLogo->restart(); });
    MBVarnum = new platform::MediaBox(PBack);
    MBVarnum->setGeometry(120, 456, 400, 22);
    MBVarnum->setAttribute(Qt::WA_TransparentForMouseEvents);
    MBVarnum->hide();
    MBlang = new platform::MediaBox(PBack);
    MBlang->setGeometry(526, 356, 100, 110);
    MBlang->hide();

    connect(&Timer1, &QTimer::timeout, this, &TFStart::Timer1Timer);
    // An empty title means that the Titles tick is still to come. Calling takeTitles now would
    // show the title too early, and that tick will read the new language anyway.
    connect(Journey::of(shell_), &Journey::languageChanged, this, [this] {
        if (!LTitel->text().isEmpty()) {
            takeTitles();
        }
    });
}

void TFStart::run() {
    Timer1.start(timing().realMilliseconds(500));
    showModal();
}

// tick_ is not set back by run() or FormClose(), so the build-up belongs to one showing of the
// object.
void TFStart::Timer1Timer() {
    const int now = tick_++;
    GameState& state = shell_.state();
    Media& media = shell_.media();
    switch (startTickWork(now)) {
    case StartTick::LoadLogo: {
        QPixmap strip;
        media.LoadPicture(strip, QStringLiteral("Vlogo"));
        VLogo->setStrip(strip);
        VLogo->setFrameWidth(100);
        VLogo->setFrame(0);
        VLogo->hide();
        media.MediaBoxShow(MBStory, QLatin1Char('f'), 0, QStringLiteral("mBlack"));
        media.MediaBoxShow(MBFast, QLatin1Char('f'), 0, QStringLiteral("mBlack"));
        break;
    }
    case StartTick::StoryButton:
        media.MediaBoxShow(MBStory, QLatin1Char('f'), 200,
                           state.ManyColours ? QStringLiteral("zor412c")
                                             : QStringLiteral("zor412b"));
        setFocus();
        break;
    case StartTick::FastButton:
        media.MediaBoxShow(MBFast, QLatin1Char('f'), 200,
                           state.ManyColours ? QStringLiteral("zor412d")
                                             : QStringLiteral("zor412a"));
        // The frame starts on MBFast, so Return and space start room 1 until the pupil moves it.
        keyCursor->setCurrent(1);
        break;
    case StartTick::Titles:
        takeTitles();
        break;
    case StartTick::SchoolPanel:
        schoolPanel();
        break;
    case StartTick::MakerName:
        media.MediaBoxShow(MBVarnum, QLatin1Char('f'), 200, QStringLiteral("varnum"));
        VLogo->show();
        break;
    case StartTick::StartLogo:
        VLogo->start();
        // A language without a start logo leaves MBlang hidden.
        if (const QString logo = common::languageRules(state.languageCode()).startLogo;
            !logo.isEmpty()) {
            media.MediaBoxShow(MBlang, QLatin1Char('f'), 200, logo);
        }
        setFocus();
        break;
    case StartTick::Jingle:
        shell_.PlaySoundIfOn(QStringLiteral("zorv2"));
        break;
    case StartTick::Nothing:
        Timer1.stop();
        break;
    }
    // The wait belongs to the step just done, hence now and not tick_. Zero keeps the present
    // interval, and setting an interval does not restart a timer that the Nothing case has
    // stopped.
    if (const int next = startTickInterval(now)) {
        Timer1.setInterval(timing().realMilliseconds(next));
    }
}

void TFStart::takeTitles() {
    const QStringList entry =
        shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTtitel"));
    LTitel->setText(common::entryLine(entry, 0));
    LTitelBack->setText(common::entryLine(entry, 0));
    MBStory->setToolTip(common::entryLine(entry, 1));
    MBFast->setToolTip(common::entryLine(entry, 2));
    // A language may need its own title size; zero or less means the 37 pixels of the constructor.
    const int own =
        common::languageRules(shell_.state().languageCode()).title(common::TitleSpot::StartScreen);
    const int size = own > 0 ? own : 37;
    for (QLabel* l : {LTitelBack, LTitel}) {
        QFont f = l->font();
        f.setPixelSize(size);
        l->setFont(f);
        l->show();
    }
    // The gold title must lie over the grey one, or the grey would cover it.
    LTitel->raise();
}

void TFStart::schoolPanel() {
    const common::SettingsRecord& settings = shell_.state().Settings;
    LSkola->setText(settings.schoolName());
    LStad->setText(settings.townName());
    LVersion1->setText(infoCaptions(shell_.texts()).version);
    MBSchool->show();
}

// The pressed picture goes into whichever of slots 1 and 2 is not showing, so the normal one
// survives. With slot 1 in view the dark copy goes to slot 2, and a release outside the button
// just shows slot 1 again.
void TFStart::pressedLook(platform::MediaBox* box, bool pressed) {
    if (pressed) {
        const QPixmap up = box->picture(box->imageIndex());
        const int other = box->imageIndex() == 1 ? 2 : 1;
        box->setPicture(other, pressedPicture(up));
        box->showPicture(other);
        pressed_ = box;
    } else if (pressed_ == box) {
        pressed_ = nullptr;
    }
}

void TFStart::choose(int roomNumber) {
    shell_.state().RoomNumber = roomNumber;
    close();
}

bool TFStart::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == LTitel || watched == LTitelBack) && event->type() == QEvent::MouseButtonPress) {
        LabelPath->setText(QStringLiteral("path: ") + shell_.state().ResourceRoot);
        LabelPath->show();
        // The path label is a child of the panel and cannot be seen without it. Before the
        // SchoolPanel tick, the school and town lines are still blank here.
        MBSchool->show();
        return true;
    }
    auto* box = qobject_cast<platform::MediaBox*>(watched);
    if (box != nullptr && (box == MBStory || box == MBFast)) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressedLook(box, true);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the widget that took the press, even when the pointer has
            // left it, so the position has to be checked.
            const bool over = box->rect().contains(mouse->position().toPoint());
            if (pressed_ == box && over) {
                choose(box == MBStory ? 0 : 1);
            } else if (pressed_ == box) {
                // Released elsewhere: the button comes up again and nothing starts.
                box->showPicture(box->imageIndex() == 1 ? 2 : 1);
                pressed_ = nullptr;
            }
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void TFStart::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // While one key is held, further keys and repeats are ignored, so keyButton_ cannot change
    // before the release.
    if (keyDown_ || event->isAutoRepeat()) {
        return;
    }
    const platform::VirtualKey key = platform::toVirtualKey(*event);
    // Keys that move the frame leave keyDown_ unset, so letting go of them starts nothing.
    if (kit::keyStepOf(key.code) && keyCursor->isVisible()) {
        keyCursor->keyDown(key.code);
        return;
    }
    keyDown_ = true;
    // Return or space press the framed button; every other key the one that starts room 1.
    keyButton_ = kit::keyPicks(key.code) && keyCursor->isVisible() && keyCursor->current() == 0
                     ? MBStory
                     : MBFast;
    pressedLook(keyButton_, true);
}

void TFStart::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // A key pressed on an earlier screen may be released here; without keyDown_ it would start a
    // room at once. Repeats are skipped because Qt can report releases for a key that is still
    // held.
    if (keyDown_ && !event->isAutoRepeat()) {
        keyDown_ = false;
        choose(keyButton_ == MBStory ? 0 : 1);
    }
}

void TFStart::mousePressEvent(QMouseEvent* event) {
    // A click on the form shows the school panel again.
    event->accept();
    schoolPanel();
}

void TFStart::FormClose() {
    Timer1.stop();
    VLogo->stop();
    GameState& state = shell_.state();
    // Without a main form, CurrentScreen keeps its value.
    if (shell_.mainForm() != nullptr) {
        state.CurrentScreen = shell_.mainForm();
    }
}

} // namespace game
