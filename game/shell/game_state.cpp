/*
 * Sets the shared state back to the start of a journey and takes in the speed measurement once its
 * future delivers.
 */
#include "game_state.h"

#include "zorvath_build_settings.h"

namespace game {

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
    // Depends on Settings, so those must be loaded before the reset.
    TestAnswer = testAnswerFor(Settings);
}

double GameState::cpuSpeed() {
    if (cpuSpeedMeasurement.valid()) {
        double measured = 0;
        try {
            measured = cpuSpeedMeasurement.get();
        } catch (...) {
            measured = 0;
        }
        // get() leaves a shared_future valid, so emptying it is what lets later calls return the
        // stored CpuSpeed at once.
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
