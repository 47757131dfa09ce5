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

// What went wrong with a file, for a program to tell in its own words; `detail` of the result
// holds the number the problem names (the room, the ladders, the bytes a record must have).
enum class FileProblem {
    None,
    Missing,        // it does not exist
    NotRegular,     // a folder, FIFO, device or a link to one
    NoPermission,   // it may not be read (or written)
    CannotOpen,     // any other failure to open it
    WrongSize,      // it is not one record long
    RoomNotSaved,   // a room the game never saves
    StartNotDate,   // its start time is no date
    SavingNotDate,  // its saving time is no date
    TooManyLadders, // more rope ladders than a pupil can carry
    WriteFailed,
    CannotCreate,
    CannotReplace,  // the new file could not take the place of the old one
};

// What is wrong with a record the game would never have written: FileProblem::None when
// nothing is; `detail` (when given) gets the number the problem names.
FileProblem pupilRecordProblem(const PupilRecord& record, long long* detail = nullptr);
// The problem in plain English words, for tools and logs.
QString problemReason(FileProblem problem, long long detail);

// The file wrappers report the outcome and, for a failure, the message the program shows
// (`message`, empty when that failure has none) and what went wrong in plain words (`reason`,
// for lists of files). They show nothing themselves. Only regular files are read or replaced.
// Writes go to a temporary file in the same folder that replaces the old file only once it is
// complete and flushed, so a failed write keeps the previous file as it was.
struct FileResult {
    bool ok = false;
    QString message;
    QString reason;
    FileProblem problem = FileProblem::None;
    long long detail = 0;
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
