#pragma once

#include <QStringList>
#include <QTextStream>

namespace tool {

// What an installation lacks for one language, against the resource manifest: each line names
// the file (and for texts the key and entry line) and what it is for.
QStringList missingResources(const QString& root, const QString& language);

// `zorvath-tool texts check ROOT [LANG...]`: reports per language what ROOT lacks (all language
// folders under ROOT/text when none are named); 0 when nothing is missing, 1 otherwise.
int textsCheck(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tool
