/*
 * Runs ten unit conversions one row at a time and then a lottery played with the tickets earned.
 * In the room, startRow opens a row, KeyNer judges it and opens the next, and after the tenth a
 * prompt leads to toTheLottery, which closes the room; roomClosing then opens the lottery. There
 * the pupil first states the chance of winning, then presses the button, and timer ticks spin the
 * number until decide shows the result and closes. Both forms share one text entry and write
 * ExitDirection in the common state, the last writer deciding it.
 */
#include "units_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/anim_strip.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"
#include "platform/virtual_screen.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/text_store.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace game {

namespace {

const QColor Teal(0, 80, 80);
const QColor Red(160, 10, 6);
const QColor Silver(214, 214, 214);
const QColor Yellow(255, 226, 40);
// The rows stand 36 pixels apart, so that under the tenth the prompt for the lottery has a
// place of its own: over the rows it would hide answers the pupil wants to check.
constexpr int RowTop = 55;
constexpr int RowStep = 36;
// The tenth row starts at 55 + 9 * 36 = 379 and is 34 high, so it ends at 413, seven pixels above
// the prompt.
const QRect PromptPlace(146, 420, 426, 54);

// Rows count from 1, as in the round, while the widget arrays are indexed by r - 1. Row 1 lies at
// 55 and row 3 at 127.
int rowY(int r) {
    return RowTop + (r - 1) * RowStep;
}

// A dark ground with a gold rule, so that light text reads over the busy background.
class Plaque : public QWidget {
public:
    // Siblings created later are stacked above earlier ones, so a plaque has to be made before the
    // labels that are to be read on it.
    Plaque(QWidget* parent, const QRect& geometry, QColor ground, int radius)
        : QWidget(parent), ground_(ground), radius_(radius) {
        setGeometry(geometry);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(233, 165, 22), 2));
        p.setBrush(ground_);
        // The pen is two pixels wide and centred on the outline; the inset of one pixel keeps its
        // outer half from being cut off at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
    }

private:
    QColor ground_;
    int radius_;
};

} // namespace

// Fires on the press, without waiting for the release. Accepting the event keeps it from going on
// to the parent.
void ClickableLine::mousePressEvent(QMouseEvent* event) {
    Q_EMIT clicked();
    event->accept();
}

// ---- The lottery ----

