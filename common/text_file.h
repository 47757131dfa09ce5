#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace common {

// The keyed text files of every language: Windows-1252 lines ended by CR LF. An entry is a
// line that is exactly its key, up to 40 text lines, and a line "*".

// Splits a file's bytes into lines (CR LF or LF), decoded from Windows-1252.
QStringList splitTextLines(const QByteArray& bytes);

enum class TextFileRead { Ok, Missing, CannotOpen, ReadError };
// The longest text file read. Real ones are about 40 KB; a longer one is damage and is refused
// as a read error before it is read, so it can never take the memory.
constexpr qint64 kTextFileMaxBytes = 8 * 1024 * 1024;
// Reads all lines of a text file; `lines` is replaced only when the read succeeds. Only a
// regular file is read: anything else cannot be opened.
TextFileRead readTextLines(const QString& path, QStringList& lines);
TextFileRead readTextLines(QIODevice& device, QStringList& lines);

// The message `ReadTextFile` shows for an outcome (empty for Ok): a missing file, one that
// cannot be opened, any other error. The programs show it; this library shows nothing.
QString textFileMessage(TextFileRead outcome, const QString& path);

// The lookup rule: for every line 0..2000 equal to the key (both cut to 50 characters), the key
// line and the lines after it up to 40, stopping before a "*" line; lines past the end read as
// empty. Entry line n stands at position n + 1 of the result.
QStringList lookupEntry(const QStringList& lines, const QString& key);

// Entry line n of a lookup result, empty when missing.
QString entryLine(const QStringList& result, int n);

constexpr int kEntryMaxLines = 40;
constexpr int kSearchedLines = 2001;
constexpr int kNameLimit = 50;

} // namespace common
