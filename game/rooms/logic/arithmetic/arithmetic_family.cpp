/*
 * Describes the arithmetic rooms to the game: the room kind, how to open it, its resources and the
 * sample states for the renderer. Each sample's pose plays a freshly opened room by filling in
 * answers and pressing Return through the room's own key handler, so the picture shows what real
 * play leaves behind.
 */
#include "arithmetic_family.h"

#include "arithmetic_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

#include <QLineEdit>

namespace game::rooms::arithmetic {
// arithmetic_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::arithmetic

namespace game {

namespace {

// The first `answered` rows answered, the third of them wrongly, as a pupil midway sees them.
std::function<void(platform::Form*)> answerRows(int answered) {
    // A form of another type is left untouched. The loop also ends early once the round is
    // finished.
    return [answered](platform::Form* form) {
        auto* head = qobject_cast<TFHead*>(form);
        if (head == nullptr) {
            return;
        }
        for (int i = 1; i <= answered && !head->round().finished(); ++i) {
            // Asked anew for each answer, so the text goes where the round now stands. Rows count
            // from 1 and `Edits` from 0.
            const int row = head->round().currentRow();
            QLineEdit* field = head->Edits[static_cast<std::size_t>(row - 1)];
            const QString right = head->round().problem(row).expected;
            // Appending a digit spoils the third answer: 12 becomes 121. Samples with two answers
            // have no wrong one.
            field->setText(i == 3 ? right + QStringLiteral("1") : right);
            head->KeyNer(platform::vk::Return);
        }
    };
}

} // namespace

const RoomFamily& arithmeticFamily() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const RoomFamily family{
        .name = QStringLiteral("arithmetic"),
        .kinds = {RoomKind::Arithmetic},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFHead::open(services, entry);
        },
        .resources = &rooms::arithmetic::resources(),
        // The renderer's states: a room of each kind partly answered.
        .samples =
            {
                {QStringLiteral("room01-addition"), 1, 1, answerRows(4)},
                {QStringLiteral("room24-estimate-hourglass"), 24, 2, answerRows(3)},
                {QStringLiteral("room32-equations"), 32, 1, answerRows(2)},
                {QStringLiteral("room35-single-pass"), 35, 1, answerRows(5)},
                {QStringLiteral("room51-mixed"), 51, 1, answerRows(2)},
                {QStringLiteral("room59-percent"), 59, 1, answerRows(2)},
            },
    };
    return family;
}

} // namespace game
