#pragma once

#include "arithmetic_round.h"
#include "rooms/kit/room_form.h"

#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace game {

class AnswerBox;

// The arithmetic room: ten problems in two columns of five, answered one row at a time.
class TFHead : public RoomForm {
    Q_OBJECT
public:
    TFHead(RoomServices& services, const RoomEntry& entry);
    ~TFHead() override;

    // The room's entry: rules card, form, problems.
    static TFHead* open(RoomServices& services, const RoomEntry& entry);

    // The room's controls by their names.
    QLabel* Image1 = nullptr;
    std::array<QLabel*, arithmetic::ProblemCount> ProblemLabels{}; // Label1..Label10
    std::array<AnswerBox*, arithmetic::ProblemCount> Edits{};      // Edit1..Edit10
    std::array<QLabel*, arithmetic::ProblemCount> MarkLabels{};    // Label11..Label20
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* MEjRetta = nullptr;
    QPushButton* BFinal = nullptr;

    const arithmetic::ArithmeticRound& round() const { return *round_; }

    void KeyNer(int virtualKey);
    void hoppa();
    void leave();

protected:
    void start() override;
    void roomClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRow(int row);
    // The colour a mark is shown in, readable on the room's ground.
    QColor markInk(arithmetic::MarkColour colour) const;
    void Edit1KeyDown(int row, int virtualKey);

    arithmetic::Kind kind_ = arithmetic::Kind::Add;
    int a_ = 0;
    int b_ = 0;
    bool retry_ = true;
    bool hourglass_ = false;
    bool darkGround_ = false; // the hourglass chamber or the mixed rooms' own slate
    std::unique_ptr<arithmetic::ArithmeticRound> round_;
};

} // namespace game
