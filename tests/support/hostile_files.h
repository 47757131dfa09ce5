#pragma once

// Special files for the tests of hostile input: a FIFO whose reader is set free by a watchdog,
// so that code which blocks on it fails its test instead of hanging it, and links to devices.
#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// The folder of hostile and damaged files kept with the tests (pupil/, settings/, text/).
inline QString hostileFile(const QString& relative) {
    return QStringLiteral(ZORVATH_HOSTILE_DIR "/") + relative;
}
inline QStringList hostileFiles(const QString& folder) {
    const QDir dir(hostileFile(folder));
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        paths << dir.filePath(name);
    }
    return paths;
}

// A FIFO at a path. While it lives, a watchdog opens its writing end whenever somebody waits in
// open() to read it: the reader gets an empty file at once, and `readerWasStuck()` tells.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
        watchdog_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    stuck_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~WatchedFifo() {
        stop_ = true;
        watchdog_.join();
        ::unlink(path_.constData());
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool made() const { return made_; }
    bool readerWasStuck() const { return stuck_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> stuck_{false};
    std::thread watchdog_;
};

// A symbolic link to a device that never ends.
inline bool linkToDevZero(const QString& path) {
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

} // namespace testsupport
