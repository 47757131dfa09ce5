#pragma once

#include <QString>

namespace game {

struct GameState;

// The one place that turns a resource name into a path. Names are cut to 50 characters; the
// language is the one in the settings at the moment of the call.
QString TextPathInRoot(const GameState& state, const QString& name);
QString TextPathInProgram(const GameState& state, const QString& name);
QString PicturePathInRoot(const GameState& state, const QString& name);
QString PicturePathInProgram(const GameState& state, const QString& name);
QString SoundPathInRoot(const GameState& state, const QString& name);
QString SoundPathInProgram(const GameState& state, const QString& name);
QString MoviePathInRoot(const GameState& state, const QString& name);
QString MoviePathInProgram(const GameState& state, const QString& name);
QString CurrentFolderPath();

// The sound file a wave path names: the wave itself, or the compressed speech beside it (the
// same name ending ".opus"), letters in any case; empty when neither is there.
QString findSoundFile(const QString& wavePath);

// The choice of file: under the program folder when it exists there, else under the resource
// root when it exists there, else the bare name (which then fails as "not found").
enum class ResourceKind { Text, Picture, Sound, Movie };
QString chooseResourceFile(const GameState& state, ResourceKind kind, const QString& name);

// A folder with '/' at its end; a bare drive letter gets ":" first.
QString asFolder(QString path);

} // namespace game
