#pragma once

namespace game {

struct RoomFamily;

// The memory room: pairs of calculations with equal values, found two cards at a time.
const RoomFamily& memoryFamily();

} // namespace game