TFLott::TFLott(RoomServices& services, const QStringList& entry,
               const std::array<int, units::RowCount>& tickets)
    : platform::Form(services.screen().stage()), services_(services), entry_(entry),
      tickets_(tickets) {
    setObjectName(QStringLiteral("FLott"));
    // Entries above 0 are tickets, so seven of them raise count_ by 7. The count decides whether
    // the chance is asked at all and which answer is right.
    for (int t : tickets_)
        count_ += t > 0;
    ILotteri = new QLabel(PBack);
    ILotteri->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, QStringLiteral("zor305"));
    ILotteri->setPixmap(background);
    // The drawn number in its frame, on a dark ground inside the frame so the yellow reads.
    IRam = new QLabel(PBack);
    IRam->setObjectName(QStringLiteral("IRam"));
    IRam->setGeometry(250, 56, 140, 104);
    IRam->setScaledContents(true);
    QPixmap frame;
    services.media().LoadPicture(frame, QStringLiteral("zor411a"));
    IRam->setPixmap(frame);
    new Plaque(PBack, QRect(266, 70, 108, 76), QColor(40, 26, 14), 8);
    LSkylt = kit::label(PBack, QRect(266, 70, 108, 76), kit::face(faces::comic, 56, true), Yellow);
    LSkylt->setObjectName(QStringLiteral("LSkylt"));
    // The messages on a dark tablet between the mummy case and the hourglass.
    new Plaque(PBack, QRect(24, 170, 592, 196), QColor(22, 14, 8, 215), 10);
    // The object names count from 1 and the array from 0: LMess3 is LMess[2], the yellow line that
    // takes the ticket list.
    const int tops[5] = {176, 212, 250, 290, 326};
    for (int i = 0; i < 5; ++i) {
        QLabel* l = kit::label(PBack, QRect(34, tops[i], 572, 36),
                               kit::face(faces::comic, 23, true), i == 2 ? Yellow : Silver);
        l->setObjectName(QStringLiteral("LMess%1").arg(i + 1));
        LMess[std::size_t(i)] = l;
    }
    // The chance the pupil types, on a light slate with the per-cent sign after it.
    Slate = new Plaque(PBack, QRect(200, 382, 200, 60), QColor(250, 240, 214), 8);
    LSvar = kit::label(PBack, QRect(200, 382, 200, 60), kit::face(faces::domCasual, 40, true), Red);
    LSvar->setObjectName(QStringLiteral("LSvar"));
    ESvar = AnswerBox::forRoom(services, PBack, {});
    ESvar->setObjectName(QStringLiteral("ESvar"));
    // An empty box is ignored, and so is Return once chance() has disabled the box, so one answer
    // is judged once.
    connect(ESvar, &AnswerBox::keyDown, this, [this](int virtualKey, unsigned) {
        if (virtualKey == platform::vk::Return && !ESvar->text().isEmpty() && ESvar->isEnabled())
            chance(ESvar->text());
    });
    // LSvar shows what is typed here. The check matters when the Return key comes up again:
    // chance() has by then written the answer with its per-cent sign, and a plain copy would wipe
    // the sign out.
    connect(ESvar, &AnswerBox::keyUp, this, [this](const QString& text) {
        if (ESvar->isEnabled())
            LSvar->setText(text);
    });
    IKnapp = new QPushButton(PBack);
    IKnapp->setObjectName(QStringLiteral("IKnapp"));
    IKnapp->setGeometry(470, 377, 70, 70);
    // Without focus of its own, the button leaves the keyboard to EKnapp.
    IKnapp->setFocusPolicy(Qt::NoFocus);
    IKnapp->setStyleSheet(QStringLiteral(
        "QPushButton { border-radius: 35px; border: 4px solid rgb(233,165,22);"
        " background: qradialgradient(cx:0.4, cy:0.35, radius:0.7, stop:0 rgb(255,120,90),"
        " stop:1 rgb(150,20,10)); }"
        "QPushButton:disabled { background: rgb(70,50,40); border-color: rgb(120,90,40); }"));
    IKnapp->setEnabled(false);
    // The first press sets drawing_ and nothing here clears it, so a lottery has a single draw.
    // The spin itself starts from the release.
    connect(IKnapp, &QPushButton::pressed, this, [this] {
        if (drawing_)
            return;
        drawing_ = true;
        services_.media().PlaySound(QStringLiteral("lottery"), false);
        ESvar->setEnabled(false);
        IKnapp->setEnabled(false);
        keyCursor->hide();
    });
    connect(IKnapp, &QPushButton::released, this, [this] { IKnappMouseUp(); });
    // The cursor has one place, the button. click() sends both pressed and released, so a key
    // takes the same path as the mouse, and it does nothing while the button is disabled.
    keyCursor = new KeyCursor(
        PBack, [this] { return std::vector<QRect>{KeyCursor::placeOf(PBack, IKnapp)}; },
        [this](int) { IKnapp->click(); });
    EKnapp = AnswerBox::forRoom(services, PBack, {});
    EKnapp->setObjectName(QStringLiteral("EKnapp"));
    EKnapp->setReadOnly(true);
    // A read-only box that just collects keys: they reach the cursor while the button is lit, no
    // draw has begun and no modifier is held.
    connect(EKnapp, &AnswerBox::keyDown, this, [this](int virtualKey, unsigned shift) {
        if (IKnapp->isEnabled() && !drawing_ && shift == 0)
            keyCursor->keyDown(virtualKey);
    });
    ERetur = new ContinueBox(PBack);
    ERetur->setObjectName(QStringLiteral("ERetur"));
    connect(ERetur, &ContinueBox::proceed, this, [this] { close(); });
    TLott = new QTimer(this);
    connect(TLott, &QTimer::timeout, this, [this] { TLottTimer(); });
}

// Lines by use: 0 and 1 when there are no tickets, 2 to 5 for the question, 6 and 7 after a wrong
// chance, 8 after a right one, 9 before the drawn number, 10 for a win and 11 for a miss.
QString TFLott::line(int n) const {
    return common::entryLine(entry_, n);
}

