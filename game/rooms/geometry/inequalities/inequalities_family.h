#pragma once

namespace game {

struct RoomFamily;

// The inequalities drill with its gauge (room 26).
const RoomFamily& inequalitiesFamily();

} // namespace game
