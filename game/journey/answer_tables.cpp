/*
 * Parses the answer files compiled into the program into one hash per language and answers lookups
 * from them. The shared instance is filled at its first use, going through the languages and, for
 * each, its general file and then the room families' files. Parsing skips a faulty line and goes
 * on, so one bad entry costs only itself. A lookup tries the exact sub-index before the entry that
 * covers them all, and fills what is left with a placeholder.
 */
#include "answer_tables.h"

#include "common/language_codes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Resources of a static library are registered by hand, outside any namespace.
static void initAnswerTableResources() {
    Q_INIT_RESOURCE(answer_tables);
}

namespace game {

namespace {

// A file that cannot be opened is passed over without a message, so a family need not have a table
// for every language. Format errors reach the log with the path, as the parser knows only line
// numbers.
void addFile(AnswerTables& tables, const QString& code, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QStringList errors;
    tables.addLanguage(code, QString::fromUtf8(file.readAll()), &errors);
    for (const QString& e : errors) {
        qWarning("answer table %s: %s", qPrintable(path), qPrintable(e));
    }
}

// Each language's table, then each room family's entries for that language
// (answers/rooms/<family>/<language>.txt), families in the order of their names.
void loadBuiltIn(AnswerTables& tables) {
    // The resources must be registered before the folder is listed; otherwise the linker may leave
    // them out of the program and the list of families comes back empty.
    initAnswerTableResources();
    const QStringList families =
        QDir(QStringLiteral(":/answers/rooms")).entryList(QDir::Dirs, QDir::Name);
    for (const QString& code : common::languageCodes()) {
        addFile(tables, code, QStringLiteral(":/answers/") + code + QStringLiteral(".txt"));
        for (const QString& family : families) {
            addFile(tables, code, QStringLiteral(":/answers/rooms/%1/%2.txt").arg(family, code));
        }
    }
}

} // namespace

const AnswerTables& AnswerTables::builtIn() {
    // A function-local static is built once, at the first call, even when several threads ask
    // together. Being const, it never changes afterwards, so pointers into it stay good.
    static const AnswerTables tables = [] {
        AnswerTables t;
        loadBuiltIn(t);
        return t;
    }();
    return tables;
}

void AnswerTables::addLanguage(const QString& languageCode, const QString& text,
                               QStringList* errors) {
    static const QRegularExpression entryLine(
        QStringLiteral(R"(^\s*(\d+)\s+(\d+|\*)\s*:\s*(.*)$)"));
    // Creates the language's table when it is new and otherwise adds to it, which lets several
    // files build up one language.
    auto& table = tables_[languageCode];
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const auto report = [&](const QString& why) {
            if (errors != nullptr) {
                errors->append(QStringLiteral("line %1: %2").arg(i + 1).arg(why));
            }
        };
        const QRegularExpressionMatch m = entryLine.match(line);
        if (!m.hasMatch()) {
            report(QStringLiteral("not of the form TYPE SUB: ANSWER | ANSWER"));
            continue;
        }
        QStringList answers;
        for (const QString& part : m.captured(3).split(QLatin1Char('|'))) {
            answers.append(part.trimmed());
        }
        // More answers than slots would be lost in lookup, so the whole entry is refused instead
        // of being cut.
        if (answers.size() > kSlots) {
            report(QStringLiteral("more than seven answers"));
            continue;
        }
        bool bad = false;
        for (const QString& a : answers) {
            // Empty parts are refused as well, so a trailing bar as in "3 1: A |" drops the entry.
            // The first bad answer settles it, which gives one report a line.
            if (a.isEmpty() || a.size() > kMaxAnswerLength || a != a.toUpper()) {
                report(
                    QStringLiteral("answer \"%1\" must be 1..50 characters in upper case").arg(a));
                bad = true;
                break;
            }
        }
        if (bad) {
            continue;
        }
        // The line "3 *: A | B" gets the key {3, -1}. The pattern takes digits only, so no written
        // sub-index can be mistaken for the -1 of the star.
        const Key key{m.captured(1).toInt(),
                      m.captured(2) == QLatin1String("*") ? -1 : m.captured(2).toInt()};
        // The first entry wins, where insert alone would replace it. As a language's general file
        // is read first, its entry stands against a family's entry with the same key.
        if (table.contains(key)) {
            report(QStringLiteral("entry %1 %2 given twice").arg(m.captured(1), m.captured(2)));
            continue;
        }
        table.insert(key, answers);
    }
}

const QStringList* AnswerTables::find(const QString& languageCode, int type, int subIndex) const {
    const auto table = tables_.constFind(languageCode);
    if (table == tables_.constEnd()) {
        return nullptr;
    }
    // With entries "3 *" and "3 2", sub-index 2 finds its own entry and sub-index 5 falls back to
    // the star.
    auto entry = table->constFind(Key{type, subIndex});
    if (entry == table->constEnd()) {
        entry = table->constFind(Key{type, -1});
    }
    // The pointer leads into the hash itself, so it holds only until a table is added to or the
    // object goes away.
    return entry == table->constEnd() ? nullptr : &entry.value();
}

QList<AnswerTables::Entry> AnswerTables::entries(const QString& languageCode) const {
    QList<Entry> out;
    const auto table = tables_.constFind(languageCode);
    if (table != tables_.constEnd()) {
        for (auto it = table->constBegin(); it != table->constEnd(); ++it) {
            out.append({it.key().type, it.key().subIndex, it.value()});
        }
    }
    return out;
}

bool AnswerTables::hasEntry(const QString& languageCode, int type, int subIndex) const {
    return find(languageCode, type, subIndex) != nullptr;
}

AnswerSlots AnswerTables::lookup(const QString& languageCode, int type, int subIndex) const {
    AnswerSlots filled;
    // A lower-case x cannot come from a table, since the parser refuses lower case, so it marks a
    // slot without an answer. An entry "A | B" fills slots 0 and 1 and leaves x in the others.
    filled.fill(QStringLiteral("x"));
    if (const QStringList* answers = find(languageCode, type, subIndex)) {
        for (qsizetype i = 0; i < answers->size() && i < kSlots; ++i) {
            filled[static_cast<std::size_t>(i)] = answers->at(i);
        }
    }
    return filled;
}

} // namespace game
