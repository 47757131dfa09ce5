#pragma once

#include <QList>
#include <QString>

namespace platform {

// A mounted volume, standing in for a drive of the drive box.
struct Volume {
    QString rootPath;    // ends in '/'
    QString displayName; // what the drive box shows
    bool removable = false;
};

// The volumes a pupil or teacher can choose: real file systems that are ready, removable
// ones first (the first of them plays the part of "drive A:").
QList<Volume> mountedVolumes();

// The first removable volume's root, empty when none is mounted.
QString firstRemovableVolume();

// The root of the volume that holds a path.
QString volumeOf(const QString& path);

} // namespace platform
