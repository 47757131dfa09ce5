/*
 * Checks pupil names, picks the folder for positions, and writes and reads the pupil files that
 * hold them. Saving and fetching follow the same path: trim the code, check the name, look at the
 * file, read it and compare codes, and only then change anything. Saving goes on to write the
 * pupil's file and after it the instructor's copy, whose file name is found by searching the
 * mirror folder for the same code. Fetching moves the start time so that the play clock goes on
 * from the saved play time. The last functions read a room number typed by hand and allow a move
 * to an earlier room.
 */
#include "pupil_files.h"

#include "common/file_kind.h"
#include "common/record_files.h"
#include "common/windows1252.h"
#include "game_state.h"
#include "platform/message_box.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace game {

namespace {

QString fileIn(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + common::pupilFileExtension());
}

// The typed code goes through a record of its own, so both sides are compared in the form in which
// a record stores them.
bool codeMatches(const common::PupilRecord& record, const QString& code) {
    common::PupilRecord typed;
    typed.setPupilCode(code);
    return record.storedPupilCode() == typed.storedPupilCode();
}

QString trimmedCode(QString code) {
    // Leaving the code box removes up to 8 blanks.
    for (int i = 0; i < 8 && code.endsWith(QLatin1Char(' ')); ++i) {
        code.chop(1);
    }
    for (int i = 0; i < 8 && code.startsWith(QLatin1Char(' ')); ++i) {
        code.remove(0, 1);
    }
    return code;
}

} // namespace

// Gives the first problem found, so the order of the checks decides which message the pupil sees.
// The name itself is not changed: a leading blank passes and becomes part of the file name.
QString pupilNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("The name is empty.");
    }
    static const QRegularExpression forbidden(QStringLiteral(R"([/\\:*?"<>|])"));
    if (name.contains(forbidden)) {
        return QStringLiteral("A name may not contain / \\ : * ? \" < > |.");
    }
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            return QStringLiteral("A name may not contain control characters.");
        }
    }
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')) ||
        name.endsWith(QLatin1Char(' '))) {
        return QStringLiteral("A name may not begin with a point or end with a point or a blank.");
    }
    // Matches a device name alone or with anything after a point, in either case: "con" and
    // "COM1.old" are refused, "Conrad" is not. The name is trimmed for this check, so " CON" is
    // caught too.
    static const QRegularExpression reserved(
        QStringLiteral(R"(^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\..*)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name.trimmed()).hasMatch()) {
        return QStringLiteral("That name is reserved by the system.");
    }
    if (common::windows1252::firstUnencodable(name) >= 0) {
        return QStringLiteral("The name has a character that a pupil file cannot hold.");
    }
    return {};
}

QString saveFolderFor(const QString& settingsSavePath, const QString& programFolder,
                      const QString& documentsFolder) {
    const auto writableFolder = [](const QString& folder) {
        const QFileInfo info(folder);
        return !folder.trimmed().isEmpty() && info.isDir() && info.isWritable();
    };
    const auto withSlash = [](QString folder) {
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    };
    // The order is the rule: the settings' folder wins, then the program's, then the one among the
    // documents.
    if (writableFolder(settingsSavePath)) {
        return withSlash(settingsSavePath);
    }
    if (writableFolder(programFolder)) {
        return withSlash(programFolder);
    }
    if (!documentsFolder.isEmpty()) {
        const QString own = withSlash(documentsFolder) + QStringLiteral("Zorvath/");
        // mkpath also succeeds when the folder is already there, so whether it can be written to
        // is tested separately.
        if (QDir().mkpath(own) && writableFolder(own)) {
            return own;
        }
    }
    // Nowhere to write: the settings' folder still shows what there is to fetch.
    return withSlash(QFileInfo(settingsSavePath).isDir() ? settingsSavePath : programFolder);
}

QStringList pupilNamesIn(const QString& folder) {
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*") + common::pupilFileExtension()},
                               QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // A FIFO or a link to a device is no pupil file, whatever its name.
        if (common::fileKind(QDir(folder).filePath(file)) == common::FileKind::Regular) {
            // Cuts the extension, which must therefore be four characters long, point included.
            names.append(file.chopped(4));
        }
    }
    return names;
}

QString mirrorFileFor(const QString& mirrorFolder, const QString& name, const QString& code) {
    QString firstFree;
    // The search goes through all the names even after a free one is found, because the pupil's
    // own copy may lie behind a gap. If "Anna" is free and "Anna (2)" holds her code, the result
    // is "Anna (2)", not a second copy under "Anna".
    for (int n = 1; n <= kMirrorNames; ++n) {
        const QString candidate =
            n == 1 ? name : name + QStringLiteral(" (%1)").arg(n);
        const QString path = fileIn(mirrorFolder, candidate);
        switch (common::fileKind(path)) {
        case common::FileKind::Missing:
            if (firstFree.isEmpty()) {
                firstFree = path;
            }
            break;
        case common::FileKind::Regular: {
            common::PupilRecord existing;
            // A file that cannot be read is another pupil's (a class folder lets nobody read
            // another's copy) or damaged: either way it is not replaced.
            if (common::ReadPupilFile(path, existing) && codeMatches(existing, code)) {
                return path;
            }
            break;
        }
        // Something that is not a regular file takes the name but is neither read nor replaced.
        case common::FileKind::Other:
            break;
        }
    }
    return firstFree;
}

