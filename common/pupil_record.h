#pragma once

#include "short_text.h"

#include <QString>
#include <array>
#include <cstdint>

namespace common {

// One pupil's saved position: the 2535 bytes of a pupil file, kept byte for byte. The pupil
// code is held scrambled, as in the file; the accessors work in plain text.
class PupilRecord {
public:
    static constexpr int kSize = 2535;
    static constexpr int kRoomCount = 70;
    static constexpr int kEntrySize = 35;
    // A pupil carries at most four rope ladders; a count above that is damage.
    static constexpr int kMaxSkips = 4;

    struct Offset {
        static constexpr int pupilCode = 0;       // short text, capacity 8, scrambled
        static constexpr int room = 9;            // byte
        static constexpr int startTime = 10;      // date-time
        static constexpr int savingTime = 18;     // date-time
        static constexpr int skipsLeft = 26;      // byte
        static constexpr int reserved27 = 27;     // 2 bytes
        static constexpr int roomResults = 29;    // 70 entries of 35 bytes
        static constexpr int reserved2479 = 2479; // 56 bytes
    };

    struct RoomResult {
        QString title; // the room's title when it was last failed, at most 30 characters
        std::int32_t failures = 0;
        bool operator==(const RoomResult&) const = default;
    };

    // All bytes zero.
    PupilRecord();
    // A new game: skips left 1, every room entry with an empty title and no failures.
    static PupilRecord fresh();

    std::array<std::uint8_t, kSize> bytes{};

    QString pupilCode() const;
    TextFit setPupilCode(const QString& code);
    // The code as it stands in the file (scrambled).
    QByteArray storedPupilCode() const;

    int room() const { return bytes[Offset::room]; }
    void setRoom(int room) { bytes[Offset::room] = static_cast<std::uint8_t>(room); }
    double startTime() const;
    void setStartTime(double days);
    double savingTime() const;
    void setSavingTime(double days);
    int skipsLeft() const { return bytes[Offset::skipsLeft]; }
    void setSkipsLeft(int count) { bytes[Offset::skipsLeft] = static_cast<std::uint8_t>(count); }

    // Room results for room 1..70; other numbers have no entry (an empty result, writes ignored).
    RoomResult roomResult(int room) const;
    TextFit setRoomTitle(int room, const QString& title);
    void setRoomFailures(int room, std::int32_t failures);
    // One more failure of a room; a count at the largest the field holds stays there.
    void addRoomFailure(int room);
    static bool hasEntry(int room) { return room >= 1 && room <= kRoomCount; }

    bool operator==(const PupilRecord& other) const { return bytes == other.bytes; }

private:
    std::size_t entryOffset(int room) const {
        return static_cast<std::size_t>(Offset::roomResults + kEntrySize * (room - 1));
    }
};

} // namespace common
