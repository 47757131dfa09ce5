/*
 * Runs the commands of zorvath-tool: runTool picks a handler by the first two words and passes it
 * the remaining arguments. Record commands show a settings or pupil file as JSON or write a
 * settings file; text commands look up an entry here or go on to the check and compare functions.
 * Handlers return the exit code and write through the streams they are given, so the caller
 * decides where output goes. Wrong arguments mostly end in usage, which prints the command list.
 */
#include "tool_commands.h"
#include "exit_codes.h"

#include "common/language_codes.h"
#include "common/record_files.h"
#include "common/text_file.h"
#include "common/windows1252.h"
#include "record_json.h"
#include "texts_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <functional>

namespace tool {

namespace {

const char* const kUsage =
    "usage:\n"
    "  zorvath-tool records show FILE\n"
    "  zorvath-tool records set-school FILE --school NAME --town TOWN [--language CODE]\n"
    "                                 [--program-folder DIR] [--mirror-folder DIR]\n"
    "  zorvath-tool texts lookup ROOT LANG FILE KEY\n"
    "  zorvath-tool texts check ROOT [LANG...]\n"
    "  zorvath-tool texts compare ROOT LANG [BASE]   (BASE: swe when not given)\n";

} // namespace

// Gives a prefix to which names can be appended directly: "D" becomes "D:/", "data" becomes
// "data/", and "data/" stays as it is. An empty path would become "/", the root, which is why
// recordsSetSchool puts in the file's own folder before calling.
QString toolFolder(QString path) {
    if (path.size() == 1) {
        path += QLatin1Char(':');
    }
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

namespace {

// With an empty problem only the command list is printed. Returning the code lets callers report
// and leave in one statement.
int usage(QTextStream& err, const QString& problem) {
    if (!problem.isEmpty()) {
        err << "zorvath-tool: " << problem << "\n";
    }
    err << kUsage;
    return kUsageError;
}

int recordsShow(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1) {
        return usage(err, QStringLiteral("records show takes one file"));
    }
    const QString path = args[0];
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << "zorvath-tool: cannot read " << path << "\n";
        return kFailure;
    }
    // Reading one byte more than a pupil record exposes a longer file: it then matches neither
    // size, and a huge file is not loaded whole. This needs the pupil record to be the larger of
    // the two kinds.
    const QByteArray data = file.read(common::PupilRecord::kSize + 1);
    QJsonObject json;
    // The size alone tells the kinds apart, and it also bounds the raw copy into the record. A
    // change to either record's size changes what is recognised here.
    if (data.size() == common::SettingsRecord::kSize) {
        common::SettingsRecord record;
        std::copy(data.begin(), data.end(), reinterpret_cast<char*>(record.bytes.data()));
        json = settingsToJson(record);
    } else if (data.size() == common::PupilRecord::kSize) {
        common::PupilRecord record;
        std::copy(data.begin(), data.end(), reinterpret_cast<char*>(record.bytes.data()));
        json = pupilToJson(record);
    } else {
        // The size in the message is asked from the file system, because data stops at the reading
        // limit and would understate a long file.
        err << "zorvath-tool: " << path << " is neither a settings file ("
            << common::SettingsRecord::kSize << " bytes) nor a pupil file ("
            << common::PupilRecord::kSize << " bytes): it has " << QFileInfo(path).size()
            << " bytes\n";
        return kFailure;
    }
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return 0;
}

// Collects the options, checks them, and prepares the record in memory. Writing is the last step,
// so a rejected name, language or mirror folder leaves an existing file as it was.
int recordsSetSchool(const QStringList& args, QTextStream& err) {
    QString path;
    QString school;
    QString town;
    QString programFolder;
    QString language;
    QString mirror;
    // The flags tell an option that was not given from one given as empty text. An empty town is
    // thus accepted as an argument, and an empty mirror folder is still passed on to the record.
    bool haveMirror = false;
    bool haveLanguage = false;
    bool haveSchool = false;
    bool haveTown = false;
    // An option takes the next argument whatever it looks like. As the last argument it has no
    // value, fails its own test and, because of its leading dashes, also fails as a path, so it
    // ends as unexpected. A second plain argument ends there too, since path is already filled.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--school") && i + 1 < args.size()) {
            school = args[++i];
            haveSchool = true;
        } else if (args[i] == QLatin1String("--town") && i + 1 < args.size()) {
            town = args[++i];
            haveTown = true;
        } else if (args[i] == QLatin1String("--language") && i + 1 < args.size()) {
            language = args[++i];
            haveLanguage = true;
        } else if (args[i] == QLatin1String("--program-folder") && i + 1 < args.size()) {
            // The folder the programs will run from, when the file is made elsewhere (a package).
            programFolder = args[++i];
        } else if (args[i] == QLatin1String("--mirror-folder") && i + 1 < args.size()) {
            // Where the game puts the teacher's copy of every saved position (a class folder).
            mirror = args[++i];
            haveMirror = true;
        } else if (path.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            path = args[i];
        } else {
            return usage(err, QStringLiteral("unexpected argument: ") + args[i]);
        }
    }
    if (path.isEmpty() || !haveSchool || !haveTown) {
        return usage(err, QStringLiteral("records set-school needs FILE, --school and --town"));
    }
    // Spaces at the ends do not count towards the two characters, but the name is passed on
    // untrimmed.
    if (school.trimmed().size() < 2) {
        err << "zorvath-tool: the school name must have at least 2 characters, or the game ignores "
               "the file\n";
        return kFailure;
    }
    if (haveLanguage && !common::isLanguageCode(language)) {
        err << "zorvath-tool: " << language << " is not a language code; the codes are "
            << common::languageCodes().join(QLatin1Char(' ')) << "\n";
        return kFailure;
    }
    const QFileInfo info(path);
    // Starts from defaults so that a new file is complete. They depend on the folder the programs
    // run from, which is the file's own folder unless another is named.
    common::SettingsRecord settings = common::SettingsRecord::gameDefaults(
        toolFolder(programFolder.isEmpty() ? info.absoluteDir().absolutePath() : programFolder));
    if (info.exists()) {
        // Checked before reading, so that a path typed wrongly, to a pupil file for instance, is
        // refused and not overwritten at the end.
        if (info.size() != common::SettingsRecord::kSize) {
            err << "zorvath-tool: " << path << " is not a settings file (" << info.size()
                << " bytes)\n";
            return kFailure;
        }
        const common::SettingsFileResult read = common::ReadSettingsFile(path, settings);
        if (read.outcome == common::SettingsFileRead::Failed) {
            err << "zorvath-tool: cannot read " << path << ": " << read.reason << "\n";
            return kFailure;
        }
    }
    // Each row pairs a value with the setter that stores it and the name used in messages. The
    // rows form one initializer list, so the setters must share one signature.
    for (const auto& [value, set, name] :
         {std::tuple{school, &common::SettingsRecord::setSchoolName, "school name"},
          std::tuple{town, &common::SettingsRecord::setTownName, "town name"}}) {
        switch ((settings.*set)(value)) {
        case common::TextFit::Fits:
            break;
        // A shortened name is still usable, so this only warns and the file is written.
        case common::TextFit::Cut:
            err << "zorvath-tool: the " << name << " was cut to 50 characters\n";
            break;
        case common::TextFit::Refused:
            err << "zorvath-tool: the " << name
                << " has a character the settings file cannot hold\n";
            return kFailure;
        }
    }
    if (haveMirror) {
        // The slash goes on before the length is tested and takes one of the 100 characters: a
        // path of 100 without a slash is refused. An empty path stays empty, as "/" would mean the
        // root.
        if (!mirror.isEmpty() && !mirror.endsWith(QLatin1Char('/'))) {
            mirror += QLatin1Char('/');
        }
        // Stricter than for the names: a path that was cut would point to a different folder, so
        // anything but a full fit is an error.
        if (settings.setMirrorPath(mirror) != common::TextFit::Fits) {
            err << "zorvath-tool: the mirror folder must be at most 100 characters of the "
                   "Western alphabet\n";
            return kFailure;
        }
    }
    if (haveLanguage) {
        settings.setLanguageCode(language);
        const QString folder =
            toolFolder(programFolder.isEmpty() ? info.absoluteDir().absolutePath() : programFolder);
        // Only a note, and the file is still written: the settings may be prepared before the
        // language's texts are in place.
        if (!common::installedLanguages(folder).contains(language)) {
            err << "zorvath-tool: note: " << folder << " has no text/" << language
                << "/ folder; the game needs one under its resource path\n";
        }
    }
    if (const common::FileResult written = common::WriteSettingsFile(path, settings); !written) {
        err << "zorvath-tool: could not write " << path << ": " << written.reason << "\n";
        return kFailure;
    }
    return 0;
}

