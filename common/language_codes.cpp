/*
 * Takes the language codes from the rows of languageTable(), so the code check and the folder scan
 * both follow that table.
 */
#include "language_codes.h"

#include "language_rules.h"

#include <QDir>

namespace common {

const QStringList& languageCodes() {
    static const QStringList codes = [] {
        QStringList out;
        for (const LanguageRules& r : languageTable()) {
            out << r.code;
        }
        return out;
    }();
    return codes;
}

bool isLanguageCode(const QString& code) {
    // Matches exactly, unlike languageRules(), which trims and lowercases: "SWE" is refused here
    // but finds its row there.
    return languageCodes().contains(code);
}

QStringList installedLanguages(const QString& root) {
    QStringList found;
    for (const QString& code : languageCodes()) {
        if (QDir(root + QStringLiteral("text/") + code).exists()) {
            found << code;
        }
    }
    return found;
}

} // namespace common
