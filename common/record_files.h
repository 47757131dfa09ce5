#pragma once

#include "pupil_record.h"
#include "settings_record.h"

#include <QString>

class QIODevice;

namespace common {

// Readers and writers on any open device. A device that does not hold exactly one record
// (empty, short or long) is a read error and the target is left as it was.
enum class RecordRead { Ok, Ignored, Error };

// Reads a settings file's bytes: a school name shorter than 2 characters means the file is not
// taken (Ignored); otherwise `settings` gets the record with the school name unscrambled.
RecordRead readSettingsRecord(QIODevice& device, SettingsRecord& settings);
// Writes the record with the school name scrambled (when it has more than 1 character).
bool writeSettingsRecord(QIODevice& device, const SettingsRecord& settings);

RecordRead readPupilRecord(QIODevice& device, PupilRecord& buffer);
bool writePupilRecord(QIODevice& device, const PupilRecord& buffer);

// The file wrappers show the messages of each failure and report the outcome. Writes go to a
// temporary file in the same folder that replaces the old file only once it is complete and
// flushed, so a failed write keeps the previous file as it was.
enum class SettingsFileRead { Read, Missing, Ignored, Failed };
SettingsFileRead ReadSettingsFile(const QString& path, SettingsRecord& settings);
bool WriteSettingsFile(const QString& path, const SettingsRecord& settings);
bool ReadPupilFile(const QString& path, PupilRecord& buffer);
bool WritePupilFile(const QString& path, const PupilRecord& buffer);

// The name of the settings file beside both programs.
inline QString settingsFileName() {
    return QStringLiteral("zorvath3.sys");
}
// The extension of pupil files.
inline QString pupilFileExtension() {
    return QStringLiteral(".zv3");
}

} // namespace common
