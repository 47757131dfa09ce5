#include "record_files.h"

#include "file_kind.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <set>

namespace common {

namespace {

// Reads exactly `size` bytes and makes sure nothing follows.
bool readExactly(QIODevice& device, std::uint8_t* target, qint64 size) {
    // One read may deliver less than was asked for, so the loop continues from where the last one
    // stopped.
    qint64 done = 0;
    while (done < size) {
        const qint64 n = device.read(reinterpret_cast<char*>(target) + done, size - done);
        if (n <= 0) {
            // Zero bytes may only mean that a slow device has nothing yet, so it gets up to a
            // second for more. A plain file does not wait here, so a short one fails at once.
            if (n == 0 && device.waitForReadyRead(1000)) {
                continue;
            }
            return false;
        }
        done += n;
    }
    // One more byte means that the device holds more than a record, which is refused just like a
    // short one.
    char extra = 0;
    return device.read(&extra, 1) == 0;
}

// An error (-1) and a partial write both differ from the size, so both come back as false.
bool writeAll(QIODevice& device, const std::uint8_t* data, qint64 size) {
    return device.write(reinterpret_cast<const char*>(data), size) == size;
}

// Kept apart because the settings and pupil writers give different messages for the same outcome.
enum class WriteOutcome { Ok, CannotCreate, WriteFailed, OtherError };

// The writer fills a temporary file, and nothing touches the old one before commit().
// `expectedSize` must be the exact number of bytes the writer produces, or a good write is thrown
// away as failed.
template <typename Writer>
WriteOutcome writeFileAtomically(const QString& path, qint64 expectedSize, Writer&& writer) {
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count instead
    // of vanishing inside a buffered flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return WriteOutcome::CannotCreate;
    }
    // The order matters: the size says something only after the writer has succeeded and the data
    // is flushed.
    if (!writer(file) || !file.flush() || file.size() != expectedSize) {
        file.cancelWriting();
        return WriteOutcome::WriteFailed;
    }
    if (!file.commit()) {
        return file.error() == QFileDevice::WriteError ? WriteOutcome::WriteFailed
                                                       : WriteOutcome::OtherError;
    }
    return WriteOutcome::Ok;
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

FileResult failure(const char* message, FileProblem problem, long long detail = 0) {
    return FileResult{false, message != nullptr ? latin(message) : QString(),
                      problemReason(problem, detail), problem, detail};
}

// Days from the format's day 0 (30 December 1899) to the first day of year 10000.
constexpr double kDaysToYear10000 = 2958466.0;
// The highest room a saved position can hold: saving in room 72 stores 71.
constexpr int kHighestSavedRoom = 71;

} // namespace

// The length byte of the school name is not scrambled, so it can be tested before the name is
// unscrambled. On Ignored as on Error the caller's settings stay as they were.
RecordRead readSettingsRecord(QIODevice& device, SettingsRecord& settings) {
    SettingsRecord scratch;
    if (!readExactly(device, scratch.bytes.data(), SettingsRecord::kSize)) {
        return RecordRead::Error;
    }
    if (scratch.bytes[SettingsRecord::Offset::schoolName] < 2) {
        return RecordRead::Ignored;
    }
    unscrambleField(scratch.schoolNameField());
    settings = scratch;
    return RecordRead::Ok;
}

// Scrambles a copy, so the record in memory keeps its plain name. A name of 0 or 1 characters is
// written as it is, and readSettingsRecord will answer Ignored to such a file.
bool writeSettingsRecord(QIODevice& device, const SettingsRecord& settings) {
    SettingsRecord copy = settings;
    if (copy.bytes[SettingsRecord::Offset::schoolName] > 1) {
        scrambleField(copy.schoolNameField());
    }
    return writeAll(device, copy.bytes.data(), SettingsRecord::kSize);
}

// The upper limit is exclusive: 2958465.5, noon on the last day of year 9999, passes and 2958466
// does not. Day 0 itself passes, so a time field of zero bytes counts as a date.
bool isRecordDate(double days) {
    return std::isfinite(days) && days >= 0 && days < kDaysToYear10000;
}

FileProblem pupilRecordProblem(const PupilRecord& record, long long* detail) {
    const auto with = [detail](FileProblem problem, long long number) {
        if (detail != nullptr) {
            *detail = number;
        }
        return problem;
    };
    if (record.room() < 1 || record.room() > kHighestSavedRoom) {
        return with(FileProblem::RoomNotSaved, record.room());
    }
    if (!isRecordDate(record.startTime())) {
        return with(FileProblem::StartNotDate, 0);
    }
    if (!isRecordDate(record.savingTime())) {
        return with(FileProblem::SavingNotDate, 0);
    }
    if (record.skipsLeft() > PupilRecord::kMaxSkips) {
        return with(FileProblem::TooManyLadders, record.skipsLeft());
    }
    return with(FileProblem::None, 0);
}

QString problemReason(FileProblem problem, long long detail) {
    const QString n = QString::number(detail);
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
        return QStringLiteral("it does not exist");
    case FileProblem::NotRegular:
        return QStringLiteral("it is not a regular file");
    case FileProblem::NoPermission:
        return QStringLiteral("permission denied");
    case FileProblem::CannotOpen:
        return QStringLiteral("it cannot be opened");
    case FileProblem::WrongSize:
        return QStringLiteral("it is not %1 bytes long").arg(n);
    case FileProblem::RoomNotSaved:
        return QStringLiteral("room %1 is not a room the game saves").arg(n);
    case FileProblem::StartNotDate:
        return QStringLiteral("its start time is not a date");
    case FileProblem::SavingNotDate:
        return QStringLiteral("its saving time is not a date");
    case FileProblem::TooManyLadders:
        return QStringLiteral("%1 rope ladders is more than a pupil can carry").arg(n);
    case FileProblem::WriteFailed:
        return QStringLiteral("writing failed");
    case FileProblem::CannotCreate:
        return QStringLiteral("it cannot be created");
    case FileProblem::CannotReplace:
        return QStringLiteral("it could not take the place of the old file");
    }
    return {};
}

