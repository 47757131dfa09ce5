#pragma once

#include <QString>

namespace game {

// How a screen slides away when it is left: the scene moves by `step` pixels `repetitions` times.
struct SlidePlan {
    int step = 5;
    int repetitions = 240;
};
// Slower processors take fewer, larger steps; with the rope-ladder screen in view nothing moves.
SlidePlan slidePlan(double cpuSpeed, bool ropeLadderScreenVisible);

// Elapsed play time (days) as the clock shows it: "h.mm.ss " (no leading zero on the hours,
// points between, one blank at the end), so one hour reads "1.00.00 ".
QString formatElapsed(double days);
// What the clock label shows: the first 8 characters of the formatted time.
QString clockText(double days);
// The reminder plays when the clock reads one of the reminder times.
bool isReminderTime(const QString& shown);
// The game times out when the first character of the shown time, read as a digit, reaches the
// maximum time, but never in room 1 or before it.
bool isTimeOut(const QString& shown, int roomNumber, int maximumHours);

// One tick of the hourglass (every 6 s). `stepBefore` is the step before the tick.
struct HourglassTick {
    QString picture;              // the next hourglass picture, empty for none
    QString sound;                // the sound to play, empty for none
    bool moveRoomPicture = false; // the arithmetic room's picture jumps to a random place
    bool fillRoomAgain = false;   // ... and at the last step fills the room again
    bool timeOut = false;         // the room is failed and the hourglass stops
};
HourglassTick hourglassTick(int stepBefore, const QString& languageCode);

// The commands of the global keys.
enum class GlobalCommand {
    None,
    Help,
    Rules,
    RopeLadders,
    Map,
    Print,
    ToggleSound,
    Save,
    Fetch,
    ChangeRoom,
    Info,
    TogglePanel,
    End,
    // Test mode only:
    TestSolve,
    TestQuit,
    TestLetters,
};

// The command of a key (Windows virtual key code and shift flags of platform/virtual_keys.h).
// The test keys are recognised only in test mode; `testAnswer` gives the letter key of the test.
GlobalCommand globalKeyCommand(int key, unsigned shift, bool testMode, const QString& testAnswer);
bool isTestCommand(GlobalCommand command);

} // namespace game
