/*
 * Describes the shapes-and-solids rooms as one record: the room kind, how a TFRymd is opened, the
 * resources and a list of sample scenes. Each sample brings the opened room to a chosen task by
 * calling the form's own key handlers, so answers are judged and marked as in play. The record is
 * built on the first call and handed out by reference.
 */
#include "shapes_family.h"

#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "shapes_room.h"

#include <QLabel>

namespace game::rooms::shapes {
// shapes_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::shapes

namespace game {

namespace {

// Answers the first `answered` tasks (the second one wrongly) and, with `typed`, types the
// next task's answer without sending it.
std::function<void(platform::Form*)> answer(int answered, bool typed) {
    // With answer(2, true) task 1 is answered rightly, task 2 with 7, then task 3 is posed and its
    // answer typed but not sent. With answer(0, false) the room stays as it opened.
    return [answered, typed](platform::Form* form) {
        auto* room = qobject_cast<TFRymd*>(form);
        if (room == nullptr) {
            return;
        }
        for (int i = 1; i <= answered && !room->round().finished(); ++i) {
            // The room already stands at task 1 when it is open, so going on starts with the
            // second answer.
            if (i > 1) {
                room->EReturnKeyDown();
            }
            room->ESvar->setText(i == 2 ? QStringLiteral("7") : room->round().accepted().value(0));
            room->ESvarKeyDown(platform::vk::Return);
        }
        if (typed) {
            // After at least one answer the room still shows the answered task, so the next one
            // has to be posed before its answer is typed. With none answered, task 1 is already
            // waiting.
            if (answered > 0) {
                room->EReturnKeyDown();
            }
            // A question mark is typed where the task has no accepted answer to take from the
            // list.
            room->ESvar->setText(room->round().accepted().value(0, QStringLiteral("?")));
            // The echo line is filled directly, since no key event is sent here.
            room->LSvar->setText(room->ESvar->text());
        }
    };
}

} // namespace

const RoomFamily& shapesFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("shapes"),
        .kinds = {RoomKind::ShapesSolids},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFRymd>(services, entry);
        },
        .resources = &rooms::shapes::resources(),
        .samples =
            {
                {QStringLiteral("room16-plane-shapes-start"), 16, 2, answer(0, false)},
                {QStringLiteral("room16-plane-shapes-sector"), 16, 2, answer(2, true)},
                {QStringLiteral("room16-plane-shapes-count"), 16, 2, answer(4, true)},
                {QStringLiteral("room41-cube-start"), 41, 1, answer(0, true)},
                {QStringLiteral("room41-cube-squares"), 41, 1, answer(3, true)},
                {QStringLiteral("room41-cube-country"), 41, 1, answer(5, true)},
                {QStringLiteral("room45-solids-start"), 45, 1, answer(0, false)},
                {QStringLiteral("room45-solids-cone"), 45, 1, answer(2, true)},
                {QStringLiteral("room45-solids-pyramid"), 45, 1, answer(3, true)},
                {QStringLiteral("room45-solids-cuboid"), 45, 1, answer(4, true)},
                {QStringLiteral("room45-solids-faces"), 45, 1, answer(5, true)},
                {QStringLiteral("room70-gold-start"), 70, 1, answer(0, false)},
                {QStringLiteral("room70-gold-camels"), 70, 1, answer(2, true)},
                {QStringLiteral("room70-gold-last"), 70, 1, answer(5, false)},
            },
    };
    return family;
}

} // namespace game
