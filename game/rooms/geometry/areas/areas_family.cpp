/*
 * Registers the four areas rooms as one family and prepares their sample screens. The samples
 * differ in the room number and in how many tasks are answered before the screen is shown. They
 * use the room's own answer() and goOn(), so fuse pieces, figures and the ending appear as they do
 * after typed answers.
 */
#include "areas_family.h"

#include "areas_room.h"

namespace game::rooms::areas {
// areas_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::areas

namespace game {

namespace {

// Answers the first `count` tasks, right except the task numbered `wrong`, and moves on after
// each but the last, as a pupil midway sees the room.
std::function<void(platform::Form*)> answered(int count, int wrong = 0,
                                              bool goOnAfterLast = false) {
    // The values are captured by copy, because the function is run after this call has returned. A
    // form that isn't a TFArea is left untouched.
    return [=](platform::Form* form) {
        auto* room = qobject_cast<TFArea*>(form);
        if (room == nullptr)
            return;
        for (int i = 1; i <= count && room->task(); ++i) {
            // Tasks count from 1, so the default 0 makes none of them wrong. A wrong answer is the
            // right one with a 1 added at its end: 12 becomes 121.
            room->answer(i == wrong ? room->rightAnswer() + QStringLiteral("1")
                                    : room->rightAnswer());
            // Without goOnAfterLast the last task stays on screen as judged. With it the next task
            // is opened: three answers with the second wrong leave the fourth task waiting, with
            // the first and third counted as right.
            if (i < count || goOnAfterLast)
                room->goOn();
        }
    };
}

} // namespace

const RoomFamily& areasFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("areas"),
        .kinds = {RoomKind::Areas},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFArea::open(services, entry);
        },
        .resources = &rooms::areas::resources(),
        // The renderer's states.
        .samples =
            {
                {QStringLiteral("room05-areas-start"), 5, 1, {}},
                {QStringLiteral("room05-areas-perimeter"), 5, 1, answered(1, 0, true)},
                {QStringLiteral("room05-areas-square-right"), 5, 1, answered(5)},
                {QStringLiteral("room05-areas-ending"), 5, 1, answered(6, 0, true)},
                {QStringLiteral("room22-triangle-letters"), 22, 1, answered(1, 0, true)},
                {QStringLiteral("room22-triangle-measures"), 22, 1, answered(3, 2, true)},
                {QStringLiteral("room38-composite-L"), 38, 1, {}},
                {QStringLiteral("room38-composite-notch"), 38, 1, answered(2, 0, true)},
                {QStringLiteral("room67-circle-diameter"), 67, 1, answered(1, 0, true)},
                {QStringLiteral("room67-circle-wrong"), 67, 1, answered(5, 5)},
            },
    };
    return family;
}

} // namespace game
