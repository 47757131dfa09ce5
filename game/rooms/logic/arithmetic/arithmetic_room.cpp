#include "arithmetic_room.h"

#include "common/language_rules.h"
#include "common/text_file.h"
#include "platform/picture_size.h"
#include "platform/random.h"
#include "rooms/kit/answer_box.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/media.h"
#include "shell/resource_paths.h"
#include "shell/text_store.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace game {

namespace {

constexpr int kRowY[5] = {118, 180, 242, 304, 366};
constexpr int kLeftProblemX = 34;
constexpr int kRightProblemX = 297;
constexpr int kLeftAnswerX = 187;
constexpr int kRightAnswerX = 453;
// How far left of a problem's place its column of the tablet begins, and the smallest size a
// problem too wide for it is set in.
constexpr int kTabletMargin = 14;
constexpr int kSmallestProblemPixels = 17;
// The sandstone of the room's picture, for a room whose picture is missing.
constexpr QColor kPlainTablet(222, 190, 138);

QPoint problemPlace(int row) {
    // Rows 1 to 5 fill the left column and 6 to 10 the right: row 7 gives i = 1 and stands at
    // (297, 180).
    const int i = (row - 1) % 5;
    return {row <= 5 ? kLeftProblemX : kRightProblemX, kRowY[i]};
}

QPoint answerPlace(int row) {
    const int i = (row - 1) % 5;
    return {row <= 5 ? kLeftAnswerX : kRightAnswerX, kRowY[i]};
}

} // namespace

using kit::face;
using kit::setColour;

TFHead::TFHead(RoomServices& services, const RoomEntry& entry)
    : RoomForm(services, entry, QStringLiteral("FHead")) {
    kind_ = arithmetic::kindForKey(entry.key).value_or(arithmetic::Kind::Add);
    const arithmetic::RoomParameters tableRow =
        arithmetic::RoomParameters::fromNumbers(entry.numbers);
    a_ = tableRow.a;
    b_ = tableRow.b;
    retry_ = tableRow.retry;
    hourglass_ = tableRow.hourglass;

    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    LRumsNamn->installEventFilter(this);

    for (int row = 1; row <= arithmetic::ProblemCount; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        auto* problem = new QLabel(PBack);
        problem->setObjectName(QStringLiteral("Label%1").arg(row));
        problem->setFont(face(faces::head, 23, true));
        // The problems are padded with blanks ("      20  av 500 =", "155 x   7 ^"): each
        // stands against its answer slot, so its sign stays clear of the answer, and reaches
        // from a little left of its column, so that blanks, not numbers, give way when it is
        // wide.
        problem->move(problemPlace(row) - QPoint(30, 0));
        problem->resize(answerPlace(row).x() - problem->x() - 4, 40);
        problem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setColour(problem, Qt::black);
        ProblemLabels[i] = problem;

        auto* mark = new QLabel(PBack);
        mark->setObjectName(QStringLiteral("Label%1").arg(row + 10));
        mark->setFont(face(faces::domCasual, 27, true));
        mark->move(answerPlace(row));
        mark->resize(110, 40);
        mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mark->hide();
        MarkLabels[i] = mark;

        AnswerBoxOptions options;
        options.invisible = false;
        options.typedLimit = arithmetic::ArithmeticRound::FieldMaxLength;
        options.keepsChar = [](QChar c) { return arithmetic::ArithmeticRound::fieldKeepsChar(c); };
        auto* edit = AnswerBox::forRoom(services, PBack, std::move(options));
        edit->setObjectName(QStringLiteral("Edit%1").arg(row));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFont(face(faces::domCasual, 27, true));
        // Black with silver letters, framed in gold so the field reads as a slot in the tablet.
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { background: black; color: rgb(192,192,192);"
                           " border: 2px solid rgb(233,165,22); border-radius: 5px; }"));
        edit->hide();
        edit->setGeometry(QRect(answerPlace(row), QSize(70, 40)));
        connect(edit, &AnswerBox::keyDown, this,
                [this, row](int virtualKey, unsigned) { Edit1KeyDown(row, virtualKey); });
        Edits[i] = edit;
    }

    Memo1 = kit::instructionLine(PBack, "Memo1");
    Memo1->setGeometry(14, 52, 612, 32);
    Memo1->viewport()->installEventFilter(this);
    MEjRetta = kit::instructionLine(PBack, "MEjRetta");
    MEjRetta->setGeometry(14, 436, 612, 32);

    BFinal = new QPushButton(QStringLiteral("Final"), PBack);
    BFinal->setObjectName(QStringLiteral("BFinal"));
    BFinal->setGeometry(560, 440, 70, 30);
    BFinal->setFocusPolicy(Qt::NoFocus);
    BFinal->hide();
    connect(BFinal, &QPushButton::clicked, this, [this] { this->services().victoryFinal(); });
}

