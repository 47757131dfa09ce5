#pragma once

#include "rooms/kit/answer_box.h"
#include "rooms/kit/key_cursor.h"
#include "rooms/kit/room_form.h"
#include "rooms/logic/units/units_rules.h"

#include <QLabel>
#include <array>

class QPushButton;
class QTimer;

namespace platform {
class AnimStrip;
}

namespace game {

// A label that reports a click (the prompt to open the lottery).
class ClickableLine : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The lottery: the chance in percent, then a spinning number that slows down and stops.
class TFLott : public platform::Form {
    Q_OBJECT
public:
    TFLott(RoomServices& services, const QStringList& entry,
           const std::array<int, units::RowCount>& tickets);

    QLabel* ILotteri = nullptr;
    QLabel* IRam = nullptr;
    QLabel* LSkylt = nullptr;
    std::array<QLabel*, 5> LMess{}; // LMess1..LMess5
    QLabel* LSvar = nullptr;
    QWidget* Slate = nullptr; // the ground of LSvar, shown while there is a chance to say
    AnswerBox* ESvar = nullptr;
    QPushButton* IKnapp = nullptr;
    ContinueBox* ERetur = nullptr;
    // Once the chance is right: the box that holds the keyboard, and the gold frame on the
    // button, which Return or space presses as a click does.
    AnswerBox* EKnapp = nullptr;
    KeyCursor* keyCursor = nullptr;

    // Runs when the lottery first shows: the tickets and the question, or the empty draw.
    void FormShow();
    // Enter on the chance: judged, then the button unlocked or the lottery closed.
    void chance(const QString& typed);
    void IKnappMouseUp();
    // What the lottery shows and decides, before it waits and closes: a wrong chance; the draw
    // stopped at `number`.
    void wrongChance();
    void showDraw(int number);

protected:
    void FormClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void TLottTimer();
    void decide();
    QString line(int n) const;

    RoomServices& services_;
    QStringList entry_;
    std::array<int, units::RowCount> tickets_{};
    int count_ = 0;
    units::lottery::Spin spin_;
    QTimer* TLott = nullptr;
    bool drawing_ = false;
    bool shown_ = false;
};

// The units room: ten conversions of one kind; every right row is a lottery ticket.
class TFTerm : public RoomForm {
    Q_OBJECT
public:
    TFTerm(RoomServices& services, const RoomEntry& entry);
    ~TFTerm() override;

    QLabel* IBack = nullptr;
    std::array<QLabel*, units::RowCount> Labels{};     // Label1..Label10: the tasks
    std::array<AnswerBox*, units::RowCount> Edits{};   // Edit1..Edit10
    std::array<QLabel*, units::RowCount> UnitLabels{}; // Label11..Label20
    std::array<QLabel*, units::RowCount> Marks{};
    QLabel* PDoLott = nullptr;
    ClickableLine* LDoLott = nullptr;
    ContinueBox* EDoLott = nullptr;
    platform::AnimStrip* Animated1 = nullptr;

    const units::UnitsRound& round() const { return round_; }

    // Enter (or Down) on the current row's box.
    void KeyNer(int virtualKey);
    // After the tenth row: the room closes and the lottery follows.
    void toTheLottery();
    // The lottery of this visit's tickets, made but not shown.
    TFLott* makeLottery();

protected:
    void start() override;
    void roomClosing() override;

private:
    void startRow();
    void VeljAktEdit();

    units::UnitsRound round_;
    QStringList entry_;
    QPixmap right_;
    QPixmap wrong_;
    bool lottery_ = false;
};

} // namespace game
