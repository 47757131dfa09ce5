/*
 * Registers the angles room and prepares its sample screens. The family record joins the room kind
 * to a function that opens TFVink, to the resource list and to named samples. A sample works an
 * opened room through its public key handlers, so its answers are judged and marked as typed ones
 * are. The room must have been started first, because round() dereferences the round that start()
 * creates.
 */
#include "angles_family.h"

#include "angles_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLabel>

namespace game::rooms::angles {
// angles_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::angles

namespace game {

namespace {

// Answers `answered` angles (the second one 15 degrees off) and leaves the last one judged on
// screen, its true size shown; with `typed`, the next estimate is typed but not yet sent.
std::function<void(platform::Form*)> answer(int answered, bool typed) {
    return [answered, typed](platform::Form* form) {
        auto* room = qobject_cast<TFVink*>(form);
        if (room == nullptr) {
            return;
        }
        for (int i = 1; i <= answered && !room->round().finished(); ++i) {
            if (i > 1) {
                room->EReturnKeyDown();
            }
            // The round accepts up to 10 degrees either way, so 4 over is right and 15 over is
            // wrong: for an angle of 50 the estimate 54 passes and 65 fails.
            const int estimate = room->round().angle() + (i == 2 ? 15 : 4);
            room->ESvar->setText(QString::number(estimate));
            room->LSvar->setText(room->ESvar->text());
            room->ESvarKeyDown(platform::vk::Return);
        }
        // Going on first draws a new angle, so the estimate is 5 below that one. After five
        // answers this is the sixth and last angle.
        if (typed) {
            room->EReturnKeyDown();
            room->ESvar->setText(QString::number(room->round().angle() - 5));
            room->LSvar->setText(room->ESvar->text());
        }
    };
}

} // namespace

const RoomFamily& anglesFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("angles"),
        .kinds = {RoomKind::Angles},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFVink>(services, entry);
        },
        .resources = &rooms::angles::resources(),
        .samples =
            {
                {QStringLiteral("room19-angles-start"), 19, 1, answer(0, false)},
                {QStringLiteral("room19-angles-right"), 19, 1, answer(1, false)},
                {QStringLiteral("room19-angles-wrong"), 19, 1, answer(2, false)},
                {QStringLiteral("room50-angles-typing"), 50, 1, answer(3, true)},
                {QStringLiteral("room50-angles-last"), 50, 1, answer(5, true)},
            },
    };
    return family;
}

} // namespace game