TFHead::~TFHead() = default;

TFHead* TFHead::open(RoomServices& services, const RoomEntry& entry) {
    return RoomForm::open<TFHead>(services, entry);
}

void TFHead::start() {
    GameState& state = this->state();
    BFinal->setVisible(state.Settings.debugMode());

    // The background, or the mixed rooms' own when it is installed.
    QPixmap background;
    const bool ownMixed =
        kind_ == arithmetic::Kind::Bland &&
        (QFileInfo::exists(PicturePathInRoot(state, QStringLiteral("bakKrit1"))) ||
         QFileInfo::exists(PicturePathInRoot(state, QStringLiteral("bakKrit1.jpg"))));
    if (!services().media().LoadPicture(background, ownMixed ? QStringLiteral("bakKrit1")
                                                             : QStringLiteral("zor402"))) {
        // Without its picture the room stays playable: the black problems, the marks and the
        // answer slots stand on a plain tablet instead of the black play area.
        background = QPixmap(640, 480);
        background.fill(kPlainTablet);
    }
    Image1->setPixmap(background);
    darkGround_ = ownMixed || hourglass_;
    if (ownMixed) {
        for (QLabel* label : ProblemLabels) {
            setColour(label, QColor(192, 192, 192));
            kit::giveRim(label);
        }
    }
    if (darkGround_) {
        for (QLabel* label : MarkLabels) {
            kit::giveRim(label);
        }
    }

    if (const int pixels =
            common::languageRules(state.languageCode()).title(common::TitleSpot::Arithmetic)) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(pixels);
        LRumsNamn->setFont(f);
    }

    if (!retry_) {
        MEjRetta->setPlainText(common::entryLine(
            services().texts().lookup(QStringLiteral("rules.txt"), QStringLiteral("RTejretta")),
            1));
        MEjRetta->show();
    }
    if (kind_ == arithmetic::Kind::ProcAv || kind_ == arithmetic::Kind::Proc ||
        kind_ == arithmetic::Kind::Ekva) {
        Memo1->setPlainText(common::entryLine(
            services().texts().lookup(QStringLiteral("geom.txt"), entry().key), 0));
        Memo1->show();
    }

    if (hourglass_) {
        // Red problems and gold marks over the dark chamber and the bright sand: with a rim.
        for (QLabel* label : ProblemLabels) {
            setColour(label, QColor(255, 0, 0));
            kit::giveRim(label);
        }
        QPixmap chamber;
        services().media().LoadPicture(chamber, QStringLiteral("zor414"));
        Image1->setPixmap(chamber);
        const QSize size = platform::pictureSize(chamber);
        Image1->setGeometry(90, 50, chamber.isNull() ? 460 : size.width(),
                            chamber.isNull() ? 380 : size.height());
        services().startHourglass(Image1);
    }

    state.ExitDirection = Exit::down;
    platform::Random::randomize();
    arithmetic::TaskParameters parameters;
    parameters.kind = kind_;
    parameters.a = a_;
    parameters.b = b_;
    parameters.roomNumber = state.RoomNumber;
    parameters.languageCode = state.languageCode();
    const arithmetic::ProblemSet problems = arithmetic::generateProblems(parameters);
    round_ = std::make_unique<arithmetic::ArithmeticRound>(kind_, problems, retry_, hourglass_,
                                                           state.languageCode(), state.TestAnswer);
    for (int row = 1; row <= arithmetic::ProblemCount; ++row) {
        QLabel* label = ProblemLabels[static_cast<std::size_t>(row - 1)];
        label->setText(problems[static_cast<std::size_t>(row - 1)].text);
        // A problem wider than its column of the tablet (the longer "percent of" words of some
        // languages before a three-digit number) is set a little smaller: past the tablet's
        // edge its words would stand on the bricks, where they do not read.
        const int room = answerPlace(row).x() - 4 - (problemPlace(row).x() - kTabletMargin);
        QFont font = label->font();
        while (font.pixelSize() > kSmallestProblemPixels &&
               QFontMetrics(font).horizontalAdvance(label->text().trimmed()) > room) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        label->setFont(font);
    }
    showRow(1);
}

