/*
 * Runs a round of six tasks on a grid of points, either moving a marker to a named point or typing
 * the coordinates of a shown one. The constructor builds the controls, start() loads the two
 * marks, and nextTask() draws a target. Keys then come in through ESvarKeyDown() and presses on
 * the grid through eventFilter(), both changing the same marker_, until Return leads to judge().
 * That marks the task as answered, which blocks further input until the task series calls back for
 * the next task; after the sixth, leave() closes the round.
 */
#include "coordinates_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "coordinates_grid.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_protocol_rules.h"
#include "rooms/kit/task_series.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace game {

namespace {

using kit::face;

using kit::kSilver;
// Both sides are odd, so halving them in markerTopLeft() leaves a true middle pixel: 8 pixels on
// either side across and 10 above and below.
const QSize kPointSize(17, 21);

// The paint box of the grid.
class GridBox : public QWidget {
public:
    GridBox(QWidget* parent, const coordinates::Grid& grid) : QWidget(parent), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        coordinates::paintGrid(p, grid_, face(faces::comic, 16, true));
    }

private:
    // Refers to the form's own grid_ instead of a copy, so the Grid given here has to live as long
    // as the box is painted.
    const coordinates::Grid& grid_;
};

// The marker and the point: a filled ellipse or square of one colour.
class Spot : public QWidget {
public:
    Spot(QWidget* parent, QColor colour, bool round)
        : QWidget(parent), colour_(colour), round_(round) {
        // The spots lie over the paint box, and without this a press on the marker would stop
        // there instead of reaching PB1 and its event filter.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour_);
        // Half a pixel is taken off each side so that the outline, one pixel wide, falls wholly
        // inside the widget and is not cut at its edges.
        if (round_)
            p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        else
            p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor colour_;
    bool round_;
};

} // namespace

// A key that variantForKey() does not know falls back to placing points. The variant is settled
// here once, and the later steps branch on it.
TFKKD::TFKKD(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FKKD")),
      variant_(coordinates::variantForKey(entry.key).value_or(coordinates::Variant::Place)) {
    PFunk = new QFrame(PBack);
    PFunk->setObjectName(QStringLiteral("PFunk"));
    PFunk->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PFunk->setLineWidth(3);
    PFunk->setGeometry(104, 52, 433, 317);
    PFunk->setAutoFillBackground(true);
    QPalette stone = PFunk->palette();
    stone.setColor(QPalette::Window, QColor(150, 104, 58));
    PFunk->setPalette(stone);
    // In whole pixels 421 / 10 = 42 and 305 / 8 = 38, and paintBox() turns these back into 42 * 10
    // + 1 = 421 by 38 * 8 + 1 = 305, so the painted grid fills PB1 exactly.
    grid_ = coordinates::Grid::forPaintBox({421, 305});
    PB1 = new GridBox(PFunk, grid_);
    PB1->setObjectName(QStringLiteral("PB1"));
    // The offset of 5 pixels is also written into Grid::markerTopLeft(); if one changes, the other
    // must too, or the spots slip off the grid points.
    PB1->setGeometry(5, 5, 421, 305);
    PB1->installEventFilter(this);
    // The spots are children of PFunk like PB1, not of PB1, so their positions count from the
    // corner of PFunk. Being made after PB1, they also stack above it.
    Sikte = new Spot(PFunk, QColor(40, 80, 255), true);
    Sikte->setObjectName(QStringLiteral("Sikte"));
    Sikte->resize(kPointSize);
    Sikte->hide();
    SVisaRett = new Spot(PFunk, QColor(230, 20, 20), false);
    SVisaRett->setObjectName(QStringLiteral("SVisaRett"));
    SVisaRett->resize(kPointSize);
    SVisaRett->hide();

    const QFont questionFont = face(faces::comic, 18, true);
    LQuest1 = kit::label(PBack, QRect(55, 376, 540, 33), questionFont, kSilver);
    LQuest1->setObjectName(QStringLiteral("LQuest1"));
    // Clear of the panel button (from x 579 in the bottom right corner); a long line wraps.
    LQuest2 = kit::label(PBack, QRect(55, 404, 520, 48), questionFont, kSilver);
    LQuest2->setWordWrap(true);
    LQuest2->setObjectName(QStringLiteral("LQuest2"));
    QFont answerFont = face(faces::domCasual, 26, true);
    answerFont.setUnderline(true);
    // As tall as the face's line.
    LSvar = kit::label(PBack, QRect(106, 438, 440, 38), answerFont, QColor(255, 0, 0));
    LSvar->setObjectName(QStringLiteral("LSvar"));
    LSvar->hide();

    // One frame for each task, from top 54 down to 54 + 60 * 5 = 354. They stay hidden until
    // judge() shows the one for the task just answered.
    for (int i = 0; i < 6; ++i) {
        auto* frame = new QFrame(PBack);
        frame->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(23, 54 + 60 * i, 53, 50);
        frame->hide();
        auto* image = new QLabel(frame);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(0, 0, 53, 50);
        image->setScaledContents(true);
        Panel[static_cast<std::size_t>(i)] = frame;
        Image[static_cast<std::size_t>(i)] = image;
    }

    TaskSeriesOptions series;
    series.box.keepsChar = [](QChar) { return true; }; // this room takes every character
    series.echoUntilAnswered = true;
    // Where the marker is placed, the arrow keys move it.
    series.leftKeepsEnd = [this] { return variant_ == coordinates::Variant::Read; };
    // The second callback starts the next task. It hides the red point first, since a wrong
    // placing leaves the solution on show; when reading, nextTask() shows it again at the new
    // target.
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key, 0); },
        [this] {
            SVisaRett->hide();
            nextTask();
        },
        std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFKKD::~TFKKD() = default;

