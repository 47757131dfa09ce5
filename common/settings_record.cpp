/*
 * Gives typed access to fixed places in one 600-byte array. The accessors in the class pass an
 * offset and a capacity, the helpers here turn that pair into a span, and the short-text functions
 * read or write through it. No parsed copy is kept beside the bytes, so a setter changes its own
 * field and leaves its neighbours alone.
 */
#include "settings_record.h"

#include "language_codes.h"
#include "record_bytes.h"

namespace common {

namespace {
// The added 1 is the length byte: offset 13 with capacity 50 covers bytes 13 to 63, and the next
// field starts at 64. subspan does not check its range, so the pair must stay inside the record.
std::span<std::uint8_t> field(std::array<std::uint8_t, SettingsRecord::kSize>& b, int offset,
                              int capacity) {
    return std::span<std::uint8_t>(b).subspan(static_cast<std::size_t>(offset),
                                              static_cast<std::size_t>(capacity) + 1);
}
std::span<const std::uint8_t> field(const std::array<std::uint8_t, SettingsRecord::kSize>& b,
                                    int offset, int capacity) {
    return std::span<const std::uint8_t>(b).subspan(static_cast<std::size_t>(offset),
                                                    static_cast<std::size_t>(capacity) + 1);
}
} // namespace

SettingsRecord::SettingsRecord() = default;

const QString& SettingsRecord::defaultSchoolName() {
    static const QString name = QStringLiteral("Pyramid School");
    return name;
}

// Starts from an all-zero record, so what is not set here, such as test mode or the town name,
// reads as off or empty.
SettingsRecord SettingsRecord::gameDefaults(const QString& programFolder) {
    SettingsRecord r;
    r.setLanguageCode(defaultLanguageCode());
    r.setMaximumTime(6);
    r.setCarried5(1);
    r.setBigModeAllowed(true);
    r.setSoundAllowed(true);
    r.setSaveToHardDiskAllowed(true);
    r.setPrinterAllowed(true);
    r.setChangeFolderAllowed(true);
    r.setSchoolName(defaultSchoolName());
    // A folder name that Windows-1252 cannot hold is left empty; start-up then falls back to the
    // program folder, which is what the default means.
    r.setResourcePath(programFolder);
    r.setSavePath(programFolder);
    return r;
}

QString SettingsRecord::text(int offset, int capacity) const {
    return readShortText(field(bytes, offset, capacity));
}

TextFit SettingsRecord::setText(int offset, int capacity, const QString& value) {
    return writeShortText(field(bytes, offset, capacity), value);
}

QByteArray SettingsRecord::schoolNameBytes() const {
    return readShortBytes(field(bytes, Offset::schoolName, 50));
}

// Takes the bytes without any Windows-1252 conversion, so shifted characters are stored exactly as
// given; more than 50 are cut.
void SettingsRecord::setSchoolNameBytes(const QByteArray& raw) {
    writeShortBytes(field(bytes, Offset::schoolName, 50), raw);
}

std::int32_t SettingsRecord::integer(int offset) const {
    return le::readInt32(bytes, static_cast<std::size_t>(offset));
}

void SettingsRecord::setInteger(int offset, std::int32_t value) {
    le::writeInt32(bytes, static_cast<std::size_t>(offset), value);
}

} // namespace common
