/*
 * Gives typed access to the byte array of a pupil's saved position. Nothing is cached: each getter
 * decodes its field from the bytes and each setter encodes straight back into them, so copying or
 * comparing the array covers the whole state. Text passes through Windows-1252, and the pupil code
 * is also scrambled on its way in and unscrambled on its way out.
 */
#include "pupil_record.h"

#include "common/windows1252.h"
#include "record_bytes.h"

#include <limits>

namespace common {

namespace {
constexpr std::size_t kCodeCapacity = 8;
constexpr std::size_t kTitleCapacity = 30;
} // namespace

PupilRecord::PupilRecord() = default;

PupilRecord PupilRecord::fresh() {
    PupilRecord r;
    r.setSkipsLeft(1);
    return r;
}

QByteArray PupilRecord::storedPupilCode() const {
    // One byte more than the capacity, for the length byte in front of the characters.
    return readShortBytes(
        std::span<const std::uint8_t>(bytes).subspan(Offset::pupilCode, kCodeCapacity + 1));
}

QString PupilRecord::pupilCode() const {
    return common::windows1252::decode(UnscrambleText(storedPupilCode()));
}

// A code that Windows-1252 cannot hold is refused before anything is written, so the old code
// stays.
TextFit PupilRecord::setPupilCode(const QString& code) {
    const auto raw = common::windows1252::encode(code);
    if (!raw) {
        return TextFit::Refused;
    }
    writeShortBytes(std::span<std::uint8_t>(bytes).subspan(Offset::pupilCode, kCodeCapacity + 1),
                    ScrambleText(*raw));
    // Measured on the unscrambled bytes: nine characters are stored as eight and reported as Cut.
    return raw->size() > static_cast<qsizetype>(kCodeCapacity) ? TextFit::Cut : TextFit::Fits;
}

double PupilRecord::startTime() const {
    return le::readDouble(bytes, Offset::startTime);
}

void PupilRecord::setStartTime(double days) {
    le::writeDouble(bytes, Offset::startTime, days);
}

double PupilRecord::savingTime() const {
    return le::readDouble(bytes, Offset::savingTime);
}

void PupilRecord::setSavingTime(double days) {
    le::writeDouble(bytes, Offset::savingTime, days);
}

PupilRecord::RoomResult PupilRecord::roomResult(int room) const {
    if (!hasEntry(room)) {
        return {};
    }
    // Room 2 starts at 29 + 35 = 64: length byte and title fill 64 to 94, the count 95 to 98.
    const std::size_t at = entryOffset(room);
    RoomResult result;
    result.title =
        readShortText(std::span<const std::uint8_t>(bytes).subspan(at, kTitleCapacity + 1));
    result.failures = le::readInt32(bytes, at + kTitleCapacity + 1);
    return result;
}

TextFit PupilRecord::setRoomTitle(int room, const QString& title) {
    if (!hasEntry(room)) {
        return TextFit::Refused;
    }
    return writeShortText(
        std::span<std::uint8_t>(bytes).subspan(entryOffset(room), kTitleCapacity + 1), title);
}

void PupilRecord::setRoomFailures(int room, std::int32_t failures) {
    if (hasEntry(room)) {
        le::writeInt32(bytes, entryOffset(room) + kTitleCapacity + 1, failures);
    }
}

// For a room without an entry the count reads as 0 and the write is then ignored.
void PupilRecord::addRoomFailure(int room) {
    const std::int32_t count = roomResult(room).failures;
    if (count < std::numeric_limits<std::int32_t>::max()) {
        setRoomFailures(room, count + 1);
    }
}

} // namespace common