// Prints the entry the shared lookup returns. An unknown key gives no lines and still exit code 0,
// so a script has to look at the output to tell whether the key was found.
int textsLookup(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 4) {
        return usage(err, QStringLiteral("texts lookup takes ROOT LANG FILE KEY"));
    }
    const QString root = toolFolder(args[0]);
    const QString language = args[1];
    if (language.size() != 3 || !common::windows1252::encode(language)) {
        err << "zorvath-tool: a language code has three letters, for example swe\n";
        return kFailure;
    }
    const QString texts = root + QStringLiteral("text/") + language + QLatin1Char('/');
    if (!QFileInfo(texts).isDir()) {
        err << "zorvath-tool: no text folder for " << language << " under " << root << "\n";
        return kFailure;
    }
    // The game's lookup: the five text files by name in any case; another name finds nothing.
    const QString file = args[2].left(common::kNameLimit).toLower();
    // For a name outside this list, such as helps.txt or manager.txt, no file is read and the
    // lookup runs on an empty list.
    static const QStringList kLookedUp = {QStringLiteral("geom.txt"), QStringLiteral("korr.txt"),
                                          QStringLiteral("files.txt"), QStringLiteral("games.txt"),
                                          QStringLiteral("rules.txt")};
    QStringList lines;
    if (kLookedUp.contains(file)) {
        const common::TextFileRead read = common::readTextLines(texts + file, lines);
        if (read != common::TextFileRead::Ok) {
            err << "zorvath-tool: " << common::textFileMessage(read, texts + file) << "\n";
        }
    }
    for (const QString& line : common::lookupEntry(lines, args[3])) {
        out << line << "\n";
    }
    return 0;
}

} // namespace

// The group and command are removed before the handlers see the arguments, so each counts only its
// own. The width function goes to the compare command alone and may be empty, in which case
// nothing is measured.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
            const LineWidth& width) {
    if (arguments.size() < 2) {
        return usage(err, {});
    }
    const QString group = arguments[0];
    const QString command = arguments[1];
    const QStringList rest = arguments.mid(2);
    if (group == QLatin1String("records") && command == QLatin1String("show")) {
        return recordsShow(rest, out, err);
    }
    if (group == QLatin1String("records") && command == QLatin1String("set-school")) {
        return recordsSetSchool(rest, err);
    }
    if (group == QLatin1String("texts") && command == QLatin1String("lookup")) {
        return textsLookup(rest, out, err);
    }
    if (group == QLatin1String("texts") && command == QLatin1String("check")) {
        return textsCheck(rest, out, err);
    }
    if (group == QLatin1String("texts") && command == QLatin1String("compare")) {
        return textsCompare(rest, out, err, width);
    }
    return usage(err, QStringLiteral("unknown command: ") + group + QLatin1Char(' ') + command);
}

} // namespace tool
