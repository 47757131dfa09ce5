/*
 * Registers the inequalities room with its opener, its resources and sample scenes. The samples
 * can carry a script that plays the opened room through choose(), the same entry the sign buttons
 * use.
 */
#include "inequalities_family.h"

#include "rooms/geometry/inequalities/inequalities_room.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::inequalities {
// inequalities_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::inequalities

namespace game {

namespace {

// `right` right signs, then `wrong` wrong ones, as a pupil midway plays them.
std::function<void(platform::Form*)> clicks(int right, int wrong) {
    return [right, wrong](platform::Form* form) {
        // A form of another kind gives null here and is left alone.
        auto* room = qobject_cast<TFOlikhet*>(form);
        if (room == nullptr) {
            return;
        }
        for (int i = 0; i < right + wrong; ++i) {
            // Asked anew in each round, because choose() moves the drill on to its next question.
            const auto& d = room->drill();
            const QString sign = inequalities::rightSign(d.a(), d.b());
            // A wrong sign is " >" where " <" is right and " <" otherwise, so it also misses when
            // " =" is right.
            room->choose(i < right ? sign : (sign == QLatin1String(" <") ? " >" : " <"));
        }
    };
}

} // namespace

const RoomFamily& inequalitiesFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("inequalities"),
        .kinds = {RoomKind::Inequalities},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFOlikhet::open(services, entry);
        },
        .resources = &rooms::inequalities::resources(),
        .samples =
            {
                {QStringLiteral("room26-inequalities-start"), 26, 1, {}},
                {QStringLiteral("room26-inequalities-play"), 26, 1, clicks(4, 0)},
                {QStringLiteral("room26-inequalities-target"), 26, 1, clicks(11, 0)},
            },
    };
    return family;
}

} // namespace game
