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

// Reads a pupil file's bytes. A record that holds what the game never writes (a room outside
// 1..71, a time that is not a date the game can have) is damaged: an error, and `damage` (when
// given) says what is wrong.
RecordRead readPupilRecord(QIODevice& device, PupilRecord& buffer, QString* damage = nullptr);
bool writePupilRecord(QIODevice& device, const PupilRecord& buffer);
// What is wrong with a record the game would never have written; empty when nothing is.
QString pupilRecordDamage(const PupilRecord& record);
// The times a pupil record may hold: dates from the format's day 0 to the end of year 9999.
bool isRecordDate(double days);

// The file wrappers report the outcome and, for a failure, the message the program shows
// (`message`, empty when that failure has none) and what went wrong in plain words (`reason`,
// for lists of files). They show nothing themselves. Only regular files are read or replaced.
// Writes go to a temporary file in the same folder that replaces the old file only once it is
// complete and flushed, so a failed write keeps the previous file as it was.
struct FileResult {
    bool ok = false;
    QString message;
    QString reason;
    explicit operator bool() const { return ok; }
};

enum class SettingsFileRead { Read, Missing, Ignored, Failed };
struct SettingsFileResult {
    SettingsFileRead outcome = SettingsFileRead::Failed;
    QString message;
    QString reason;
};

SettingsFileResult ReadSettingsFile(const QString& path, SettingsRecord& settings);
FileResult WriteSettingsFile(const QString& path, const SettingsRecord& settings);
FileResult ReadPupilFile(const QString& path, PupilRecord& buffer);
FileResult WritePupilFile(const QString& path, const PupilRecord& buffer);

// The name of the settings file beside both programs.
inline QString settingsFileName() {
    return QStringLiteral("zorvath3.sys");
}
// The extension of pupil files.
inline QString pupilFileExtension() {
    return QStringLiteral(".zv3");
}

} // namespace common
