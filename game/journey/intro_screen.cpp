/*
 * Plays the intro as a numbered sequence, with step_ as the state that the timers, keys and clicks
 * share. A timer raises it from 1 to 8, each of the first seven steps setting the time until the
 * next; after that a key or a click on the picture raises it up to 18, which closes the form. A
 * second timer moves the rising picture of steps 2 and 3 by elapsed time, and a transparent layer
 * above the picture box paints it. open() creates the form, makes it the current screen and starts
 * the sequence; closing stops timers, figure and sound and hands the current screen back to the
 * main form.
 */
#include "intro_screen.h"

#include "common/text_file.h"
#include "journey_rules.h"
#include "platform/anim_strip.h"
#include "platform/media_box.h"
#include "platform/picture_size.h"
#include "platform/sound_player.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace game {

namespace {

using kit::kSilver;

// The picture that rises through the screen, painted above the picture box.
class ScrollLayer : public QWidget {
public:
    // The layer lets mouse events through to the widgets below and leaves them visible around the
    // picture. The left edge comes as a function, so each paint uses the picture box's current
    // place.
    ScrollLayer(QWidget* parent, const TFIntro& intro, std::function<int()> left)
        : QWidget(parent), intro_(intro), left_(std::move(left)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Clearing the scroll picture is how the form makes it vanish: the layer then paints
        // nothing.
        if (intro_.scrollPicture().isNull()) {
            return;
        }
        QPainter painter(this);
        // The picture's top lies one pixel above scrollPosition(). The starting value height() + 1
        // therefore puts it at y = height(), just below the visible area.
        painter.drawPixmap(left_() + 130, intro_.scrollPosition() - 1, intro_.scrollPicture());
    }

private:
    const TFIntro& intro_;
    std::function<int()> left_;
};

} // namespace

namespace {

// A value by processor speed: the first step whose bound the speed lies below, else the last.
struct SpeedStep {
    double below;
    int value;
};

// The bounds must stand in rising order, because the first one above the speed wins. A speed equal
// to a bound belongs to the next step.
template <std::size_t N> int bySpeed(const SpeedStep (&steps)[N], int beyond, double cpuSpeed) {
    for (const SpeedStep& step : steps) {
        if (cpuSpeed < step.below) {
            return step.value;
        }
    }
    return beyond;
}

} // namespace

// A speed of 399 gives 3, 400 gives 4, and 600 or more gives 10. scrollInterval() in the journey
// rules holds the same steps, so a change to one leaves the two in disagreement.
int TFIntro::scrollIntervalFor(double f) {
    static constexpr SpeedStep kIntervals[] = {{340, 1}, {400, 3}, {500, 4}, {600, 6}};
    return bySpeed(kIntervals, 10, f);
}

TFIntro::TFIntro(Shell& shell) : platform::Form(shell.screen().stage()), shell_(shell) {
    setObjectName(QStringLiteral("FIntro"));
    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(0, 0, 640, 480);
    MB1->setSpeed(200);
    MB1->installEventFilter(this);

    const QFont font = kit::face(faces::comic, 21, true);
    Label1 = kit::haloLabel(PBack, {1, 380, 638, 30}, font, kSilver);
    Label2 = kit::haloLabel(PBack, {1, 410, 638, 30}, font, kSilver);
    Label3 = kit::haloLabel(PBack, {1, 440, 638, 30}, font, kSilver);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->hide();
    }

    Animated1 = new platform::AnimStrip(MB1);
    Animated1->setObjectName(QStringLiteral("Animated1"));
    Animated1->resize(100, 150);
    Animated1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Animated1->hide();

    MTryck = new QLineEdit(PBack);
    MTryck->setObjectName(QStringLiteral("MTryck"));
    // A line edit of no size holds the keyboard focus without being seen; its key presses reach
    // eventFilter(), which turns the pages.
    MTryck->setGeometry(0, 0, 0, 0);
    MTryck->setFrame(false);
    MTryck->setReadOnly(true);
    MTryck->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("Pages"), PBack);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(4, 4, 70, 26);
    // Without a focus policy the button leaves the keys with MTryck when it is clicked.
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] {
        // Straight to the pages, as the click beside the picture does in test mode.
        TimerScroll.stop();
        TimerSlideShow.stop();
        scrollPicture_ = QPixmap();
        scrollLayer_->update();
        // showStep() is not called, so the title picture of step 8 is skipped and the next key or
        // click shows step 9.
        step_ = 8;
        MTryck->setFocus();
    });
    Button2 = new QPushButton(PBack);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(80, 4, 70, 26);
    Button2->setFocusPolicy(Qt::NoFocus);
    Button2->hide();

    // The layer covers the whole form while the picture box sits inside PBack, so the box's left
    // edge is the sum of both offsets.
    scrollLayer_ = new ScrollLayer(this, *this, [this] { return PBack->x() + MB1->x(); });
    scrollLayer_->setGeometry(rect());

    connect(&TimerSlideShow, &QTimer::timeout, this, &TFIntro::TimerSlideShowTimer);
    connect(&TimerScroll, &QTimer::timeout, this, &TFIntro::TimerScrollTimer);
}

