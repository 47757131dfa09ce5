/*
 * Loads keyed text files into lists of lines and finds entries in them. The path overload checks
 * what the path names and opens it, then the device overload reads the bytes under a size cap and
 * has them split and decoded. lookupEntry works on the resulting list, and entryLine picks single
 * lines from what it returns.
 */
#include "text_file.h"

#include "common/windows1252.h"
#include "file_kind.h"

#include <QFile>

namespace common {

// A line end closes a line and does not open another, so "A\r\nB" and "A\r\nB\r\n" both give A and
// B. Empty lines in between are kept, as line positions matter to the lookup.
QStringList splitTextLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last) {
            end = bytes.size();
        }
        qsizetype stop = end;
        // The test against start keeps an empty line from looking at the byte before it, which for
        // the first line would be index -1. One CR at most is dropped.
        if (stop > start && bytes[stop - 1] == '\r') {
            --stop;
        }
        lines.append(common::windows1252::decode(bytes.mid(start, stop - start)));
        // After an unterminated last line this lands one past the size, which ends the loop.
        start = end + 1;
    }
    return lines;
}

TextFileRead readTextLines(QIODevice& device, QStringList& lines) {
    // One byte past the cap tells a file that is too long from one that just fits.
    const QByteArray bytes = device.read(kTextFileMaxBytes + 1);
    if (bytes.size() > kTextFileMaxBytes) {
        return TextFileRead::ReadError;
    }
    // A file that could not be read to its end is not taken half.
    if (!device.isSequential() && !device.atEnd()) {
        return TextFileRead::ReadError;
    }
    lines = splitTextLines(bytes);
    return TextFileRead::Ok;
}

TextFileRead readTextLines(const QString& path, QStringList& lines) {
    switch (fileKind(path)) {
    case FileKind::Missing:
        return TextFileRead::Missing;
    case FileKind::Other:
        return TextFileRead::CannotOpen;
    case FileKind::Regular:
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        return TextFileRead::CannotOpen;
    }
    // Refuses an oversized file before any of it is read; the cap in the device overload still
    // holds if the file grows after this check.
    if (file.size() > kTextFileMaxBytes) {
        return TextFileRead::ReadError;
    }
    // The device overload may succeed while the file still reports an error, so it fills a local
    // list and the caller's lines are replaced only after both checks.
    QStringList read;
    const TextFileRead result = readTextLines(file, read);
    if (result == TextFileRead::Ok && file.error() == QFileDevice::NoError) {
        lines = read;
        return TextFileRead::Ok;
    }
    return TextFileRead::ReadError;
}

QString textFileMessage(TextFileRead outcome, const QString& path) {
    switch (outcome) {
    case TextFileRead::Ok:
        return {};
    case TextFileRead::Missing:
        return QStringLiteral("Can not find textfile: ") + path;
    case TextFileRead::CannotOpen:
        return QStringLiteral("Could not open the textfile(code 1)!");
    case TextFileRead::ReadError:
        return QStringLiteral("Could not fetch the textfile(code 2)!");
    }
    return {};
}

QStringList lookupEntry(const QStringList& lines, const QString& key) {
    const QString wanted = key.left(kNameLimit);
    QStringList result;
    const qsizetype searched = std::min<qsizetype>(lines.size(), kSearchedLines);
    for (qsizetype i = 0; i < searched; ++i) {
        if (lines[i] != wanted) {
            continue;
        }
        // The bound is inclusive: the key line plus 40 more, so 41 lines at most for each match.
        for (qsizetype j = i; j <= i + kEntryMaxLines; ++j) {
            const QString line = j < lines.size() ? lines[j] : QString();
            if (line == QLatin1String("*")) {
                break;
            }
            result.append(line);
        }
    }
    return result;
}

// An n of -1 gives the key line itself. Widening before the addition keeps the largest int from
// overflowing.
QString entryLine(const QStringList& result, int n) {
    const qsizetype at = static_cast<qsizetype>(n) + 1;
    return at >= 0 && at < result.size() ? result[at] : QString();
}

} // namespace common
