// The statistics page of the manager: the pupil files of a folder in a table.
#include "common/pupil_record.h"
#include "common/record_files.h"
#include "manager_form.h"
#include "manager_rules.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"
#include "statistics.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <mutex>

namespace manager {

namespace {

// A cell of the grid that sorts by its key (a number) where it has one, else by its text as the
// locale orders words; the row number, room, play time, skips, failures and the saving time so
// sort as numbers, not as text ("10" after "9").
class GridItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(Qt::UserRole);
        const QVariant theirs = other.data(Qt::UserRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

} // namespace

QTableWidgetItem* TFManager::gridItem(const StatisticsRow& row, int column) {
    auto* item = new GridItem(row.cells.value(column));
    QVariant key;
    switch (column) {
    case 0:
        key = row.position;
        break;
    case 3:
    case 5:
        key = row.cells.value(column).toInt();
        break;
    case 4:
        key = row.playDays;
        break;
    case kSavedColumn:
        key = row.savedDays;
        break;
    default:
        if (column > 5 && column < kStatColumns) {
            key = row.failedCounts.value(column - 6);
        }
        break;
    }
    item->setData(Qt::UserRole, key);
    return item;
}

void TFManager::applyFilter() {
    const QString wanted = EFilter->text().trimmed();
    for (int row = 0; row < SGStat->rowCount(); ++row) {
        const QTableWidgetItem* name = SGStat->item(row, 1);
        const bool shown = wanted.isEmpty() ||
                           (name != nullptr && name->text().contains(wanted, Qt::CaseInsensitive));
        SGStat->setRowHidden(row, !shown);
    }
}

void TFManager::setStatisticsFolder(const QString& folder) {
    statFolder_ = asFolder(folder);
    if (!statFolder_.isEmpty() && QFileInfo(statFolder_).isDir()) {
        DriveComboBox1->selectVolumeOf(statFolder_);
        DirectoryListBox1->setVolume(platform::volumeOf(statFolder_));
        DirectoryListBox1->setFolder(statFolder_);
    }
    refreshFileList();
}

void TFManager::initDrivesForMirror() {
    const QString mirror = Settings.mirrorPath();
    if (!mirror.trimmed().isEmpty() && QFileInfo(mirror).isDir()) {
        setStatisticsFolder(mirror);
        return;
    }
    setStatisticsFolder(Settings.resourcePath());
    if (!mirror.trimmed().isEmpty()) {
        platform::MessageBox::information(message(MirrorMissing), this);
    }
}

void TFManager::refreshFileList() {
    // The folder is read anew: the files that cannot be read are told once more.
    reportUnreadable_ = true;
    FileListBox1->clear();
    const PupilFolder folder = pupilFolder(statFolder_, badFileTexts_);
    refusedFiles_ = folder.refused;
    for (const QString& path : folder.files) {
        auto* item = new QListWidgetItem(shownName(QFileInfo(path).fileName()), FileListBox1);
        item->setData(Qt::UserRole, path);
    }
}

namespace {

// What the reading thread hands to the window: rows and unreadable files, a slice at a time.
struct ReadShare {
    std::mutex lock;
    QList<StatisticsRow> rows;
    QStringList unreadable;
    int done = 0;
    ClassTally tally; // complete when the thread has ended
};

// A slice is handed over after this many files or this long, whichever comes first: often enough
// for the progress bar, seldom enough that the handing over costs nothing.
constexpr int kSliceFiles = 500;
constexpr qint64 kSliceMs = 40;
// The progress bar shows only when the reading lasts; a quick folder does not flicker.
constexpr qint64 kProgressAfterMs = 150;

} // namespace

void TFManager::setReadingControlsEnabled(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             BUpdate, BExport, BExportClass, FileListBox1, DirectoryListBox1, DriveComboBox1}) {
        control->setEnabled(on);
    }
}

