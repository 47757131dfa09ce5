#include "folder_list.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

namespace platform {

namespace {
QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}
} // namespace

FolderList::FolderList(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setUniformRowHeights(true);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        Q_EMIT folderChosen(withSlash(model_->filePath(index)));
    });
    connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
        Q_EMIT folderChosen(withSlash(model_->filePath(index)));
    });
    setVolume(QDir::rootPath());
}

void FolderList::setVolume(const QString& rootPath) {
    const QModelIndex root = model_->setRootPath(rootPath);
    setRootIndex(root);
}

void FolderList::setFolder(const QString& path) {
    QFileInfo info(path);
    if (!info.isDir()) {
        return;
    }
    const QModelIndex index = model_->index(info.absoluteFilePath());
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
        expand(index);
    }
}

QString FolderList::folder() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? withSlash(model_->filePath(index)) : QString();
}

} // namespace platform
