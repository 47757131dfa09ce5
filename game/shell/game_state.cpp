#include "game_state.h"

#include "zorvath_build_settings.h"

namespace game {

void GameState::resetJourney() {
    RoomNumber = -1;
    SubChoice = 1;
    CorridorNext = false;
    CorridorPassed = false;
    ExitDirection = QStringLiteral("x");
    RoomKey.clear();
    RoomTitle.clear();
    LettersAllowed = true;
    ClockRunning = false;
    ElapsedTime = 0;
    TestAnswer = testAnswerFor(Settings);
}

QString testAnswerFor(const common::SettingsRecord& settings) {
    return settings.testMode() ? QStringLiteral("X") : QStringLiteral(ZORVATH_TEST_CODE);
}

} // namespace game
