/*
 * Checks a folder's mode bits and sets a file's permissions.
 */
#include "shared_folder.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

bool isSharedFolder(const QString& folder) {
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & S_ISVTX) != 0;
}

// The given set replaces the old permissions, so group writing and all access for others are
// dropped.
bool keepForOwnerAndGroup(const QString& file) {
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup);
}

} // namespace platform
