#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The ten languages the programs ship, by their three-letter codes (the text folder names).
const QStringList& languageCodes();
bool isLanguageCode(const QString& code);
// The languages of an installation: those of the ten whose text folder root/text/<code>/ exists,
// in the order of languageCodes(). `root` ends in a slash or is empty (the current folder).
QStringList installedLanguages(const QString& root);
// The language of a new installation and of a settings file whose code is not one of the ten.
inline QString defaultLanguageCode() {
    return QStringLiteral("swe");
}
// The language the manager falls back on for its own texts before Swedish.
inline QString englishLanguageCode() {
    return QStringLiteral("eng");
}

} // namespace common
