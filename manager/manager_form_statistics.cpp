// The statistics page of the manager: the pupil files of a folder in a table.
#include "common/pupil_record.h"
#include "common/record_files.h"
#include "manager_form.h"
#include "manager_rules.h"
#include "platform/drive_box.h"
#include "platform/folder_list.h"
#include "platform/message_box.h"
#include "statistics.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <algorithm>

namespace manager {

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
        platform::MessageBox::information(
            QStringLiteral(
                "Something is wrong! The mirror-folder you have written does not exist!"),
            this);
    }
}

void TFManager::refreshFileList() {
    // The folder is read anew: the files that cannot be read are told once more.
    reportUnreadable_ = true;
    FileListBox1->clear();
    for (const QString& path : pupilFilesIn(statFolder_)) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), FileListBox1);
        item->setData(Qt::UserRole, path);
    }
}

void TFManager::showStatistik() {
    // One row per file read: the table is rebuilt, never grown.
    SGStat->setUpdatesEnabled(false);
    SGStat->clearContents();
    SGStat->setRowCount(0);
    const QLocale locale;
    QStringList unreadable;
    common::PupilRecord buffer;
    for (int i = 0; i < FileListBox1->count(); ++i) {
        const QString path = FileListBox1->item(i)->data(Qt::UserRole).toString();
        const common::FileResult read = common::ReadPupilFile(path, buffer);
        if (!read) {
            unreadable << FileListBox1->item(i)->text() + QStringLiteral(": ") + read.reason;
            continue;
        }
        const QStringList cells = pupilRowCells(i, path, buffer, locale);
        const int row = SGStat->rowCount();
        SGStat->insertRow(row);
        for (int column = 0; column < 6; ++column) {
            SGStat->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        showRoomResult(row, buffer);
    }
    // The widths of the columns are their least; a column grows when its cells need more.
    for (int column = 0; column < kStatColumns; ++column) {
        SGStat->resizeColumnToContents(column);
        const int least = kStatColumnWidths[static_cast<std::size_t>(column)];
        if (SGStat->columnWidth(column) < least) {
            SGStat->setColumnWidth(column, least);
        }
    }
    SGStat->setUpdatesEnabled(true);
    showMirrorCopy();
    // One message for all the files that cannot be read, once per reading of the folder: a
    // click in the file list rebuilds the table without telling it again.
    const bool report = reportUnreadable_;
    reportUnreadable_ = false;
    if (report && !unreadable.isEmpty()) {
        platform::MessageBox::information(unreadableFilesMessage(unreadable), this);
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
            .replace(QStringLiteral("%1"), QLocale().toString(copy.written, QLocale::ShortFormat))
            .replace(QStringLiteral("%2"), copy.fileName));
}

void TFManager::showRoomResult(int row, const common::PupilRecord& record) {
    const QStringList cells = failedRoomCells(record);
    for (int k = 0; k < cells.size(); ++k) {
        SGStat->setItem(row, 6 + k, new QTableWidgetItem(cells[k]));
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
