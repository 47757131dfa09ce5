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
    // Selects the volume that holds the path.
    void selectVolumeOf(const QString& path);
    QString volume() const;

Q_SIGNALS:
    void volumeChosen(const QString& rootPath);
};

} // namespace platform
