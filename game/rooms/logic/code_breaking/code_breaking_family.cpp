/*
 * Registers the code breaker: the function that opens its form, the picture, sounds and text lines
 * it uses, and three prepared scenes. Two scenes come with a function that plays guesses into an
 * open TFMast through the same key signal as real typing, so the room's own handler scores them
 * and opens the next box.
 */
#include "code_breaking_family.h"

#include "code_breaking_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// The pupil's guesses typed in turn, each sent with Enter.
std::function<void(platform::Form*)> guesses(QStringList typed) {
    // The list is captured by value, because the returned function runs after guesses() has ended.
    return [typed](platform::Form* form) {
        auto* room = qobject_cast<TFMast*>(form);
        if (room == nullptr) {
            return;
        }
        for (const QString& guess : typed) {
            // The box is looked up afresh for each guess, as a taken guess moves guessIndex() on.
            // The text must be in place before the key signal, since the handler reads it from the
            // box.
            AnswerBox* edit = room->Edits[size_t(room->round().guessIndex())];
            edit->setText(guess);
            Q_EMIT edit->keyDown(platform::vk::Return, 0);
        }
    };
}

} // namespace

const RoomFamily& codeBreakingFamily() {
    // Built once, on the first call, so the returned reference stays valid. The two numbers of a
    // text entry are its first and last line: 0 to 3 for games.txt matches the four lines
    // languageChanged() reads.
    static const RoomFamily family{
        QStringLiteral("code_breaking"),
        {RoomKind::CodeBreaking},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return TFMast::open(services, entry);
        },
        {{"zor305", "code breaker: the mummy case and the hourglass behind the guesses"}},
        {
            {"next", "code breaker: a guess is taken"},
            {"knock", "code breaker: the code is found"},
        },
        {},
        {},
        {
            {"rules.txt", "RTmast", 0, 1, "rules of the code breaker: title and first rule"},
            {"helps.txt", "RTmast", 0, 1, "help of the code breaker: title and first hint"},
            {"games.txt", "RTmast", 0, 3, "code breaker: the column headings and the last guess"},
            {"geom.txt", "RTleave", 0, 2, "closing lines: solved, nearly solved, not solved"},
        },
        {},
        {
            {QStringLiteral("room13-code-start"), 13, 1, {}},
            {QStringLiteral("room13-code-three-guesses"), 13, 1, guesses({"12", "34", "56"})},
            {QStringLiteral("room60-code-last-guess"), 60, 1,
             guesses({"123", "456", "789", "012", "345", "678", "901", "234", "567", "890", "135",
                      "246", "357", "468"})},
        },
    };
    return family;
}

} // namespace game