void TFLott::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // A form can get several show events; a second FormShow would wipe the messages of a game
    // under way.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFLott::FormShow() {
    services_.state().CurrentScreen = this;
    for (QLabel* l : LMess)
        l->clear();
    // Without tickets there is no chance to ask for: the box is disabled, the exit is set at once
    // and ERetur gets the focus, so that going on closes the form.
    if (count_ == 0) {
        services_.media().PlaySoundIfOn(QStringLiteral("arab"));
        LMess[2]->setText(line(0));
        LMess[3]->setText(line(1));
        services_.state().ExitDirection = Exit::down;
        ESvar->setEnabled(false);
        Slate->hide();
    } else {
        LMess[0]->setText(line(2));
        LMess[1]->setText(line(3));
        LMess[2]->setText(units::lottery::ticketList(tickets_));
        LMess[3]->setText(line(4));
        LMess[4]->setText(line(5));
    }
    // Showing a form focuses the form itself, after this: the box takes the keys from then on.
    QTimer::singleShot(0, this, [this] {
        // The call is queued, so the form may have been closed in the meantime. Had it been
        // destroyed, the context object would have cancelled the call.
        if (isOpen())
            (count_ == 0 ? static_cast<QWidget*>(ERetur) : ESvar)->setFocus();
    });
    for (QLabel* l : LMess)
        l->setVisible(!l->text().isEmpty());
}

// Judges the typed chance. A wrong one shows its messages for three seconds and closes; a right
// one lights the button and leaves the form waiting for the press. The box is locked first, so no
// second answer comes in during the wait.
void TFLott::chance(const QString& typed) {
    ESvar->setEnabled(false);
    LSvar->setText(units::lottery::chanceAnswer(typed) + QStringLiteral(" %"));
    if (!units::lottery::chanceIsRight(typed, count_, services_.state().TestAnswer)) {
        wrongChance();
        QPointer<TFLott> self(this);
        services_.waitSeconds(3);
        // The form may be closed or destroyed during the wait. The QPointer is null in the latter
        // case and has to be tested before any member is touched.
        if (self && isOpen())
            close();
        return;
    }
    services_.media().PlaySound(QStringLiteral("applad"), false);
    LMess[4]->clear();
    LMess[0]->setText(QStringLiteral("Ok!"));
    LMess[3]->setText(line(8));
    for (QLabel* l : LMess)
        l->setVisible(!l->text().isEmpty());
    // Light the button before moving the focus: EKnapp's key handler passes nothing on while the
    // button is disabled.
    IKnapp->setEnabled(true);
    keyCursor->setCurrent(0);
    EKnapp->setFocus();
}

// Shows the state after a wrong answer but does not close; the wait and the closing are left to
// chance(), so the state can also be shown by itself.
void TFLott::wrongChance() {
    // Nothing more to answer or press; the pictures keep their colours.
    ESvar->setEnabled(false);
    IKnapp->setEnabled(false);
    ERetur->setEnabled(false);
    services_.media().PlaySoundIfOn(QStringLiteral("arab"));
    LMess[3]->setText(line(6));
    LMess[4]->setText(line(7));
    for (QLabel* l : LMess)
        l->setVisible(!l->text().isEmpty());
    services_.state().ExitDirection = Exit::down;
}

// Needs a press before it, and a further release while the number is spinning is ignored, so the
// spin is not restarted.
void TFLott::IKnappMouseUp() {
    if (!drawing_ || TLott->isActive() || spin_.running())
        return;
    platform::Random::randomize();
    spin_.start(platform::Random::between(1, units::lottery::Numbers));
    TLott->setInterval(timing().realMilliseconds(spin_.interval()));
    TLott->start();
}

void TFLott::TLottTimer() {
    LSkylt->setText(QString::number(spin_.tick()));
    if (spin_.running()) {
        // The interval is asked for again after each tick, so the spin sets the pace of the next
        // one.
        TLott->setInterval(timing().realMilliseconds(spin_.interval()));
        return;
    }
    // Stopped before decide(), which waits for seconds; a timer still running could tick again
    // during that wait.
    TLott->stop();
    decide();
}

// The number on the plate is the result: it is read back from LSkylt, not kept separately. A win
// stays up for five seconds, a miss for four.
void TFLott::decide() {
    const bool won = units::lottery::holdsTicket(tickets_, LSkylt->text().toInt());
    showDraw(LSkylt->text().toInt());
    QPointer<TFLott> self(this);
    services_.waitSeconds(won ? 5 : 4);
    if (self && isOpen())
        close();
}

// Shows the result for a number and sets the way out, up for a win and left for a miss, without
// waiting or closing. The plate is written first because the message below takes the number from
// it.
void TFLott::showDraw(int number) {
    LSkylt->setText(QString::number(number));
    LSvar->hide();
    Slate->hide();
    LMess[0]->clear();
    LMess[4]->clear();
    LMess[3]->setText(line(9) + QLatin1Char(' ') + LSkylt->text());
    const QString way = units::lottery::outcome(tickets_, number);
    const bool won = way == QLatin1String("up");
    services_.state().ExitDirection = won ? Exit::up : Exit::left;
    LMess[4]->setText(line(won ? 10 : 11));
    for (QLabel* l : LMess)
        l->setVisible(!l->text().isEmpty());
    if (won)
        services_.media().PlaySound(QStringLiteral("virvel"), false);
}

