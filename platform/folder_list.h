#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace platform {

// The folder list: the folders of one volume as a tree; choosing one reports its path
// (ending in '/').
class FolderList : public QTreeView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Shows the volume holding the path and selects the path itself when it exists.
    void setVolume(const QString& rootPath);
    // Shows only what lies in this folder (a pupil's save folder, not the disk); the folder
    // itself is chosen while no folder of the list is.
    void setTop(const QString& path);
    void setFolder(const QString& path);
    QString folder() const;

Q_SIGNALS:
    void folderChosen(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPending();
    QFileSystemModel* model_;
    // The model reads folders in the background: the folder to show once it has been read.
    QString pending_;
    // The folder whose folders are listed, empty when a whole volume is shown.
    QString top_;
};

} // namespace platform