QString pupilRecordDamage(const PupilRecord& record) {
    long long detail = 0;
    const FileProblem problem = pupilRecordProblem(record, &detail);
    return problemReason(problem, detail);
}

namespace {

RecordRead readPupilRecordFor(QIODevice& device, PupilRecord& buffer, FileProblem& problem,
                              long long& detail) {
    PupilRecord scratch;
    if (!readExactly(device, scratch.bytes.data(), PupilRecord::kSize)) {
        problem = FileProblem::WrongSize;
        detail = PupilRecord::kSize;
        return RecordRead::Error;
    }
    problem = pupilRecordProblem(scratch, &detail);
    if (problem != FileProblem::None) {
        return RecordRead::Error;
    }
    buffer = scratch;
    return RecordRead::Ok;
}

} // namespace

RecordRead readPupilRecord(QIODevice& device, PupilRecord& buffer, QString* damage) {
    FileProblem problem = FileProblem::None;
    long long detail = 0;
    const RecordRead read = readPupilRecordFor(device, buffer, problem, detail);
    if (damage != nullptr && read != RecordRead::Ok) {
        *damage = problemReason(problem, detail);
    }
    return read;
}

// Does not run pupilRecordDamage: what may be saved is up to the caller.
bool writePupilRecord(QIODevice& device, const PupilRecord& buffer) {
    return writeAll(device, buffer.bytes.data(), PupilRecord::kSize);
}

namespace {

// Opens a regular file for reading; a device or FIFO behind a link that changed after the
// check shows as sequential and is refused as well.
bool openRegular(QFile& file) {
    return fileKind(file.fileName()) == FileKind::Regular && file.open(QIODevice::ReadOnly) &&
           !file.isSequential();
}

// A write may replace a regular file or create a new one, never take the place of a FIFO,
// device or folder.
bool mayReplace(const QString& path) {
    // Missing passes, so that a first save can create the file.
    return fileKind(path) != FileKind::Other && !QFileInfo(path).isDir();
}

// A save stopped half-way (the program killed, the power gone) leaves its temporary file, the
// target's name and six letters or digits. One older than any save can take, with room for the
// clocks of a share's computers to differ, is removed when its folder is next written. Only
// regular files named so are touched; links are never followed. A folder is looked through once
// a run for each kind of file, not on every save (a class share may hold thousands of files):
// what a killed save left was left before this run began.
void removeStaleTemporaries(const QString& path, const QString& targetPattern) {
    constexpr int kStaleSeconds = 10 * 60;
    const QDir folder = QFileInfo(path).absoluteDir();
    {
        static QMutex mutex;
        static std::set<QString> cleaned;
        const QMutexLocker lock(&mutex);
        if (!cleaned.insert(folder.absolutePath() + QChar(0) + targetPattern).second) {
            return;
        }
    }
    const QRegularExpression ours(
        QRegularExpression::anchoredPattern(targetPattern + QStringLiteral("\\.[A-Za-z0-9]{6}")),
        QRegularExpression::CaseInsensitiveOption);
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-kStaleSeconds);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (ours.match(entry.fileName()).hasMatch() && entry.lastModified() < stale) {
            QFile::remove(entry.filePath());
        }
    }
}

} // namespace

