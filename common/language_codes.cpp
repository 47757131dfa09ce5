#include "language_codes.h"

#include <QDir>

namespace common {

const QStringList& languageCodes() {
    static const QStringList codes = {
        QStringLiteral("dan"), QStringLiteral("eng"), QStringLiteral("fin"), QStringLiteral("fre"),
        QStringLiteral("ger"), QStringLiteral("isl"), QStringLiteral("ita"), QStringLiteral("nor"),
        QStringLiteral("swe"), QStringLiteral("dut")};
    return codes;
}

bool isLanguageCode(const QString& code) {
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