TFIntro::~TFIntro() = default;

TFIntro* TFIntro::open(Shell& shell) {
    auto* intro = new TFIntro(shell);
    shell.state().CurrentScreen = intro;
    intro->showForm();
    // start() measures the form with height() and rect(), so it runs after the form has been
    // shown.
    intro->start();
    return intro;
}

void TFIntro::start() {
    GameState& state = shell_.state();
    // setLines() takes the text of the pages from this entry, so it must be filled before step 9.
    entry_ = shell_.texts().lookup(QStringLiteral("files.txt"), QStringLiteral("RTintro"));
    shell_.texts().LookupText(QStringLiteral("files.txt"), QStringLiteral("RTintro"));
    step_ = 0;
    shell_.media().LoadPicture(scrollPicture_, scrollPictureName(state.languageCode(), [this](const QString& name) {
                                          return shell_.media().HasPicture(name);
                                      }));
    scrollPosition_ = height() + 1;
    const double f = state.cpuSpeed();
    // This interval only decides how often the picture is moved; how fast it rises comes from the
    // clock in TimerScrollTimer().
    TimerScroll.setInterval(timing().realMilliseconds(scrollIntervalFor(f)));
    if (state.Settings.debugMode()) {
        Button1->show();
        Button2->setText(QString::number(std::lround(f)));
        Button2->show();
    }
    scrollLayer_->setGeometry(rect());
    scrollLayer_->raise();
    // The short first interval lets start() return before step 1 runs from the event loop.
    TimerSlideShow.setInterval(timing().realMilliseconds(10));
    TimerSlideShow.start();
    MTryck->setFocus();
}

// Puts the language code both in the folder and at the end of the name: the stem "zor_" with the
// code "en" gives "en/zor_en".
QString TFIntro::languagePicture(const QString& stem) const {
    const QString language = shell_.state().languageCode();
    return language + QLatin1Char('/') + stem + language;
}

void TFIntro::playStory(const QString& name) {
    shell_.PlaySound(shell_.state().languageCode() + QLatin1Char('/') + name);
}

void TFIntro::showPicture(const QString& name, QChar transition, int speed) {
    shell_.media().MediaBoxShow(MB1, transition, speed, name);
}

// The step is raised first, so the interval that showStep() sets is the time the new step lasts.
// After step 8 the timer stops and nextPage() is the one to advance.
void TFIntro::TimerSlideShowTimer() {
    ++step_;
    showStep();
    if (step_ > 7) {
        TimerSlideShow.stop();
    }
}

// Starts a new leg from wherever the picture is now. The duration is kept at 1 or more because
// TimerScrollTimer() divides by it, and restarting the clock sets the leg's progress back to zero.
void TFIntro::scrollTo(int end, double nominalMilliseconds) {
    scrollFrom_ = scrollPosition_;
    scrollEnd_ = end;
    scrollDuration_ = std::max(1.0, nominalMilliseconds);
    scrollClock_.start();
}

