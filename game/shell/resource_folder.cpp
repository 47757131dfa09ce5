// The rules of resource_paths.h that need no game state (the folder rule, the sound file a
// wave path names), so that the manifest's users (zorvath-tool) take them with Qt Core alone.
#include "resource_paths.h"

#include "platform/file_lookup.h"

namespace game {

QString asFolder(QString path) {
    if (path.size() == 1) {
        path += QLatin1Char(':');
    }
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

QString findSoundFile(const QString& wavePath) {
    if (QString found = platform::findFileIgnoringCase(wavePath); !found.isEmpty()) {
        return found;
    }
    if (!wavePath.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        return {};
    }
    return platform::findFileIgnoringCase(wavePath.chopped(4) + QStringLiteral(".opus"));
}

} // namespace game
