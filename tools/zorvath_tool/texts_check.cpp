/*
 * Compares an installed game folder with the resource manifest and reports, per language, what is
 * absent. textsCheck settles the root and the list of languages, then calls missingResources for
 * one language after another and prints the lines it returns; an empty list means complete. Text
 * files are read first and kept in memory, because the entry checks work on those lines. Pictures,
 * sounds, movies and fonts are only looked for by name, and their contents are not opened here.
 */
#include "texts_check.h"

#include "app/game_manifest.h"
#include "common/text_file.h"
#include "shell/resource_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tool {

namespace {

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// False for a folder as well as for an absent path, so a folder that happens to be called like a
// picture is still reported.
bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The lines of the first occurrence of `key`, as the game's lookup sees them, and whether the
// entry ends with "*" within its 40 lines.
struct Entry {
    // Both flags stay false when the lookup finds nothing. An entry can be found and not closed;
    // lines then holds what was collected up to the limit or the end of the file.
    bool found = false;
    bool closed = false;
    QStringList lines; // entry line n at index n
};

// Asks the shared lookup whether the key exists, then walks the file a second time, because the
// lookup's result does not tell how the entry ended.
Entry findEntry(const QStringList& fileLines, const QString& key) {
    Entry entry;
    const QStringList result = common::lookupEntry(fileLines, key);
    if (result.isEmpty()) {
        return entry;
    }
    entry.found = true;
    const qsizetype keyLine = fileLines.indexOf(key);
    // The walk goes one line past the limit so that a "*" directly after a full entry still closes
    // it. With a limit of 40 and the key at index 10, indexes 11 to 50 are collected and index 51
    // is only tested for "*".
    for (qsizetype i = keyLine + 1;
         i < fileLines.size() && i <= keyLine + common::kEntryMaxLines + 1; ++i) {
        if (fileLines[i] == QLatin1String("*")) {
            entry.closed = true;
            break;
        }
        if (i <= keyLine + common::kEntryMaxLines) {
            entry.lines << fileLines[i];
        }
    }
    return entry;
}

} // namespace

