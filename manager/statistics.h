#pragma once

#include "common/pupil_record.h"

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
// The least width of each column, in pixels.
inline constexpr std::array<int, kStatColumns> kStatColumnWidths = {25,  85,  60,  31,  51, 33,
                                                                    112, 114, 107, 108, 105};

// The pupil files of a folder ("*.zv3", any case), sorted by name as the file list shows them.
// Only regular files (or links to them) count: a FIFO would block the reader, a device never end.
QStringList pupilFilesIn(const QString& folder);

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

struct StatisticsRow {
    int position = 0;  // in the file list, from 0
    QStringList cells; // kStatColumns cells
};

// One row per file read, in list order, and "NAME.zv3: what is wrong" for each file that could
// not be read or is damaged.
struct StatisticsRead {
    QList<StatisticsRow> rows;
    QStringList unreadable;
};
StatisticsRead readStatistics(const QStringList& filePaths, const QLocale& locale);

// The one message that names the files that could not be read (the first twenty of them and
// how many more), empty when there are none.
QString unreadableFilesMessage(const QStringList& unreadable);
constexpr int kListedUnreadable = 20;

// The newest pupil file of the mirror folder: when the game last wrote a copy there.
struct MirrorCopy {
    QString fileName; // empty when the folder holds no pupil file
    QDateTime written;
};
MirrorCopy lastMirrorCopy(const QString& mirrorFolder);

} // namespace manager
