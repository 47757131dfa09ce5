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
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { hideBesideTop(); });
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        Q_EMIT folderChosen(withSlash(model_->filePath(index)));
    });
    connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
        Q_EMIT folderChosen(withSlash(model_->filePath(index)));
    });
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString&) {
        hideBesideTop();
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
    const QString top = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QDir parent(top);
    if (!QFileInfo(top).isDir() || !parent.cdUp() || parent.absolutePath() == top) {
        setVolume(top);
        return;
    }
    top_ = top;
    // The parent is the tree's root; every folder in it but the top one is hidden.
    setRootIndex(model_->setRootPath(parent.absolutePath()));
    hideBesideTop();
    const QModelIndex index = model_->index(top_);
    if (index.isValid()) {
        expand(index);
        setCurrentIndex(index);
    }
}

void FolderList::hideBesideTop() {
    if (top_.isEmpty()) {
        return;
    }
    const QModelIndex root = rootIndex();
    for (int row = 0; row < model_->rowCount(root); ++row) {
        const QModelIndex index = model_->index(row, 0, root);
        const bool isTop = model_->filePath(index) == top_;
        setRowHidden(row, root, !isTop);
        if (isTop) {
            expand(index);
        }
    }
}

void FolderList::setFolder(const QString& path) {
    QFileInfo info(path);
    if (!info.isDir()) {
        return;
    }
    pending_ = QDir::cleanPath(info.absoluteFilePath());
    if (!top_.isEmpty() && pending_ != top_ && !pending_.startsWith(top_ + QLatin1Char('/'))) {
        // Outside the folder shown: it stays where it is.
        pending_.clear();
        return;
    }
    showPending();
}

QString FolderList::folder() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? withSlash(model_->filePath(index)) : QString();
}

} // namespace platform
