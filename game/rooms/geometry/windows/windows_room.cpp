/*
 * Runs the five-question windows and market rooms. The constructor lays out the controls, start()
 * loads the marks, and nextTask() shows a question with its picture and fetches its answer slots.
 * A key in the answer box goes to ESvarKeyDown, which judges the text once, marks the task's panel
 * and then either hands the focus to the continue box or calls leave(). leave() turns the count of
 * right answers into the exit and runs the closing, while leaving_ shuts out further answers.
 */
#include "windows_room.h"

#include "common/text_file.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_protocol_rules.h"
#include "rooms/kit/task_series.h"
#include "rooms/kit/task_texts.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QFrame>
#include <QLabel>

namespace game {

namespace {

using kit::face;

using kit::kSilver;

// An unknown key falls back to the windows room.
windows::Variant variantOf(const RoomEntry& entry) {
    return windows::variantForKey(entry.key).value_or(windows::Variant::Windows);
}

} // namespace

TFWind::TFWind(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FWind")), round_(variantOf(entry), services.state().languageCode()) {
    const QFont questionFont = face(faces::comic, 17, true);
    auto question = [&](const char* name, int y) {
        QLabel* l = kit::label(PBack, QRect(66, y, 512, 30), questionFont, kSilver);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    LQuest1 = question("LQuest1", 359);
    LQuest2 = question("LQuest2", 385);
    LQuest3 = question("LQuest3", 414);
    QFont answerFont = face(faces::domCasual, 26, true);
    answerFont.setUnderline(true);
    // As tall as the face's line, and within the play area.
    LSvar = kit::label(PBack, QRect(95, 441, 450, 38), answerFont, QColor(255, 0, 0));
    LSvar->setObjectName(QStringLiteral("LSvar"));

    MB1 = new platform::MediaBox(PBack);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->hide();
    // A child of the media box, so its place is relative to the box and it moves and hides with
    // it.
    PHide = new QFrame(MB1);
    PHide->setObjectName(QStringLiteral("PHide"));
    PHide->setGeometry(328, 160, 50, 25);
    PHide->setAutoFillBackground(true);
    kit::setColour(PHide, Qt::black);
    QPalette maroon = PHide->palette();
    maroon.setColor(QPalette::Window, QColor(128, 0, 0));
    PHide->setPalette(maroon);
    PHide->hide();

    // Panel i + 1 marks task i + 1: a 54-pixel frame every 60 pixels, so task 3 has its mark at y
    // = 56 + 120 = 176.
    for (int i = 0; i < 6; ++i) {
        auto* frame = new QFrame(PBack);
        frame->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(19, 56 + 60 * i, 54, 54);
        frame->hide();
        auto* image = new QLabel(frame);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(0, 0, 54, 54);
        image->setScaledContents(true);
        Panel[static_cast<std::size_t>(i)] = frame;
        Image[static_cast<std::size_t>(i)] = image;
    }

    // During the closing LSvar carries the closing line and no task may follow, so both callbacks
    // check leaving_.
    TaskSeriesOptions series;
    series.echo = [this](const QString& text) {
        if (!leaving_)
            LSvar->setText(text);
    };
    series.mayGoOn = [this] { return !leaving_; };
    tasks_ = new TaskSeries(
        *this, PBack, LSvar, [this](int key, unsigned shift) { ESvarKeyDown(key, shift); },
        [this] { nextTask(); }, std::move(series));
    ESvar = tasks_->answerBox();
    EReturn = tasks_->continueBox();
}

TFWind::~TFWind() = default;

TFWind* TFWind::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFWind>(services, entry);
}

// Down is the exit until leave() decides. The marks are loaded before the first task, as rett()
// and fel() just put them into the panel.
void TFWind::start() {
    state().ExitDirection = Exit::down;
    platform::Random::randomize();
    services().media().LoadPicture(rightMark_, windows::rightMark(variant()));
    services().media().LoadPicture(wrongMark_, windows::wrongMark(variant()));
    nextTask();
}

void TFWind::nextTask() {
    task_ = round_.next();
    if (!task_)
        return;
    tasks_->beginTask();
    state().LettersAllowed = task_->lettersAllowed;
    // Kept beside the task, since both the judging and rightAnswer() read them later.
    slots_ = geom::taskAnswerSlots(services(), task_->lookupType, task_->number);
    QLabel* lines[3] = {LQuest1, LQuest2, LQuest3};
    for (std::size_t i = 0; i < 3; ++i) {
        const windows::QuestionLine& q = task_->questions[i];
        lines[i]->setVisible(q.line >= 0);
        lines[i]->setText(geom::questionText(services(), entry().key, q.line, q.suffix));
    }
    if (variant() == windows::Variant::Windows)
        MB1->setGeometry(150, 45, 355, 300);
    else
        MB1->setGeometry(110, 40, 416, 300);
    PHide->setVisible(task_->hidePanel);
    PHide->raise();
    services().media().MediaBoxShow(MB1, task_->transition, task_->speed, task_->picture);
    ESvar->setFocus();
}

void TFWind::ESvarKeyDown(int virtualKey, unsigned) {
    if (finished() || leaving_ || tasks_->answered() || !task_)
        return;
    if (!tasks_->entered(virtualKey))
        return;
    // Set before judging, so a second Enter stops at the top and can't count the task twice.
    tasks_->setAnswered();
    services().media().PlaySound(QStringLiteral("next"), false);
    const QStringList table(slots_.begin(), slots_.end());
    if (windows::isRight(*task_, ESvar->text(), table, state().TestAnswer))
        rett();
    else
        fel();
    Panel[static_cast<std::size_t>(task_->number - 1)]->show();
    if (right_ == windows::TaskCount || task_->number == windows::TaskCount)
        leave();
    else
        EReturn->setFocus();
}

void TFWind::rett() {
    Image[static_cast<std::size_t>(task_->number - 1)]->setPixmap(rightMark_);
    if (variant() == windows::Variant::Windows)
        services().media().PlaySound(QStringLiteral("glas1"), false);
    ++right_;
    // A right answer to the market's first task removes the cover from the picture; after a wrong
    // one it stays until the next task sets it.
    if (task_->number == 1 && variant() == windows::Variant::Market)
        PHide->hide();
}

void TFWind::fel() {
    Image[static_cast<std::size_t>(task_->number - 1)]->setPixmap(wrongMark_);
}

void TFWind::EReturnKeyDown() {
    tasks_->goOn();
}

// A wait that returns false ends the closing at once, with the exit already stored if it was set.
// The solved windows room shows its last picture and then a line, an unsolved one just the line;
// the market has no line, and a movie only when solved.
void TFWind::leave() {
    leaving_ = true;
    const Exit exit = standardOutcome(right_, windows::TaskCount);
    // The outcome stands from now on, through the closing waits.
    state().ExitDirection = exit;
    if (!waitWhilePlaying(3))
        return;
    for (QLabel* l : {LQuest1, LQuest2, LQuest3})
        l->hide();
    if (variant() == windows::Variant::Windows) {
        if (exit == Exit::up) {
            LSvar->clear();
            if (!waitWhilePlaying(1))
                return;
            MB1->setGeometry(114, 200, 412, 244);
            services().media().MediaBoxShow(MB1, u'r', 80, QStringLiteral("zor311"));
            services().media().PlaySound(QStringLiteral("glas2"), false);
            if (!waitWhilePlaying(1))
                return;
        }
        LSvar->setText(
            geom::entryLine(services(), QStringLiteral("RTleave"), windows::leaveLine(exit)));
        // The media box was created after LSvar and now reaches down to 200 + 244 = 444 in the
        // solved room, past the line's top at 441, so the line is raised over it.
        LSvar->raise();
        if (!waitWhilePlaying(4))
            return;
    }
    if (exit == Exit::up) {
        for (QFrame* f : Panel)
            f->hide();
        LSvar->hide();
        if (variant() == windows::Variant::Market)
            services().playMovie(QStringLiteral("market"), QStringLiteral("The Market"),
                                 QStringLiteral("egypt20"), 1);
    }
    // A room that has already finished by now is not left a second time.
    if (!finished())
        RoomForm::leave(exit, 0);
}

// The tasks set this shared switch, so it is put back on for whatever runs next.
void TFWind::roomClosing() {
    state().LettersAllowed = true;
}

// Goes through the same checks as a real Enter, so a task already answered is not judged again.
void TFWind::answer(const QString& text) {
    ESvar->setText(text);
    LSvar->setText(text);
    ESvarKeyDown(platform::vk::Return, 0);
}

void TFWind::goOn() {
    EReturnKeyDown();
}

// The task's own accepted list comes before the looked-up slots; with no task the result is empty.
QString TFWind::rightAnswer() const {
    if (!task_)
        return {};
    return task_->accepted.isEmpty() ? slots_[0] : task_->accepted.first();
}

} // namespace game

#include "moc_windows_room.cpp"
