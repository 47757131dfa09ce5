/*
 * Enters the cipher room in the program's list of room families: how it is opened, what it needs
 * and which sample states it can be put into. A sample is an entry plus an optional action that
 * runs on the open form. The actions cast the form to TFChiff and play it through ESvarKeyUp, so a
 * sample passes through the same scoring, sounds and labels as real typing.
 */
#include "cipher_family.h"

#include "cipher_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/room_family.h"

namespace game::rooms::cipher {
// cipher_resources.cpp
const FamilyResources& resources();
} // namespace game::rooms::cipher

namespace game {

namespace {

// Types these letters as key-ups of the box do.
std::function<void(platform::Form*)> type(QString letters) {
    return [letters](platform::Form* form) {
        // A form of another class gives null here and is left untouched.
        auto* room = qobject_cast<TFChiff*>(form);
        if (room == nullptr)
            return;
        for (const QChar c : letters)
            room->ESvarKeyUp(0x41, QString(c));
    };
}

// The first and the last letter of the hidden word, then a letter it lacks.
std::function<void(platform::Form*)> someLetters() {
    return [](platform::Form* form) {
        auto* room = qobject_cast<TFChiff*>(form);
        if (room == nullptr)
            return;
        const QString w = room->puzzle().word();
        QString lacking = QStringLiteral("Q");
        for (const QChar c : QStringLiteral("QJZWX"))
            if (!w.contains(c)) {
                // The first candidate missing from the word wins: for "QUIZ" Q is passed over and
                // J is taken.
                lacking = c;
                break;
            }
        type(QString(w.front()) + w.back() + lacking)(form);
    };
}

} // namespace

const RoomFamily& cipherFamily() {
    static const RoomFamily family{
        .name = QStringLiteral("cipher"),
        .kinds = {RoomKind::Cipher},
        .open = [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFChiff>(services, entry);
        },
        .resources = &rooms::cipher::resources(),
        .samples =
            {
                {QStringLiteral("room49-cipher-start"), 49, 1, {}},
                {QStringLiteral("room49-cipher-letters"), 49, 1, someLetters()},
                {QStringLiteral("room58-cipher-level2"), 58, 2, someLetters()},
            },
    };
    return family;
}

} // namespace game
