#include "drive_box.h"

namespace platform {

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent) {
    refresh();
    connect(this, &QComboBox::activated, this,
            [this](int index) { Q_EMIT volumeChosen(itemData(index).toString()); });
}

void DriveBox::refresh() {
    clear();
    for (const Volume& v : mountedVolumes()) {
        addItem(v.displayName, v.rootPath);
    }
}

void DriveBox::selectVolumeOf(const QString& path) {
    const int index = findData(volumeOf(path));
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

QString DriveBox::volume() const {
    return currentData().toString();
}

} // namespace platform
