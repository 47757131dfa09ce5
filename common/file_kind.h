#pragma once

#include <QString>

namespace common {

// Pupil, settings and text files are read and written only when they are regular files (a
// symbolic link is followed): opening a FIFO blocks until somebody writes into it, and a device
// such as /dev/zero never ends.
enum class FileKind { Missing, Regular, Other };

FileKind fileKind(const QString& path);

} // namespace common
