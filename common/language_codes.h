#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The ten languages the programs ship, by their three-letter codes (the text folder names).
const QStringList& languageCodes();
bool isLanguageCode(const QString& code);
// The language of a new installation and of a settings file whose code is not one of the ten.
inline QString defaultLanguageCode() {
    return QStringLiteral("swe");
}

} // namespace common
