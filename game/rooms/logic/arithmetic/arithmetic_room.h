#pragma once

#include "arithmetic_round.h"
#include "platform/form.h"
#include "shell/room_table.h"

#include <QLineEdit>
#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace game {

class Shell;

namespace arithmetic {

// One answer field of the arithmetic room: upper case, at most five characters typed; Enter
// and Escape are not typed. Its keys go to the room first.
class AnswerField : public QLineEdit {
    Q_OBJECT
public:
    AnswerField(int row, QWidget* parent);
    int row() const { return row_; }

Q_SIGNALS:
    void keyDown(int row, QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int row_;
};

} // namespace arithmetic

// The arithmetic room: ten problems in two columns of five, answered one row at a time.
class TFHead : public platform::Form {
    Q_OBJECT
public:
    TFHead(Shell& shell, const RoomEntry& entry);
    ~TFHead() override;

    // The room's entry: rules card, form, problems.
    static TFHead* open(Shell& shell, const RoomEntry& entry);

    // The room's controls by their names.
    QLabel* Image1 = nullptr;
    QLabel* LRumsNamn = nullptr;
    std::array<QLabel*, arithmetic::ProblemCount> ProblemLabels{};          // Label1..Label10
    std::array<arithmetic::AnswerField*, arithmetic::ProblemCount> Edits{}; // Edit1..Edit10
    std::array<QLabel*, arithmetic::ProblemCount> MarkLabels{};             // Label11..Label20
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* MEjRetta = nullptr;
    QPushButton* BFinal = nullptr;

    const arithmetic::ArithmeticRound& round() const { return *round_; }

    void KeyNer(int virtualKey);
    void hoppa();
    void leave();

protected:
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void showRow(int row);
    void Edit1KeyDown(int row, QKeyEvent* event);

    Shell& shell_;
    RoomEntry entry_;
    arithmetic::Kind kind_ = arithmetic::Kind::Add;
    bool retry_ = true;
    bool hourglass_ = false;
    std::unique_ptr<arithmetic::ArithmeticRound> round_;
    bool leaving_ = false;
};

// Puts the arithmetic room into the shell's table of screens.
void registerArithmeticRoom(Shell& shell);

} // namespace game
