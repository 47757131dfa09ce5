#include "manager_rules.h"

#include "common/language_codes.h"
#include "common/language_rules.h"
#include "platform/volumes.h"
#include "zorvath_build_settings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace manager {

common::SettingsRecord managerDefaults(const QString& programFolder) {
    // The folder is cut to 100 characters before the defaults are built from it; the setters must
    // follow, as they replace values in that finished record.
    common::SettingsRecord r = common::SettingsRecord::gameDefaults(programFolder.left(100));
    r.setTownName(QString());
    r.setShortResourcePath(QString());
    r.setMirrorPath(QString());
    r.setTestMode(false);
    r.setDebugMode(false);
    r.setAccessCode(QString());
    r.setCarried5(1);
    r.setCarried522(1);
    return r;
}

QString asFolder(QString path) {
    if (path.isEmpty()) {
        return path;
    }
    // Both "d" and "d:" end up as "d:/", and a path that already ends in '/' is unchanged, so
    // applying the function twice does no harm.
    if (path.size() == 1 && path[0].isLetter()) {
        path += QLatin1Char(':');
    }
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

bool isBlankPath(const QString& path) {
    return path.isEmpty() || path == QLatin1String(" ");
}

namespace {
// The language whose text folder is looked for: a stored code that is not one of the ten
// ("..", stray bytes) would name some other folder, so it counts as the default language.
QString textLanguage(const common::SettingsRecord& settings) {
    const QString code = settings.languageCode();
    return common::isLanguageCode(code) ? code : common::defaultLanguageCode();
}
} // namespace

QString findResourceRoot(const common::SettingsRecord& settings, const QString& programFolder,
                         const std::function<QString()>& firstCdRom) {
    const QString stored = settings.resourcePath();
    QString root = asFolder(isBlankPath(stored) ? programFolder : stored);
    if (!QFileInfo(root + QStringLiteral("text/") + textLanguage(settings)).isDir()) {
        // The callback is asked only when the language folder is absent. An empty callback is
        // allowed, since calling one would throw. The disc is taken without looking for the text
        // folder on it.
        const QString disc = firstCdRom ? firstCdRom() : QString();
        if (!disc.isEmpty()) {
            root = asFolder(disc);
        }
    }
    return root;
}

QStringList managerTextCandidates(const common::SettingsRecord& settings, const QString& root,
                                  const QString& programFolder) {
    const QString name = QStringLiteral("manager.txt");
    const QString language = textLanguage(settings);
    const QString program = asFolder(programFolder);
    const QString english = common::englishLanguageCode();
    const QString swedish = common::defaultLanguageCode();
    auto inText = [&](const QString& base, const QString& code) {
        return base + QStringLiteral("text/") + code + QLatin1Char('/') + name;
    };
    if (!isBlankPath(settings.resourcePath())) {
        const QString res = asFolder(settings.resourcePath());
        return {inText(res, language), inText(res, english), program + name, inText(res, english),
                inText(res, swedish)};
    }
    const QString base = asFolder(root);
    return {inText(base, language), inText(base, english), program + name,
            inText(program, english), inText(program, swedish)};
}

QString firstExistingFile(const QStringList& candidates) {
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

QString firstOpticalVolume() {
    for (const platform::Volume& volume : platform::mountedVolumes()) {
        // The file system decides, not the kind of drive: whatever is mounted as iso9660 or udf
        // counts.
        const QByteArray type = QStorageInfo(volume.rootPath).fileSystemType();
        if (type == "iso9660" || type == "udf") {
            return volume.rootPath;
        }
    }
    return {};
}

namespace {
// Blanks around the number are allowed. Empty text, "7.5" and numbers too large for an int fail
// and leave 0 in value, so callers must check the result first.
bool wholeNumber(const QString& box, int* value) {
    bool ok = false;
    *value = box.trimmed().toInt(&ok);
    return ok;
}
} // namespace

MaxTimeTyping maxTimeWhileTyping(const QString& box) {
    MaxTimeTyping result;
    int value = 0;
    // An emptied box gives 6 but is not rewritten, so typing can go on; "12" gives 9 and "0" gives
    // 1, both with the box rewritten.
    if (!wholeNumber(box, &value)) {
        result.hours = 6;
        return result;
    }
    if (value > 9) {
        result.hours = 9;
        result.rewrittenBox = QStringLiteral("9");
    } else if (value < 1) {
        // The game needs at least one hour; a byte cannot hold a negative number.
        result.hours = 1;
        result.rewrittenBox = QStringLiteral("1");
    } else {
        result.hours = value;
    }
    return result;
}

int maxTimeOnSave(const QString& box) {
    int value = 0;
    if (!wholeNumber(box, &value)) {
        return 4;
    }
    return std::clamp(value, 1, 9);
}

const QStringList& languageButtonCodes() {
    return common::languageCodes();
}

const QStringList& languageTakeOrder() {
    static const QStringList codes = [] {
        QList<common::LanguageRules> rows = common::languageTable();
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.managerTakeRank < b.managerTakeRank;
        });
        QStringList out;
        for (const common::LanguageRules& r : rows) {
            out << r.code;
        }
        return out;
    }();
    return codes;
}

QString languageFromTicks(const QList<std::pair<QString, bool>>& ticks) {
    QString chosen = common::defaultLanguageCode();
    for (const QString& code : languageTakeOrder()) {
        for (const auto& [tickedCode, ticked] : ticks) {
            if (ticked && tickedCode == code) {
                chosen = code;
            }
        }
    }
    return chosen;
}

QString qtLocaleOf(const QString& languageCode) {
    return common::languageRules(languageCode).locale;
}

QByteArray masterCodeDigest(const QString& code, const QByteArray& salt, int rounds) {
    QByteArray digest =
        QCryptographicHash::hash(salt + code.toUtf8(), QCryptographicHash::Sha256).toHex();
    for (int round = 1; round < rounds; ++round) {
        digest = QCryptographicHash::hash(digest + salt, QCryptographicHash::Sha256).toHex();
    }
    return digest;
}

bool isMasterCode(const QString& typed) {
    if (typed.isEmpty()) {
        return false;
    }
    const QByteArray expected(ZORVATH_MASTER_HASH);
    const QByteArray digest =
        masterCodeDigest(typed, QByteArrayLiteral(ZORVATH_MASTER_SALT), ZORVATH_MASTER_ROUNDS);
    // Every byte compared, so the time taken says nothing about how much was right.
    unsigned char differ = digest.size() == expected.size() ? 0 : 1;
    for (qsizetype i = 0; i < std::min(digest.size(), expected.size()); ++i) {
        differ |= static_cast<unsigned char>(digest[i] ^ expected[i]);
    }
    return differ == 0;
}

bool accessCodeIsRight(const QString& typed, const QString& stored) {
    if (!stored.isEmpty() && typed == stored) {
        return true;
    }
    return isMasterCode(typed);
}

QString storedFormOfNewCode(const QString& typed) {
    return typed.left(kAccessCodeCapacity);
}

} // namespace manager
