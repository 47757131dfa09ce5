// The arithmetic rooms: each row's problem read beside the field that has the keyboard and
// worked out; a failure answers every row wrongly. A single-pass room then ends after its tenth
// row, an hourglass room when its sand has run out; a room that lets every row be answered
// again until all ten are right has no failure.
#include "room_pupils.h"

namespace testsupport::pupils::arithmetic {

RoomPupil pupil() {
    return {QStringLiteral("arithmetic"), QStringLiteral("FHead"),
            [](JourneyPlayer& player, bool succeed) {
                for (int row = 1; row <= 10; ++row) {
                    player.then(QStringLiteral("arithmetic row %1").arg(row),
                                [&player, succeed] { return player.answerRow(succeed); });
                }
            },
            [](const game::RoomEntry& entry) {
                // The numbers: A, B, retry mode, hourglass flag.
                const auto number = [&entry](std::size_t i) {
                    return i < entry.numbers.size() ? entry.numbers[i] : 0;
                };
                return number(2) == 0 || number(3) == 1;
            }};
}

} // namespace testsupport::pupils::arithmetic
