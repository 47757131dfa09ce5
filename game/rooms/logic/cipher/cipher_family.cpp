/*
 * Describes the cipher room as one RoomFamily value: how to open its form, the media, texts and
 * answer items it lists, and named scenes of the room, two of which come with keystrokes to play.
 * The keystroke functions receive a general form, cast it to TFChiff and do nothing if it is
 * another kind of form. They then call ESvarKeyUp directly, so the guesses pass through the room's
 * own handling.
 */
#include "cipher_family.h"

#include "cipher_room.h"
#include "platform/virtual_keys.h"
#include "rooms/kit/room_family.h"

namespace game {

namespace {

// Types these letters as key-ups of the box do.
std::function<void(platform::Form*)> type(QString letters) {
    // The letters are captured by value, so the returned function can be kept and run later.
    return [letters](platform::Form* form) {
        auto* room = qobject_cast<TFChiff*>(form);
        if (room == nullptr)
            return;
        // One code serves for all letters: the puzzle only requires a key above 40 and takes the
        // letter itself from the text.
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
        // Q stays if the word holds all five candidates; for QUIZ the search stops at J.
        QString lacking = QStringLiteral("Q");
        for (const QChar c : QStringLiteral("QJZWX"))
            if (!w.contains(c)) {
                lacking = c;
                break;
            }
        type(QString(w.front()) + w.back() + lacking)(form);
    };
}

} // namespace

const RoomFamily& cipherFamily() {
    // Built at the first call and then shared, so the returned reference stays valid. The media
    // names repeat literals in TFChiff, and tables 515 and 516 are what tableFor gives for levels
    // 1 and 2; change them together.
    static const RoomFamily family{
        QStringLiteral("cipher"),
        {RoomKind::Cipher},
        [](RoomServices& services, const RoomEntry& entry) -> platform::Form* {
            return RoomForm::open<TFChiff>(services, entry);
        },
        {
            {"zor116", "cipher room: background"},
        },
        {
            {"efast2", "cipher room: the letter is in the word"},
            {"nonono", "cipher room: the letter is not"},
            {"zorv2c", "cipher room: solved, before the movie"},
        },
        {},
        {
            {"chiff", "cipher room: the movie of the ciphers"},
        },
        {
            {"rules.txt", "RTchiffer", 0, 1, "rules of the cipher room: title and first rule"},
            {"helps.txt", "RTchiffer", 0, 1, "help of the cipher room: title and first hint"},
            {"geom.txt", "RTchiffer", 0, 0, "cipher room: the tries caption"},
        },
        {
            {515, 1, "cipher word, level 1"},
            {515, 2, "cipher word, level 1"},
            {515, 3, "cipher word, level 1"},
            {515, 4, "cipher word, level 1"},
            {515, 5, "cipher word, level 1"},
            {515, 6, "cipher word, level 1"},
            {515, 7, "cipher word, level 1"},
            {515, 8, "cipher word, level 1"},
            {516, 1, "cipher word, level 2"},
            {516, 2, "cipher word, level 2"},
            {516, 3, "cipher word, level 2"},
            {516, 4, "cipher word, level 2"},
            {516, 5, "cipher word, level 2"},
            {516, 6, "cipher word, level 2"},
            {516, 7, "cipher word, level 2"},
            {516, 8, "cipher word, level 2"},
        },
        {
            {QStringLiteral("room49-cipher-start"), 49, 1, {}},
            {QStringLiteral("room49-cipher-letters"), 49, 1, someLetters()},
            {QStringLiteral("room58-cipher-level2"), 58, 2, someLetters()},
        },
    };
    return family;
}

} // namespace game
