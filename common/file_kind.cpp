#include "file_kind.h"

#include <QFileInfo>

namespace common {

FileKind fileKind(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        // A dangling link is no file either; it is reported as missing.
        return FileKind::Missing;
    }
    // QFileInfo follows links; a FIFO, socket or device is neither a file nor a folder to it.
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

} // namespace common