void TFHead::showRow(int row) {
    for (int r = 1; r <= arithmetic::ProblemCount; ++r) {
        if (r != row) {
            Edits[static_cast<std::size_t>(r - 1)]->hide();
        }
    }
    AnswerBox* edit = Edits[static_cast<std::size_t>(row - 1)];
    edit->show();
    // A row that comes back after a wrong answer still shows its red mark in the same place;
    // raising the field covers it.
    edit->raise();
    edit->setFocus();
}

void TFHead::Edit1KeyDown(int row, int virtualKey) {
    // The global keys have seen the key already; they may have closed the room.
    if (!round_ || finished() || !isOpen() || row != round_->currentRow()) {
        return;
    }
    // The active pair of field and mark label is the round's current row.
    KeyNer(arithmetic::ArithmeticRound::remappedKey(virtualKey));
}

void TFHead::KeyNer(int virtualKey) {
    if (!round_ || round_->finished()) {
        return;
    }
    const int row = round_->currentRow();
    AnswerBox* edit = Edits[static_cast<std::size_t>(row - 1)];
    const arithmetic::KeyOutcome outcome = round_->keyDown(virtualKey, edit->text());
    if (!outcome.taken) {
        return;
    }
    if (outcome.playNext) {
        services().media().PlaySoundIfOn(QStringLiteral("next"));
    }
    edit->setText(outcome.fieldText);
    if (outcome.mark) {
        QLabel* mark = MarkLabels[static_cast<std::size_t>(outcome.mark->row - 1)];
        mark->setText(outcome.mark->labelText);
        setColour(mark, markInk(outcome.mark->colour));
        mark->setVisible(!outcome.mark->labelText.isEmpty());
        Edits[static_cast<std::size_t>(outcome.mark->row - 1)]->hide();
    }
    if (outcome.leave) {
        leave();
        return;
    }
    hoppa();
}

QColor TFHead::markInk(arithmetic::MarkColour colour) const {
    const QColor ink = QColor::fromRgb(arithmetic::markColourRgb(colour));
    // The marks' green and red, lightened on a dark ground (where they have a rim) and darkened
    // on the light tablet, until they read with room to spare.
    if (colour == arithmetic::MarkColour::Green) {
        return darkGround_ ? QColor(80, 210, 80) : QColor(0, 85, 0);
    }
    if (colour == arithmetic::MarkColour::Red) {
        return darkGround_ ? ink : QColor(165, 0, 0);
    }
    return ink;
}

void TFHead::hoppa() {
    showRow(round_->currentRow());
}

void TFHead::leave() {
    // The direction is final because the round closes its tally before it reports leave: ten right
    // give up, nine left, fewer down.
    RoomForm::leave(round_->exitDirection(), 1.0);
}

void TFHead::roomClosing() {
    for (AnswerBox* edit : Edits) {
        edit->hide();
    }
}

bool TFHead::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == LRumsNamn) {
            services().media().PlaySound(QStringLiteral("zorv2"), false);
            return true;
        }
        if (watched == Memo1->viewport() && round_) {
            // A click on the instruction line would take the focus from the answer; it goes back
            // to the current field and the click is swallowed.
            Edits[static_cast<std::size_t>(round_->currentRow() - 1)]->setFocus();
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace game

#include "moc_arithmetic_room.cpp"
