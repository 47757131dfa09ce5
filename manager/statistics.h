#pragma once

#include "common/pupil_record.h"
#include "common/record_files.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

namespace manager {

// The statistics of pupil files: one row of eleven cells per pupil file that could be read.

constexpr int kStatColumns = 11;
constexpr int kFailedRoomCells = 5;
constexpr int kTitleCut = 15;
// The most width of a column, in pixels: a long file name is cut there.
constexpr int kStatColumnMost = 220;
// The least width of each column, in pixels.
inline constexpr std::array<int, kStatColumns> kStatColumnWidths = {25,  85,  60,  31,  51, 33,
                                                                    112, 114, 107, 108, 105};

// What a folder holds under "*.zv3" (any case), folders apart: the pupil files to read, sorted
// by name as the file list shows them, and "NAME: why" for every entry that can never be read (a
// FIFO, a device, a link that leads nowhere or to one of those, a name that is not valid text).
struct PupilFolder {
    QStringList files;
    QStringList refused;
};

// Why a pupil file is not in the table: the lines of the manager's entry "LTbadfile" in this
// order, each with %1 where it names a number.
enum class BadFile {
    Missing,
    NotRegular,
    NoPermission,
    CannotOpen,
    WrongSize,          // %1 the bytes a pupil file has
    RoomNotSaved,       // %1 the room
    StartNotDate,
    SavingNotDate,
    TooManyLadders,     // %1 the ladders
    ImpossiblePlayTime, // saved before it began, or after more hours than any journey takes
    NameNotText,
    BrokenLink,
    Count
};
// The reason in the manager's language: line `why` of `texts` (the entry's lines), else the
// English words.
QString badFileText(BadFile why, long long detail, const QStringList& texts);
// The reason of a reader's failure.
QString badFileText(const common::FileResult& read, const QStringList& texts);

// `reasons`: the lines of "LTbadfile" (English when empty).
PupilFolder pupilFolder(const QString& folder, const QStringList& reasons = {});
// The pupil files of a folder: regular files (or links to them) only.
QStringList pupilFilesIn(const QString& folder);

// A name as the grid and the messages show it: a control character (a line break in a file
// name, a stray byte of a damaged field) stands as "?".
QString shownName(QString name);

// A play time in the locale's long time format, as a duration: hours count from 0 and are not
// wrapped, the day-period and time-zone parts are left out. Empty for an impossible time
// (negative or not a number), which only a damaged file holds.
QString playTimeText(double startDays, double savingDays, const QLocale& locale);

// The cells of the most failed rooms, most failures first, equal counts in room order: the
// first 15 characters of the title, "- " and the count; at most five, only rooms failed.
QStringList failedRoomCells(const common::PupilRecord& record);

// The eleven cells of a pupil's row: position + 1, name without extension, pupil code, room,
// play time, skips left, then the failed rooms (empty cells when fewer than five).
QStringList pupilRowCells(int position, const QString& fileName, const common::PupilRecord& record,
                          const QLocale& locale);

// The grid shows one column more than the eleven: when the pupil last saved.
constexpr int kSavedColumn = kStatColumns;
constexpr int kGridColumns = kStatColumns + 1;
// The saving time in the locale's short date and time format; empty when it is no date.
QString savedText(double savingDays, const QLocale& locale);

struct StatisticsRow {
    int position = 0;  // in the file list, from 0
    QStringList cells; // kStatColumns cells
    // What the grid sorts by where the text would mislead: the play time and the saving time
    // in days, the failure counts of the failed-room cells.
    double playDays = 0;
    double savedDays = 0;
    QList<int> failedCounts;
};
// The row of a pupil file read, with its sort keys.
StatisticsRow pupilRow(int position, const QString& fileName, const common::PupilRecord& record,
                       const QLocale& locale);

// One row per file read, in list order, and "NAME.zv3: what is wrong" for each file that could
// not be read or is damaged.
struct StatisticsRead {
    QList<StatisticsRow> rows;
    QStringList unreadable;
};
// Reads one pupil file for the grid: empty and `row` filled, or what is wrong with it (the
// reader's reason, or a play time no game can have), in the words of `reasons` (the lines of
// "LTbadfile"; English when empty).
QString readPupilRow(const QString& path, int position, const QLocale& locale,
                     common::PupilRecord& buffer, StatisticsRow& row,
                     const QStringList& reasons = {});
StatisticsRead readStatistics(const QStringList& filePaths, const QLocale& locale,
                              const QStringList& reasons = {});

// The one message that names the files that could not be read (the first twenty of them and
// how many more), empty when there are none. `texts` are its three lines in the manager's
// language: for one file, for %1 files, and "%1 more"; the English ones when not given.
QString unreadableFilesMessage(const QStringList& unreadable, const QStringList& texts = {});
constexpr int kListedUnreadable = 20;

// The newest pupil file of the mirror folder: when the game last wrote a copy there.
struct MirrorCopy {
    QString fileName; // empty when the folder holds no pupil file
    QDateTime written;
};
MirrorCopy lastMirrorCopy(const QString& mirrorFolder);

// The class view: for each room, how many pupils failed it and how often, over every pupil file
// read. A negative count, which only a damaged file holds, is no failure, as in the grid.
struct RoomFailures {
    int room = 0;
    QString title;  // the first title a pupil file gives the room
    int pupils = 0; // pupils who failed the room at least once
    qint64 failures = 0;
};
class ClassTally {
public:
    void clear();
    void add(const common::PupilRecord& record);
    int pupilCount() const { return pupils_; }
    // How far the class has come: (room, pupils whose file resumes there), lowest room first,
    // rooms where nobody is left out.
    QList<std::pair<int, int>> pupilsPerRoom() const;
    qint64 failureCount() const;
    // The rooms failed at least once, most failures first, equal counts in room order.
    QList<RoomFailures> rooms() const;

private:
    std::array<RoomFailures, common::PupilRecord::kRoomCount> rooms_{};
    std::array<int, 256> inRoom_{};
    int pupils_ = 0;
};

// CSV as spreadsheets read it: fields apart by the separator; a field holding the separator, a
// quote or a line break is quoted, its quotes doubled; every record ends in CR LF; UTF-8 with a
// byte-order mark, without which some spreadsheets take the file for their own code page.
QString csvField(const QString& field, QChar separator = QLatin1Char(','));
QByteArray csvDocument(const QList<QStringList>& records, QChar separator = QLatin1Char(','));
// The list separator a spreadsheet of the locale expects: ';' where the decimal sign is a comma
// (so that "1,5" stays one number), else ','.
QChar csvSeparator(const QLocale& locale);
// A cell that a spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a
// carriage return) gets an apostrophe in front, so that it stays text.
QString spreadsheetText(const QString& cell);
// A failed-room cell as its title and its count ("Procent- 4" -> "Procent", "4"); an empty cell
// gives two empty ones.
std::pair<QString, QString> splitFailedRoomCell(const QString& cell);

// "SCHOOL WHAT YYYY-MM-DD.csv", with every character that no file system takes in a name (and
// control characters) replaced by '_', and leading or trailing dots and spaces dropped.
QString exportFileName(const QString& school, const QString& what, const QDate& date);

} // namespace manager
