/*
 * Enters the code breaker in the program's list of room families, with its opener, its resources
 * and three sample states. The samples play the room by filling the current guess box and emitting
 * the key signal that the room listens to, so each guess runs through TFMast's own judging.
 */
#include "code_breaking_family.h"

#include "code_breaking_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::code_breaking {
// code_breaking_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::code_breaking

namespace game {

namespace {

// The pupil's guesses typed in turn, each sent with Enter.
std::function<void(platform::Form*)> guesses(QStringList typed) {
    return [typed](platform::Form* form) {
        auto* room = qobject_cast<TFMast*>(form);
        if (room == nullptr) {
            return;
        }
        for (const QString& guess : typed) {
            // Looked up afresh for each guess: the signal below runs the room's handler before it
            // returns, and a guess that is taken moves guessIndex() on to the next box.
            AnswerBox* edit = room->Edits[size_t(room->round().guessIndex())];
            edit->setText(guess);
            Q_EMIT edit->keyDown(platform::vk::Return, 0);
        }
    };
}

} // namespace

const RoomFamily& codeBreakingFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("code_breaking"),
        .kinds = {RoomKind::CodeBreaking},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFMast::open(services, entry);
        },
        .resources = &rooms::code_breaking::resources(),
        .samples =
            {
                {QStringLiteral("room13-code-start"), 13, 1, {}},
                {QStringLiteral("room13-code-three-guesses"), 13, 1, guesses({"12", "34", "56"})},
                {QStringLiteral("room60-code-last-guess"), 60, 1,
                 guesses({"123", "456", "789", "012", "345", "678", "901", "234", "567", "890",
                          "135", "246", "357", "468"})},
            },
    };
    // Built once, on the first call; later calls return the same object.
    return family;
}

} // namespace game
