#include "fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace platform {

namespace {

// The families the system had before the program added any of its own.
const QStringList& systemFamilies() {
    static const QStringList families = QFontDatabase::families();
    return families;
}

} // namespace

bool Fonts::isSystemFamily(const QString& family) {
    return systemFamilies().contains(family, Qt::CaseInsensitive);
}

int Fonts::addFontFile(const QString& path, QStringList* families) {
    systemFamilies(); // taken before the first font of ours is added
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        return -1;
    }
    if (families != nullptr) {
        *families = QFontDatabase::applicationFontFamilies(id);
    }
    return id;
}

bool Fonts::removeFont(int id) {
    return QFontDatabase::removeApplicationFont(id);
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
