/*
 * Runs one visit to a chart room: it builds the widgets, shows the chart with one question after
 * another, and marks each answer with a picture in the left column. The rules live in a
 * DiagramRound, which picks the tasks, judges and counts; the form shows what the round says. A
 * task series supplies the answer and continue boxes and calls back for a key press and for the
 * next task. The constructor only builds; the round is made in start(), so callbacks check for it.
 * Each judged answer leads either to the continue box or, after the last task, out of the room.
 */
#include "diagram_room.h"

#include "common/language_rules.h"
#include "diagram_chart.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/task_series.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace game {

namespace {

const QColor kRed(255, 40, 30);
constexpr int kFrameTops[5] = {80, 140, 200, 260, 320};

} // namespace

using kit::face;

TFDiag::TFDiag(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FDiag")) {
    // A key that names no chart falls back to the bar chart.
    chart_ = diagrams::chartForKey(entry.key).value_or(diagrams::Chart::Bar);
    kit::setColour(LRumsNamn, kRed); // this room keeps its name in the form's red

    Chart = new QChartView(PBack);
    Chart->setObjectName(QStringLiteral("Chart%1").arg(static_cast<int>(chart_)));
    Chart->setGeometry(80, 64, diagrams::ChartSize, diagrams::ChartSize);
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setStyleSheet(QStringLiteral("background: black; border: none;"));
    Chart->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until AGraf() has a chart to put in it.
    Chart->hide();

    MFakta = new QPlainTextEdit(PBack);
    MFakta->setObjectName(QStringLiteral("MFakta"));
    MFakta->setGeometry(413, 66, 219, 178);
    MFakta->setReadOnly(true);
    MFakta->setFocusPolicy(Qt::NoFocus);
    MFakta->setFrameStyle(QFrame::NoFrame);
    MFakta->setFont(face(QStringLiteral("Arial"), 17, true));
    MFakta->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: black; color: rgb(225,180,72); }"));
    MFakta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll area's mouse presses arrive at its viewport, so the filter has to sit there and not
    // on MFakta itself.
    MFakta->viewport()->installEventFilter(this);

    IBild = new QLabel(PBack);
    IBild->setObjectName(QStringLiteral("IBild"));
    IBild->setGeometry(415, 251, 217, 133);
    IBild->setScaledContents(true);
    IBild->installEventFilter(this);

    // Five frames are built for every kind, though pie and line have four tasks; the fifth then
    // stays hidden. Frame i belongs to task i + 1.
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QFrame(PBack);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setGeometry(15, kFrameTops[i], 53, 50);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(2);
        panel->setStyleSheet(QStringLiteral("background: black;"));
        panel->hide();
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(2, 2, 49, 46);
        image->setScaledContents(true);
        Panels[static_cast<std::size_t>(i)] = panel;
        Images[static_cast<std::size_t>(i)] = image;
    }

    QFont answer = face(faces::comic, 26, true);
    answer.setUnderline(true);
    LSvar = kit::label(PBack, QRect(78, 398, 494, 38), answer, kRed);
    LSvar->setObjectName(QStringLiteral("LSvar"));

    Memo1 = new QPlainTextEdit(PBack);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(520, 208, 116, 200);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->hide();

    TaskSeriesOptions series;
    // There is no round until start() has run, so going on is refused before that.
    series.mayGoOn = [this] { return round_ != nullptr; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned) { ESvarKeyDown(key); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFDiag::~TFDiag() = default;

TFDiag* TFDiag::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFDiag>(services, entry);
}

void TFDiag::start() {
    // The order matters from here: the random generator and the round must be ready before
    // nextTask(), because the first task draws the four values.
    GameState& state = this->state();
    state.ExitDirection = Exit::down;
    platform::Random::randomize();
    // A size of 0 for the language leaves the room name's font as it is.
    if (const int pixels =
            common::languageRules(state.languageCode()).title(common::TitleSpot::Diagrams)) {
        LRumsNamn->setFont(face(faces::comic, pixels, true));
    }
    const diagrams::ChartPictures pictures = diagrams::picturesFor(chart_);
    services().media().LoadBitmap(rightMark_, pictures.right);
    services().media().LoadBitmap(wrongMark_, pictures.wrong);
    // The lookup captures this, which holds because the room owns the round and the round cannot
    // outlive it.
    round_ = std::make_unique<diagrams::DiagramRound>(
        chart_, state.languageCode(),
        [this](int type, int sub) { return services().answerSlots(type, sub); });
    nextTask();
}

