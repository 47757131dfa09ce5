#pragma once

namespace game {

struct RoomFamily;

// The code breaker: a code of two digits in room 13, of three in room 60.
const RoomFamily& codeBreakingFamily();

} // namespace game
