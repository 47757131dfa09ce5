#pragma once

// Reads a room family's text fragments from the source tree, so its rules tests judge the
// tasks against the very texts the game ships.

#include <QFile>
#include <QStringList>

namespace test_support {

inline QString readSource(const QString& relativePath) {
    QFile file(QStringLiteral(ZORVATH_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(file.fileName()));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The entry lines of `key` in a text source (the lines after the key line up to "*").
inline QStringList entryLines(const QString& relativePath, const QString& key) {
    const QStringList lines = readSource(relativePath).split(u'\n');
    const qsizetype at = lines.indexOf(key);
    if (at < 0) {
        return {};
    }
    QStringList out;
    for (qsizetype i = at + 1; i < lines.size() && lines[i] != QLatin1String("*"); ++i) {
        out << lines[i];
    }
    return out;
}

} // namespace test_support
