#pragma once

#include "volumes.h"

#include <QComboBox>

namespace platform {

// The drive box: the mounted volumes; choosing one reports its root path.
class DriveBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveBox(QWidget* parent = nullptr);
    void refresh();
    // Only these places, in place of every mounted volume.
    void setPlaces(const QList<Volume>& places);
    // Selects the volume (or place) that holds the path: the longest that does.
    void selectVolumeOf(const QString& path);
    QString volume() const;

Q_SIGNALS:
    void volumeChosen(const QString& rootPath);
};

} // namespace platform
