#pragma once

#include "common/settings_record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace manager {

// The rules of the instructor's program that need no widget.

// The settings the manager starts from before it reads the settings file. The school name is
// the game's default, so that a file saved before an installer sets the name is still taken
// by both programs (a file with an empty school name is ignored on reading).
common::SettingsRecord managerDefaults(const QString& programFolder);

// A folder path ending in '/'; a bare drive letter ("d") gets ':' first. Empty stays empty.
QString asFolder(QString path);

// A stored path that counts as none: empty or a single blank.
bool isBlankPath(const QString& path);

// The resource root: the stored resource path (or the program folder when it counts as none)
// as a folder; when it lacks the text folder of the chosen language, the first optical volume
// that `firstCdRom` reports, else it stays as it was.
QString findResourceRoot(const common::SettingsRecord& settings, const QString& programFolder,
                         const std::function<QString()>& firstCdRom);

// The places "manager.txt" is looked for, in order.
QStringList managerTextCandidates(const common::SettingsRecord& settings, const QString& root,
                                  const QString& programFolder);
// The first candidate that exists, empty when none does.
QString firstExistingFile(const QStringList& candidates);

// The root of the first mounted optical disc, empty when there is none.
QString firstOpticalVolume();

// The maximum-time box while it is being typed in: not a whole number gives 6; above 9 it
// becomes 9 and the box is rewritten; below 1 it becomes 1 and the box is rewritten.
struct MaxTimeTyping {
    int hours = 6;
    QString rewrittenBox; // empty when the box stays as typed
};
MaxTimeTyping maxTimeWhileTyping(const QString& box);
// The same box when the settings are taken from the controls: not a whole number gives 4.
int maxTimeOnSave(const QString& box);

// The ten language codes in the order of the radio buttons on the Language page.
const QStringList& languageButtonCodes();
// The order in which ticked buttons are taken when the settings are taken from the controls;
// the last ticked one wins.
const QStringList& languageTakeOrder();
// The language code from ticked buttons (code -> ticked); "swe" when none is ticked.
QString languageFromTicks(const QList<std::pair<QString, bool>>& ticks);

// The locale name of Qt's translations for a language code ("swe" -> "sv"); empty for a code
// that is not one of the ten.
QString qtLocaleOf(const QString& languageCode);

// The access code. The master code is a setting of the installation (a build setting) that the
// program holds only as a salted hash.
constexpr int kAccessCodeCapacity = 20;
// A code as the master code is kept: the SHA-256 of salt and code, then `rounds` - 1 times that
// of the hex digest and the salt, in hex.
QByteArray masterCodeDigest(const QString& code, const QByteArray& salt, int rounds);
// True when `typed` is the installation's master code.
bool isMasterCode(const QString& typed);
// Right when the typed code equals a stored code that is not empty, or is the master code.
bool accessCodeIsRight(const QString& typed, const QString& stored);
// A new code as it is stored: its first 20 characters.
QString storedFormOfNewCode(const QString& typed);

} // namespace manager
