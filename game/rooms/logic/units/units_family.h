#pragma once

namespace game {

struct RoomFamily;

// The units room and its lottery: ten conversions, a ticket for each right one, then the draw.
const RoomFamily& unitsFamily();

} // namespace game
