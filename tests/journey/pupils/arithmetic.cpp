// The arithmetic rooms: each row's problem read beside the field that has the keyboard and
// worked out; a failure answers every row wrongly.
#include "room_pupils.h"

namespace testsupport::pupils::arithmetic {

RoomPupil pupil() {
    return {QStringLiteral("arithmetic"), QStringLiteral("FHead"),
            [](JourneyPlayer& player, bool succeed) {
                for (int row = 1; row <= 10; ++row) {
                    player.then(QStringLiteral("arithmetic row %1").arg(row),
                                [&player, succeed] { return player.answerRow(succeed); });
                }
            }};
}

} // namespace testsupport::pupils::arithmetic
