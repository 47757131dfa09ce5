#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Fonts the program brings along: added for this process only, with the face names the screens
// ask for mapped onto the families the files really hold.
class Fonts {
public:
    // True when the system knew the family before the program added fonts of its own.
    static bool isSystemFamily(const QString& family);
    // Adds the font file; returns its id, or -1 when the file cannot be added. `families` gets the
    // families the file holds.
    static int addFontFile(const QString& path, QStringList* families = nullptr);
    static bool removeFont(int id);
    // From now on `face` is drawn with `family` (and with the next ones when that lacks a glyph).
    static void substitute(const QString& face, const QStringList& families);
    static void removeSubstitution(const QString& face);
};

} // namespace platform