void TFManager::showStatistik() {
    if (reading_) {
        // Asked again while reading (a folder chosen meanwhile): read once more when done.
        readAgain_ = true;
        return;
    }
    reading_ = true;
    // One row per file read: the table is rebuilt, never grown. Rows keep their places while
    // they arrive; the teacher's sorting is applied once all are in.
    SGStat->setSortingEnabled(false);
    SGStat->clearContents();
    SGStat->setRowCount(0);
    classTally_.clear();
    QStringList paths;
    QStringList names;
    for (int i = 0; i < FileListBox1->count(); ++i) {
        paths << FileListBox1->item(i)->data(Qt::UserRole).toString();
        names << FileListBox1->item(i)->text();
    }

    // The files are read on a thread of their own: a slow share must not freeze the window.
    // The window waits in an event loop of its own meanwhile, so that it paints, shows the
    // progress and answers, and the callers still find the table complete on return.
    auto share = std::make_shared<ReadShare>();
    const QLocale locale = languageLocale();
    const QStringList reasons = badFileTexts_;
    std::unique_ptr<QThread> reader(QThread::create([share, paths, names, locale, reasons] {
        common::PupilRecord buffer;
        ClassTally tally;
        QList<StatisticsRow> rows;
        QStringList unreadable;
        QElapsedTimer slice;
        slice.start();
        auto handOver = [&](int done) {
            const std::lock_guard<std::mutex> guard(share->lock);
            share->rows.append(std::move(rows));
            share->unreadable.append(std::move(unreadable));
            share->done = done;
            rows.clear();
            unreadable.clear();
        };
        for (qsizetype i = 0; i < paths.size(); ++i) {
            StatisticsRow row;
            const QString problem =
                readPupilRow(paths[i], static_cast<int>(i), locale, buffer, row, reasons);
            if (problem.isEmpty()) {
                rows.append(row);
                tally.add(buffer);
            } else {
                unreadable << names[i] + QStringLiteral(": ") + problem;
            }
            if (rows.size() + unreadable.size() >= kSliceFiles || slice.elapsed() >= kSliceMs) {
                handOver(static_cast<int>(i + 1));
                slice.restart();
            }
        }
        handOver(static_cast<int>(paths.size()));
        const std::lock_guard<std::mutex> guard(share->lock);
        share->tally = tally;
    }));

    QStringList unreadable;
    QElapsedTimer elapsed;
    elapsed.start();
    PReading->setRange(0, static_cast<int>(paths.size()));
    PReading->setValue(0);
    setReadingControlsEnabled(false);
    auto takeSlice = [&] {
        QList<StatisticsRow> rows;
        int done = 0;
        {
            const std::lock_guard<std::mutex> guard(share->lock);
            rows.swap(share->rows);
            unreadable.append(share->unreadable);
            share->unreadable.clear();
            done = share->done;
        }
        if (!rows.isEmpty()) {
            int row = SGStat->rowCount();
            SGStat->setRowCount(row + static_cast<int>(rows.size()));
            for (const StatisticsRow& r : rows) {
                // Every cell has an item, an empty one too, so that sorting by a failed room
                // puts the pupils without one together at an end.
                for (int column = 0; column < kGridColumns; ++column) {
                    SGStat->setItem(row, column, gridItem(r, column));
                }
                ++row;
            }
        }
        PReading->setValue(done);
        if (!PReading->isVisible() && elapsed.elapsed() >= kProgressAfterMs &&
            done < paths.size()) {
            PReading->show();
        }
    };
    QEventLoop wait;
    QTimer poll;
    poll.setInterval(static_cast<int>(kSliceMs));
    connect(&poll, &QTimer::timeout, &wait, takeSlice);
    connect(reader.get(), &QThread::finished, &wait, &QEventLoop::quit);
    reader->start();
    poll.start();
    wait.exec(QEventLoop::ExcludeSocketNotifiers);
    poll.stop();
    reader->wait();
    takeSlice();
    classTally_ = share->tally;
    PReading->hide();
    setReadingControlsEnabled(true);

    // The widths of the columns are their least; a column grows when its cells need more, up
    // to a most, so one long file name cannot push the other columns off the window (its cell
    // ends in "…" and its tip shows it whole).
    for (int column = 0; column < kGridColumns; ++column) {
        SGStat->resizeColumnToContents(column);
        const int least =
            column < kStatColumns ? kStatColumnWidths[static_cast<std::size_t>(column)] : 110;
        SGStat->setColumnWidth(column,
                               std::clamp(SGStat->columnWidth(column), least, kStatColumnMost));
    }
    for (int row = 0; row < SGStat->rowCount(); ++row) {
        if (QTableWidgetItem* name = SGStat->item(row, 1)) {
            name->setToolTip(name->text());
        }
    }
    SGStat->setSortingEnabled(true);
    applyFilter();
    // Every file of the folder is in the table or named here, in the order of their names.
    unreadable << refusedFiles_;
    unreadable.sort(Qt::CaseInsensitive);
    showClassView();
    showMirrorCopy();
    reading_ = false;
    // One message for all the files that cannot be read, once per reading of the folder: a
    // click in the file list rebuilds the table without telling it again.
    const bool report = reportUnreadable_;
    reportUnreadable_ = false;
    if (report && !unreadable.isEmpty()) {
        platform::MessageBox::information(unreadableFilesMessage(unreadable, {message(UnreadableOne), message(UnreadableMany),
                                                       message(UnreadableMore)}),
            this);
    }
    if (readAgain_) {
        readAgain_ = false;
        showStatistik();
    }
}

void TFManager::showMirrorCopy() {
    const QString mirror = Settings.mirrorPath();
    if (isBlankPath(mirror)) {
        LMirrorCopy->setText(mirrorTexts_[2]);
        return;
    }
    const MirrorCopy copy = lastMirrorCopy(mirror);
    if (copy.fileName.isEmpty()) {
        LMirrorCopy->setText(mirrorTexts_[1]);
        return;
    }
    LMirrorCopy->setText(
        QString(mirrorTexts_[0])
            .replace(QStringLiteral("%1"), languageLocale().toString(copy.written, QLocale::ShortFormat))
            .replace(QStringLiteral("%2"), copy.fileName));
}

void TFManager::showRoomResult(int row, const common::PupilRecord& record) {
    const QStringList cells = failedRoomCells(record);
    for (int k = 0; k < cells.size(); ++k) {
        SGStat->setItem(row, 6 + k, new GridItem(cells[k]));
    }
}

void TFManager::BUpdateClick() {
    setStatisticsFolder(programFolder_);
    initDrivesForMirror();
    refreshFileList();
    showStatistik();
}

void TFManager::FileListBox1Change() {
    QListWidgetItem* chosen = FileListBox1->currentItem();
    const int position = chosen != nullptr ? FileListBox1->row(chosen) : -1;
    showStatistik();
    // Bring the chosen pupil's row into view.
    for (int row = 0; row < SGStat->rowCount(); ++row) {
        const QTableWidgetItem* number = SGStat->item(row, 0);
        if (number != nullptr && number->text().toInt() == position + 1) {
            SGStat->selectRow(row);
            SGStat->scrollToItem(number);
            break;
        }
    }
}

} // namespace manager
