#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace game {

struct GameState;

// What the start-up checks take from outside; the product passes the real ones, tests their own.
struct StartupServices {
    std::function<double()> measureCpuSpeed;
    // Shows the resource-path dialog modally. It either sets a new ResourceRoot (and writes the
    // settings file) or sets StartAborted.
    std::function<void(GameState&)> askResourcePath;
};

StartupServices realStartupServices();

// The settings file beside the program.
QString settingsFilePath(const GameState& state);

// A language code's English name ("Swedish" for "swe"); the code itself when unknown.
QString languageEnglishName(const QString& code);

// True when the text folder of the chosen language exists under the root.
bool hasTextFolder(const QString& root, const QString& languageCode);

// The ten language codes of the game's texts, in the order a stand-in language is chosen.
QStringList gameLanguageCodes();
// The first of them whose text folder exists under the resource root or the program folder;
// empty when there is none (the resource root is wrong, not the language).
QString installedLanguage(const GameState& state);

// The start-up checks: program folder, processor speed, defaults, the settings file, the
// resource root and the text folder, and a corrected settings file written back. True when the
// game may run; `state.StartAborted` tells a refusal.
bool runStartupChecks(GameState& state, const QString& programFolder,
                      const StartupServices& services);

// "Try to start!" of the resource-path dialog: accepts the typed folder (a '/' appended) when it
// holds the language's text folder, stores it and writes the settings file. Returns false and
// leaves everything as it was when the folder is wrong; `tried` gets the folder as tried.
bool tryResourcePath(GameState& state, const QString& typed, QString* tried);

// The steps after the checks that need no resources: the random seed, colour depth, letters.
void finishStartupBasics(GameState& state, int colourDepth);

} // namespace game
