#include "arithmetic_room.h"

#include "common/text_file.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "rooms/logic/room_protocol.h"
#include "shell/game_state.h"
#include "shell/resource_paths.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QFileInfo>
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

QPoint problemPlace(int row) {
    const int i = (row - 1) % 5;
    return {row <= 5 ? kLeftProblemX : kRightProblemX, kRowY[i]};
}

QPoint answerPlace(int row) {
    const int i = (row - 1) % 5;
    return {row <= 5 ? kLeftAnswerX : kRightAnswerX, kRowY[i]};
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QFont face(const char* family, int pixels, bool bold) {
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPlainTextEdit* oneLineMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFont(face("Comic Sans MS", 16, true));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, QColor(40, 24, 10, 200));
    p.setColor(QPalette::Text, QColor(240, 222, 180));
    memo->setPalette(p);
    memo->hide();
    return memo;
}

} // namespace

namespace arithmetic {

AnswerField::AnswerField(int row, QWidget* parent) : QLineEdit(parent), row_(row) {
    setObjectName(QStringLiteral("Edit%1").arg(row));
    // Six, so that "RTproc" can add its "%" to five typed characters.
    setMaxLength(ArithmeticRound::FieldMaxLength + 1);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(face("DomCasual BT", 27, true));
    // Black with silver letters, framed in gold so the field reads as a slot in the tablet.
    setStyleSheet(QStringLiteral("QLineEdit { background: black; color: rgb(192,192,192);"
                                 " border: 2px solid rgb(233,165,22); border-radius: 5px; }"));
    hide();
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyDown(row_, event);
    if (!isVisible() || !isEnabled()) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool printable =
        !text.isEmpty() && text[0].unicode() >= 32 && !(event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape || event->key() == Qt::Key_Up ||
        event->key() == Qt::Key_Down) {
        event->accept();
        return;
    }
    if (printable) {
        for (const QChar c : text) {
            if (!ArithmeticRound::fieldKeepsChar(c)) {
                event->accept();
                return;
            }
        }
        if (this->text().size() - selectedText().size() + text.size() >
            ArithmeticRound::FieldMaxLength) {
            event->accept();
            return;
        }
        insert(text.toUpper());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace arithmetic

TFHead::TFHead(Shell& shell, const RoomEntry& entry)
    : platform::Form(), shell_(shell), entry_(entry) {
    setObjectName(QStringLiteral("FHead"));
    const auto number = [&](std::size_t i) {
        return i < entry.numbers.size() ? entry.numbers[i] : 0;
    };
    kind_ = arithmetic::kindForKey(entry.key).value_or(arithmetic::Kind::Add);
    retry_ = number(2) == 1;
    hourglass_ = number(3) == 1;

    Image1 = new QLabel(PBack);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 640, 480);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    LRumsNamn = makeRoomTitle(PBack, QString());
    LRumsNamn->installEventFilter(this);

    for (int row = 1; row <= arithmetic::ProblemCount; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        auto* problem = new QLabel(PBack);
        problem->setObjectName(QStringLiteral("Label%1").arg(row));
        problem->setFont(face("Head", 23, true));
        // The estimates are the widest problems ("155 x   7 ^"): their column starts a little
        // further left so the sign stays clear of the answer.
        problem->move(problemPlace(row) - QPoint(kind_ == arithmetic::Kind::Over ? 22 : 0, 0));
        problem->resize(150, 40);
        problem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setColour(problem, QPalette::WindowText, Qt::black);
        ProblemLabels[i] = problem;

        auto* mark = new QLabel(PBack);
        mark->setObjectName(QStringLiteral("Label%1").arg(row + 10));
        mark->setFont(face("DomCasual BT", 27, true));
        mark->move(answerPlace(row));
        mark->resize(110, 40);
        mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mark->hide();
        MarkLabels[i] = mark;

        auto* edit = new arithmetic::AnswerField(row, PBack);
        edit->setGeometry(QRect(answerPlace(row), QSize(70, 40)));
        connect(edit, &arithmetic::AnswerField::keyDown, this, &TFHead::Edit1KeyDown);
        Edits[i] = edit;
    }

    Memo1 = oneLineMemo(PBack, "Memo1");
    Memo1->setGeometry(14, 52, 612, 32);
    Memo1->viewport()->installEventFilter(this);
    MEjRetta = oneLineMemo(PBack, "MEjRetta");
    MEjRetta->setGeometry(14, 436, 612, 32);

    BFinal = new QPushButton(QStringLiteral("Final"), PBack);
    BFinal->setObjectName(QStringLiteral("BFinal"));
    BFinal->setGeometry(560, 440, 70, 30);
    BFinal->setFocusPolicy(Qt::NoFocus);
    BFinal->hide();
    connect(BFinal, &QPushButton::clicked, this, [this] {
        const auto& rooms = shell_.openers().rooms;
        const auto final = rooms.find(RoomKind::VictoryFinal);
        if (final != rooms.end() && final->second) {
            final->second(RoomEntry{RoomKind::VictoryFinal, QString(), {}, false});
        }
    });
}

TFHead::~TFHead() = default;

TFHead* TFHead::open(Shell& shell, const RoomEntry& entry) {
    enterRoom(shell, entry.key);
    auto* room = new TFHead(shell, entry);
    shell.state().CurrentScreen = room;
    room->showForm();
    room->setUp();
    return room;
}

void TFHead::setUp() {
    GameState& state = shell_.state();
    BFinal->setVisible(state.Settings.debugMode());

    // The background, or the mixed rooms' own when it is installed.
    QPixmap background;
    const bool ownMixed =
        kind_ == arithmetic::Kind::Bland &&
        (QFileInfo::exists(PicturePathInRoot(state, QStringLiteral("bakKrit1"))) ||
         QFileInfo::exists(PicturePathInRoot(state, QStringLiteral("bakKrit1.jpg"))));
    shell_.media().LoadPicture(background,
                               ownMixed ? QStringLiteral("bakKrit1") : QStringLiteral("zor402"));
    Image1->setPixmap(background);
    if (ownMixed) {
        for (QLabel* label : ProblemLabels) {
            setColour(label, QPalette::WindowText, QColor(192, 192, 192));
        }
    }

    LRumsNamn->setText(state.RoomTitle);
    const QString language = state.languageCode();
    if (language == QLatin1String("fre")) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(24);
        LRumsNamn->setFont(f);
    } else if (language == QLatin1String("ita")) {
        QFont f = LRumsNamn->font();
        f.setPixelSize(21);
        LRumsNamn->setFont(f);
    }

    if (!retry_) {
        MEjRetta->setPlainText(common::entryLine(
            shell_.texts().lookup(QStringLiteral("rules.txt"), QStringLiteral("RTejretta")), 1));
        MEjRetta->show();
    }
    if (kind_ == arithmetic::Kind::ProcAv || kind_ == arithmetic::Kind::Proc ||
        kind_ == arithmetic::Kind::Ekva) {
        Memo1->setPlainText(
            common::entryLine(shell_.texts().lookup(QStringLiteral("geom.txt"), entry_.key), 0));
        Memo1->show();
    }

    if (hourglass_) {
        for (QLabel* label : ProblemLabels) {
            setColour(label, QPalette::WindowText, QColor(255, 0, 0));
        }
        QPixmap chamber;
        shell_.media().LoadPicture(chamber, QStringLiteral("zor414"));
        Image1->setPixmap(chamber);
        Image1->setGeometry(90, 50, chamber.isNull() ? 460 : chamber.width(),
                            chamber.isNull() ? 380 : chamber.height());
        shell_.StartHourglass();
    }

    state.ExitDirection = Exit::down;
    platform::Random::randomize();
    const auto number = [&](std::size_t i) {
        return i < entry_.numbers.size() ? entry_.numbers[i] : 0;
    };
    arithmetic::TaskParameters parameters;
    parameters.kind = kind_;
    parameters.a = number(0);
    parameters.b = number(1);
    parameters.roomNumber = state.RoomNumber;
    parameters.languageCode = language;
    const arithmetic::ProblemSet problems = arithmetic::generateProblems(parameters);
    round_ = std::make_unique<arithmetic::ArithmeticRound>(kind_, problems, retry_, hourglass_,
                                                           language, state.TestAnswer);
    for (int row = 1; row <= arithmetic::ProblemCount; ++row) {
        ProblemLabels[static_cast<std::size_t>(row - 1)]->setText(
            problems[static_cast<std::size_t>(row - 1)].text);
    }
    showRow(1);
}

void TFHead::showRow(int row) {
    for (arithmetic::AnswerField* edit : Edits) {
        if (edit->row() != row) {
            edit->hide();
        }
    }
    arithmetic::AnswerField* edit = Edits[static_cast<std::size_t>(row - 1)];
    edit->show();
    edit->raise();
    edit->setFocus();
}

void TFHead::Edit1KeyDown(int row, QKeyEvent* event) {
    // Every key goes to the global keys first; they may close the room.
    shell_.HandleGlobalKey(*event);
    if (!round_ || leaving_ || !isOpen() || row != round_->currentRow()) {
        return;
    }
    // The active pair of field and mark label is the round's current row.
    int key = platform::toVirtualKey(*event).code;
    key = arithmetic::ArithmeticRound::remappedKey(key);
    KeyNer(key);
}

void TFHead::KeyNer(int virtualKey) {
    if (!round_ || round_->finished()) {
        return;
    }
    const int row = round_->currentRow();
    arithmetic::AnswerField* edit = Edits[static_cast<std::size_t>(row - 1)];
    const arithmetic::KeyOutcome outcome = round_->keyDown(virtualKey, edit->text());
    if (!outcome.taken) {
        return;
    }
    if (outcome.playNext) {
        shell_.PlaySoundIfOn(QStringLiteral("next"));
    }
    edit->setText(outcome.fieldText);
    if (outcome.mark) {
        QLabel* mark = MarkLabels[static_cast<std::size_t>(outcome.mark->row - 1)];
        mark->setText(outcome.mark->labelText);
        setColour(mark, QPalette::WindowText,
                  QColor::fromRgb(arithmetic::markColourRgb(outcome.mark->colour)));
        mark->setVisible(!outcome.mark->labelText.isEmpty());
        Edits[static_cast<std::size_t>(outcome.mark->row - 1)]->hide();
    }
    if (outcome.leave) {
        leave();
        return;
    }
    hoppa();
}

void TFHead::hoppa() {
    showRow(round_->currentRow());
}

void TFHead::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    shell_.state().ExitDirection = round_->exitDirection();
    QPointer<TFHead> self(this);
    shell_.WaitSeconds(1.0);
    if (self && isOpen()) {
        close();
    }
}

void TFHead::FormClose() {
    for (arithmetic::AnswerField* edit : Edits) {
        edit->hide();
    }
    closeRoom(shell_, this);
    shell_.StopHourglass();
}

bool TFHead::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == LRumsNamn) {
            shell_.PlaySound(QStringLiteral("zorv2"), false);
            return true;
        }
        if (watched == Memo1->viewport() && round_) {
            Edits[static_cast<std::size_t>(round_->currentRow() - 1)]->setFocus();
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void registerArithmeticRoom(Shell& shell) {
    shell.openers().rooms[RoomKind::Arithmetic] = [&shell](const RoomEntry& entry) {
        TFHead::open(shell, entry);
    };
    shell.openers().hourglassRoomPicture = [](QWidget* screen) -> QWidget* {
        if (auto* room = qobject_cast<TFHead*>(screen)) {
            return room->Image1;
        }
        return nullptr;
    };
}

} // namespace game
