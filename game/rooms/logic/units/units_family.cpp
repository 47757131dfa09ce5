#include "units_family.h"

#include "platform/virtual_keys.h"
#include "rooms/kit/room_family.h"
#include "units_room.h"

namespace game {

namespace {

// The first `rows` rows answered, every third wrongly.
std::function<void(platform::Form*)> answer(int rows) {
    return [rows](platform::Form* form) {
        auto* room = qobject_cast<TFTerm*>(form);
        if (room == nullptr)
            return;
        for (int i = 1; i <= rows && !room->round().done(); ++i) {
            const int r = room->round().currentRow();
            const QString right = room->round().row(r).expected.text();
            room->Edits[std::size_t(r - 1)]->setText(i % 3 == 0 ? right + QStringLiteral("1")
                                                                : right);
            room->KeyNer(platform::vk::Return);
        }
    };
}

} // namespace

const RoomFamily& unitsFamily() {
    static const RoomFamily family{
        QStringLiteral("units"),
        {RoomKind::Units},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFTerm>(services, entry);
        },
        {
            {"bakEnhet", "units room: background"},
            {"zor515", "units room: the mark of a right row (a ticket)"},
            {"zor515g", "units room: the mark of a wrong row"},
            {"zor407", "units room: the torch in its niche (frames of 100 x 150)"},
            {"zor305", "lottery: background"},
            {"zor411a", "lottery: the frame of the drawn number"},
        },
        {
            {"lott", "units room: a ticket earned"},
            {"applad", "lottery: the chance is right"},
            {"lottery", "lottery: the wheel turns"},
            {"arab", "lottery: a wrong chance, or no tickets"},
            {"virvel", "lottery: a won draw"},
        },
        {},
        {},
        {
            {"rules.txt", "RTenhet1", 0, 1, "rules of the lengths: title and first rule"},
            {"rules.txt", "RTenhet2", 0, 1, "rules of the areas: title and first rule"},
            {"rules.txt", "RTenhet3", 0, 1, "rules of the volumes: title and first rule"},
            {"rules.txt", "RTbast", 0, 1, "rules of the temperatures: title and first rule"},
            {"helps.txt", "RTenhet1", 0, 1, "help of the lengths: title and first hint"},
            {"helps.txt", "RTenhet2", 0, 1, "help of the areas: title and first hint"},
            {"helps.txt", "RTenhet3", 0, 1, "help of the volumes: title and first hint"},
            {"helps.txt", "RTbast", 0, 1, "help of the temperatures: title and first hint"},
            {"geom.txt", "RTlott", 0, 12, "the lottery's messages and the prompt to open it"},
        },
        {},
        {
            {QStringLiteral("room55-units-start"), 55, 1, {}},
            {QStringLiteral("room55-units-rows"), 55, 1, answer(5)},
            {QStringLiteral("room68-units-areas"), 68, 1, answer(10)},
        },
    };
    return family;
}

} // namespace game
