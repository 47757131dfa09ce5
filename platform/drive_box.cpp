/*
 * Fills a combo box with volumes, showing each display name and keeping the root path as item
 * data. Selection and the signal work from that data, not from the text.
 */
#include "drive_box.h"

namespace platform {

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent) {
    refresh();
    // activated comes only from the user's choice, so filling the box or selectVolumeOf() does not
    // emit volumeChosen().
    connect(this, &QComboBox::activated, this,
            [this](int index) { Q_EMIT volumeChosen(itemData(index).toString()); });
}

void DriveBox::refresh() {
    clear();
    for (const Volume& v : mountedVolumes()) {
        addItem(v.displayName, v.rootPath);
    }
}

void DriveBox::setPlaces(const QList<Volume>& places) {
    clear();
    for (const Volume& v : places) {
        addItem(v.displayName, v.rootPath);
    }
}

void DriveBox::selectVolumeOf(const QString& path) {
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // The second test lets "/media/usb" match the root "/media/usb/". With "/" also listed,
        // the longer root wins; with no match the selection stays.
        if ((path.startsWith(root) || path + QLatin1Char('/') == root) &&
            root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0) {
        setCurrentIndex(best);
    }
}

QString DriveBox::volume() const {
    return currentData().toString();
}

} // namespace platform
