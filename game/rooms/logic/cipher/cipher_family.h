#pragma once

namespace game {

struct RoomFamily;

// The cipher room: a word in numbers, decoded letter by letter.
const RoomFamily& cipherFamily();

} // namespace game