TFKKD* TFKKD::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFKKD>(services, entry);
}

void TFKKD::start() {
    // A size of 0 means the language asks for no special title size, and the font stays as it is.
    if (const int pixels =
            common::languageRules(state().languageCode()).title(common::TitleSpot::Coordinates)) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(pixels);
        LRumsNamn->setFont(f);
    }
    state().ExitDirection = Exit::down;
    // Comes before nextTask(), which draws its target from the same generator.
    platform::Random::randomize();
    services().media().LoadPicture(rightMark_, QStringLiteral("zor514"));
    services().media().LoadPicture(wrongMark_, QStringLiteral("zor514g"));
    nextTask();
}

void TFKKD::nextTask() {
    ++task_;
    tasks_->beginTask();
    // The question lines are the same for all six tasks, so they are looked up once and kept in
    // entry_.
    if (task_ == 1)
        entry_ = services().texts().lookup(QStringLiteral("geom.txt"), entry().key);
    // Each draw is independent of the earlier ones, so a point can come up twice in a round. It
    // can also be (0,0), where the marker already stands, and then Return alone is the right
    // answer.
    target_ = coordinates::drawTarget();
    if (variant_ == coordinates::Variant::Place) {
        marker_ = {};
        placeMarker();
        Sikte->show();
        Sikte->raise();
        LQuest1->setText(common::entryLine(entry_, 0) + coordinates::pointText(target_));
    } else {
        LSvar->show();
        SVisaRett->move(grid_.markerTopLeft(target_, kPointSize));
        SVisaRett->show();
        SVisaRett->raise();
        LQuest1->setText(common::entryLine(entry_, 0));
    }
    LQuest2->setText(common::entryLine(entry_, 1));
    // judge() gave the focus to EReturn, so it has to come back here for the keys to reach the
    // answer box.
    ESvar->setFocus();
}

void TFKKD::placeMarker() {
    Sikte->move(grid_.markerTopLeft(marker_, kPointSize));
}