void TFIntro::TimerScrollTimer() {
    // Paced by the clock, not by ticks: the rise fills its step and the way out the next, so
    // the screen is never black while the story waits (a tick's pixels would finish early).
    if (!scrollClock_.isValid() || scrollPosition_ <= scrollEnd_) {
        // The picture only moves upwards, so a position at or above the target ends the leg. The
        // timer keeps ticking, and the next scrollTo() is picked up without starting it again.
        return;
    }
    // Real time is scaled to nominal time: at speed 2, 2600 ms of a 10400 ms leg count as 5200, so
    // the picture is halfway. The cap at 1 stops a late tick from carrying it past the target.
    const double done =
        std::min(1.0, double(scrollClock_.elapsed()) * timing().speed() / scrollDuration_);
    scrollPosition_ = int(std::lround(scrollFrom_ + (scrollEnd_ - scrollFrom_) * done));
    scrollLayer_->update();
}

void TFIntro::setLines(int a, int b, int c) {
    // A negative number gives an empty label, for pages with fewer than three lines.
    const auto text = [this](int n) { return n < 0 ? QString() : common::entryLine(entry_, n); };
    const int lines[3] = {a, b, c};
    QLabel* labels[3] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        // A line longer than the picture is wide is written smaller rather than cut off.
        QFont font = labels[i]->font();
        // Each line starts again from 21 pixels, so one shrunk on an earlier page does not stay
        // small.
        font.setPixelSize(21);
        const QString line = text(lines[i]);
        // A label 638 pixels wide leaves 630 for the text. At 14 pixels the shrinking ends, even
        // if the line is still too wide.
        while (font.pixelSize() > 14 &&
               QFontMetrics(font).horizontalAdvance(line) > labels[i]->width() - 8) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        labels[i]->setFont(font);
        labels[i]->setText(line);
    }
}

// Keeps the labels 30 pixels apart: a top of 360 puts them at 360, 390 and 420.
void TFIntro::placeLabels(int top) {
    Label1->move(Label1->x(), top);
    Label2->move(Label2->x(), top + 30);
    Label3->move(Label3->x(), top + 60);
}

void TFIntro::showFigure(int left) {
    // The strip is loaded on first use; later calls only move and restart the figure.
    if (Animated1->strip().isNull()) {
        QPixmap strip;
        shell_.media().LoadPicture(strip, QStringLiteral("zor407"));
        Animated1->setStrip(strip);
        Animated1->setFrameWidth(100);
    }
    Animated1->move(left, (MB1->height() - 150) / 2);
    Animated1->show();
    Animated1->raise();
    Animated1->start();
}

