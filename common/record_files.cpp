#include "record_files.h"

#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <algorithm>

namespace common {

namespace {

// Reads exactly `size` bytes and makes sure nothing follows.
bool readExactly(QIODevice& device, std::uint8_t* target, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 n = device.read(reinterpret_cast<char*>(target) + done, size - done);
        if (n <= 0) {
            if (n == 0 && device.waitForReadyRead(1000)) {
                continue;
            }
            return false;
        }
        done += n;
    }
    char extra = 0;
    return device.read(&extra, 1) == 0;
}

bool writeAll(QIODevice& device, const std::uint8_t* data, qint64 size) {
    return device.write(reinterpret_cast<const char*>(data), size) == size;
}

enum class WriteOutcome { Ok, CannotCreate, WriteFailed, OtherError };

template <typename Writer>
WriteOutcome writeFileAtomically(const QString& path, qint64 expectedSize, Writer&& writer) {
    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count instead
    // of vanishing inside a buffered flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return WriteOutcome::CannotCreate;
    }
    if (!writer(file) || !file.flush() || file.size() != expectedSize) {
        file.cancelWriting();
        return WriteOutcome::WriteFailed;
    }
    if (!file.commit()) {
        return file.error() == QFileDevice::WriteError ? WriteOutcome::WriteFailed
                                                       : WriteOutcome::OtherError;
    }
    return WriteOutcome::Ok;
}

void say(const char* text) {
    platform::MessageBox::information(QString::fromLatin1(text));
}

} // namespace

RecordRead readSettingsRecord(QIODevice& device, SettingsRecord& settings) {
    SettingsRecord scratch;
    if (!readExactly(device, scratch.bytes.data(), SettingsRecord::kSize)) {
        return RecordRead::Error;
    }
    if (scratch.bytes[SettingsRecord::Offset::schoolName] < 2) {
        return RecordRead::Ignored;
    }
    unscrambleField(scratch.schoolNameField());
    settings = scratch;
    return RecordRead::Ok;
}

bool writeSettingsRecord(QIODevice& device, const SettingsRecord& settings) {
    SettingsRecord copy = settings;
    if (copy.bytes[SettingsRecord::Offset::schoolName] > 1) {
        scrambleField(copy.schoolNameField());
    }
    return writeAll(device, copy.bytes.data(), SettingsRecord::kSize);
}

RecordRead readPupilRecord(QIODevice& device, PupilRecord& buffer) {
    PupilRecord scratch;
    if (!readExactly(device, scratch.bytes.data(), PupilRecord::kSize)) {
        return RecordRead::Error;
    }
    buffer = scratch;
    return RecordRead::Ok;
}

bool writePupilRecord(QIODevice& device, const PupilRecord& buffer) {
    return writeAll(device, buffer.bytes.data(), PupilRecord::kSize);
}

SettingsFileRead ReadSettingsFile(const QString& path, SettingsRecord& settings) {
    if (!QFileInfo::exists(path)) {
        return SettingsFileRead::Missing;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say("Could not get the Lerer-file(code 1)!");
        return SettingsFileRead::Failed;
    }
    switch (readSettingsRecord(file, settings)) {
    case RecordRead::Ok:
        return SettingsFileRead::Read;
    case RecordRead::Ignored:
        return SettingsFileRead::Ignored;
    case RecordRead::Error:
        break;
    }
    say("Could not get the Lerer-file(code 2)!");
    return SettingsFileRead::Failed;
}

bool WriteSettingsFile(const QString& path, const SettingsRecord& settings) {
    switch (writeFileAtomically(path, SettingsRecord::kSize,
                                [&](QIODevice& d) { return writeSettingsRecord(d, settings); })) {
    case WriteOutcome::Ok:
        return true;
    case WriteOutcome::WriteFailed:
        say("Could not save the file(code 1)!");
        return false;
    case WriteOutcome::CannotCreate:
        say("Could not save the Lerer-file(code 2)!");
        return false;
    case WriteOutcome::OtherError:
        say("Could not save the Lerer-file(code 3)!");
        return false;
    }
    return false;
}

bool ReadPupilFile(const QString& path, PupilRecord& buffer) {
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly)) {
        say("Could not open the pupilfile (code Pupil 5)!");
        return false;
    }
    if (readPupilRecord(file, buffer) != RecordRead::Ok) {
        say("Could not fetch the pupilfile (code Pupil 6)!");
        return false;
    }
    return true;
}

bool WritePupilFile(const QString& path, const PupilRecord& buffer) {
    switch (writeFileAtomically(path, PupilRecord::kSize,
                                [&](QIODevice& d) { return writePupilRecord(d, buffer); })) {
    case WriteOutcome::Ok:
        return true;
    case WriteOutcome::WriteFailed:
        say("Could not create the pupilfile (code Pupil 1)!");
        return false;
    case WriteOutcome::OtherError:
        say("Casailfile (code Pupil 2)!");
        return false;
    case WriteOutcome::CannotCreate:
        // The caller reports this one with its own message.
        return false;
    }
    return false;
}

} // namespace common
