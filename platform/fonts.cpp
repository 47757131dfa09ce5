#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace platform {

namespace {
QSet<QString>& ownFamilies() {
    static QSet<QString> families;
    return families;
}
} // namespace

bool Fonts::isSystemFamily(const QString& family) {
    const QStringList known = QFontDatabase::families();
    for (const QString& f : known) {
        if (f.compare(family, Qt::CaseInsensitive) == 0 && !ownFamilies().contains(f.toLower())) {
            return true;
        }
    }
    return false;
}

int Fonts::addFontFile(const QString& path, QStringList* families) {
    const QStringList before = QFontDatabase::families();
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        return -1;
    }
    const QStringList held = QFontDatabase::applicationFontFamilies(id);
    for (const QString& f : held) {
        // Only families that came with the file; one the system had stays the system's.
        if (!before.contains(f, Qt::CaseInsensitive)) {
            ownFamilies().insert(f.toLower());
        }
    }
    if (families != nullptr) {
        *families = held;
    }
    return id;
}

bool Fonts::removeFont(int id) {
    const QStringList held = QFontDatabase::applicationFontFamilies(id);
    if (!QFontDatabase::removeApplicationFont(id)) {
        return false;
    }
    for (const QString& f : held) {
        ownFamilies().remove(f.toLower());
    }
    return true;
}

void Fonts::substitute(const QString& face, const QStringList& families) {
    if (face.isEmpty() || families.isEmpty() || families.contains(face, Qt::CaseInsensitive)) {
        return;
    }
    QFont::removeSubstitutions(face);
    QFont::insertSubstitutions(face, families);
}

void Fonts::removeSubstitution(const QString& face) {
    QFont::removeSubstitutions(face);
}

} // namespace platform
