#pragma once

#include <QString>
#include <QStringList>

namespace sample {

// A made-up class for measuring and for pictures of the manager.

// Writes `count` pupil files into the folder; every `brokenEvery`-th one (0: none) has a size
// no pupil record has. Returns how many files can be read.
int writeClassFolder(const QString& folder, int count, int brokenEvery);

// Writes a few pupils with names, codes, times and failed rooms that read like a real class.
void writeRealisticClass(const QString& folder);

// The languages whose texts the sources hold (data/text/<lang>/).
QStringList sourceLanguages();

// Lays out an installation in the folder: "manager.txt" of every language of the sources under
// text/<lang>/, converted to the installation's code page and line ends as the build does.
bool writeManagerTexts(const QString& programFolder);

} // namespace sample