void TFDiag::nextTask() {
    // Entry line n is line n + 1 of the lookup (the key line comes first).
    const QStringList lines =
        services().texts().lookup(QStringLiteral("geom.txt"), entry().key).mid(1);
    // The round moves on first, since AGraf() below reads the values that task 1 draws. The
    // reference points into the round and shows the new task's content after the next call.
    const diagrams::DiagramTask& task = round_->nextTask(lines);
    tasks_->beginTask();
    state().LettersAllowed = task.lettersAllowed;
    // Chart and picture stay the same for the whole visit, so they are loaded with the first task
    // alone.
    if (task.number == 1) {
        QPixmap picture;
        services().media().LoadPicture(picture, diagrams::picturesFor(chart_).picture);
        IBild->setPixmap(picture);
        AGraf();
    }
    MFakta->setPlainText(task.text.join(u'\n'));
    ESvar->setFocus();
}

// The chart of the visit's values with entry line 0 as its title.
void TFDiag::AGraf() {
    const QString title =
        services().texts().lookup(QStringLiteral("geom.txt"), entry().key).value(1);
    // setChart() hands the previous chart back to the caller, so it is deleted here once the view
    // has let go of it.
    QChart* old = Chart->chart();
    Chart->setChart(diagrams::makeChart(chart_, round_->values(), title));
    delete old;
    Chart->show();
    // In debug mode the percentages, values and total are listed in Memo1, which is otherwise
    // hidden.
    if (state().Settings.debugMode()) {
        QStringList listing;
        const diagrams::Values& v = round_->values();
        for (int i = 0; i < 4; ++i) {
            listing << QStringLiteral("%1 procent:    %2").arg(i + 1).arg(v.percent[i])
                    << QStringLiteral("värde:%1").arg(v.a[i]);
        }
        listing << QStringLiteral("summavärden:%1").arg(v.total);
        Memo1->setPlainText(listing.join(u'\n'));
        Memo1->show();
    }
}

void TFDiag::ESvarKeyDown(int virtualKey) {
    // A key can still arrive before the round exists or once the room is ending; judging it then
    // would use a missing round or count an answer twice.
    if (finished() || !isOpen() || !round_) {
        return;
    }
    if (tasks_->entered(virtualKey, true)) {
        services().media().PlaySound(QStringLiteral("knapp"), false);
        judge();
    }
}

// Judging comes before over() and leave(), because the exit and the closing sound depend on the
// count of right answers, this one included.
void TFDiag::judge() {
    tasks_->setAnswered();
    const int k = round_->task().number;
    const bool right = round_->judge(ESvar->text(), state().TestAnswer);
    // Tasks count from 1 and the arrays from 0, so task 3 is marked in Images[2].
    Images[static_cast<std::size_t>(k - 1)]->setPixmap(right ? rightMark_ : wrongMark_);
    Panels[static_cast<std::size_t>(k - 1)]->show();
    if (round_->over()) {
        leave();
        return;
    }
    EReturn->setFocus();
}

void TFDiag::leave() {
    services().media().PlaySound(round_->closingSound(), false);
    // The round decides the way out from its right answers; this room passes it on with a pause
    // value of 4.0.
    RoomForm::leave(round_->exitDirection(), 4.0);
}

void TFDiag::roomClosing() {
    // nextTask() sets this flag in the shared game state for each task, so it is put back here;
    // otherwise a digits-only task would leave its setting behind.
    state().LettersAllowed = true;
}

// Returning true ends the event here. A click on the question text gives the focus back to the
// answer box, and a click on the picture plays its sound until the room is finished; everything
// else goes on to the form.
bool TFDiag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == MFakta->viewport()) {
            ESvar->setFocus();
            return true;
        }
        if (watched == IBild && !finished()) {
            services().media().PlaySound(diagrams::picturesFor(chart_).clickSound, false);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace game

#include "moc_diagram_room.cpp"