void TFKKD::ESvarKeyDown(int virtualKey, unsigned) {
    if (finished() || tasks_->answered())
        return;
    if (variant_ == coordinates::Variant::Place) {
        const coordinates::GridPoint moved = coordinates::moveMarker(marker_, virtualKey);
        // A real step ends the handling here. Return leaves the marker unmoved and goes on to be
        // judged; an arrow pressed against an edge also gets past this test, but stops at the next
        // one.
        if (!(moved == marker_)) {
            marker_ = moved;
            placeMarker();
            return;
        }
    }
    if (virtualKey != platform::vk::Return)
        return;
    // Return on an empty reading is ignored, so it does not use up a task.
    if (variant_ == coordinates::Variant::Read && LSvar->text().isEmpty())
        return;
    judge();
}

void TFKKD::judge() {
    // Set before anything else, so that further keys and presses are turned away while the result
    // is shown.
    tasks_->setAnswered();
    services().media().PlaySound(QStringLiteral("knapp"), false);
    const bool right =
        variant_ == coordinates::Variant::Place
            ? marker_ == target_
            : coordinates::isRightReading(LSvar->text(), target_, state().TestAnswer);
    if (right)
        rett();
    else
        fel();
    // task_ counts from 1 and the arrays from 0. rett() or fel() has already put the picture in,
    // so the frame appears complete.
    Panel[static_cast<std::size_t>(task_ - 1)]->show();
    if (right_ == coordinates::TaskCount || task_ == coordinates::TaskCount)
        leave();
    else
        EReturn->setFocus();
}

void TFKKD::rett() {
    Image[static_cast<std::size_t>(task_ - 1)]->setPixmap(rightMark_);
    ++right_;
}

void TFKKD::fel() {
    Image[static_cast<std::size_t>(task_ - 1)]->setPixmap(wrongMark_);
    services().media().PlaySound(QStringLiteral("nono"), false);
    // A wrong placing shows the red point at the target beside the pupil's marker. When reading,
    // the point is in view already, so the right coordinates are added to the typed text instead,
    // which judge() has compared by then.
    if (variant_ == coordinates::Variant::Place) {
        SVisaRett->move(grid_.markerTopLeft(target_, kPointSize));
        SVisaRett->show();
        SVisaRett->raise();
    } else {
        LSvar->setText(coordinates::wrongReadingLabel(LSvar->text(), target_));
    }
}

void TFKKD::goOn() {
    tasks_->goOn();
}

void TFKKD::leave() {
    const Exit exit = standardOutcome(right_, coordinates::TaskCount);
    if (right_ == 0)
        services().mummyFinal();
    // The base class must be named, because this class's own leave() hides the one that takes
    // arguments.
    RoomForm::leave(exit, 2);
}

void TFKKD::PB1MouseDown(QPoint at) {
    if (finished() || tasks_->answered() || variant_ != coordinates::Variant::Place)
        return;
    // A press only moves the marker; the answer counts when Return is pressed, so the pupil can
    // still correct it.
    marker_ = grid_.nearestTo(at);
    placeMarker();
    ESvar->setFocus();
}

bool TFKKD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PB1 && event->type() == QEvent::MouseButtonPress) {
        PB1MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return RoomForm::eventFilter(watched, event);
}

// Takes the same way as a real Return key. Text that is no point leaves the marker where it is
// when placing, and that position is then judged. When reading, LSvar is set as well because the
// judging reads the label, not the box.
void TFKKD::answer(const QString& typed) {
    if (variant_ == coordinates::Variant::Place) {
        if (const auto p = coordinates::readTypedPoint(typed)) {
            marker_ = *p;
            placeMarker();
        }
    } else {
        ESvar->setText(typed);
        LSvar->setText(typed);
    }
    ESvarKeyDown(platform::vk::Return, 0);
}

void TFKKD::roomClosing() {}

} // namespace game

#include "moc_coordinates_room.cpp"
