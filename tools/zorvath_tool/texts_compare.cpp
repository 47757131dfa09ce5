/*
 * Compares the installed texts of one language with those of a base language, key by key.
 * textsCompare checks the folders and picks the languages, compareTexts goes through the base's
 * files, and readTextEntries cuts each file into entries by that file's own end rule. The findings
 * come back in four lists, which textsCompare prints with a summary. If a width function is given,
 * lines are also measured against the base and, where there is one, a second language. A read
 * error stops the comparison and reaches the caller through the error string.
 */
#include "texts_compare.h"
#include "exit_codes.h"

#include "common/language_codes.h"
#include "common/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace tool {

namespace {

// A line wider than both lines it stands for by this much may not fit where they fit.
constexpr double kWiderBy = 1.35;
// Both limits must be passed. At a widest of 60 px the factor alone would report from 81 px, but
// this margin moves that to 100; at 200 px the factor decides, with 270. The margin governs up to
// about 114 px and keeps short labels from being reported for small differences.
constexpr double kWiderAtLeast = 40;

// Keys are recognised by their prefix and by having no space, since the files do not mark them
// otherwise. In manager.txt this also ends entries, so a text line there that is one word starting
// with "LT" would be read as a new key.
bool isKey(const QString& line, const QString& fileName) {
    if (line.isEmpty() || line.contains(QLatin1Char(' '))) {
        return false;
    }
    if (fileName == QLatin1String("manager.txt")) {
        return line.startsWith(QLatin1String("LT"));
    }
    return line.startsWith(QLatin1String("RT")) || line.startsWith(QLatin1String("error"));
}

QHash<QString, TextEntry> byKey(const QList<TextEntry>& entries) {
    QHash<QString, TextEntry> out;
    for (const TextEntry& e : entries) {
        if (!out.contains(e.key)) {
            out.insert(e.key, e); // the game's lookups show the first one first
        }
    }
    return out;
}

// The error string is written only on failure and must not be null, because it is dereferenced
// without a test.
bool readInstalled(const QString& path, QStringList& lines, QString* error) {
    const common::TextFileRead read = common::readTextLines(path, lines);
    if (read != common::TextFileRead::Ok) {
        *error = common::textFileMessage(read, path);
        return false;
    }
    return true;
}

} // namespace

// Scans for a key, collects its lines up to the end mark and resumes behind it. Text inside an
// entry is therefore not tested for being a key, except in manager.txt, where the next key is
// itself an end mark.
QList<TextEntry> readTextEntries(const QStringList& lines, const QString& fileName) {
    const bool cards =
        fileName == QLatin1String("rules.txt") || fileName == QLatin1String("helps.txt");
    const bool manager = fileName == QLatin1String("manager.txt");
    QList<TextEntry> entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isKey(lines[i], fileName)) {
            continue;
        }
        // The key's own line number counts from 1, so entry line n stands on file line lineNumber
        // + n + 1. compareTexts relies on this in its width reports.
        TextEntry entry{lines[i], {}, int(i + 1)};
        qsizetype j = i + 1;
        // An entry without an end mark stops at 40 lines or at the end of the file.
        for (; j < lines.size() && entry.lines.size() < 40; ++j) {
            const QString& line = lines[j];
            if (line == QLatin1String("xx") || (!cards && !manager && line == QLatin1String("*")) ||
                (manager && isKey(line, fileName))) {
                break;
            }
            entry.lines << line;
        }
        // Entries here may end simply because the next key begins, so blank lines used as spacing
        // would otherwise count as text and upset the comparison of line counts.
        if (manager) {
            while (!entry.lines.isEmpty() && entry.lines.last().trimmed().isEmpty()) {
                entry.lines.removeLast();
            }
        }
        entries << entry;
        // The loop's own increment follows. For most files j is the end mark and is stepped over:
        // a "*" at index 7 resumes at 8. In manager.txt j may be the next key, so going back one
        // makes index 7 be examined again; an "xx" there is simply no key.
        i = j - (manager ? 1 : 0);
    }
    return entries;
}

