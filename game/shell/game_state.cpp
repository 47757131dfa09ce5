/*
 * Translates ways out to words and back, resets the fields of a journey and takes in the processor
 * measurement when its value is first asked for. Both translations go by position in one table of
 * words.
 */
#include "game_state.h"

#include "zorvath_build_settings.h"

#include <iterator>

namespace game {

namespace {
// The order must match the enum Exit, because the value is the index: Exit::up is 2 and finds
// "up".
constexpr const char* kExitWords[] = {"x", "none", "up", "down", "left", "hemtat", "bytt"};
}

QString exitWord(Exit exit) {
    return QLatin1String(kExitWords[static_cast<int>(exit)]);
}

std::optional<Exit> exitFromWord(const QString& word) {
    // The comparison is exact, so "Up" names no way out.
    for (int i = 0; i < static_cast<int>(std::size(kExitWords)); ++i) {
        if (word == QLatin1String(kExitWords[i])) {
            return static_cast<Exit>(i);
        }
    }
    return std::nullopt;
}

char* toString(Exit exit) {
    // The copy is made with new[], and whoever receives it frees it with delete[].
    return qstrdup(kExitWords[static_cast<int>(exit)]);
}

void GameState::resetJourney() {
    RoomNumber = -1;
    FailedRoom = 0;
    SubChoice = 1;
    CorridorNext = false;
    CorridorPassed = false;
    ExitDirection = Exit::x;
    RoomKey.clear();
    RoomTitle.clear();
    LettersAllowed = true;
    ClockRunning = false;
    ElapsedTime = 0;
    // Derived from Settings at this moment; a later change of test mode needs a new call to
    // testAnswerFor.
    TestAnswer = testAnswerFor(Settings);
}

double GameState::cpuSpeed() {
    if (cpuSpeedMeasurement.valid()) {
        double measured = 0;
        try {
            // get() waits for the result and rethrows what the measurement threw, which then
            // counts as failed.
            measured = cpuSpeedMeasurement.get();
        } catch (...) {
            measured = 0;
        }
        // An empty future makes later calls return the stored CpuSpeed at once.
        cpuSpeedMeasurement = {};
        // A failed measurement gives 200.
        CpuSpeed = measured > 0 ? measured : 200.0;
    }
    return CpuSpeed;
}

QString testAnswerFor(const common::SettingsRecord& settings) {
    return settings.testMode() ? QStringLiteral("X") : QStringLiteral(ZORVATH_TEST_CODE);
}

} // namespace game
