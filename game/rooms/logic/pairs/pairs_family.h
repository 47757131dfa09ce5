#pragma once

namespace game {

struct RoomFamily;

// The pairs room: cards face up, picked two by two so that each two add up to 100.
const RoomFamily& pairsFamily();

} // namespace game