void TFLott::FormClose() {
    // A tick after closing could otherwise still reach decide() and change the exit.
    TLott->stop();
}

// ---- The units room ----

TFTerm::TFTerm(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FTerm")) {
    IBack = new QLabel(PBack);
    IBack->setGeometry(0, 0, 640, 480);
    QPixmap background;
    services.media().LoadPicture(background, QStringLiteral("bakEnhet"));
    IBack->setPixmap(background);
    IBack->lower();
    services.media().LoadPicture(right_, QStringLiteral("zor515"));
    services.media().LoadPicture(wrong_, QStringLiteral("zor515g"));
    // A size of 0 leaves the title in the font it already has.
    if (const int pixels =
            common::languageRules(state().languageCode()).title(common::TitleSpot::Units)) {
        LRumsNamn->setFont(kit::face(faces::comic, pixels, true));
    }
    const QFont rowFont = kit::face(faces::comic, 22, true);
    for (int r = 1; r <= units::RowCount; ++r) {
        const std::size_t i = std::size_t(r - 1);
        QLabel* task = kit::label(PBack, QRect(156, rowY(r), 128, 34), rowFont, Teal,
                                  Qt::AlignRight | Qt::AlignVCenter);
        task->setObjectName(QStringLiteral("Label%1").arg(r));
        Labels[i] = task;
        QLabel* unit = kit::label(PBack, QRect(422, rowY(r), 66, 34), rowFont, Teal,
                                  Qt::AlignLeft | Qt::AlignVCenter);
        // Task labels are Label1 to Label10 and unit labels go on from there, so row 1 has Label1
        // and Label11.
        unit->setObjectName(QStringLiteral("Label%1").arg(r + 10));
        UnitLabels[i] = unit;
        AnswerBoxOptions options;
        options.invisible = false;
        options.typedLimit = 14;
        AnswerBox* edit = AnswerBox::forRoom(services, PBack, options);
        edit->setObjectName(QStringLiteral("Edit%1").arg(r));
        edit->setGeometry(286, rowY(r), 130, 34);
        edit->setFont(rowFont);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(250,244,226); color: "
                                           "rgb(0,118,118); border: 2px solid rgb(0,118,118);"
                                           " border-radius: 4px; }"));
        // Boxes stay hidden until VeljAktEdit reaches their row.
        edit->hide();
        connect(edit, &AnswerBox::keyDown, this, [this, r](int virtualKey, unsigned) {
            // KeyNer works on the current row whichever box sent the key, so keys from a box of
            // another row are dropped here.
            if (r == round_.currentRow())
                KeyNer(virtualKey);
        });
        Edits[i] = edit;
        QLabel* mark = new QLabel(PBack);
        mark->setGeometry(490, rowY(r) + 4, 77, 27);
        mark->setScaledContents(true);
        mark->hide();
        Marks[i] = mark;
    }
    PDoLott = new QLabel(PBack);
    PDoLott->setObjectName(QStringLiteral("PDoLott"));
    PDoLott->setGeometry(PromptPlace);
    PDoLott->setStyleSheet(QStringLiteral("background: rgb(30,20,12); border: 3px outset "
                                          "rgb(233,165,22); border-radius: 6px;"));
    LDoLott = new ClickableLine(PBack);
    LDoLott->setObjectName(QStringLiteral("LDoLott"));
    LDoLott->setGeometry(PromptPlace.adjusted(6, 3, -6, -3));
    LDoLott->setFont(kit::face(faces::comic, 22, true));
    LDoLott->setAlignment(Qt::AlignCenter);
    LDoLott->setWordWrap(true);
    kit::setColour(LDoLott, kit::kGold);
    LDoLott->setCursor(Qt::PointingHandCursor);
    connect(LDoLott, &ClickableLine::clicked, this, [this] { toTheLottery(); });
    EDoLott = new ContinueBox(PBack);
    EDoLott->setObjectName(QStringLiteral("EDoLott"));
    connect(EDoLott, &ContinueBox::proceed, this, [this] { toTheLottery(); });
    PDoLott->hide();
    LDoLott->hide();
    Animated1 = new platform::AnimStrip(PBack);
    Animated1->setObjectName(QStringLiteral("Animated1"));
    Animated1->setGeometry(26, 170, 100, 150);
    QPixmap torch;
    // If the picture cannot be loaded, the strip is left without frames and is not started.
    if (services.media().LoadPicture(torch, QStringLiteral("zor407"))) {
        Animated1->setStrip(torch);
        Animated1->setFrameWidth(100);
        Animated1->setInterval(120);
        Animated1->setLoop(true);
        Animated1->start();
    }
}

