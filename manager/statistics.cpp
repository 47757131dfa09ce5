/*
 * Turns a folder of pupil files into table rows, class totals and CSV text. `pupilFolder` sorts
 * the directory entries into files to read and refused names with a reason; `readStatistics`
 * passes each path through `readPupilRow`, which yields either a filled row or the text of what is
 * wrong. A row is built as plain display cells first, and the numeric sort keys are then taken
 * from the record and from those cells, so the cell layout and the code that splits it must change
 * together. `ClassTally` is fed separately, one record at a time, and can be asked for its totals
 * at any point. The remaining functions prepare messages, CSV fields and an export file name, and
 * keep no state.
 */
#include "statistics.h"

#include "common/file_kind.h"
#include "common/date_time.h"
#include "common/record_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

namespace manager {

// Works on its own copy and swaps character for character, so the length stays the same and the
// caller's string is untouched. The result is for display only; a path must be built from the real
// name.
QString shownName(QString name) {
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    return name;
}

// `why` indexes both the English list and `texts`, so the enum, this list and the translated lines
// must keep the same order. The fallback works line by line: a blank or absent translation gives
// the English words for that reason alone. `BadFile::Count` is not a valid argument.
QString badFileText(BadFile why, long long detail, const QStringList& texts) {
    static constexpr const char* english[] = {
        "it does not exist",
        "it is not a regular file",
        "you may not read it",
        "it cannot be opened",
        "it is not %1 bytes long",
        "room %1 is not a room the game saves",
        "its start time is not a date",
        "its saving time is not a date",
        "%1 rope ladders is more than a pupil can carry",
        "its play time is impossible (saved before it began, or over 10,000 hours)",
        "its name is not valid text, so it cannot be opened",
        "it is a link that leads nowhere",
    };
    // Catches a reason added on one side only; it cannot notice two entries that were swapped.
    static_assert(std::size(english) == std::size_t(BadFile::Count));
    const int n = static_cast<int>(why);
    const QString own = texts.value(n).trimmed();
    QString text = own.isEmpty() ? QString::fromLatin1(english[n]) : own;
    // A text without %1 comes through unchanged, which is why reasons that carry no number can
    // pass 0 as the detail.
    return text.replace(QStringLiteral("%1"), QString::number(detail));
}

QString badFileText(const common::FileResult& read, const QStringList& texts) {
    using common::FileProblem;
    switch (read.problem) {
    case FileProblem::Missing:
        return badFileText(BadFile::Missing, 0, texts);
    case FileProblem::NotRegular:
        return badFileText(BadFile::NotRegular, 0, texts);
    case FileProblem::NoPermission:
        return badFileText(BadFile::NoPermission, 0, texts);
    case FileProblem::WrongSize:
        return badFileText(BadFile::WrongSize, read.detail, texts);
    case FileProblem::RoomNotSaved:
        return badFileText(BadFile::RoomNotSaved, read.detail, texts);
    case FileProblem::StartNotDate:
        return badFileText(BadFile::StartNotDate, 0, texts);
    case FileProblem::SavingNotDate:
        return badFileText(BadFile::SavingNotDate, 0, texts);
    case FileProblem::TooManyLadders:
        return badFileText(BadFile::TooManyLadders, read.detail, texts);
    // The problems that have no wording of their own end up as "cannot be opened". A successful
    // result would get that text too, so call this only after a failure.
    case FileProblem::None:
    case FileProblem::CannotOpen:
    case FileProblem::WriteFailed:
    case FileProblem::CannotCreate:
    case FileProblem::CannotReplace:
        break;
    }
    return badFileText(BadFile::CannotOpen, 0, texts);
}

// Each matching entry ends in one of three ways: listed in `files`, named in `refused`, or, for a
// folder, passed over silently. An empty folder name gives an empty listing.
PupilFolder pupilFolder(const QString& folder, const QStringList& reasons) {
    PupilFolder listing;
    if (folder.isEmpty()) {
        return listing;
    }
    // The names as the system holds them: a name that is not valid text never comes back from
    // a listing in text, so it would be missing without a word.
    std::error_code error;
    // The overloads taking an error code do not throw. A folder that cannot be opened gives an
    // empty listing, and an error midway ends the loop with the names found so far.
    std::filesystem::directory_iterator entries(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    QStringList names;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const QByteArray raw = QByteArray::fromStdString(entries->path().filename().native());
        if (!raw.toLower().endsWith(".zv3")) {
            continue;
        }
        const QString name = QFile::decodeName(raw);
        // Bytes that are not valid text are changed by decoding, so encoding the name again gives
        // different bytes. Such a name could not lead back to the file, hence it is refused here
        // before any path is built from it.
        if (QFile::encodeName(name) != raw) {
            listing.refused << shownName(name) + QStringLiteral(": ") +
                                   badFileText(BadFile::NameNotText, 0, reasons);
            continue;
        }
        const QString path = QDir(folder).filePath(name);
        // `isDir` follows links, so a link to a folder is skipped as well. The test comes before
        // the switch, so a folder called "x.zv3" is not reported as a bad file.
        if (QFileInfo(path).isDir()) {
            continue;
        }
        switch (common::fileKind(path)) {
        case common::FileKind::Regular:
            names << name;
            break;
        // The entry has just been listed, so a missing target is reported as a link that leads
        // nowhere rather than as a missing file.
        case common::FileKind::Missing:
            listing.refused << shownName(name) + QStringLiteral(": ") +
                                   badFileText(BadFile::BrokenLink, 0, reasons);
            break;
        case common::FileKind::Other:
            // A FIFO would block the reader, a device never end: named, never opened.
            listing.refused << shownName(name) + QStringLiteral(": ") +
                                   badFileText(BadFile::NotRegular, 0, reasons);
            break;
        }
    }
    // The directory gives its entries in no fixed order. Names that differ only in case are equal
    // in the first comparison, and the second, exact one settles them: "Ann.zv3" comes before
    // "ann.zv3" on each run.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    for (const QString& name : std::as_const(names)) {
        listing.files << QDir(folder).filePath(name);
    }
    listing.refused.sort(Qt::CaseInsensitive);
    return listing;
}

