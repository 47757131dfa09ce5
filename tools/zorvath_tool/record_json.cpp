/*
 * Turns a settings record or a pupil record into a JSON object, leaving the caller's record
 * unchanged. Texts and numbers come through the record's accessors, while flags and reserved
 * stretches are taken from its byte array by offset. The helpers settle what JSON cannot carry
 * plainly: raw bytes become hex, and a time is given both as its stored number of days and as ISO
 * text. QJsonObject keeps its keys sorted, so the order of the assignments does not show in the
 * output.
 */
#include "record_json.h"

#include "common/date_time.h"
#include "common/record_files.h"
#include "common/windows1252.h"

#include <QJsonArray>
#include <cmath>

namespace tool {

namespace {

// Two lower-case digits per byte, so the 2 bytes at reserved27 give four digits.
QString hex(const std::uint8_t* data, int size) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex());
}

// A number as it is: JSON has no infinity and no NaN, so those are written as words, and a
// whole number is written whole only while a double holds it exactly.
QJsonValue number(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    return value;
}

// Rounds to the nearest second, so 89.6 becomes 90. The range test comes before llround, whose
// result is unspecified for a value that does not fit; such values, infinities and NaN go through
// number() instead.
QJsonValue wholeSeconds(double seconds) {
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    if (std::isfinite(seconds) && std::fabs(seconds) < kExactLimit) {
        return static_cast<qint64>(std::llround(seconds));
    }
    return number(seconds);
}

// Days that give no valid moment become JSON null, while the raw number beside them still shows
// what the record holds.
QJsonValue dateTime(double days) {
    const QDateTime moment = common::fromDays(days);
    return moment.isValid() ? QJsonValue(moment.toString(Qt::ISODateWithMs)) : QJsonValue();
}

} // namespace

QJsonObject settingsToJson(const common::SettingsRecord& fileBytes) {
    using O = common::SettingsRecord::Offset;
    // Unscrambling works in place, so it is done on a copy.
    common::SettingsRecord r = fileBytes;
    // The file holds the school name scrambled when it has more than one character.
    const bool takenByGame = r.bytes[O::schoolName] >= 2;
    if (takenByGame) {
        common::unscrambleField(r.schoolNameField());
    }
    QJsonObject o;
    o[QStringLiteral("kind")] = QStringLiteral("settings");
    o[QStringLiteral("takenByGame")] = takenByGame;
    o[QStringLiteral("languageCode")] = r.languageCode();
    o[QStringLiteral("maximumTime")] = r.maximumTime();
    o[QStringLiteral("carried5")] = r.carried5();
    // The permission and mode bytes are written as numbers, not as true or false, so an unusual
    // value such as 255 stays visible.
    o[QStringLiteral("bigModeAllowed")] = r.bytes[O::bigModeAllowed];
    o[QStringLiteral("soundAllowed")] = r.bytes[O::soundAllowed];
    o[QStringLiteral("saveToHardDiskAllowed")] = r.bytes[O::saveToHardDisk];
    o[QStringLiteral("printerAllowed")] = r.bytes[O::printerAllowed];
    o[QStringLiteral("schoolName")] = r.schoolName();
    o[QStringLiteral("townName")] = r.townName();
    o[QStringLiteral("shortResourcePath")] = r.shortResourcePath();
    o[QStringLiteral("carried166")] = r.carried166();
    o[QStringLiteral("resourcePath")] = r.resourcePath();
    o[QStringLiteral("savePath")] = r.savePath();
    o[QStringLiteral("mirrorPath")] = r.mirrorPath();
    o[QStringLiteral("testMode")] = r.bytes[O::testMode];
    o[QStringLiteral("debugMode")] = r.bytes[O::debugMode];
    o[QStringLiteral("carried522")] = r.carried522();
    o[QStringLiteral("accessCode")] = r.accessCode();
    o[QStringLiteral("carried544")] = r.carried544();
    o[QStringLiteral("reserved548")] = hex(r.bytes.data() + O::reserved548, 51);
    o[QStringLiteral("changeFolderAllowed")] = r.bytes[O::changeFolderAllowed];
    return o;
}

QJsonObject pupilToJson(const common::PupilRecord& record) {
    using O = common::PupilRecord::Offset;
    QJsonObject o;
    o[QStringLiteral("kind")] = QStringLiteral("pupil");
    o[QStringLiteral("pupilCode")] = record.pupilCode();
    o[QStringLiteral("room")] = record.room();
    // The key "damaged" appears only when there is something to tell; the other fields are written
    // either way.
    const QString damage = common::pupilRecordDamage(record);
    if (!damage.isEmpty()) {
        o[QStringLiteral("damaged")] = damage;
    }
    o[QStringLiteral("startTime")] = number(record.startTime());
    o[QStringLiteral("startTimeText")] = dateTime(record.startTime());
    o[QStringLiteral("savingTime")] = number(record.savingTime());
    o[QStringLiteral("savingTimeText")] = dateTime(record.savingTime());
    // The times are in days, so a difference of 0.5 gives 43200 seconds. A saving time before the
    // start gives a negative number.
    o[QStringLiteral("playedSeconds")] =
        wholeSeconds(common::daysToSeconds(record.savingTime() - record.startTime()));
    o[QStringLiteral("skipsLeft")] = record.skipsLeft();
    o[QStringLiteral("reserved27")] = hex(record.bytes.data() + O::reserved27, 2);
    QJsonArray rooms;
    // Rooms count from 1 but the array from 0: room 1 is at index 0, so each entry carries its own
    // number.
    for (int room = 1; room <= common::PupilRecord::kRoomCount; ++room) {
        const auto result = record.roomResult(room);
        QJsonObject entry;
        entry[QStringLiteral("room")] = room;
        entry[QStringLiteral("title")] = result.title;
        entry[QStringLiteral("failures")] = result.failures;
        rooms.append(entry);
    }
    o[QStringLiteral("roomResults")] = rooms;
    o[QStringLiteral("reserved2479")] = hex(record.bytes.data() + O::reserved2479, 56);
    return o;
}

} // namespace tool
