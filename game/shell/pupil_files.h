#pragma once

#include <QString>
#include <QStringList>

namespace game {

struct GameState;

// Saving and fetching a pupil's position, apart from the dialog that asks for name and code.
// Files are named after the pupil with ".zv3" and live in one folder (the one the dialog shows).

// Why a typed name cannot be a file name; empty when it can. A name must stay inside its folder
// and be valid on every system the game runs on.
QString pupilNameProblem(const QString& name);

// The pupils whose files lie in a folder (file names without ".zv3"), sorted.
QStringList pupilNamesIn(const QString& folder);

// The folder a pupil's positions go to: the save folder of the settings when it is a folder the
// pupil may write to; else the program's folder when that may be written (an installation on a
// stick or a share of its own); else the pupil's own "Zorvath" folder among her documents, made
// when needed. Never a folder the pupil cannot write to while another is there. Ends in '/'.
QString saveFolderFor(const QString& settingsSavePath, const QString& programFolder,
                      const QString& documentsFolder);

enum class SaveResult { Saved, WrongCode, BadName, MissingNameOrCode, WriteFailed, Unreadable };

// What became of the instructor's copy of a saved position.
enum class MirrorCopy { NotSet, Written, Failed };

// The instructor's copy of a pupil's file in the mirror folder: "NAME.zv3" unless that holds
// another pupil's position (another code, or a file this pupil may not read), then "NAME (2).zv3",
// "NAME (3).zv3" ... The copy that already holds her code is taken wherever it lies, else the
// first free name; empty when every name is taken. Another pupil's copy is never replaced.
QString mirrorFileFor(const QString& mirrorFolder, const QString& name, const QString& code);
constexpr int kMirrorNames = 99;

// Saves the position under name and code into `folder` (ending in '/'); the mirror folder of the
// settings, when set, gets its copy (mirrorFileFor) once the pupil's own file is in place. An
// existing file is replaced only when it can be read and its code is the typed one (Unreadable,
// after the reader's message, when it cannot); a failed write leaves the earlier file as it was.
// The readers' and writers' messages of the pupil's own file are shown here; what became of the
// copy goes to `mirror` and is the caller's to tell, since her own save stands either way.
SaveResult savePosition(GameState& state, const QString& folder, const QString& name,
                        const QString& code, double now, MirrorCopy* mirror = nullptr);

enum class FetchResult { Fetched, NoFile, WrongCode, BadName, Unreadable };

// Fetches a saved position: the pupil record, the room, and the play clock going on from the
// saved play time. A file that cannot be read or is damaged shows the reader's one message
// (Unreadable) and changes nothing.
FetchResult fetchPosition(GameState& state, const QString& folder, const QString& name,
                          const QString& code, double now);

// Changing room: the room box read as a whole number (its leading digits); accepted only when it
// is not 0 and lower than the room now played.
bool changeRoom(GameState& state, const QString& roomBox);

// The leading digits of a text as a number, 0 when it does not start with a digit.
int leadingNumber(const QString& text);

} // namespace game