// The base decides which files are visited, so a file that exists only in the compared language is
// not mentioned. On a read error the lists gathered so far are returned with the error set, and
// the caller must test the error before using them.
TextComparison compareTexts(const QString& root, const QString& language, const QString& base,
                            const QString& second, const LineWidth& width, QString* error) {
    TextComparison c;
    const QString texts = root + QStringLiteral("text/");
    const QStringList files =
        QDir(texts + base).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file == QLatin1String("info.txt")) {
            continue; // one free text, read whole
        }
        QStringList baseLines;
        if (!readInstalled(texts + base + QLatin1Char('/') + file, baseLines, error)) {
            return c;
        }
        QStringList ownLines;
        if (!QFileInfo(texts + language + QLatin1Char('/') + file).isFile()) {
            c.missing << QStringLiteral("%1 is missing").arg(file);
            continue;
        }
        if (!readInstalled(texts + language + QLatin1Char('/') + file, ownLines, error)) {
            return c;
        }
        QStringList secondLines;
        // The second language only widens the allowance for line widths, so failing to read its
        // file is no error and the message is dropped.
        if (!second.isEmpty()) {
            QString ignored;
            readInstalled(texts + second + QLatin1Char('/') + file, secondLines, &ignored);
        }
        const QList<TextEntry> baseEntries = readTextEntries(baseLines, file);
        const QList<TextEntry> ownEntries = readTextEntries(ownLines, file);
        const QHash<QString, TextEntry> own = byKey(ownEntries);
        const QHash<QString, TextEntry> other = byKey(readTextEntries(secondLines, file));
        const QHash<QString, TextEntry> inBase = byKey(baseEntries);
        // Serves two loops: first it skips repeated keys of the base, then it keeps a repeated
        // extra key from being reported twice.
        QSet<QString> seen;
        for (const TextEntry& b : baseEntries) {
            if (seen.contains(b.key)) {
                continue;
            }
            seen.insert(b.key);
            const auto mine = own.constFind(b.key);
            if (mine == own.constEnd()) {
                c.missing << QStringLiteral("%1: key %2 is missing (%3 line %4)")
                                 .arg(file, b.key, base)
                                 .arg(b.lineNumber);
                continue;
            }
            // No continue here: the lines that both entries have are still measured below.
            if (mine->lines.size() != b.lines.size()) {
                c.lineCounts << QStringLiteral("%1:%2: key %3 has %4 lines, %5 has %6")
                                    .arg(file)
                                    .arg(mine->lineNumber)
                                    .arg(b.key)
                                    .arg(mine->lines.size())
                                    .arg(base)
                                    .arg(b.lines.size());
            }
            if (!width) {
                continue;
            }
            const auto found = other.constFind(b.key);
            // Points into the hash built for this file, which is not changed while the pointer is
            // in use. Null means the second language has no such key.
            const TextEntry* alsoOk = found != other.constEnd() ? &found.value() : nullptr;
            for (qsizetype n = 0; n < mine->lines.size() && n < b.lines.size(); ++n) {
                double widest = width(b.lines[n]);
                if (alsoOk != nullptr && n < alsoOk->lines.size()) {
                    widest = std::max(widest, width(alsoOk->lines[n]));
                }
                const double wide = width(mine->lines[n]);
                // Without a positive width on the other side, as for a blank line, there is
                // nothing to measure against.
                if (widest > 0 && wide > widest * kWiderBy && wide - widest > kWiderAtLeast) {
                    // The text of the line is filled in last: arg replaces the lowest marker left,
                    // so a "%1" inside an installed text would otherwise catch a later value.
                    c.tooWide << QStringLiteral("%1:%2: %3 line %4 may not fit: %5 px where the "
                                                "widest of %6 is %7 px; look at its screen: %8")
                                     .arg(file)
                                     .arg(mine->lineNumber + int(n) + 1)
                                     .arg(b.key)
                                     .arg(n)
                                     .arg(qRound(wide))
                                     .arg(second.isEmpty() ? base : base + QLatin1Char('/') + second)
                                     .arg(qRound(widest))
                                     .arg(mine->lines[n]);
                }
            }
        }
        for (const TextEntry& e : ownEntries) {
            if (!inBase.contains(e.key) && !seen.contains(e.key)) {
                seen.insert(e.key);
                c.extra << QStringLiteral("%1:%2: key %3 is not in %4")
                               .arg(file)
                               .arg(e.lineNumber)
                               .arg(e.key, base);
            }
        }
    }
    return c;
}

int textsCompare(const QStringList& args, QTextStream& out, QTextStream& err,
                 const LineWidth& width) {
    if (args.size() < 2 || args.size() > 3) {
        err << "zorvath-tool: texts compare takes ROOT LANG [BASE]\n";
        return kUsageError;
    }
    QString root = args[0];
    if (!root.endsWith(QLatin1Char('/'))) {
        root += QLatin1Char('/');
    }
    const QString language = args[1];
    const QString base = args.value(2, common::defaultLanguageCode());
    // Both folders are checked before comparing. An absent base folder would give an empty file
    // list and so look like a comparison without findings.
    for (const QString& code : {language, base}) {
        if (!QFileInfo(root + QStringLiteral("text/") + code).isDir()) {
            err << "zorvath-tool: no text folder text/" << code << "/ under " << root << "\n";
            return kFailure;
        }
    }
    // English stands beside Swedish as a second measure of the room a line has.
    const QString second = language != common::englishLanguageCode() &&
                                   base != common::englishLanguageCode() &&
                                   QFileInfo(root + QStringLiteral("text/") +
                                             common::englishLanguageCode())
                                       .isDir()
                               ? common::englishLanguageCode()
                               : QString();
    QString error;
    const TextComparison c = compareTexts(root, language, base, second, width, &error);
    // The lists may be incomplete at this point, so none of them is printed.
    if (!error.isEmpty()) {
        err << "zorvath-tool: " << error << "\n";
        return kFailure;
    }
    for (const QStringList* list : {&c.missing, &c.extra, &c.lineCounts, &c.tooWide}) {
        for (const QString& line : *list) {
            out << language << ": " << line << "\n";
        }
    }
    out << language << " against " << base << ": " << c.missing.size() << " missing, "
        << c.extra.size() << " extra, " << c.lineCounts.size() << " with another number of lines, "
        << c.tooWide.size() << " lines much wider than theirs";
    if (!width) {
        out << " (not measured)";
    }
    out << "\n";
    if (width) {
        out << "(widths in the game's Comic Sans MS face at 19 px bold; zorvath-screens ROOT OUT "
            << language << " measures every label of every screen)\n";
    }
    // Wide lines do not affect the exit code. They are hints to look at a screen, whereas a key or
    // line count that differs is a definite mismatch.
    return c.missing.isEmpty() && c.extra.isEmpty() && c.lineCounts.isEmpty() ? 0 : kFailure;
}

} // namespace tool
