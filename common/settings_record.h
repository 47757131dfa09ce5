#pragma once

#include "short_text.h"

#include <QString>
#include <array>
#include <cstdint>

namespace common {

// The instructor's settings: the 600 bytes of the settings file, kept byte for byte so that
// carried and reserved fields and the bytes behind short texts survive every read and write.
// In memory the school name is plain; the file holds it scrambled.
class SettingsRecord {
public:
    static constexpr int kSize = 600;

    // Offsets of the fields in the record.
    struct Offset {
        static constexpr int languageCode = 0;    // short text, capacity 3
        static constexpr int maximumTime = 4;     // byte, hours 1..9
        static constexpr int carried5 = 5;        // integer
        static constexpr int bigModeAllowed = 9;  // flag
        static constexpr int soundAllowed = 10;   // flag
        static constexpr int saveToHardDisk = 11; // flag
        static constexpr int printerAllowed = 12; // flag
        static constexpr int schoolName = 13;     // short text, capacity 50, scrambled in the file
        static constexpr int townName = 64;       // short text, capacity 50
        static constexpr int shortResourcePath = 115;   // short text, capacity 50
        static constexpr int carried166 = 166;          // short text, capacity 50
        static constexpr int resourcePath = 217;        // short text, capacity 100
        static constexpr int savePath = 318;            // short text, capacity 100
        static constexpr int mirrorPath = 419;          // short text, capacity 100
        static constexpr int testMode = 520;            // flag
        static constexpr int debugMode = 521;           // flag
        static constexpr int carried522 = 522;          // byte
        static constexpr int accessCode = 523;          // short text, capacity 20
        static constexpr int carried544 = 544;          // integer
        static constexpr int reserved548 = 548;         // 51 bytes
        static constexpr int changeFolderAllowed = 599; // flag
    };

    // All bytes zero.
    SettingsRecord();
    // The game's defaults (the school name is a fixed text, the paths the program folder).
    static SettingsRecord gameDefaults(const QString& programFolder);
    static const QString& defaultSchoolName();

    std::array<std::uint8_t, kSize> bytes{};

    QString languageCode() const { return text(Offset::languageCode, 3); }
    TextFit setLanguageCode(const QString& code) { return setText(Offset::languageCode, 3, code); }
    int maximumTime() const { return bytes[Offset::maximumTime]; }
    void setMaximumTime(int hours) {
        bytes[Offset::maximumTime] = static_cast<std::uint8_t>(hours);
    }
    std::int32_t carried5() const { return integer(Offset::carried5); }
    void setCarried5(std::int32_t value) { setInteger(Offset::carried5, value); }

    bool bigModeAllowed() const { return flag(Offset::bigModeAllowed); }
    void setBigModeAllowed(bool on) { setFlag(Offset::bigModeAllowed, on); }
    bool soundAllowed() const { return flag(Offset::soundAllowed); }
    void setSoundAllowed(bool on) { setFlag(Offset::soundAllowed, on); }
    bool saveToHardDiskAllowed() const { return flag(Offset::saveToHardDisk); }
    void setSaveToHardDiskAllowed(bool on) { setFlag(Offset::saveToHardDisk, on); }
    bool printerAllowed() const { return flag(Offset::printerAllowed); }
    void setPrinterAllowed(bool on) { setFlag(Offset::printerAllowed, on); }

    QString schoolName() const { return text(Offset::schoolName, 50); }
    TextFit setSchoolName(const QString& name) { return setText(Offset::schoolName, 50, name); }
    QString townName() const { return text(Offset::townName, 50); }
    TextFit setTownName(const QString& name) { return setText(Offset::townName, 50, name); }
    QString shortResourcePath() const { return text(Offset::shortResourcePath, 50); }
    TextFit setShortResourcePath(const QString& p) {
        return setText(Offset::shortResourcePath, 50, p);
    }
    QString carried166() const { return text(Offset::carried166, 50); }
    QString resourcePath() const { return text(Offset::resourcePath, 100); }
    TextFit setResourcePath(const QString& p) { return setText(Offset::resourcePath, 100, p); }
    QString savePath() const { return text(Offset::savePath, 100); }
    TextFit setSavePath(const QString& p) { return setText(Offset::savePath, 100, p); }
    QString mirrorPath() const { return text(Offset::mirrorPath, 100); }
    TextFit setMirrorPath(const QString& p) { return setText(Offset::mirrorPath, 100, p); }

    bool testMode() const { return flag(Offset::testMode); }
    void setTestMode(bool on) { setFlag(Offset::testMode, on); }
    bool debugMode() const { return flag(Offset::debugMode); }
    void setDebugMode(bool on) { setFlag(Offset::debugMode, on); }
    std::uint8_t carried522() const { return bytes[Offset::carried522]; }
    void setCarried522(std::uint8_t value) { bytes[Offset::carried522] = value; }
    QString accessCode() const { return text(Offset::accessCode, 20); }
    TextFit setAccessCode(const QString& code) { return setText(Offset::accessCode, 20, code); }
    std::int32_t carried544() const { return integer(Offset::carried544); }
    void setCarried544(std::int32_t value) { setInteger(Offset::carried544, value); }
    bool changeFolderAllowed() const { return flag(Offset::changeFolderAllowed); }
    void setChangeFolderAllowed(bool on) { setFlag(Offset::changeFolderAllowed, on); }

    // The school name's raw characters, for the scrambling on reading and writing.
    QByteArray schoolNameBytes() const;
    void setSchoolNameBytes(const QByteArray& raw);
    std::span<std::uint8_t> schoolNameField() {
        return std::span<std::uint8_t>(bytes).subspan(Offset::schoolName, 51);
    }

    bool operator==(const SettingsRecord& other) const { return bytes == other.bytes; }

private:
    QString text(int offset, int capacity) const;
    TextFit setText(int offset, int capacity, const QString& value);
    bool flag(int offset) const { return bytes[static_cast<std::size_t>(offset)] == 1; }
    void setFlag(int offset, bool on) { bytes[static_cast<std::size_t>(offset)] = on ? 1 : 0; }
    std::int32_t integer(int offset) const;
    void setInteger(int offset, std::int32_t value);
};

} // namespace common
