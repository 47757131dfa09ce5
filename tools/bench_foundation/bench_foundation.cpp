// Prints how long the foundation's hot paths take: keyed lookups in a large text file, and
// writing and reading pupil files.
#include "common/record_files.h"
#include "common/text_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// A text file of 2,000 lines: entries of 9 lines each, keys spread over the whole file.
QStringList makeTextFile(QStringList& keys) {
    QStringList lines;
    int entry = 0;
    // An entry takes 10 lines: the key, 8 sentences and the closing '*'. At 1990 lines there is
    // still room for one more, so 200 entries, RTentry0 to RTentry199, fill the 2000 lines
    // exactly.
    while (lines.size() + 10 <= 2000) {
        const QString key = QStringLiteral("RTentry%1").arg(entry++);
        keys.append(key);
        lines.append(key);
        for (int i = 0; i < 8; ++i) {
            lines.append(QStringLiteral("Line %1 of %2, a sentence of ordinary length for a pupil.")
                             .arg(i)
                             .arg(key));
        }
        lines.append(QStringLiteral("*"));
    }
    while (lines.size() < 2000) {
        lines.append(QString());
    }
    return lines;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; of 5 values it
// takes index 2.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QStringList keys;
    const QStringList file = makeTextFile(keys);
    std::vector<double> lookupRuns;
    qsizetype found = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i) {
            // Goes round the 200 keys 50 times per run. Adding up the sizes gives the results a
            // use, so the calls cannot be optimised away; the total covers all 5 runs.
            found += common::lookupEntry(file, keys[i % keys.size()]).size();
        }
        lookupRuns.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    out << "lookups: 10000 LookupText calls on a " << file.size()
        << "-line file: " << median(lookupRuns) << " ms (median of 5; " << found
        << " lines found)\n";

    // Removes the files when main returns, also after a failed write or read.
    QTemporaryDir dir;
    common::PupilRecord record = common::PupilRecord::fresh();
    record.setPupilCode(QStringLiteral("code"));
    record.setRoom(30);
    // Fills rooms 1, 4, 7 and so on to 70, which is 24 of them.
    for (int room = 1; room <= 70; room += 3) {
        record.setRoomTitle(room, QStringLiteral("Room title %1").arg(room));
        record.setRoomFailures(room, room % 5);
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i) {
        // Room numbers stay within 1 to 70: i = 69 gives 70 and i = 70 gives 1 again.
        record.setRoom(1 + i % 70);
        if (!common::WritePupilFile(dir.filePath(QStringLiteral("pupil%1.zv3").arg(i)), record)) {
            out << "write failed\n";
            return 1;
        }
    }
    const double writeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    int sum = 0;
    for (int i = 0; i < 1000; ++i) {
        common::PupilRecord back;
        if (!common::ReadPupilFile(dir.filePath(QStringLiteral("pupil%1.zv3").arg(i)), back)) {
            out << "read failed\n";
            return 1;
        }
        // Shows that the right files came back: 14 rounds of 2485 and then rooms 1 to 20, which
        // add 210, make 35000.
        sum += back.room();
    }
    const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    out << "pupil files: write 1000 (each flushed to disk and renamed into place): " << writeMs
        << " ms\n";
    out << "pupil files: read 1000: " << readMs << " ms (checksum " << sum << ")\n";
    return 0;
}
