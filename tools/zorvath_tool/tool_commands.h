#pragma once

#include <QStringList>
#include <QTextStream>

namespace tool {

// Runs one command line of zorvath-tool (without the program name); returns the exit code.
// Output goes to `out`, messages to `err`.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

// A folder path ending in '/'; a bare drive letter gets ':' first (as the game reads paths).
QString toolFolder(QString path);

} // namespace tool