SettingsFileResult ReadSettingsFile(const QString& path, SettingsRecord& settings) {
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Missing) {
        return {SettingsFileRead::Missing, {}, {}};
    }
    QFile file(path);
    if (!openRegular(file)) {
        return {SettingsFileRead::Failed, latin("Could not get the Lerer-file(code 1)!"),
                kind == FileKind::Other ? problemReason(FileProblem::NotRegular, 0)
                                        : file.errorString()};
    }
    switch (readSettingsRecord(file, settings)) {
    case RecordRead::Ok:
        return {SettingsFileRead::Read, {}, {}};
    case RecordRead::Ignored:
        return {SettingsFileRead::Ignored, {}, {}};
    case RecordRead::Error:
        break;
    }
    return {SettingsFileRead::Failed, latin("Could not get the Lerer-file(code 2)!"),
            problemReason(FileProblem::WrongSize, SettingsRecord::kSize)};
}

FileResult WriteSettingsFile(const QString& path, const SettingsRecord& settings) {
    if (!mayReplace(path)) {
        return failure("Could not save the Lerer-file(code 2)!", FileProblem::NotRegular);
    }
    removeStaleTemporaries(path, QRegularExpression::escape(QFileInfo(path).fileName()));
    switch (writeFileAtomically(path, SettingsRecord::kSize,
                                [&](QIODevice& d) { return writeSettingsRecord(d, settings); })) {
    case WriteOutcome::Ok:
        return FileResult{true, {}, {}};
    case WriteOutcome::WriteFailed:
        return failure("Could not save the file(code 1)!", FileProblem::WriteFailed);
    case WriteOutcome::CannotCreate:
        return failure("Could not save the Lerer-file(code 2)!", FileProblem::CannotCreate);
    case WriteOutcome::OtherError:
        return failure("Could not save the Lerer-file(code 3)!", FileProblem::CannotReplace);
    }
    return failure("Could not save the Lerer-file(code 3)!", FileProblem::CannotReplace);
}

FileResult ReadPupilFile(const QString& path, PupilRecord& buffer) {
    const FileKind kind = fileKind(path);
    QFile file(path);
    if (!openRegular(file)) {
        const char* message = "Could not open the pupilfile (code Pupil 5)!";
        if (kind != FileKind::Regular) {
            return failure(message, kind == FileKind::Missing ? FileProblem::Missing
                                                              : FileProblem::NotRegular);
        }
        FileResult result = failure(message, file.isSequential() ? FileProblem::NotRegular
                                             : file.error() == QFileDevice::PermissionsError
                                                 ? FileProblem::NoPermission
                                                 : FileProblem::CannotOpen);
        // The system's own words for the plain English reason.
        result.reason = file.errorString();
        return result;
    }
    FileProblem problem = FileProblem::None;
    long long detail = 0;
    if (readPupilRecordFor(file, buffer, problem, detail) != RecordRead::Ok) {
        return failure("Could not fetch the pupilfile (code Pupil 6)!", problem, detail);
    }
    return FileResult{true, {}, {}};
}

FileResult WritePupilFile(const QString& path, const PupilRecord& buffer) {
    // A link, even one that leads nowhere yet, would put the file outside its folder.
    if (!mayReplace(path) || QFileInfo(path).isSymLink()) {
        // As for a file that cannot be created: the caller reports it with its own message.
        return failure(nullptr, FileProblem::NotRegular);
    }
    removeStaleTemporaries(path, QStringLiteral(".+") +
                                     QRegularExpression::escape(pupilFileExtension()));
    switch (writeFileAtomically(path, PupilRecord::kSize,
                                [&](QIODevice& d) { return writePupilRecord(d, buffer); })) {
    case WriteOutcome::Ok:
        return FileResult{true, {}, {}};
    case WriteOutcome::WriteFailed:
        return failure("Could not create the pupilfile (code Pupil 1)!", FileProblem::WriteFailed);
    case WriteOutcome::OtherError:
        return failure("Casailfile (code Pupil 2)!", FileProblem::CannotReplace);
    case WriteOutcome::CannotCreate:
        // The caller reports this one with its own message.
        return failure(nullptr, FileProblem::CannotCreate);
    }
    return failure(nullptr, FileProblem::CannotReplace);
}

} // namespace common
