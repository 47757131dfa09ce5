#pragma once

#include "texts_compare.h"

#include <QStringList>
#include <QTextStream>

namespace tool {

// Runs one command line of zorvath-tool (without the program name); returns the exit code.
// Output goes to `out`, messages to `err`. `width` measures lines for "texts compare" (it needs
// a font, so only a program with a GUI application can give one).
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
            const LineWidth& width = {});

// A folder path ending in '/'; a bare drive letter gets ':' first (as the game reads paths).
QString toolFolder(QString path);

} // namespace tool
