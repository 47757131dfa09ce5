#include "startup.h"

#include "common/language_codes.h"
#include "common/language_rules.h"
#include "common/record_files.h"
#include "game_state.h"
#include "pathes_dialog.h"
#include "platform/cpu_speed.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "resource_paths.h"

#include <QDir>
#include <QFileInfo>
#include <future>

namespace game {

namespace {

QString cut100(const QString& text) {
    return text.left(100);
}

common::SettingsFileRead readSettings(const QString& path, common::SettingsRecord& settings) {
    const common::SettingsFileResult read = common::ReadSettingsFile(path, settings);
    platform::MessageBox::informationIfAny(read.message);
    return read.outcome;
}

// Stores the root as the resource path, writes the settings file and reads it back, so that
// what the game goes on with is what the file holds.
void storeResourcePath(GameState& state) {
    state.Settings.setResourcePath(cut100(state.ResourceRoot));
    const QString path = settingsFilePath(state);
    const common::FileResult written = common::WriteSettingsFile(path, state.Settings);
    platform::MessageBox::informationIfAny(written.message);
    if (written) {
        readSettings(path, state.Settings);
    }
}

} // namespace

StartupServices realStartupServices() {
    StartupServices services;
    services.measureCpuSpeed = [] { return platform::measureCpuSpeed(); };
    services.askResourcePath = [](GameState& state) {
        TFPathes dialog(state);
        dialog.exec();
    };
    return services;
}

QString settingsFilePath(const GameState& state) {
    return state.ProgramFolder + common::settingsFileName();
}

QString languageEnglishName(const QString& code) {
    const common::LanguageRules& rules = common::languageRules(code);
    return rules.englishName.isEmpty() ? code : rules.englishName;
}

bool hasTextFolder(const QString& root, const QString& languageCode) {
    return QFileInfo(root + QStringLiteral("text/") + languageCode).isDir();
}

QStringList gameLanguageCodes() {
    // The default language first, then English, the languages every installation is most
    // likely to have; then the others in the table's order.
    QStringList codes{common::defaultLanguageCode(), common::englishLanguageCode()};
    for (const QString& code : common::languageCodes()) {
        if (!codes.contains(code)) {
            codes << code;
        }
    }
    return codes;
}

QString installedLanguage(const GameState& state) {
    for (const QString& code : gameLanguageCodes()) {
        if (hasTextFolder(state.ResourceRoot, code) || hasTextFolder(state.ProgramFolder, code)) {
            return code;
        }
    }
    return {};
}

bool runStartupChecks(GameState& state, const QString& programFolder,
                      const StartupServices& services) {
    state.ProgramFolder = asFolder(programFolder);
    // Half a second of sleeping: measured beside the first window, taken in when a screen
    // first needs the pace (cpuSpeed()).
    state.CpuSpeed = 200.0;
    state.cpuSpeedMeasurement = {};
    if (services.measureCpuSpeed) {
        state.cpuSpeedMeasurement =
            std::async(std::launch::async, services.measureCpuSpeed).share();
    }
    state.Settings = common::SettingsRecord::gameDefaults(cut100(state.ProgramFolder));
    state.PupilRecord = common::PupilRecord::fresh();

    const QString settingsPath = settingsFilePath(state);
    bool correct = false;
    if (QFileInfo::exists(settingsPath) &&
        readSettings(settingsPath, state.Settings) == common::SettingsFileRead::Read &&
        !common::isLanguageCode(state.Settings.languageCode())) {
        // Only the ten codes name a text folder; anything else ("..", stray bytes) would name
        // some other folder or none.
        state.Settings.setLanguageCode(common::defaultLanguageCode());
        correct = true;
    }
    // Another program may have written a maximum time of 0, which would end the game at once.
    if (state.Settings.maximumTime() < 1) {
        state.Settings.setMaximumTime(1);
    }
    const QString stored = state.Settings.resourcePath();
    state.ResourceRoot =
        (stored.isEmpty() || stored == QLatin1String(" ")) ? state.ProgramFolder : stored;
    state.ResourceRoot = asFolder(state.ResourceRoot);

    state.StartAborted = false;
    QString language = state.Settings.languageCode();
    if (!hasTextFolder(state.ResourceRoot, language) &&
        !hasTextFolder(state.ProgramFolder, language)) {
        // A language that is not installed: the game starts in one that is, and says so.
        const QString installed = installedLanguage(state);
        if (!installed.isEmpty()) {
            platform::MessageBox::information(
                QStringLiteral("The %1 texts are not installed. The game starts in %2.")
                    .arg(languageEnglishName(language), languageEnglishName(installed)));
            language = installed;
            state.Settings.setLanguageCode(language);
        }
    }
    if (!hasTextFolder(state.ResourceRoot, language) &&
        !hasTextFolder(state.ProgramFolder, language)) {
        if (services.askResourcePath) {
            services.askResourcePath(state);
        } else {
            state.StartAborted = true;
        }
        state.Settings.setResourcePath(cut100(state.ResourceRoot));
    }
    if (!state.StartAborted && (correct || state.ResourceRoot != state.Settings.resourcePath())) {
        storeResourcePath(state);
    }
    return !state.StartAborted;
}

bool tryResourcePath(GameState& state, const QString& typed, QString* tried) {
    QString folder = typed;
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    if (tried != nullptr) {
        *tried = folder;
    }
    if (!hasTextFolder(folder, state.Settings.languageCode())) {
        return false;
    }
    state.ResourceRoot = folder;
    storeResourcePath(state);
    return true;
}

void finishStartupBasics(GameState& state, int colourDepth) {
    platform::Random::randomize();
    state.ManyColours = colourDepth >= 9;
    state.LettersAllowed = true;
}

} // namespace game
