/*
 * Generates the folders the manager is run against: pupil files and the texts of an installation.
 * One writer makes numbered files in bulk, with a chosen share of unreadable ones; the other
 * writes ten named pupils from a fixed table. Both start from a fresh pupil record and derive
 * times and failed rooms by arithmetic, without random numbers. The texts are read from the source
 * tree, whose language list decides which files are laid out.
 */
#include "sample_class.h"

#include "common/date_time.h"
#include "common/language_codes.h"
#include "common/pupil_record.h"
#include "common/record_files.h"
#include "common/windows1252.h"

#include <QDir>
#include <QFile>

namespace sample {

namespace {

// In days, the unit secondsToDays() gives, so a playing time can be added to it directly.
constexpr double kStart = 46000.35;

// Creates missing parent folders and replaces an existing file. A failed open and a short write
// both give false.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const char* const kRoomTitles[] = {
    "Huvudräkning", "Tornet i Hanoi", "Ytor och areor", "Nim",
    "Procent",      "Koordinater",    "Vinklar",        "Diagram",
    "Kodknäckaren", "Magisk kvadrat", "Minnesrummet",   "Tre i rad",
    "Chiffer",      "Lotteriet",      "Enheter",        "Fallande block"};

} // namespace

int writeClassFolder(const QString& folder, int count, int brokenEvery) {
    QDir().mkpath(folder);
    int readable = 0;
    for (int i = 0; i < count; ++i) {
        // Four digits are a minimum: 7 gives "pupil0007", 12345 gives "pupil12345".
        const QString path =
            folder + QStringLiteral("/pupil%1.zv3").arg(i, 4, 10, QLatin1Char('0'));
        // The test for a positive value comes first and keeps zero out of the modulo. With 10, the
        // indexes 9, 19, 29 and so on are broken.
        if (brokenEvery > 0 && i % brokenEvery == brokenEvery - 1) {
            writeBytes(path, QByteArray(100 + i % 2000, 'x'));
            continue;
        }
        common::PupilRecord r = common::PupilRecord::fresh();
        r.setPupilCode(QStringLiteral("K%1").arg(i % 1000));
        r.setRoom(1 + i % 70);
        r.setStartTime(kStart);
        r.setSavingTime(kStart + common::secondsToDays(60.0 * (i % 500)));
        for (int k = 0; k < 7; ++k) {
            // Steps of 11 modulo 70 never repeat within seven, so a pupil gets seven different
            // rooms. For i = 1 they are 8, 19, 30, 41, 52, 63 and 4.
            const int room = 1 + (i * 7 + k * 11) % 70;
            r.setRoomTitle(room, QString::fromUtf8(kRoomTitles[(i + k) % 16]));
            r.setRoomFailures(room, 1 + (i + k) % 4);
        }
        if (common::WritePupilFile(path, r)) {
            ++readable;
        }
    }
    return readable;
}

void writeRealisticClass(const QString& folder) {
    struct Pupil {
        const char* name;
        const char* code;
        int room;
        int minutes;
        int skips;
        std::initializer_list<std::pair<int, int>> failed; // title index, failures
    };
    const Pupil pupils[] = {
        {"Alva", "ROS", 23, 95, 1, {{0, 2}, {2, 1}, {4, 3}}},
        {"Bilal", "BIL9", 41, 182, 2, {{1, 1}, {3, 2}, {5, 1}, {7, 4}, {9, 1}, {11, 2}}},
        {"Cornelia", "KATT", 12, 64, 0, {{0, 1}}},
        {"David", "D7", 56, 241, 3, {{2, 2}, {6, 3}, {8, 1}, {10, 2}, {12, 1}, {13, 5}, {14, 2}}},
        {"Elsa", "SOL", 8, 33, 1, {}},
        {"Filip", "FOTBOLL", 30, 128, 1, {{4, 2}, {5, 2}, {15, 1}}},
        {"Gustav", "X1", 67, 305, 2, {{1, 3}, {2, 3}, {3, 1}, {7, 2}, {9, 2}}},
        {"Hanna", "HAST", 19, 77, 0, {{0, 4}, {6, 1}}},
        {"Ibrahim", "PYRAMID", 48, 199, 1, {{10, 1}, {11, 1}, {12, 3}}},
        {"Julia", "J5", 3, 12, 1, {{1, 1}}},
    };
    QDir().mkpath(folder);
    for (const Pupil& p : pupils) {
        common::PupilRecord r = common::PupilRecord::fresh();
        r.setPupilCode(QString::fromLatin1(p.code));
        r.setRoom(p.room);
        r.setSkipsLeft(p.skips);
        r.setStartTime(kStart);
        r.setSavingTime(kStart + common::secondsToDays(60.0 * p.minutes + 17));
        int room = 2;
        for (const auto& [title, failures] : p.failed) {
            // Adds at least 3 each time, so no room is set twice. Alva's titles 0, 2 and 4 land in
            // rooms 5, 10 and 17.
            room += 3 + title;
            r.setRoomTitle(room, QString::fromUtf8(kRoomTitles[title]));
            r.setRoomFailures(room, failures);
        }
        common::WritePupilFile(
            folder + QLatin1Char('/') + QLatin1String(p.name) + QStringLiteral(".zv3"), r);
    }
}

QStringList sourceLanguages() {
    // The folder is fixed at compile time, so this works only where the source tree is still in
    // place.
    return common::installedLanguages(QStringLiteral(ZORVATH_SOURCE_DIR "/data/"));
}

bool writeManagerTexts(const QString& programFolder) {
    for (const QString& language : sourceLanguages()) {
        QFile source(QStringLiteral(ZORVATH_SOURCE_DIR "/data/text/") + language +
                     QStringLiteral("/manager.txt"));
        if (!source.open(QIODevice::ReadOnly)) {
            return false;
        }
        QString text = QString::fromUtf8(source.readAll());
        // Expects bare line feeds in the source; an existing carriage return would be doubled.
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        const auto bytes = common::windows1252::encode(text);
        // A text that cannot be encoded or written stops the run, and languages already laid out
        // stay on disk.
        if (!bytes || !writeBytes(programFolder + QStringLiteral("/text/") + language +
                                      QStringLiteral("/manager.txt"),
                                  *bytes)) {
            return false;
        }
    }
    return true;
}

} // namespace sample
