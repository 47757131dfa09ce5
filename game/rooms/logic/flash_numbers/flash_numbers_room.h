#pragma once

#include "rooms/kit/room_form.h"
#include "rooms/logic/flash_numbers/flash_numbers_rules.h"

#include <QStringList>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace platform {
class AnalogClock;
class RoundButton;
} // namespace platform

namespace game {

class AnswerBox;
class ContinueBox;

// The flash-numbers and clock room: six tasks of numbers flashed and remembered, or of time on
// a ticking clock ending with a stopwatch.
class TFMinnas : public RoomForm {
    Q_OBJECT
public:
    TFMinnas(RoomServices& services, const RoomEntry& entry);
    ~TFMinnas() override;

    static TFMinnas* open(RoomServices& services, const RoomEntry& entry);

    QLabel* IBack = nullptr;
    std::array<QLabel*, 3> LTal{};   // LTal1..LTal3
    std::array<QLabel*, 6> Images{}; // Image1..Image6 on Panel1..Panel6
    QLabel* LQuest2 = nullptr;
    QLabel* LQuest = nullptr;
    QLabel* LSvar = nullptr;
    AnswerBox* ESvar = nullptr;
    ContinueBox* EReturn = nullptr;
    QFrame* PForsok = nullptr;
    QLabel* LForsok = nullptr;
    QLabel* LStopTid = nullptr;
    platform::AnalogClock* AMClock1 = nullptr;
    platform::RoundButton* B1 = nullptr; // START
    platform::RoundButton* B2 = nullptr; // STOP

    const flash::FlashRound& round() const { return *round_; }
    // Whether the numbers of the task are still being shown.
    bool flashing() const { return flashStep_ >= 0; }

    void ESvarKeyDown(int virtualKey);
    void EReturnKeyDown();
    void B1Click();
    void B2Click();

protected:
    void start() override;
    void roomClosing() override;
    void languageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextTask();
    void flashNext();
    void questionShown();
    void judge();
    void rett();
    void fel();
    void leave();
    void showTries();
    QString line(int n) const;

    flash::Variant variant_ = flash::Variant::TwoNumbers;
    std::unique_ptr<flash::FlashRound> round_;
    flash::Stopwatch watch_;
    QStringList lines_;
    QPixmap rightMark_;
    QPixmap wrongMark_;
    QTimer* flashTimer_ = nullptr;
    QTimer* afterTimer_ = nullptr;
    int flashStep_ = -1; // index into the steps of the flash sequence; -1 when none runs
    bool answerOpen_ = false;
    bool clockStarted_ = false;
};

} // namespace game