TFTerm::~TFTerm() = default;

void TFTerm::start() {
    platform::Random::randomize();
    // The way out unless the lottery sets another; leaving the room early keeps it.
    state().ExitDirection = Exit::down;
    // Fetched before the first row because both the prompt after the tenth row and the lottery
    // read their lines from it.
    entry_ = services().texts().lookup(QStringLiteral("geom.txt"), QStringLiteral("RTlott"));
    // Every key that starts the room starts its first row.
    round_.start(units::kindFor(number(0)), state().languageCode());
    startRow();
}

// Writes the task and the target unit, then opens the box. The round must already stand on the new
// row.
void TFTerm::startRow() {
    const int r = round_.currentRow();
    const units::Row& row = round_.row(r);
    Labels[std::size_t(r - 1)]->setText(units::taskText(row.quantity, row.conversion.from));
    UnitLabels[std::size_t(r - 1)]->setText(units::paddedToUnit(row.conversion.to).trimmed());
    VeljAktEdit();
}

void TFTerm::VeljAktEdit() {
    const int r = round_.currentRow();
    // After the tenth row there is no box to open, and r - 1 would run past the array.
    if (r > units::RowCount)
        return;
    AnswerBox* edit = Edits[std::size_t(r - 1)];
    edit->show();
    edit->raise();
    edit->setFocus();
}

// Judges the current row on Return or Down; other keys and a blank box change nothing. The box
// then gives way to the typed answer and the mark, and either the next row or the prompt follows.
void TFTerm::KeyNer(int virtualKey) {
    if (finished() || round_.done())
        return;
    if (virtualKey != platform::vk::Return && virtualKey != platform::vk::Down)
        return;
    // Taken before round_.answer, which moves the round on; the rest of the method still deals
    // with the row just answered.
    const int r = round_.currentRow();
    AnswerBox* edit = Edits[std::size_t(r - 1)];
    const QString typed = edit->text();
    if (typed.trimmed().isEmpty())
        return;
    // A result without a value is treated as wrong.
    const bool right = round_.answer(typed, state().TestAnswer).value_or(false);
    QLabel* unit = UnitLabels[std::size_t(r - 1)];
    QLabel* mark = Marks[std::size_t(r - 1)];
    mark->setPixmap(right ? right_ : wrong_);
    mark->show();
    if (right)
        services().media().PlaySound(QStringLiteral("lott"), false);
    kit::setColour(unit, right ? Teal : Red);
    // The label grows leftwards over the place of the hidden box. Its right edge stays put, 422 +
    // 66 = 294 + 194 = 488, just short of the mark at 490.
    unit->setGeometry(294, rowY(r), 194, 34);
    unit->setText(typed + QLatin1Char(' ') + round_.row(r).conversion.to);
    edit->hide();
    if (round_.done()) {
        LDoLott->setText(common::entryLine(entry_, 12));
        PDoLott->show();
        // The panel is raised first and the text after it, otherwise the panel would cover its own
        // text.
        PDoLott->raise();
        LDoLott->show();
        LDoLott->raise();
        EDoLott->setFocus();
        return;
    }
    startRow();
}

void TFTerm::toTheLottery() {
    // Reached by a click or a key, possibly both; the flag lets the first one through alone.
    if (!round_.done() || lottery_ || !isOpen())
        return;
    // Set before close(), because roomClosing reads it to tell this way out from the others.
    lottery_ = true;
    close();
}

// The lottery follows only when the pupil asked for it after the tenth row; a rope ladder,
// the file dialog, the hourglass or the test key close the room without it.
void TFTerm::roomClosing() {
    Animated1->stop();
    PDoLott->hide();
    LDoLott->hide();
    if (!lottery_)
        return;
    // The lottery is a child of the stage, not of this room, so it does not depend on the room's
    // widgets.
    makeLottery()->showModal();
}

// Needs entry_ from start() and a finished round, since the tickets are taken as they stand now.
// The caller decides how to show the form: modal from roomClosing, or with showForm for the
// family's samples.
TFLott* TFTerm::makeLottery() {
    return new TFLott(services(), entry_, round_.tickets());
}

} // namespace game

#include "moc_units_room.cpp"
