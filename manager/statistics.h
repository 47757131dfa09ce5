#pragma once

#include "common/pupil_record.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace manager {

// The statistics of pupil files: one row of eleven cells per pupil file that could be read.

constexpr int kStatColumns = 11;
constexpr int kFailedRoomCells = 5;
constexpr int kTitleCut = 15;

// The pupil files of a folder ("*.zv3", any case), sorted by name as the file list shows them.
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

// Reads each file with the pupil-file reader (which reports a file it cannot read) and gives
// one row per file read, in list order.
QList<StatisticsRow> readStatistics(const QStringList& filePaths, const QLocale& locale);

} // namespace manager
