#pragma once

namespace game {

struct RoomFamily;

// The diagrams rooms (rooms 25, 52, 57).
const RoomFamily& diagramsFamily();

} // namespace game