QStringList missingResources(const QString& rootFolder, const QString& language) {
    const QString root = game::asFolder(rootFolder);
    const game::ResourceManifest& manifest = game::resourceManifest();
    QStringList missing;

    // Holds just the files that were read successfully. The entry loop tests for presence here, so
    // an absent or unreadable file gives one line instead of one for each of its keys.
    QHash<QString, QStringList> texts;
    for (const char* file : manifest.textFiles) {
        const QString path =
            root + QStringLiteral("text/") + language + QLatin1Char('/') + latin(file);
        QStringList lines;
        switch (common::readTextLines(path, lines)) {
        case common::TextFileRead::Ok:
            texts.insert(latin(file), lines);
            break;
        case common::TextFileRead::Missing:
            missing << QStringLiteral("text file text/%1/%2 is missing").arg(language, latin(file));
            break;
        default:
            missing
                << QStringLiteral("text file text/%1/%2 cannot be read").arg(language, latin(file));
            break;
        }
    }
    // Keyed by file and key together, since the same key may stand in two files. Several needs can
    // name one entry; it is searched once and its faults as a whole are reported once.
    QHash<QString, Entry> entries;
    for (const game::TextEntryNeed& need : manifest.textEntries) {
        const QString file = latin(need.file);
        if (!texts.contains(file)) {
            continue; // already reported as a missing file
        }
        const QString key = latin(need.key);
        const QString id = file + QLatin1Char('/') + key;
        if (!entries.contains(id)) {
            entries.insert(id, findEntry(texts.value(file), key));
            // The id was inserted just above, so the subscript adds no empty entry. The reference
            // is used only before the next insert, which could move the stored values.
            const Entry& entry = entries[id];
            if (!entry.found) {
                missing << QStringLiteral("text/%1/%2: key %3 is missing (%4)")
                               .arg(language, file, key, latin(need.usedFor));
                continue;
            }
            if (!entry.closed) {
                missing << QStringLiteral(
                               "text/%1/%2: key %3 has no closing line \"*\" within 40 lines")
                               .arg(language, file, key);
            }
        }
        // Reached by the first need for an entry and by later ones. If the key was not found,
        // later needs stop at the next test without repeating the report.
        const Entry& entry = entries[id];
        if (!entry.found) {
            continue;
        }
        for (int n = need.firstLine; n <= need.lastLine; ++n) {
            if (n >= entry.lines.size()) {
                missing << QStringLiteral("text/%1/%2: key %3: entry line %4 is missing (%5)")
                               .arg(language, file, key)
                               .arg(n)
                               .arg(latin(need.usedFor));
            } else if (!need.mayBeEmpty && entry.lines[n].trimmed().isEmpty()) {
                missing << QStringLiteral("text/%1/%2: key %3: entry line %4 is empty (%5)")
                               .arg(language, file, key)
                               .arg(n)
                               .arg(latin(need.usedFor));
            }
        }
    }

    // Either format is enough, so a picture is reported only when both are absent.
    for (const game::NamedResource& picture : manifest.pictures) {
        const QString base = root + QStringLiteral("pic/") + latin(picture.name);
        if (!isFile(base + QStringLiteral(".jpg")) && !isFile(base + QStringLiteral(".bmp"))) {
            missing << QStringLiteral("picture pic/%1 (.bmp or .jpg) is missing (%2)")
                           .arg(latin(picture.name), latin(picture.usedFor));
        }
    }
    // The language code appears twice in the path, as folder and as name ending: a picture "menu"
    // for swe is looked for as pic/swe/menuswe.
    for (const game::NamedResource& picture : manifest.languagePictures) {
        const QString name = language + QLatin1Char('/') + latin(picture.name) + language;
        const QString base = root + QStringLiteral("pic/") + name;
        if (!isFile(base + QStringLiteral(".jpg")) && !isFile(base + QStringLiteral(".bmp"))) {
            missing << QStringLiteral("picture pic/%1 (.bmp or .jpg) is missing (%2)")
                           .arg(name, latin(picture.usedFor));
        }
    }
    // These sounds lie directly under sound/ and need the wave file itself, unlike the spoken ones
    // below, which go through findSoundFile.
    for (const game::NamedResource& sound : manifest.sounds) {
        if (!isFile(root + QStringLiteral("sound/") + latin(sound.name) + QStringLiteral(".wav"))) {
            missing << QStringLiteral("sound sound/%1.wav is missing (%2)")
                           .arg(latin(sound.name), latin(sound.usedFor));
        }
    }
    for (const game::NamedResource& sound : manifest.spokenSounds) {
        const QString name = language + QLatin1Char('/') + latin(sound.name);
        // Speech ships compressed beside the wave name the game asks for.
        if (game::findSoundFile(root + QStringLiteral("sound/") + name + QStringLiteral(".wav"))
                .isEmpty()) {
            missing << QStringLiteral("spoken sound sound/%1 (.wav or .opus) is missing (%2)")
                           .arg(name, latin(sound.usedFor));
        }
    }
    for (const game::NamedResource& movie : manifest.movies) {
        if (!isFile(root + QStringLiteral("movie/") + latin(movie.name) + QStringLiteral(".avi"))) {
            missing << QStringLiteral("movie movie/%1.avi is missing (%2)")
                           .arg(latin(movie.name), latin(movie.usedFor));
        }
    }
    for (const game::FontResource& font : manifest.fonts) {
        if (!isFile(root + QStringLiteral("system/") + latin(font.file))) {
            missing << QStringLiteral("font system/%1 is missing (face %2)")
                           .arg(latin(font.file), latin(font.face));
        }
    }
    return missing;
}

int textsCheck(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty()) {
        err << "zorvath-tool: texts check takes ROOT and optionally language codes\n";
        return 2;
    }
    // Paths are built by plain concatenation from here on, so the root must end in a separator.
    const QString root = game::asFolder(args[0]);
    if (!QFileInfo(root).isDir()) {
        err << "zorvath-tool: " << args[0] << " is not a folder\n";
        return 1;
    }
    // Named languages are taken as given; only without names are the folders under text/ listed,
    // sorted by name so that the report order is stable.
    QStringList languages = args.mid(1);
    if (languages.isEmpty()) {
        languages = QDir(root + QStringLiteral("text"))
                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    if (languages.isEmpty()) {
        err << "zorvath-tool: " << root << " has no language folder under text/\n";
        return 1;
    }
    bool complete = true;
    for (const QString& language : languages) {
        // The test is made inside the loop, so languages before a malformed code have already been
        // reported when the run ends with 2.
        if (language.size() != 3 || language != language.toLower()) {
            err << "zorvath-tool: a language code has three lower-case letters, for example swe: "
                << language << "\n";
            return 2;
        }
        const QStringList missing = missingResources(root, language);
        for (const QString& line : missing) {
            out << language << ": " << line << "\n";
        }
        if (missing.isEmpty()) {
            out << language << ": complete\n";
        } else {
            out << language << ": " << missing.size() << " missing\n";
            complete = false;
        }
    }
    return complete ? 0 : 1;
}

} // namespace tool
