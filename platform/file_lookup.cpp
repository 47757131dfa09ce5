/*
 * Finds a file whose path may differ in letter case from the names on disk. The path is tried as
 * written first; then its leading parts are followed as far as they exist, and from there each
 * part is looked up in its folder's listing.
 */
#include "file_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The entry of `folder` named `name` in any case; empty when there is none.
QString matchInFolder(const QString& folder, const QString& name) {
    // Compares the name with the whole listing, hidden entries included, and takes the first
    // match.
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

} // namespace

QString findFileIgnoringCase(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    if (QFileInfo(path).isFile()) {
        return path;
    }
    // Walk the path from the last part that exists as written.
    QString clean = QDir::fromNativeSeparators(path);
    QStringList parts = clean.split(QLatin1Char('/'));
    QString base;
    int i = 0;
    if (clean.startsWith(QLatin1Char('/'))) {
        base = QStringLiteral("/");
        // Splitting "/a/b" gives an empty first part, which the base "/" already stands for.
        i = 1;
    }
    while (i < parts.size()) {
        const QString next =
            base.isEmpty()
                ? parts[i]
                : (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + parts[i];
        if (parts[i].isEmpty() || !QFileInfo::exists(next)) {
            break;
        }
        base = next;
        ++i;
    }
    for (; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) {
            continue;
        }
        // An empty base means a relative path with no part found yet, so the search begins in the
        // current folder.
        const QString found = matchInFolder(base.isEmpty() ? QStringLiteral(".") : base, parts[i]);
        if (found.isEmpty()) {
            return {};
        }
        base = found;
    }
    // The walk can also end at a folder, which does not count as a find.
    return QFileInfo(base).isFile() ? base : QString();
}

} // namespace platform