// Carries out the step already in step_ without changing it, so callers raise it first. Steps 9 to
// 18 set no interval, since they wait for the reader.
void TFIntro::showStep() {
    const auto interval = [this](int ms) {
        TimerSlideShow.setInterval(timing().realMilliseconds(ms));
    };
    switch (step_) {
    case 1:
        shell_.PlaySoundIfOn(QStringLiteral("zorv1"));
        interval(4000);
        break;
    case 2:
        scrollPosition_ = height();
        // The target centres the picture: with a form 480 high and a picture 400 high it is (480 -
        // 400) / 2 = 40. Step 3 then goes on to -400, where the picture has left at the top.
        scrollTo((height() - platform::pictureSize(scrollPicture_).height()) / 2, 10400);
        TimerScroll.start();
        interval(10400);
        break;
    case 3:
        scrollTo(-platform::pictureSize(scrollPicture_).height(), 10800);
        interval(10800);
        break;
    case 4:
        TimerScroll.stop();
        scrollPicture_ = QPixmap();
        scrollLayer_->update();
        update();
        interval(600);
        break;
    case 5:
        showPicture(QStringLiteral("zor112"));
        interval(4200);
        break;
    case 6:
        showPicture(QStringLiteral("zor115"));
        interval(3600);
        break;
    case 7:
        showPicture(QStringLiteral("zor111"));
        interval(3500);
        break;
    case 8:
        showPicture(languagePicture(QStringLiteral("zor_")), QLatin1Char('g'), 500);
        TimerSlideShow.stop();
        break;
    case 9:
        showPicture(QStringLiteral("bblack"));
        showPicture(QStringLiteral("zor117"));
        setLines(1, 2, 3);
        playStory(QStringLiteral("story1"));
        // The labels are hidden from construction until here and stay visible until step 16.
        for (QLabel* l : {Label1, Label2, Label3}) {
            l->show();
            l->raise();
        }
        break;
    case 10:
        showPicture(QStringLiteral("bblack"));
        showPicture(QStringLiteral("zor113"));
        // Each page's text begins four lines after the last one's, at 1, 5, 9, 13, 17 and 21; the
        // lines between the groups are not used.
        setLines(5, 6, 7);
        playStory(QStringLiteral("story2"));
        break;
    case 11:
        showPicture(QStringLiteral("bblack"));
        showPicture(QStringLiteral("zor113a"));
        setLines(9, 10, 11);
        playStory(QStringLiteral("story3"));
        break;
    case 12:
        showPicture(QStringLiteral("bblack"));
        showPicture(QStringLiteral("zor305"));
        setLines(13, 14, 15);
        playStory(QStringLiteral("story4"));
        placeLabels(360);
        for (QLabel* l : {Label1, Label2, Label3}) {
            kit::setColour(l, kSilver);
        }
        break;
    case 13:
        showPicture(QStringLiteral("bblack"));
        showPicture(QStringLiteral("zor354"));
        setLines(17, 18, 19);
        playStory(QStringLiteral("story5"));
        placeLabels(360);
        break;
    case 14:
        showPicture(QStringLiteral("bblack"));
        setLines(21, -1, -1);
        playStory(QStringLiteral("story6a"));
        showFigure((MB1->width() - 100) / 2);
        placeLabels(380);
        break;
    case 15:
        showPicture(QStringLiteral("zor400"));
        setLines(22, 23, -1);
        playStory(QStringLiteral("story6b"));
        showFigure(0);
        break;
    case 16:
        showPicture(languagePicture(QStringLiteral("per1_")));
        playStory(QStringLiteral("story7"));
        Animated1->stop();
        Animated1->hide();
        for (QLabel* l : {Label1, Label2, Label3}) {
            l->hide();
        }
        break;
    case 17:
        showPicture(languagePicture(QStringLiteral("per2_")));
        playStory(QStringLiteral("story8"));
        break;
    case 18:
        showPicture(QStringLiteral("bblack"));
        for (QLabel* l : {Label1, Label2, Label3}) {
            l->hide();
        }
        showFigure((MB1->width() - 100) / 2);
        close();
        break;
    default:
        break;
    }
}

void TFIntro::nextPage() {
    // Before step 8 the timer is in charge, and step 18 has already closed the form. The isOpen()
    // test keeps a late key from running a step on a closed form.
    if (step_ >= 8 && step_ <= 17 && isOpen()) {
        ++step_;
        showStep();
    }
}

bool TFIntro::globalKey(const QKeyEvent& event) {
    // A command of the keys runs, and the page turns all the same.
    shell_.HandleGlobalKey(event);
    return false;
}

bool TFIntro::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MB1 && event->type() == QEvent::MouseButtonPress) {
        nextPage();
        // The focus returns to MTryck after a click, so that keys go on turning the pages.
        MTryck->setFocus();
        return true;
    }
    if (watched == MTryck && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        // Auto-repeat is ignored, so holding a key turns one page. A key with Alt as its sole
        // modifier turns none, though Alt with Shift does; either way the key is consumed.
        if (held != Qt::AltModifier && !key->isAutoRepeat()) {
            nextPage();
        }
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void TFIntro::mousePressEvent(QMouseEvent* event) {
    // Beside the picture, in test mode: straight to the pages.
    if (shell_.state().Settings.testMode() && step_ < 8) {
        TimerScroll.stop();
        TimerSlideShow.stop();
        scrollPicture_ = QPixmap();
        scrollLayer_->update();
        step_ = 8;
    }
    // Outside test mode, or once the pages have begun, a click beside the picture only restores
    // the keyboard focus.
    MTryck->setFocus();
    event->accept();
}

void TFIntro::FormClose() {
    // Both timers stop first, so no tick can run another step once the form is closing.
    TimerSlideShow.stop();
    TimerScroll.stop();
    Animated1->stop();
    shell_.media().soundPlayer().stop();
    GameState& state = shell_.state();
    state.CurrentScreen = shell_.mainForm();
    state.RoomNumber = 1;
}

void registerIntro(Shell& shell) {
    // The opener refers to the shell that stores it, so the reference lasts as long as the opener
    // is in use.
    shell.openers().intro = [&shell] { TFIntro::open(shell); };
}

} // namespace game
