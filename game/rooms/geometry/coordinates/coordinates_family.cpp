#include "coordinates_family.h"

#include "coordinates_room.h"

namespace game::rooms::coordinates {
// coordinates_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::coordinates

namespace game {

namespace {

// Answers the first `count` points, right except the one numbered `wrong`, moving on after each
// but the last, as a pupil midway sees the room.
std::function<void(platform::Form*)> answered(int count, int wrong = 0,
                                              bool goOnAfterLast = false) {
    // Captures by value because the script runs after answered() has returned. A form that is not
    // a TFKKD is left untouched.
    return [=](platform::Form* form) {
        auto* room = qobject_cast<TFKKD*>(form);
        if (room == nullptr)
            return;
        for (int i = 1; i <= count; ++i) {
            // Read afresh in each round, since goOn() moves the room on to another task.
            coordinates::GridPoint p = room->target();
            // The wrong point lies one step beside the target, to the left at the right edge so
            // that it stays on the grid. The default wrong = 0 matches no round, as i starts at 1.
            if (i == wrong)
                p.x = p.x == coordinates::MaxX ? p.x - 1 : p.x + 1;
            room->answer(coordinates::pointText(p));
            // Without goOnAfterLast the room stays at the last answer, with its mark still
            // showing.
            if (i < count || goOnAfterLast)
                room->goOn();
        }
    };
}

// The marker moved two steps towards the point but not yet there.
void markerOnTheWay(platform::Form* form) {
    if (auto* room = qobject_cast<TFKKD*>(form))
        room->PB1MouseDown(room->grid().pixelOf({room->target().x / 2, room->target().y / 2}));
}

} // namespace

const RoomFamily& coordinatesFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("coordinates"),
        .kinds = {RoomKind::Coordinates},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFKKD::open(services, entry);
        },
        .resources = &rooms::coordinates::resources(),
        // The renderer's states.
        .samples =
            {
                {QStringLiteral("room14-coordinates-start"), 14, 1, {}},
                {QStringLiteral("room14-coordinates-moving"), 14, 1, markerOnTheWay},
                {QStringLiteral("room14-coordinates-wrong"), 14, 1, answered(2, 2)},
                {QStringLiteral("room31-coordinates-start"), 31, 1, {}},
                {QStringLiteral("room31-coordinates-typed"), 31, 1, answered(1, 0, true)},
                {QStringLiteral("room31-coordinates-wrong"), 31, 1, answered(3, 3)},
            },
    };
    return family;
}

} // namespace game
