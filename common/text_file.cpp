#include "text_file.h"

#include "platform/message_box.h"
#include "platform/windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace common {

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
        if (stop > start && bytes[stop - 1] == '\r') {
            --stop;
        }
        lines.append(platform::windows1252::decode(bytes.mid(start, stop - start)));
        start = end + 1;
    }
    return lines;
}

TextFileRead readTextLines(QIODevice& device, QStringList& lines) {
    const QByteArray bytes = device.readAll();
    // A file that could not be read to its end is not taken half.
    if (!device.isSequential() && !device.atEnd()) {
        return TextFileRead::ReadError;
    }
    lines = splitTextLines(bytes);
    return TextFileRead::Ok;
}

TextFileRead readTextLines(const QString& path, QStringList& lines) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return TextFileRead::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return TextFileRead::CannotOpen;
    }
    QStringList read;
    const TextFileRead result = readTextLines(file, read);
    if (result == TextFileRead::Ok && file.error() == QFileDevice::NoError) {
        lines = read;
        return TextFileRead::Ok;
    }
    return TextFileRead::ReadError;
}

void ReadTextFile(const QString& path, QStringList& lines) {
    switch (readTextLines(path, lines)) {
    case TextFileRead::Ok:
        return;
    case TextFileRead::Missing:
        platform::MessageBox::information(QStringLiteral("Can not find textfile: ") + path);
        return;
    case TextFileRead::CannotOpen:
        platform::MessageBox::information(QStringLiteral("Could not open the textfile(code 1)!"));
        return;
    case TextFileRead::ReadError:
        platform::MessageBox::information(QStringLiteral("Could not fetch the textfile(code 2)!"));
        return;
    }
}

QStringList lookupEntry(const QStringList& lines, const QString& key) {
    const QString wanted = key.left(kNameLimit);
    QStringList result;
    const qsizetype searched = std::min<qsizetype>(lines.size(), kSearchedLines);
    for (qsizetype i = 0; i < searched; ++i) {
        if (lines[i] != wanted) {
            continue;
        }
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

QString entryLine(const QStringList& result, int n) {
    const qsizetype at = static_cast<qsizetype>(n) + 1;
    return at >= 0 && at < result.size() ? result[at] : QString();
}

} // namespace common
