#include "folder_list.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>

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
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString&) {
        showPending();
        // Folders read later move the rows; keep the chosen one in sight.
        QTimer::singleShot(0, this, [this] {
            if (currentIndex().isValid()) {
                scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
            }
        });
    });
    setVolume(QDir::rootPath());
}

void FolderList::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // Scrolling only works once the view has its size.
    QTimer::singleShot(0, this, [this] {
        if (currentIndex().isValid()) {
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });
}

void FolderList::showPending() {
    if (pending_.isEmpty()) {
        return;
    }
    // Open the deepest folder read so far on the way to the wanted one; reading it brings the
    // next step, until the wanted folder itself can be selected.
    QString path = pending_;
    QModelIndex index = model_->index(path);
    while (!index.isValid() || model_->filePath(index) != path) {
        QDir up(path);
        if (!up.cdUp() || up.absolutePath() == path) {
            return;
        }
        path = up.absolutePath();
        index = model_->index(path);
        if (index.isValid()) {
            if (model_->canFetchMore(index)) {
                model_->fetchMore(index);
            }
            expand(index);
            return;
        }
    }
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
        expand(up);
    }
    setCurrentIndex(index);
    pending_.clear();
    // The rows above it are laid out after this event; scroll once they are.
    QTimer::singleShot(0, this, [this] {
        if (currentIndex().isValid()) {
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });
}

void FolderList::setVolume(const QString& rootPath) {
    top_.clear();
    const QModelIndex root = model_->setRootPath(rootPath);
    setRootIndex(root);
}

void FolderList::setTop(const QString& path) {
    // The folder itself is the tree's root: its own folders are listed, nothing beside it.
    top_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    pending_.clear();
    setRootIndex(model_->setRootPath(top_));
    setCurrentIndex(QModelIndex());
}

void FolderList::setFolder(const QString& path) {
    QFileInfo info(path);
    if (!info.isDir()) {
        return;
    }
    pending_ = QDir::cleanPath(info.absoluteFilePath());
    if (!top_.isEmpty() && (pending_ == top_ || !pending_.startsWith(top_ + QLatin1Char('/')))) {
        // The top folder is the tree's root and has no row; one outside it cannot be shown.
        pending_.clear();
        setCurrentIndex(QModelIndex());
        return;
    }
    showPending();
}

QString FolderList::folder() const {
    const QModelIndex index = currentIndex();
    if (index.isValid()) {
        return withSlash(model_->filePath(index));
    }
    return top_.isEmpty() ? QString() : withSlash(top_);
}

} // namespace platform
