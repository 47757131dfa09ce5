#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace tool {

// One entry of an installed text file: its key, the lines a screen reads (up to the entry's end)
// and the line of the file its key stands on (from 1).
struct TextEntry {
    QString key;
    QStringList lines;
    int lineNumber = 0;
};

// The entries of one installed text file, by the rule of its kind: rules.txt and helps.txt end an
// entry at "xx" (a "*" inside is a blank line of the card), manager.txt at "xx" or the next "LT"
// key, the others at "*" or "xx". Lines between entries are comments.
QList<TextEntry> readTextEntries(const QStringList& lines, const QString& fileName);

// How wide a line is shown, in pixels; empty function: lines are not measured.
using LineWidth = std::function<double(const QString&)>;

struct TextComparison {
    QStringList missing;     // "files.txt: key RTx is missing"
    QStringList extra;       // "files.txt: key RTy is not in swe"
    QStringList lineCounts;  // "files.txt: key RTz has 2 lines, swe 3"
    QStringList tooWide;     // "rules.txt:12: RTadd line 0 may not fit: ..."
};

// Compares every text file of language `language` under ROOT/text/ with the same file of `base`
// (keys missing or extra, entries of another number of lines) and, with `width`, the lines that
// are much wider than both the base's and `second`'s lines they stand for.
TextComparison compareTexts(const QString& root, const QString& language, const QString& base,
                            const QString& second, const LineWidth& width, QString* error);

// zorvath-tool texts compare ROOT LANG [BASE]
int textsCompare(const QStringList& args, QTextStream& out, QTextStream& err,
                 const LineWidth& width);

} // namespace tool
