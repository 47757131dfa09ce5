#pragma once

namespace game {

struct RoomFamily;

// The tower of Hanoi: three discs in room 3, four in room 29.
const RoomFamily& hanoiFamily();

} // namespace game
