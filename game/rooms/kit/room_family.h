#pragma once

// One room family's entry in the game's registry: which kinds of the room table it opens, how,
// what it loads by name, and the states the screen renderer draws of it.

#include "family_resources.h"
#include "shell/room_table.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class Form;
}

namespace game {

class RoomServices;

// One state of a room for the screen renderer: the room is opened as the journey opens room
// `room` on way `way`, then `pose` (may be empty) plays it into the state to be drawn.
struct RoomSample {
    QString name; // file name of the screenshot, without extension ("room03-hanoi-start")
    int room = 1;
    int way = 1;
    std::function<void(platform::Form* room)> pose;
};

struct RoomFamily {
    QString name;                // plain English, for messages and file names ("arithmetic")
    std::vector<RoomKind> kinds; // the kinds of the room table it opens
    // The entry routine: rules card, form, first task; returns the open room.
    std::function<platform::Form*(RoomServices& services, const RoomEntry& entry)> open;

    // What the family loads by name (its rules part, `<family>_resources.cpp`); the game's
    // manifest is made of these and the journey's.
    const FamilyResources* resources = nullptr;

    std::vector<RoomSample> samples{};
};

} // namespace game