namespace {

MirrorCopy writeMirrorCopy(const QString& mirror, const QString& name, const QString& code,
                           const common::PupilRecord& record) {
    if (mirror.trimmed().isEmpty()) {
        return MirrorCopy::NotSet;
    }
    if (!QFileInfo(mirror).isDir()) {
        return MirrorCopy::Failed;
    }
    const QString file = mirrorFileFor(mirror, name, code);
    // An empty path means that every candidate name is taken.
    if (file.isEmpty() || !common::WritePupilFile(file, record)) {
        return MirrorCopy::Failed;
    }
    // In a class folder the copy is for the teachers (the folder's group), not the classmates.
    if (platform::isSharedFolder(mirror) && !platform::keepForOwnerAndGroup(file)) {
        return MirrorCopy::Failed;
    }
    return MirrorCopy::Written;
}

} // namespace

// `mirror` is set only when the result is Saved; the earlier returns leave it untouched, so the
// caller should give it a starting value.
SaveResult savePosition(GameState& state, const QString& folder, const QString& name,
                        const QString& typedCode, double now, MirrorCopy* mirror) {
    const QString code = trimmedCode(typedCode);
    if (name.isEmpty() || code.isEmpty()) {
        return SaveResult::MissingNameOrCode;
    }
    if (!pupilNameProblem(name).isEmpty()) {
        return SaveResult::BadName;
    }
    const QString file = fileIn(folder, name);
    // Anything at that path, even if it is not a regular file, must first be read and show the
    // right code.
    if (common::fileKind(file) != common::FileKind::Missing) {
        common::PupilRecord existing;
        const common::FileResult read = common::ReadPupilFile(file, existing);
        if (!read) {
            // A file whose code cannot be checked is never overwritten.
            platform::MessageBox::informationIfAny(read.message);
            return SaveResult::Unreadable;
        }
        if (!codeMatches(existing, code)) {
            return SaveResult::WrongCode;
        }
    }
    common::PupilRecord& record = state.PupilRecord;
    record.setPupilCode(code.left(8));
    // The room before the current one is stored, but not below 1: a pupil in room 5 gets 4, one in
    // room 1 gets 1. Fetching takes this number over unchanged.
    record.setRoom(std::max(1, state.RoomNumber - 1));
    record.setStartTime(state.StartTime);
    record.setSavingTime(now);
    const common::FileResult written = common::WritePupilFile(file, record);
    // Shown before the result is tested, so a message that comes with a successful write is seen
    // as well.
    platform::MessageBox::informationIfAny(written.message);
    if (!written) {
        return SaveResult::WriteFailed;
    }
    // The instructor's copy follows the pupil's own file, so it never holds a position the pupil
    // does not have.
    const MirrorCopy copy = writeMirrorCopy(state.Settings.mirrorPath(), name, code, record);
    if (mirror != nullptr) {
        *mirror = copy;
    }
    return SaveResult::Saved;
}

FetchResult fetchPosition(GameState& state, const QString& folder, const QString& name,
                          const QString& typedCode, double now) {
    const QString code = trimmedCode(typedCode);
    if (name.isEmpty() || code.isEmpty()) {
        // An empty name or code has no result of its own here, unlike in savePosition.
        return FetchResult::WrongCode;
    }
    if (!pupilNameProblem(name).isEmpty()) {
        return FetchResult::BadName;
    }
    const QString file = fileIn(folder, name);
    if (common::fileKind(file) == common::FileKind::Missing) {
        return FetchResult::NoFile;
    }
    // Read into a local record, so that a damaged file or a wrong code leaves the game state as it
    // was.
    common::PupilRecord buffer;
    const common::FileResult read = common::ReadPupilFile(file, buffer);
    if (!read) {
        // The reader's message says the file cannot be read; "wrong code" would send the pupil
        // looking for a mistake she did not make.
        platform::MessageBox::informationIfAny(read.message);
        return FetchResult::Unreadable;
    }
    if (!codeMatches(buffer, code)) {
        return FetchResult::WrongCode;
    }
    state.PupilRecord = buffer;
    double elapsed = buffer.savingTime() - buffer.startTime();
    // Written as a negated comparison because each comparison with a NaN is false; "elapsed <
    // 1e-9" would let it through.
    if (!(elapsed >= 1e-9)) {
        elapsed = 0; // also a time that is not a number
    }
    state.ElapsedTime = elapsed;
    // Sets the start back by the time already played. Saved at 130 after a start at 100 gives 30;
    // fetched at 500, the start becomes 470 and the clock shows 30 again.
    state.StartTime = now - elapsed;
    state.RoomNumber = buffer.room();
    return FetchResult::Fetched;
}

int leadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value; the second test ends the number there.
        if (!c.isDigit() || c.unicode() > '9') {
            break;
        }
        value = value * 10 + (c.unicode() - '0');
        // Stops long input before the int can overflow: the value is at most 1000000 before a
        // step, so at most 10000009 after it.
        if (value > 1000000) {
            break;
        }
    }
    return value;
}

bool changeRoom(GameState& state, const QString& roomBox) {
    const int room = leadingNumber(roomBox);
    // With room 5 being played, "3" and "3b" lead to room 3, while "5", "7" and "b3" are refused
    // and leave the room unchanged.
    if (room == 0 || room >= state.RoomNumber) {
        return false;
    }
    state.RoomNumber = room;
    return true;
}

} // namespace game
