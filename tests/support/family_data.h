#pragma once

// Reads a room family's text and answer fragments from the source tree, so its rules tests
// judge the tasks against the very texts and tables the game ships.

#include "journey/answer_tables.h"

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

// The answer tables of the given languages from a family's fragments; a line that breaks the
// format is reported in `errors`.
inline game::AnswerTables familyTables(const QString& family, const QStringList& languages,
                                       QStringList* errors) {
    game::AnswerTables tables;
    for (const QString& lang : languages) {
        const QString text =
            readSource(QStringLiteral("data/answers/rooms/%1/%2.txt").arg(family, lang));
        if (text.isEmpty()) {
            errors->append(lang + QStringLiteral(": no table"));
        }
        tables.addLanguage(lang, text, errors);
    }
    return tables;
}

} // namespace test_support
