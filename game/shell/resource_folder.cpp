// The folder rule of resource_paths.h, apart from the path builders: it needs no game state,
// so the manifest's users (zorvath-tool) take it with Qt Core alone.
#include "resource_paths.h"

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

} // namespace game
