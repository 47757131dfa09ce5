/*
 * Describes the windows and market rooms to the program: how to open them, what resources they
 * need and which sample states the renderer shows. The description is built on the first call and
 * shared from then on. A sample names a room and may carry a function that plays it forward
 * through TFWind's answer() and goOn(), so its state comes from the room's own judging.
 */
#include "windows_family.h"

#include "windows_room.h"

namespace game::rooms::windows {
// windows_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::windows

namespace game {

namespace {

// Answers the first `count` tasks, right except the task numbered `wrong`, moving on after each
// but the last, as a pupil midway sees the room.
std::function<void(platform::Form*)> answered(int count, int wrong = 0,
                                              bool goOnAfterLast = false) {
    // Tasks count from 1, so the default `wrong` of 0 spoils none. answered(3, 3) gives two right
    // answers, moving on after each, then a wrong third, whose mark stays in view.
    return [=](platform::Form* form) {
        auto* room = qobject_cast<TFWind*>(form);
        if (room == nullptr)
            return;
        for (int i = 1; i <= count && room->task(); ++i) {
            room->answer(i == wrong ? room->rightAnswer() + QStringLiteral("1")
                                    : room->rightAnswer());
            if (i < count || goOnAfterLast)
                room->goOn();
        }
    };
}

} // namespace

const RoomFamily& windowsFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("windows"),
        .kinds = {RoomKind::WindowsMarket},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFWind::open(services, entry);
        },
        .resources = &rooms::windows::resources(),
        // The renderer's states.
        .samples =
            {
                {QStringLiteral("room62-windows-start"), 62, 1, {}},
                {QStringLiteral("room62-windows-panes"), 62, 1, answered(1, 0, true)},
                {QStringLiteral("room62-windows-wrong"), 62, 1, answered(3, 3)},
                {QStringLiteral("room62-windows-shop"), 62, 1, answered(4, 0, true)},
                {QStringLiteral("room06-market-start"), 6, 1, {}},
                {QStringLiteral("room06-market-price"), 6, 1, answered(1, 0, true)},
                {QStringLiteral("room06-market-change"), 6, 1, answered(2, 0, true)},
                {QStringLiteral("room06-market-figs"), 6, 1, answered(4, 0, true)},
            },
    };
    return family;
}

} // namespace game
