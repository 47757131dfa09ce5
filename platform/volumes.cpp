/*
 * Lists the mounted file systems worth offering as drives and finds the one that holds a given
 * path. Kernel and other pseudo file systems are left out, and each remaining volume is marked
 * removable or not from its mount point or its kernel entry. Root paths get a closing slash before
 * they are handed out, so callers can append a name directly.
 */
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

namespace {

QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path;
}

bool isPseudoFileSystem(const QStorageInfo& info) {
    static const QList<QByteArray> pseudo = {
        "proc",    "sysfs",  "devtmpfs", "devpts",   "cgroup", "cgroup2",     "securityfs",
        "pstore",  "bpf",    "tracefs",  "debugfs",  "mqueue", "hugetlbfs",   "configfs",
        "fusectl", "autofs", "overlay",  "squashfs", "nsfs",   "binfmt_misc", "efivarfs"};
    return pseudo.contains(info.fileSystemType());
}

// A block device whose kernel entry says it is removable, or a mount under the usual places
// for memory sticks.
bool isRemovable(const QStorageInfo& info) {
    const QString root = info.rootPath();
    if (root.startsWith(QStringLiteral("/media/")) ||
        root.startsWith(QStringLiteral("/run/media/"))) {
        return true;
    }
    QString device = QString::fromLocal8Bit(info.device());
    if (!device.startsWith(QStringLiteral("/dev/"))) {
        return false;
    }
    // Resolves links first, so that a device reached by an alias gets its kernel name. If the
    // device file does not exist the name is empty, no flag file opens, and the answer is false.
    QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    // sdb1 -> sdb, mmcblk0p1 -> mmcblk0
    while (!name.isEmpty() && name.back().isDigit() &&
           !QFile::exists(QStringLiteral("/sys/block/") + name)) {
        // One digit goes at a time until a whole disk of that name exists, so mmcblk0p1 becomes
        // mmcblk0p here and loses its p below, while a disk named mmcblk0 keeps its 0.
        name.chop(1);
    }
    if (name.endsWith(QLatin1Char('p')) && !QFile::exists(QStringLiteral("/sys/block/") + name)) {
        name.chop(1);
    }
    QFile flag(QStringLiteral("/sys/block/") + name + QStringLiteral("/removable"));
    if (!flag.open(QIODevice::ReadOnly)) {
        return false;
    }
    return flag.readAll().trimmed() == "1";
}

} // namespace

QList<Volume> mountedVolumes() {
    QList<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady() || isPseudoFileSystem(info)) {
            continue;
        }
        Volume volume;
        volume.rootPath = withSlash(info.rootPath());
        volume.removable = isRemovable(info);
        const QString label = info.displayName();
        // Without a label Qt returns the root path as the name, and the path is then shown once. A
        // label STICK gives "STICK  (/media/STICK/)".
        volume.displayName = label == info.rootPath() ? volume.rootPath
                                                      : label + QStringLiteral("  (") +
                                                            volume.rootPath + QLatin1Char(')');
        volumes.append(volume);
    }
    // The stable sort keeps the system's order within the removable and the fixed volumes.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume& a, const Volume& b) { return a.removable && !b.removable; });
    // The list is never empty: the root directory stands in when every volume was skipped.
    if (volumes.isEmpty()) {
        volumes.append(Volume{QStringLiteral("/"), QStringLiteral("/"), false});
    }
    return volumes;
}

QString firstRemovableVolume() {
    // The volumes are listed afresh on each call, so a stick mounted since the last one is found.
    for (const Volume& v : mountedVolumes()) {
        if (v.removable) {
            return v.rootPath;
        }
    }
    return {};
}

QString volumeOf(const QString& path) {
    QStorageInfo info(path);
    if (!info.isValid()) {
        return QDir::rootPath();
    }
    return withSlash(info.rootPath());
}

} // namespace platform
