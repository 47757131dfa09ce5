#pragma once

#include <QString>

namespace platform {

// The resource files were named on a system whose file names ignore case ("bBlack" and
// "bblack.bmp" are the same file there). Returns the existing file that matches `path` when
// the case of its letters is ignored, the exact match first; empty when there is none.
QString findFileIgnoringCase(const QString& path);

} // namespace platform
