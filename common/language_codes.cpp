/*
 * Holds one list of language codes, built on first use, and tests codes against it. The match is
 * exact, so "SWE" is not a code.
 */
#include "language_codes.h"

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

} // namespace common