QStringList pupilFilesIn(const QString& folder) {
    return pupilFolder(folder).files;
}

namespace {

// Pads but never cuts: 5 in width 2 gives "05", while 123 hours stay "123".
QString padded(qint64 value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Walks a time pattern of the locale and writes hours, minutes and seconds of a duration.
QString formatDuration(const QString& pattern, qint64 hours, int minutes, int seconds) {
    // With the pattern "H:mm:ss", 27 hours, 5 minutes and 9 seconds give "27:05:09". Both h and H
    // write the full hour count, as a duration has no twelve-hour form.
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (c == QLatin1Char('\'')) {
            // Quoted literal text; '' stands for one quote.
            qsizetype end = i + 1;
            QString literal;
            // An unclosed quote takes the rest of the pattern as literal text; `i` then lies past
            // the end and the outer loop stops.
            while (end < pattern.size()) {
                if (pattern[end] == QLatin1Char('\'')) {
                    if (end + 1 < pattern.size() && pattern[end + 1] == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        end += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern[end++];
            }
            out += literal;
            i = end + 1;
            continue;
        }
        // A run of two or more letters counts as two digits, so the run length never widens the
        // number further.
        const int width = run >= 2 ? 2 : 1;
        if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
            out += padded(hours, width);
        } else if (c == QLatin1Char('m')) {
            out += padded(minutes, width);
        } else if (c == QLatin1Char('s')) {
            out += padded(seconds, width);
        } else if (c == QLatin1Char('z') || c == QLatin1Char('a') || c == QLatin1Char('A') ||
                   c == QLatin1Char('t') || c == QLatin1Char('p') || c == QLatin1Char('P')) {
            // Milliseconds, day period and time zone have no place in a duration.
        } else {
            // Separators and unknown letters are copied with their full run, so repeated spaces
            // survive.
            out += QString(run, c);
        }
        i += run;
    }
    // Dropped parts leave their spaces behind: "h:mm:ss AP" would otherwise end in a blank.
    return out.trimmed();
}

} // namespace

QString playTimeText(double startDays, double savingDays, const QLocale& locale) {
    // The dates count in days, so the difference is scaled by the 86400 seconds of a day: 0.0625
    // days are 5400 seconds, or 1:30:00.
    const double seconds = (savingDays - startDays) * 86400.0;
    // Ten thousand hours is far past any journey; beyond it the file is damaged.
    if (!std::isfinite(seconds) || seconds < -0.5 || seconds > 3.6e7) {
        // The empty text is the signal by which `readPupilRow` refuses a file. The finite test
        // must stand beside the range tests, because NaN fails every comparison and would pass
        // them. A difference of -0.3 seconds is let through and rounds to 0.
        return {};
    }
    const auto total = static_cast<qint64>(std::llround(seconds));
    // 97509 seconds split into 27 hours, 5 minutes and 9 seconds; only minutes and seconds wrap at
    // 60.
    return formatDuration(locale.timeFormat(QLocale::LongFormat), total / 3600,
                          static_cast<int>((total / 60) % 60), static_cast<int>(total % 60));
}

QStringList failedRoomCells(const common::PupilRecord& record) {
    std::array<common::PupilRecord::RoomResult, common::PupilRecord::kRoomCount> results;
    for (int room = 1; room <= common::PupilRecord::kRoomCount; ++room) {
        // Rooms are numbered from 1 and the array from 0.
        results[static_cast<std::size_t>(room - 1)] = record.roomResult(room);
    }
    // Stable, so rooms with equal counts keep their room order.
    std::stable_sort(results.begin(), results.end(),
                     [](const auto& a, const auto& b) { return a.failures > b.failures; });
    QStringList cells;
    for (const auto& result : results) {
        if (cells.size() >= kFailedRoomCells) {
            break;
        }
        // Zero and negative counts sort to the end and are left out, so a pupil without failures
        // gives an empty list.
        if (result.failures > 0) {
            // Only the title is cut, so the count always stays whole. `splitFailedRoomCell` takes
            // this "- " apart again; a change to the form here must be made there too.
            cells.append(result.title.left(kTitleCut) + QStringLiteral("- ") +
                         QString::number(result.failures));
        }
    }
    return cells;
}

QStringList pupilRowCells(int position, const QString& fileName, const common::PupilRecord& record,
                          const QLocale& locale) {
    QStringList cells;
    cells.reserve(kStatColumns);
    // `fileName` may be a full path. Only the last extension goes: "ann.b.zv3" is shown as
    // "ann.b".
    cells << QString::number(position + 1) << shownName(QFileInfo(fileName).completeBaseName())
          << shownName(record.pupilCode()) << QString::number(record.room())
          << playTimeText(record.startTime(), record.savingTime(), locale)
          << QString::number(record.skipsLeft());
    cells << failedRoomCells(record);
    // Six fixed cells and up to five failed rooms make eleven. The filling keeps each column at
    // its index, which `pupilRow` relies on when it reads columns 6 to 10 and appends the saving
    // time.
    while (cells.size() < kStatColumns) {
        cells << QString();
    }
    return cells;
}

QString savedText(double savingDays, const QLocale& locale) {
    // The check comes before the conversion, so a value that is no date never reaches `fromDays`.
    if (!common::isRecordDate(savingDays)) {
        return {};
    }
    return locale.toString(common::fromDays(savingDays), QLocale::ShortFormat);
}

StatisticsRow pupilRow(int position, const QString& fileName, const common::PupilRecord& record,
                       const QLocale& locale) {
    StatisticsRow row{position, pupilRowCells(position, fileName, record, locale), 0, 0, {}};
    // Must follow the eleven cells directly, so that the saving time lands at index
    // `kSavedColumn`.
    row.cells << savedText(record.savingTime(), locale);
    row.playDays = record.savingTime() - record.startTime();
    row.savedDays = record.savingTime();
    for (int column = 6; column < kStatColumns; ++column) {
        // An empty cell converts to 0, so there are always five counts, one for each failed-room
        // column.
        row.failedCounts << splitFailedRoomCell(row.cells[column]).second.toInt();
    }
    return row;
}

QString readPupilRow(const QString& path, int position, const QLocale& locale,
                     common::PupilRecord& buffer, StatisticsRow& row, const QStringList& reasons) {
    // `buffer` belongs to the caller and is overwritten by the read; `row` is assigned only once
    // both checks have passed and is left as it was on failure.
    const common::FileResult result = common::ReadPupilFile(path, buffer);
    if (!result) {
        return badFileText(result, reasons);
    }
    if (playTimeText(buffer.startTime(), buffer.savingTime(), locale).isEmpty()) {
        return badFileText(BadFile::ImpossiblePlayTime, 0, reasons);
    }
    row = pupilRow(position, path, buffer, locale);
    return {};
}

StatisticsRead readStatistics(const QStringList& filePaths, const QLocale& locale,
                              const QStringList& reasons) {
    StatisticsRead read;
    read.rows.reserve(filePaths.size());
    // One record serves all files in turn, which works because each row holds its own texts and
    // numbers.
    common::PupilRecord buffer;
    for (qsizetype i = 0; i < filePaths.size(); ++i) {
        StatisticsRow row;
        const QString problem =
            readPupilRow(filePaths[i], static_cast<int>(i), locale, buffer, row, reasons);
        // A refused file leaves a gap in the numbering, since the position comes from the file
        // list: if the second of three files is bad, the rows show 1 and 3.
        if (!problem.isEmpty()) {
            read.unreadable.append(shownName(QFileInfo(filePaths[i]).fileName()) +
                                   QStringLiteral(": ") + problem);
            continue;
        }
        row.cells.removeLast(); // the eleven columns of the table, without the saving time
        read.rows.append(row);
    }
    return read;
}

QString unreadableFilesMessage(const QStringList& unreadable, const QStringList& texts) {
    if (unreadable.isEmpty()) {
        return {};
    }
    // Each line falls back to English by itself, so a partly translated entry still gives a full
    // message.
    const auto text = [&texts](int n, const char* english) {
        return texts.value(n).isEmpty() ? QString::fromLatin1(english) : texts[n];
    };
    QStringList lines;
    lines << (unreadable.size() == 1
                  ? text(0, "Could not read a pupil file; it is not in the table:")
                  : text(1, "Could not read %1 pupil files; they are not in the table:")
                        .replace(QStringLiteral("%1"), QString::number(unreadable.size())));
    lines << unreadable.mid(0, kListedUnreadable);
    // With 23 unreadable files the first line says 23, twenty are named and the last line counts 3
    // more.
    if (unreadable.size() > kListedUnreadable) {
        lines << text(2, "... and %1 more.")
                     .replace(QStringLiteral("%1"),
                              QString::number(unreadable.size() - kListedUnreadable));
    }
    return lines.join(QLatin1Char('\n'));
}

MirrorCopy lastMirrorCopy(const QString& mirrorFolder) {
    MirrorCopy newest;
    for (const QString& path : pupilFilesIn(mirrorFolder)) {
        const QFileInfo info(path);
        // The empty name lets the first file in whatever its time. The comparison is strict, so of
        // several files with the same time the first in name order is kept.
        if (newest.fileName.isEmpty() || info.lastModified() > newest.written) {
            newest = MirrorCopy{info.fileName(), info.lastModified()};
        }
    }
    return newest;
}

void ClassTally::clear() {
    *this = ClassTally();
}

void ClassTally::add(const common::PupilRecord& record) {
    ++pupils_;
    // Indexed by the room number itself, from 0, unlike `rooms_`, which starts at room 1. The
    // record's room must lie between 0 and 255. Each call counts as another pupil, even for a
    // record added before.
    ++inRoom_[record.room()];
    for (int room = 1; room <= common::PupilRecord::kRoomCount; ++room) {
        const common::PupilRecord::RoomResult result = record.roomResult(room);
        RoomFailures& tally = rooms_[static_cast<std::size_t>(room - 1)];
        tally.room = room;
        // Skipping negative counts keeps them from cancelling the failures of other pupils in the
        // sum.
        if (result.failures <= 0) {
            continue;
        }
        // An empty title does not settle the matter; the next pupil who failed the room can still
        // supply one.
        if (tally.title.isEmpty()) {
            tally.title = result.title;
        }
        ++tally.pupils;
        tally.failures += result.failures;
    }
}

QList<std::pair<int, int>> ClassTally::pupilsPerRoom() const {
    QList<std::pair<int, int>> reached;
    for (int room = 0; room < static_cast<int>(inRoom_.size()); ++room) {
        if (inRoom_[static_cast<std::size_t>(room)] > 0) {
            reached.append({room, inRoom_[static_cast<std::size_t>(room)]});
        }
    }
    return reached;
}

qint64 ClassTally::failureCount() const {
    // The type of the start value is the type of the running sum, so a plain 0 would add up in
    // int.
    return std::accumulate(rooms_.begin(), rooms_.end(), qint64{0},
                           [](qint64 sum, const RoomFailures& r) { return sum + r.failures; });
}

QList<RoomFailures> ClassTally::rooms() const {
    QList<RoomFailures> failed;
    for (const RoomFailures& r : rooms_) {
        if (r.failures > 0) {
            failed.append(r);
        }
    }
    // `rooms_` is in room order and the sort is stable, which is what keeps equal counts in that
    // order.
    std::stable_sort(failed.begin(), failed.end(),
                     [](const auto& a, const auto& b) { return a.failures > b.failures; });
    return failed;
}

QString csvField(const QString& field, QChar separator) {
    const bool quote = field.contains(separator) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!quote) {
        return field;
    }
    QString quoted = field;
    // The inner quotes are doubled before the outer pair is added, otherwise the outer ones would
    // be doubled too: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvDocument(const QList<QStringList>& records, QChar separator) {
    QString text;
    for (const QStringList& record : records) {
        QStringList fields;
        fields.reserve(record.size());
        for (const QString& field : record) {
            // Quoting and joining must use the same separator, or a field holding it would split
            // into two.
            fields << csvField(field, separator);
        }
        text += fields.join(separator) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QChar csvSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString spreadsheetText(const QString& cell) {
    static const QString active = QStringLiteral("=+-@\t\r");
    // The emptiness test must come first, as `front()` needs at least one character. Only the
    // first character counts, so "-5" gets an apostrophe while "3-5" does not. `csvDocument` does
    // not apply this; callers must do so on the cells beforehand.
    if (!cell.isEmpty() && active.contains(cell.front())) {
        return QLatin1Char('\'') + cell;
    }
    return cell;
}

std::pair<QString, QString> splitFailedRoomCell(const QString& cell) {
    // The last "- " is taken because a title may hold one itself: "Plus- minus- 3" gives "Plus-
    // minus" and "3".
    const qsizetype dash = cell.lastIndexOf(QStringLiteral("- "));
    if (dash < 0) {
        return {cell, QString()};
    }
    return {cell.left(dash), cell.mid(dash + 2)};
}

QString exportFileName(const QString& school, const QString& what, const QDate& date) {
    // `simplified` trims the school name and folds its inner white space, line breaks included,
    // into single spaces; `what` is taken as it is.
    QString name = school.simplified() + QLatin1Char(' ') + what + QLatin1Char(' ') +
                   date.toString(Qt::ISODate);
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f ||
            QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    // With an empty school the name begins with the joining space, which is dropped here. An
    // underscore put in by the loop above is kept.
    qsizetype from = 0;
    while (from < name.size() &&
           (name[from] == QLatin1Char('.') || name[from] == QLatin1Char(' '))) {
        ++from;
    }
    name = name.mid(from);
    while (!name.isEmpty() &&
           (name.back() == QLatin1Char('.') || name.back() == QLatin1Char(' '))) {
        name.chop(1);
    }
    // Added after the trimming, so the dot of the extension is not affected by it.
    return name + QStringLiteral(".csv");
}

} // namespace manager
