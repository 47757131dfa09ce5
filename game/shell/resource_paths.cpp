/*
 * Turns the short names of texts, pictures, sounds and movies into file paths and chooses which
 * file to load. Each kind has a builder for the program folder and one for the resource root, and
 * chooseResourceFile tries them in that order. The two folders are joined to the subfolder without
 * a separator, so both must already end in '/'.
 */
#include "resource_paths.h"

#include "game_state.h"

#include <QDir>
#include <QFileInfo>

namespace game {

namespace {

constexpr qsizetype kNameLimit = 50;

QString withDefaultExtension(QString name, const char* extension) {
    // The cut comes before the extension is added, so the result may be longer than the limit.
    // "zor405" becomes "zor405.bmp" for a picture, while a name with a point anywhere in its first
    // 50 characters stays as it is.
    name = name.left(kNameLimit);
    if (!name.contains(QLatin1Char('.'))) {
        name += QLatin1String(extension);
    }
    return name;
}

QString textPath(const QString& root, const GameState& state, const QString& name) {
    return root + QStringLiteral("text/") + state.languageCode() + QLatin1Char('/') +
           withDefaultExtension(name, ".txt");
}

QString moviePath(const QString& root, const QString& name) {
    // The extension is added whatever the name holds, so movie names are given without one.
    return root + QStringLiteral("movie/") + name.left(kNameLimit) + QStringLiteral(".avi");
}

} // namespace

QString TextPathInRoot(const GameState& state, const QString& name) {
    return textPath(state.ResourceRoot, state, name);
}

QString TextPathInProgram(const GameState& state, const QString& name) {
    return textPath(state.ProgramFolder, state, name);
}

QString PicturePathInRoot(const GameState& state, const QString& name) {
    return state.ResourceRoot + QStringLiteral("pic/") + withDefaultExtension(name, ".bmp");
}

QString PicturePathInProgram(const GameState& state, const QString& name) {
    return state.ProgramFolder + QStringLiteral("pic/") + withDefaultExtension(name, ".bmp");
}

QString SoundPathInRoot(const GameState& state, const QString& name) {
    return state.ResourceRoot + QStringLiteral("sound/") + withDefaultExtension(name, ".wav");
}

QString SoundPathInProgram(const GameState& state, const QString& name) {
    return state.ProgramFolder + QStringLiteral("sound/") + withDefaultExtension(name, ".wav");
}

QString MoviePathInRoot(const GameState& state, const QString& name) {
    return moviePath(state.ResourceRoot, name);
}

QString MoviePathInProgram(const GameState& state, const QString& name) {
    return moviePath(state.ProgramFolder, name);
}

QString CurrentFolderPath() {
    return asFolder(QDir::currentPath());
}

QString chooseResourceFile(const GameState& state, ResourceKind kind, const QString& name) {
    QString inProgram;
    QString inRoot;
    switch (kind) {
    case ResourceKind::Text:
        inProgram = TextPathInProgram(state, name);
        inRoot = TextPathInRoot(state, name);
        break;
    case ResourceKind::Picture:
        inProgram = PicturePathInProgram(state, name);
        inRoot = PicturePathInRoot(state, name);
        break;
    case ResourceKind::Sound:
        // findSoundFile gives a file that exists, the .wav or else an .opus of the same name, or
        // an empty string, which fails the test below. An .opus in the program folder therefore
        // wins over a .wav in the root.
        inProgram = findSoundFile(SoundPathInProgram(state, name));
        inRoot = findSoundFile(SoundPathInRoot(state, name));
        break;
    case ResourceKind::Movie:
        inProgram = MoviePathInProgram(state, name);
        inRoot = MoviePathInRoot(state, name);
        break;
    }
    if (QFileInfo::exists(inProgram)) {
        return inProgram;
    }
    if (QFileInfo::exists(inRoot)) {
        return inRoot;
    }
    // With no file in either place the shortened name itself is returned, so a result that is not
    // empty does not prove that the file exists.
    return name.left(kNameLimit);
}

} // namespace game
