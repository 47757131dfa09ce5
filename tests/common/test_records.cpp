// The two record formats: byte-exact layout, round trips, and how the file wrappers fail.
#include "common/date_time.h"
#include "common/record_files.h"
#include "common/text_file.h"
#include "common/windows1252.h"
#include "hostile_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>

using common::PupilRecord;
using common::SettingsRecord;

namespace {

// Returns an empty array when the file can't be opened, so a missing file and an empty one look
// the same here. A test that must tell them apart also asks QFileInfo::exists, as the link test
// does.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a name can be used again: the round-trip loops write random.sys and
// random.zv3 once per seed and no bytes of the earlier seed remain.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A short text at an offset: length byte, then the characters.
void putText(QByteArray& b, int offset, const QByteArray& text) {
    // The capacity of the field is not checked here, and the array must already reach past the
    // text. "eng" at offset 0 becomes 3, 'e', 'n', 'g' in bytes 0 to 3, right up to the next field
    // at 4. Bytes after a shorter text keep what they had.
    b[offset] = static_cast<char>(text.size());
    for (int i = 0; i < text.size(); ++i) {
        b[offset + 1 + i] = text[i];
    }
}

// Lowest byte first, whatever the byte order of the machine: 0x01020304 at offset 5 puts 04 03 02
// 01 into bytes 5 to 8.
void putInt(QByteArray& b, int offset, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        b[offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

// A second, separate implementation of the scrambling, so that the expected bytes don't come from
// ScrambleText itself; only the shift constant is shared. The sum goes through unsigned char and
// is masked to a byte, so it wraps: 0xff shifted by 1 is 0x00.
QByteArray shifted(const QByteArray& text, int by) {
    QByteArray out = text;
    for (char& c : out) {
        c = static_cast<char>((static_cast<unsigned char>(c) + by) & 0xff);
    }
    return out;
}

// The seed fixes the sequence, so a seed that fails once fails again with the same bytes.
// bounded(256) gives 0 to 255, so any byte value can turn up, also in length bytes and flags.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, 0);
    for (char& c : b) {
        c = static_cast<char>(gen.bounded(256));
    }
    return b;
}

// Makes every write past `bytes` fail with "file too large" while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error, which
        // is what the test wants the writer to meet. The signal stays ignored after the object is
        // gone; only the limit is put back.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for the whole process, not just for the file under test, so the object
    // belongs in the smallest possible scope, with the checks after it.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    // A copy would put the old limit back when it is destroyed, while the first object still
    // counts on the lower one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table first, and the slot of the same name without the ending then runs once per row,
// picking up its values with QFETCH. Both names must therefore be changed together.
class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsFixtureReadsIntoFields();
    void pupilFixtureReadsIntoFields();
    void settingsRoundTripKeepsEveryByte();
    void pupilRoundTripKeepsEveryByte();
    void schoolNameShorterThanTwoIsIgnored_data();
    void schoolNameShorterThanTwoIsIgnored();
    void oneCharacterSchoolNameIsWrittenPlain();
    void pupilCodeIsScrambled();
    void badSettingsFiles_data();
    void badSettingsFiles();
    void badPupilFiles_data();
    void badPupilFiles();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeIntoMissingFolderFails();
    void textsAreCutOrRefused();
    void roomEntriesOutsideRangeAreIgnored();
    void gameDefaults();
    void windows1252RoundTripsEveryByte();
    void dateTimeIsDaysSince1899();
    void hostilePupilFiles_data();
    void hostilePupilFiles();
    void hostileSettingsFiles_data();
    void hostileSettingsFiles();
    void specialFilesAreNeitherReadNorReplaced_data();
    void specialFilesAreNeitherReadNorReplaced();
    void aFailureCountStopsAtItsLargest_data();
    void aFailureCountStopsAtItsLargest();
    void aPupilFileIsNeverWrittenThroughALink_data();
    void aPupilFileIsNeverWrittenThroughALink();
    void staleTemporaryFilesOfOursAreRemovedOnTheNextWrite();
    void aFolderIsLookedThroughForStaleFilesOnceARun();

private:
    // One folder for the whole run, shared by the tests and deleted with the object. File names
    // must not clash between tests unless the later one writes the file anew, as happens with
    // back.zv3. Tests that count on a folder no save has touched yet make their own.
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
};

// Layout as built here: four texts 51 bytes apart from 13 (a length byte and 50 characters), three
// paths 101 bytes apart from 217, single bytes at 520 to 522, the access code at 523 with room for
// 20 characters, a number at 544, and a last flag at 599. Only the school name is stored shifted;
// the other texts, the access code among them, are plain.
void TestRecords::settingsFixtureReadsIntoFields() {
    // Built from the published offsets alone, not from the code's constants.
    QByteArray b(600, 0);
    putText(b, 0, "eng");
    b[4] = 3;
    // Four different bytes, so a reader that takes them in the wrong order gets another number.
    putInt(b, 5, 0x01020304);
    // The four flags alternate 1, 0, 1, 0, so a reader that is off by one byte finds the opposite
    // value.
    b[9] = 1;
    b[10] = 0;
    b[11] = 1;
    b[12] = 0;
    putText(b, 13, shifted("Nile School", common::kScrambleShift));
    putText(b, 64, "Aswan");
    putText(b, 115, "A:");
    putText(b, 166, "carried text");
    putText(b, 217, "/srv/zorvath/");
    putText(b, 318, "/home/pupils/");
    putText(b, 419, "/mnt/mirror/");
    b[520] = 1;
    b[521] = 0;
    b[522] = 7;
    putText(b, 523, "secret");
    // Has to come back as -2, which shows that the field is read as a signed number.
    putInt(b, 544, 0xfffffffe);
    // These bytes belong to no field checked below. They are filled with 36 up to 86, so a reader
    // that takes the last flag one byte early sees 86 and not 1.
    for (int i = 548; i < 599; ++i) {
        b[i] = static_cast<char>(i);
    }
    b[599] = 1;
    writeBytes(path("fixture.sys"), b);

    SettingsRecord s;
    const common::SettingsFileResult read = common::ReadSettingsFile(path("fixture.sys"), s);
    QCOMPARE(read.outcome, common::SettingsFileRead::Read);
    QVERIFY(read.message.isEmpty());
    QCOMPARE(s.languageCode(), QStringLiteral("eng"));
    QCOMPARE(s.maximumTime(), 3);
    QCOMPARE(s.carried5(), 0x01020304);
    QVERIFY(s.bigModeAllowed());
    QVERIFY(!s.soundAllowed());
    QVERIFY(s.saveToHardDiskAllowed());
    QVERIFY(!s.printerAllowed());
    QCOMPARE(s.schoolName(), QStringLiteral("Nile School"));
    QCOMPARE(s.townName(), QStringLiteral("Aswan"));
    QCOMPARE(s.shortResourcePath(), QStringLiteral("A:"));
    QCOMPARE(s.carried166(), QStringLiteral("carried text"));
    QCOMPARE(s.resourcePath(), QStringLiteral("/srv/zorvath/"));
    QCOMPARE(s.savePath(), QStringLiteral("/home/pupils/"));
    QCOMPARE(s.mirrorPath(), QStringLiteral("/mnt/mirror/"));
    QVERIFY(s.testMode());
    QVERIFY(!s.debugMode());
    QCOMPARE(s.carried522(), 7);
    QCOMPARE(s.accessCode(), QStringLiteral("secret"));
    QCOMPARE(s.carried544(), -2);
    QVERIFY(s.changeFolderAllowed());

    // A flag counts only when it is exactly 1.
    b[9] = 2;
    writeBytes(path("fixture2.sys"), b);
    // The same record is used again. Big mode was allowed after the first read, so the flag can
    // only turn false if this read really replaces it.
    QCOMPARE(common::ReadSettingsFile(path("fixture2.sys"), s).outcome,
             common::SettingsFileRead::Read);
    QVERIFY(!s.bigModeAllowed());
}

// Layout: a length byte and 8 characters for the code, the room at 9, two doubles at 10 and 18,
// the skips at 26, then 70 room entries of 35 bytes from 29. An entry is a length byte, 30
// characters and a 4-byte failure count. Room n starts at 29 + 35 * (n - 1), so room 70 starts at
// 2444 and ends at 2478; 56 more bytes follow it.
void TestRecords::pupilFixtureReadsIntoFields() {
    QByteArray b(2535, 0);
    putText(b, 0, shifted("abc", common::kScrambleShift));
    b[9] = 17;
    // Quarters of a day have an exact binary form, so the values come back without rounding:
    // 45000.25 is six in the morning and 45000.75 six in the evening of the same day.
    const double start = 45000.25;
    const double saved = 45000.75;
    memcpy(b.data() + 10, &start, 8); // the format is little-endian, as this machine
    memcpy(b.data() + 18, &saved, 8);
    b[26] = 3;
    b[27] = 9;
    b[28] = 8;
    // The first and the last entry are filled. If the start or the stride of the table were wrong,
    // at least one of the two would be read from the wrong place.
    putText(b, 29 + 35 * 0, "Adding up");
    putInt(b, 29 + 35 * 0 + 31, 2);
    putText(b, 29 + 35 * 69, "The last room");
    putInt(b, 29 + 35 * 69 + 31, 5);
    // The very last byte of the file. It is checked through the raw bytes below, to show that the
    // record is loaded to its end and not just as far as the last room entry.
    b[2534] = 42;
    writeBytes(path("fixture.zv3"), b);

    PupilRecord p;
    QVERIFY(common::ReadPupilFile(path("fixture.zv3"), p));
    QCOMPARE(p.pupilCode(), QStringLiteral("abc"));
    QCOMPARE(p.room(), 17);
    QCOMPARE(p.startTime(), start);
    QCOMPARE(p.savingTime(), saved);
    QCOMPARE(p.skipsLeft(), 3);
    QCOMPARE(p.roomResult(1), (PupilRecord::RoomResult{QStringLiteral("Adding up"), 2}));
    QCOMPARE(p.roomResult(70), (PupilRecord::RoomResult{QStringLiteral("The last room"), 5}));
    // The bytes of room 2 were left zero: an empty title and no failures, the same as a default
    // RoomResult.
    QCOMPARE(p.roomResult(2), (PupilRecord::RoomResult{}));
    QCOMPARE(static_cast<int>(p.bytes[2534]), 42);
}

// The random bytes include flags other than 0 and 1 and lengths beyond the capacity. They must all
// come back unchanged, so the record has to keep the bytes as read; a writer that tidied up values
// while saving would fail here.
void TestRecords::settingsRoundTripKeepsEveryByte() {
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QByteArray b = randomBytes(600, seed);
        // Gives a length from 2 to 50; the seeds used here make it 3 to 22. With a length of 0 or
        // 1 the reader would answer Ignored and there would be nothing to write back.
        b[13] = static_cast<char>(2 + seed % 49); // a school name the reader takes
        writeBytes(path("random.sys"), b);
        SettingsRecord s;
        QCOMPARE(common::ReadSettingsFile(path("random.sys"), s).outcome,
                 common::SettingsFileRead::Read);
        QVERIFY(common::WriteSettingsFile(path("again.sys"), s));
        QCOMPARE(readAll(path("again.sys")), b);
    }
    // And from memory: write, read back, the same record.
    SettingsRecord original = SettingsRecord::gameDefaults(QStringLiteral("/opt/zorvath/"));
    original.setAccessCode(QStringLiteral("teacher"));
    original.setCarried522(1);
    QVERIFY(common::WriteSettingsFile(path("memory.sys"), original));
    SettingsRecord back;
    QCOMPARE(common::ReadSettingsFile(path("memory.sys"), back).outcome,
             common::SettingsFileRead::Read);
    QCOMPARE(back, original);
}

void TestRecords::pupilRoundTripKeepsEveryByte() {
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QByteArray b = randomBytes(2535, seed);
        // A room, times and a rope-ladder count the game writes; everything else as random as
        // it comes.
        b[9] = static_cast<char>(1 + seed % 71);
        // The formula stays within 1 to 71, and seeds 1 to 20 give rooms 2 to 21. The skips below
        // run from 0 to 4, since the reader refuses a file with 5.
        b[26] = static_cast<char>(seed % 5);
        // Eight random bytes are seldom a usable date, and the reader refuses a file whose times
        // are not dates. Seed 20 gives a start of 45020.0 and a saving time of 45020.2.
        const double start = 45000.0 + seed;
        const double saved = start + 0.01 * seed;
        memcpy(b.data() + 10, &start, 8);
        memcpy(b.data() + 18, &saved, 8);
        writeBytes(path("random.zv3"), b);
        PupilRecord p;
        QVERIFY(common::ReadPupilFile(path("random.zv3"), p));
        QVERIFY(common::WritePupilFile(path("again.zv3"), p));
        QCOMPARE(readAll(path("again.zv3")), b);
    }
}

void TestRecords::schoolNameShorterThanTwoIsIgnored_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one character") << QByteArray("A");
}

// A file of the right size whose school name is too short is neither taken nor reported: the
// outcome is Ignored, the message is empty and the record stays untouched. The file says "eng" and
// the defaults say "swe", so even a partly copied record would show.
void TestRecords::schoolNameShorterThanTwoIsIgnored() {
    QFETCH(QByteArray, name);
    QByteArray b(600, 0);
    putText(b, 0, "eng");
    putText(b, 13, name);
    writeBytes(path("short-school.sys"), b);
    const SettingsRecord defaults = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    SettingsRecord s = defaults;
    const common::SettingsFileResult read = common::ReadSettingsFile(path("short-school.sys"), s);
    QCOMPARE(read.outcome, common::SettingsFileRead::Ignored);
    QCOMPARE(s, defaults);
    QVERIFY(read.message.isEmpty());
}

// The writer scrambles a school name only from two characters up. "Q" is stored as it is, with its
// length 1 at byte 13 and the letter at 14, while "Qu" is stored shifted. The length byte itself
// is not shifted in either case.
void TestRecords::oneCharacterSchoolNameIsWrittenPlain() {
    SettingsRecord s = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    s.setSchoolName(QStringLiteral("Q"));
    QVERIFY(common::WriteSettingsFile(path("one.sys"), s));
    const QByteArray b = readAll(path("one.sys"));
    QCOMPARE(b.size(), 600);
    QCOMPARE(b[13], char(1));
    QCOMPARE(b[14], 'Q');
    s.setSchoolName(QStringLiteral("Qu"));
    QVERIFY(common::WriteSettingsFile(path("two.sys"), s));
    QCOMPARE(readAll(path("two.sys")).mid(14, 2), shifted("Qu", common::kScrambleShift));
}

void TestRecords::pupilCodeIsScrambled() {
    PupilRecord p = PupilRecord::fresh();
    // The setter stores the code shifted, but its length byte stays plain: 3 for "abc".
    // storedPupilCode gives the bytes as they lie in the file and pupilCode shifts them back.
    QCOMPARE(p.setPupilCode(QStringLiteral("abc")), common::TextFit::Fits);
    QCOMPARE(p.bytes[0], 3);
    QCOMPARE(p.storedPupilCode(), shifted("abc", common::kScrambleShift));
    QCOMPARE(p.pupilCode(), QStringLiteral("abc"));
    // The shift wraps around within a byte.
    QCOMPARE(common::UnscrambleText(common::ScrambleText("\xfe\xff\x01")),
             QByteArray("\xfe\xff\x01"));
    // ScrambleText also cuts: of 60 characters 50 are left, as many as the school name field
    // holds.
    QCOMPARE(common::ScrambleText(QByteArray(60, 'a')).size(), 50);
    p.setRoom(1);
    QVERIFY(common::WritePupilFile(path("room1.zv3"), p));
    QCOMPARE(readAll(path("room1.zv3"))[9], char(1));
}

void TestRecords::badSettingsFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QString>("message");
    QByteArray good(600, 0);
    // Length 5 at byte 13 is enough for the reader not to ignore the file. The rows made from this
    // content differ from a good file in size alone: 599 and 601 bytes instead of 600.
    putText(good, 13, "Valid");
    QTest::newRow("empty") << QByteArray() << false
                           << QStringLiteral("Could not get the Lerer-file(code 2)!");
    QTest::newRow("short") << good.left(599) << false
                           << QStringLiteral("Could not get the Lerer-file(code 2)!");
    QTest::newRow("long") << good + 'x' << false
                          << QStringLiteral("Could not get the Lerer-file(code 2)!");
    QTest::newRow("unreadable") << QByteArray() << true
                                << QStringLiteral("Could not get the Lerer-file(code 1)!");
}

// Code 1 stands for a file that is there but can't be opened, code 2 for one of the wrong size. In
// both cases the caller's record must stay as it was, so defaults set before the call are still in
// force after a failure.
void TestRecords::badSettingsFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, message);
    // The row's name becomes the file name, so the rows don't meet each other's files in the
    // shared folder.
    const QString file =
        dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".sys"));
    if (asFolder) {
        QVERIFY(QDir().mkpath(file)); // exists, cannot be opened as a file
    } else {
        writeBytes(file, content);
    }
    const SettingsRecord before = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    SettingsRecord s = before;
    const common::SettingsFileResult read = common::ReadSettingsFile(file, s);
    QCOMPARE(read.outcome, common::SettingsFileRead::Failed);
    QCOMPARE(read.message, message);
    QCOMPARE(s, before);

    // A missing file says nothing and changes nothing.
    const common::SettingsFileResult missing =
        common::ReadSettingsFile(file + QStringLiteral(".none"), s);
    QCOMPARE(missing.outcome, common::SettingsFileRead::Missing);
    QVERIFY(missing.message.isEmpty());
    QCOMPARE(s, before);
}

// Wrong sizes give code 6, and a path that can't be opened gives code 5. Unlike a missing settings
// file, which is an outcome of its own without a message, a missing pupil file is an ordinary
// failure. For kind 2 the test creates nothing.
void TestRecords::badPupilFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kind"); // 0 file, 1 folder, 2 missing
    QTest::addColumn<QString>("message");
    const QString fetch = QStringLiteral("Could not fetch the pupilfile (code Pupil 6)!");
    const QString open = QStringLiteral("Could not open the pupilfile (code Pupil 5)!");
    QTest::newRow("empty") << QByteArray() << 0 << fetch;
    QTest::newRow("short") << QByteArray(2534, 'a') << 0 << fetch;
    QTest::newRow("long") << QByteArray(2536, 'a') << 0 << fetch;
    QTest::newRow("a settings file") << QByteArray(600, 'a') << 0 << fetch;
    QTest::newRow("unreadable") << QByteArray() << 1 << open;
    QTest::newRow("missing") << QByteArray() << 2 << open;
}

void TestRecords::badPupilFiles() {
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    QFETCH(QString, message);
    const QString file =
        dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".zv3"));
    if (kind == 0) {
        writeBytes(file, content);
    } else if (kind == 1) {
        QVERIFY(QDir().mkpath(file));
    }
    PupilRecord buffer = PupilRecord::fresh();
    // With a code of its own the record differs from a fresh one, so the comparison at the end
    // also catches a reader that resets the record before it fails.
    buffer.setPupilCode(QStringLiteral("keep"));
    const PupilRecord before = buffer;
    const common::FileResult read = common::ReadPupilFile(file, buffer);
    QVERIFY(!read);
    QCOMPARE(read.message, message);
    QCOMPARE(buffer, before);
}

void TestRecords::failedWriteKeepsOldFile_data() {
    QTest::addColumn<bool>("pupil");
    QTest::newRow("settings file") << false;
    QTest::newRow("pupil file") << true;
}

// The old content can only survive if the new bytes go to another file first and take the old
// one's place after the whole write has succeeded. Writing straight into the old file would have
// destroyed its beginning before the limit was reached. Anything the writer creates on the way
// must be removed again on failure.
void TestRecords::failedWriteKeepsOldFile() {
    QFETCH(bool, pupil);
    const QString file = pupil ? path("kept.zv3") : path("kept.sys");
    const QByteArray old = pupil ? randomBytes(2535, 7) : [] {
        QByteArray b = randomBytes(600, 7);
        b[13] = 5;
        return b;
    }();
    writeBytes(file, old);

    SettingsRecord s = SettingsRecord::gameDefaults(QStringLiteral("/new/"));
    PupilRecord p = PupilRecord::fresh();
    p.setPupilCode(QStringLiteral("new"));
    common::FileResult written;
    {
        // The new file can grow to 300 bytes only: the write fails half-way.
        FileSizeLimit limit(300);
        // Both records are larger than the limit, 2535 and 600 bytes against 300, so neither
        // writer can finish. The block ends right after the call, which lifts the limit before the
        // results are checked.
        written = pupil ? common::WritePupilFile(file, p) : common::WriteSettingsFile(file, s);
    }
    QVERIFY(!written);
    QCOMPARE(written.message, pupil
                                  ? QStringLiteral("Could not create the pupilfile (code Pupil 1)!")
                                  : QStringLiteral("Could not save the file(code 1)!"));
    QCOMPARE(readAll(file), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir_.path())
                 .entryList({QFileInfo(file).fileName() + QLatin1Char('*')}, QDir::Files)
                 .size(),
             1);
}

// The writers don't create folders. For settings this failure has a message different from that of
// a write that breaks off half-way, so the two cases can be told apart.
void TestRecords::writeIntoMissingFolderFails() {
    const QString nowhere = dir_.filePath(QStringLiteral("no/such/folder/"));
    const common::FileResult settings =
        common::WriteSettingsFile(nowhere + QStringLiteral("zorvath3.sys"), SettingsRecord());
    QVERIFY(!settings);
    QCOMPARE(settings.message, QStringLiteral("Could not save the Lerer-file(code 2)!"));
    // The pupil writer leaves this message to its caller.
    const common::FileResult pupil =
        common::WritePupilFile(nowhere + QStringLiteral("x.zv3"), PupilRecord());
    // The result is false although the message is empty: a caller must test the result itself and
    // not take an empty message for success.
    QVERIFY(!pupil);
    QVERIFY(pupil.message.isEmpty());
}

void TestRecords::textsAreCutOrRefused() {
    SettingsRecord s;
    QCOMPARE(s.setTownName(QStringLiteral("Åre")), common::TextFit::Fits);
    // Byte 64 holds the length, so 65 is the first character. Each character takes one byte in the
    // file, which is why the capacity can be counted in characters.
    QCOMPARE(s.bytes[65], 0xC5); // Windows-1252 Å
    QCOMPARE(s.setTownName(QStringLiteral("€ Town")), common::TextFit::Fits);
    QCOMPARE(s.bytes[65], 0x80);
    // Cut still stores what fits: 60 characters go in and the first 50 are kept. Refused stores
    // nothing at all.
    QCOMPARE(s.setTownName(QString(60, QLatin1Char('x'))), common::TextFit::Cut);
    QCOMPARE(s.townName(), QString(50, QLatin1Char('x')));
    QCOMPARE(s.setAccessCode(QString(25, QLatin1Char('c'))), common::TextFit::Cut);
    QCOMPARE(s.accessCode().size(), 20);
    // A character without a Windows-1252 form is refused and the field keeps its text.
    s.setTownName(QStringLiteral("Luxor"));
    QCOMPARE(s.setTownName(QStringLiteral("Łódź")), common::TextFit::Refused);
    QCOMPARE(s.townName(), QStringLiteral("Luxor"));
    PupilRecord p;
    QCOMPARE(p.setPupilCode(QStringLiteral("日本")), common::TextFit::Refused);
    QCOMPARE(p.bytes[0], 0);
    // Nine characters for a field of eight: the last one is dropped and the code reads "12345678".
    QCOMPARE(p.setPupilCode(QStringLiteral("123456789")), common::TextFit::Cut);
    QCOMPARE(p.pupilCode(), QStringLiteral("12345678"));
    // A length byte beyond the capacity reads as the capacity, never past the field.
    s.bytes[523] = 200;
    QCOMPARE(s.accessCode().size(), 20);
}

// Entries exist for rooms 1 to 70. Setting the title or failures of another number changes no
// byte, so callers need no range check of their own. Without this rule, room 0 would land 35 bytes
// before the table, on top of the code, the times and the skips.
void TestRecords::roomEntriesOutsideRangeAreIgnored() {
    PupilRecord p = PupilRecord::fresh();
    const PupilRecord before = p;
    p.setRoomTitle(0, QStringLiteral("x"));
    p.setRoomTitle(71, QStringLiteral("x"));
    p.setRoomFailures(71, 3);
    QCOMPARE(p, before);
    QCOMPARE(p.setRoomTitle(70, QString(40, QLatin1Char('t'))), common::TextFit::Cut);
    QCOMPARE(p.roomResult(70).title.size(), 30);
}

void TestRecords::gameDefaults() {
    const SettingsRecord d = SettingsRecord::gameDefaults(QStringLiteral("/opt/game/"));
    QCOMPARE(d.languageCode(), QStringLiteral("swe"));
    QCOMPARE(d.maximumTime(), 6);
    QCOMPARE(d.carried5(), 1);
    QVERIFY(d.bigModeAllowed() && d.soundAllowed() && d.saveToHardDiskAllowed() &&
            d.printerAllowed());
    QVERIFY(d.changeFolderAllowed());
    // The reader ignores a file whose school name is shorter than two characters. Defaults with
    // such a name could be saved but would not be taken on the next read.
    QVERIFY(d.schoolName().size() >= 2);
    QVERIFY(d.townName().isEmpty() && d.accessCode().isEmpty() && d.mirrorPath().isEmpty());
    QCOMPARE(d.resourcePath(), QStringLiteral("/opt/game/"));
    QCOMPARE(d.savePath(), QStringLiteral("/opt/game/"));
    QVERIFY(!d.testMode() && !d.debugMode());
    QCOMPARE(d.carried522(), 0);
    const PupilRecord fresh = PupilRecord::fresh();
    QCOMPARE(fresh.skipsLeft(), 1);
    // Covers the whole table: a new pupil has no titles and no failures in any room.
    for (int room = 1; room <= 70; ++room) {
        QCOMPARE(fresh.roomResult(room), PupilRecord::RoomResult{});
    }
}

// Windows-1252 leaves five byte values undefined, 0x81 among them. They must still decode to
// characters that encode back to the same bytes; otherwise a text with such a byte would change
// when it is read and stored again.
void TestRecords::windows1252RoundTripsEveryByte() {
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<char>(i);
    }
    const QString text = common::windows1252::decode(all);
    // 0x80 is the euro sign, which has another number in Unicode, whereas 0xE5 is the same in
    // both. The pair shows that bytes are mapped by a table where needed and not just widened.
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0xE5], QChar(0xE5));
    QCOMPARE(common::windows1252::encode(text).value(), all);
    // A single character without a form makes the whole result empty; nothing is replaced or left
    // out. firstUnencodable counts from 0, so the third character is reported as 2.
    QVERIFY(!common::windows1252::encode(QStringLiteral("a\u0141b")).has_value());
    QCOMPARE(common::windows1252::firstUnencodable(QStringLiteral("ab\u0141")), 2);
}

// Day 0 is 30 December 1899 at midnight and the fraction is the time of day. Noon on 1 January
// 1900 is therefore two days and a half later, 2.5. A value that is not a number gives an invalid
// QDateTime, which callers can test for.
void TestRecords::dateTimeIsDaysSince1899() {
    QCOMPARE(common::toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    QCOMPARE(common::toDays(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    QCOMPARE(common::fromDays(45000.5), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    QCOMPARE(common::toDays(common::fromDays(45123.25)), 45123.25);
    QVERIFY(!common::fromDays(std::numeric_limits<double>::quiet_NaN()).isValid());
}

// The reader's limits as the rows pin them down: exactly 2535 bytes, two times that are dates, no
// room 0 and none from 72 on, and at most 4 rope ladders. An empty reason means that the file must
// be read.
void TestRecords::hostilePupilFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason"); // empty: the file is read
    const QString size = QStringLiteral("it is not 2535 bytes long");
    const QString start = QStringLiteral("its start time is not a date");
    const QString saving = QStringLiteral("its saving time is not a date");
    const QString room = QStringLiteral("room %1 is not a room the game saves");
    const std::pair<const char*, QString> rows[] = {
        {"valid.zv3", {}},
        {"length-bytes-over-capacity.zv3", {}},
        {"huge-count.zv3", {}},
        {"negative-count.zv3", {}},
        {"empty.zv3", size},
        {"truncated.zv3", size},
        {"one-byte-short.zv3", size},
        {"oversized.zv3", size},
        {"a-settings-file.zv3", size},
        {"random.zv3", start},
        {"infinite-start.zv3", start},
        {"before-day-0.zv3", start},
        {"infinite-saving.zv3", saving},
        {"not-a-number.zv3", saving},
        {"huge-time.zv3", saving},
        {"past-year-9999.zv3", saving},
        {"room0.zv3", room.arg(0)},
        {"room72.zv3", room.arg(72)},
        {"room73.zv3", room.arg(73)},
        {"room255.zv3", room.arg(255)},
        {"ladders4.zv3", {}},
        {"ladders5.zv3", QStringLiteral("5 rope ladders is more than a pupil can carry")},
        {"ladders255.zv3", QStringLiteral("255 rope ladders is more than a pupil can carry")},
    };
    // Collects the row names for the check below: a file added to the fixture folder without a row
    // here fails, so it can't go untested unnoticed.
    QStringList listed;
    for (const auto& [file, reason] : rows) {
        QTest::newRow(file) << QString::fromLatin1(file) << reason;
        listed << QString::fromLatin1(file);
    }
    // Every file of the fixture folder has its row.
    for (const QString& path : testsupport::hostileFiles(QStringLiteral("pupil"))) {
        QVERIFY2(listed.contains(QFileInfo(path).fileName()), qPrintable(path));
    }
}

void TestRecords::hostilePupilFiles() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    PupilRecord buffer = PupilRecord::fresh();
    buffer.setPupilCode(QStringLiteral("keep"));
    const PupilRecord before = buffer;
    const common::FileResult read =
        common::ReadPupilFile(testsupport::hostileFile(QStringLiteral("pupil/") + file), buffer);
    // The message is the same for each of the refused files; only the reason says which check
    // failed. Both are compared, since a file refused on the wrong grounds would otherwise pass.
    QCOMPARE(read.reason, reason);
    QCOMPARE(read.ok, reason.isEmpty());
    if (read) {
        QVERIFY(read.message.isEmpty());
        // What the reader takes shows without surprises and writes back byte for byte.
        QVERIFY(buffer.pupilCode().size() <= 8);
        for (int room = 1; room <= PupilRecord::kRoomCount; ++room) {
            QVERIFY(buffer.roomResult(room).title.size() <= 30);
        }
        // Odd bytes in a file that is accepted are kept, not repaired. The limits above hold for
        // what the accessors return, while the stored length bytes stay as they were.
        QVERIFY(common::WritePupilFile(path("back.zv3"), buffer));
        QCOMPARE(readAll(path("back.zv3")),
                 readAll(testsupport::hostileFile(QStringLiteral("pupil/") + file)));
    } else {
        QCOMPARE(read.message, QStringLiteral("Could not fetch the pupilfile (code Pupil 6)!"));
        QCOMPARE(buffer, before);
    }
}

// The rows for odd language codes all expect Read: the settings reader does not refuse a file
// because of its language. Only the wrong sizes fail.
void TestRecords::hostileSettingsFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<common::SettingsFileRead>("outcome");
    using R = common::SettingsFileRead;
    const std::pair<const char*, R> rows[] = {
        {"valid.sys", R::Read},
        {"length-bytes-over-capacity.sys", R::Read},
        {"language-parent-folder.sys", R::Read},
        {"language-high-bytes.sys", R::Read},
        {"language-random.sys", R::Read},
        {"language-empty.sys", R::Read},
        {"random.sys", R::Read}, // its length bytes beyond capacity count as the capacity
        {"truncated.sys", R::Failed},
        {"oversized.sys", R::Failed},
    };
    QStringList listed;
    for (const auto& [file, outcome] : rows) {
        QTest::newRow(file) << QString::fromLatin1(file) << outcome;
        listed << QString::fromLatin1(file);
    }
    for (const QString& path : testsupport::hostileFiles(QStringLiteral("settings"))) {
        QVERIFY2(listed.contains(QFileInfo(path).fileName()), qPrintable(path));
    }
}

void TestRecords::hostileSettingsFiles() {
    QFETCH(QString, file);
    QFETCH(common::SettingsFileRead, outcome);
    const QString source = testsupport::hostileFile(QStringLiteral("settings/") + file);
    SettingsRecord s = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    const SettingsRecord before = s;
    const common::SettingsFileResult read = common::ReadSettingsFile(source, s);
    QCOMPARE(read.outcome, outcome);
    if (outcome == common::SettingsFileRead::Read) {
        // An accessor never returns more than its field holds, whatever the length byte says: 3
        // characters for the language and 50 for the school.
        QVERIFY(s.languageCode().size() <= 3);
        QVERIFY(s.schoolName().size() <= 50);
        QVERIFY(common::WriteSettingsFile(path("back.sys"), s));
        QCOMPARE(readAll(path("back.sys")), readAll(source));
    } else {
        QCOMPARE(s, before);
    }
}

void TestRecords::specialFilesAreNeitherReadNorReplaced_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO") << true;
    QTest::newRow("link to /dev/zero") << false;
}

// Opening a FIFO to read normally waits until somebody opens it to write, so a reader has to find
// out what kind of file it has before it opens it in the usual way. The writers must check as
// well: replacing the old file by a new one would silently put a regular file where the FIFO or
// the link was.
void TestRecords::specialFilesAreNeitherReadNorReplaced() {
    QFETCH(bool, fifo);
    const QString tag = QString::fromLatin1(fifo ? "fifo" : "zero");
    const QString pupil = dir_.filePath(tag + QStringLiteral(".zv3"));
    const QString settings = dir_.filePath(tag + QStringLiteral(".sys"));
    const QString text = dir_.filePath(tag + QStringLiteral(".txt"));
    // Filled only in the FIFO row. In the other row the pointers stay null, and the last loop
    // skips them.
    std::unique_ptr<testsupport::WatchedFifo> fifos[3];
    if (fifo) {
        int i = 0;
        for (const QString& p : {pupil, settings, text}) {
            fifos[i] = std::make_unique<testsupport::WatchedFifo>(p);
            QVERIFY(fifos[i++]->made());
        }
    } else {
        // A device is never read as text here: a reader that tried would never reach its end.
        QVERIFY(testsupport::linkToDevZero(pupil));
        QVERIFY(testsupport::linkToDevZero(settings));
    }
    PupilRecord p = PupilRecord::fresh();
    const PupilRecord before = p;
    const common::FileResult readPupil = common::ReadPupilFile(pupil, p);
    QVERIFY(!readPupil);
    QCOMPARE(readPupil.message, QStringLiteral("Could not open the pupilfile (code Pupil 5)!"));
    QCOMPARE(readPupil.reason, QStringLiteral("it is not a regular file"));
    QCOMPARE(p, before);

    SettingsRecord s = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    const common::SettingsFileResult readSettings = common::ReadSettingsFile(settings, s);
    QCOMPARE(readSettings.outcome, common::SettingsFileRead::Failed);
    QCOMPARE(readSettings.message, QStringLiteral("Could not get the Lerer-file(code 1)!"));

    // The text reader answers CannotOpen and leaves the caller's list alone, so the old line is
    // still there.
    if (fifo) {
        QStringList lines{QStringLiteral("old")};
        QCOMPARE(common::readTextLines(text, lines), common::TextFileRead::CannotOpen);
        QCOMPARE(lines, QStringList{QStringLiteral("old")});
    }
    // Nothing takes the special file's place either.
    QVERIFY(!common::WritePupilFile(pupil, p));
    QVERIFY(!common::WriteSettingsFile(settings, s));
    // isFile follows a link, and neither a FIFO nor a device is a regular file. It would turn true
    // if a writer had put its new file at this path.
    QVERIFY(!QFileInfo(pupil).isFile());
    QVERIFY(!QFileInfo(settings).isFile());
    for (const auto& watched : fifos) {
        QVERIFY(!watched || !watched->readerWasStuck());
    }
}

// Adding one to the largest qint32, 2147483647, would overflow, which is undefined for signed
// numbers in C++, so the count stays there. Negative counts are not reset but go up by one like
// the others: -5 becomes -4.
void TestRecords::aFailureCountStopsAtItsLargest_data() {
    QTest::addColumn<qint32>("before");
    QTest::addColumn<qint32>("after");
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("some") << 41 << 42;
    QTest::newRow("one short of the largest") << most - 1 << most;
    QTest::newRow("the largest") << most << most;
    QTest::newRow("a damaged negative count") << -5 << -4;
    QTest::newRow("the smallest") << std::numeric_limits<qint32>::min()
                                  << std::numeric_limits<qint32>::min() + 1;
}

void TestRecords::aFailureCountStopsAtItsLargest() {
    QFETCH(qint32, before);
    QFETCH(qint32, after);
    PupilRecord p = PupilRecord::fresh();
    p.setRoomFailures(5, before);
    p.addRoomFailure(5);
    QCOMPARE(p.roomResult(5).failures, after);
    p.addRoomFailure(71); // no entry: nothing changes
    QCOMPARE(p.roomResult(71).failures, 0);
}

void TestRecords::aPupilFileIsNeverWrittenThroughALink_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("dangling link") << false;
    QTest::newRow("link to a pupil file elsewhere") << true;
}

// The link must not be followed or replaced. Following it would change or create a file in another
// folder; replacing it would remove the link. The writer refuses and leaves both ends as they
// were.
void TestRecords::aPupilFileIsNeverWrittenThroughALink() {
    QFETCH(bool, targetExists);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("x.zv3"));
    if (targetExists) {
        writeBytes(target, randomBytes(PupilRecord::kSize, 3));
    }
    // For the dangling link this is empty, and it would also be empty for an empty file. The
    // exists check after the write is what shows that no target was created.
    const QByteArray before = readAll(target);
    const QString link = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".zv3");
    QVERIFY(QFile::link(target, link));
    const common::FileResult written = common::WritePupilFile(link, PupilRecord::fresh());
    QVERIFY(!written);
    QCOMPARE(written.reason, QStringLiteral("it is not a regular file"));
    QCOMPARE(QFileInfo::exists(target), targetExists);
    QCOMPARE(readAll(target), before);
    QVERIFY(QFileInfo(link).isSymLink());
}

// A leftover is removed when it is old and its name is a pupil or settings file name followed by a
// dot and exactly six letters or digits. Upper and lower case in .zv3 make no difference. The test
// uses its own folder because the shared one has already been saved into, and a folder is looked
// through only at the first save.
void TestRecords::staleTemporaryFilesOfOursAreRemovedOnTheNextWrite() {
    QTemporaryDir folder;
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // The order matters: the file must be open for its time to be set, and the byte must have
    // reached the disk before that.
    const auto make = [&](const char* name, bool old) {
        const QString p = folder.filePath(QString::fromLatin1(name));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush(); // the write would set the time again
        if (old) {
            QVERIFY(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    };
    make("OLD.zv3.Ab12Cd", true);
    make("other.ZV3.x9Y8z7", true);
    make("zorvath3.sys.Qw3Er4", true);
    // A save of another computer may be writing this one right now.
    make("NEW.zv3.abcdef", false);
    // Not our pattern: kept whatever their age.
    make("OLD.zv3", true);
    make("notes.txt.abcdef", true);
    make("OLD.zv3.abc", true);
    make("OLD.zv3.abcdefg", true);
    make("OLD.zv3.ab-d_f", true);
    // The link has a matching name and points to an old file, so anyone asking for the time
    // through the link sees an old one. It must stay because it is a link and not a file of ours.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("OLD.zv3")),
                        folder.filePath(QStringLiteral("link.zv3.abcdef"))));
    const auto names = [&] {
        // System and Hidden are included so that special or hidden entries can't escape the
        // comparison. The sort puts capitals before small letters, and the expected lists are
        // written in that order.
        QStringList listed =
            QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        listed.sort();
        return listed;
    };

    QVERIFY(common::WritePupilFile(folder.filePath(QStringLiteral("PUPIL.zv3")),
                                   PupilRecord::fresh()));
    // OLD.zv3.Ab12Cd and other.ZV3.x9Y8z7 are gone. The old zorvath3.sys.Qw3Er4 is still there: a
    // pupil save clears only pupil leftovers.
    const QStringList afterPupil{"NEW.zv3.abcdef", "OLD.zv3",          "OLD.zv3.ab-d_f",
                                 "OLD.zv3.abc",    "OLD.zv3.abcdefg",  "PUPIL.zv3",
                                 "link.zv3.abcdef", "notes.txt.abcdef", "zorvath3.sys.Qw3Er4"};
    QCOMPARE(names().join(' '), afterPupil.join(' '));

    QVERIFY(common::WriteSettingsFile(folder.filePath(QStringLiteral("zorvath3.sys")),
                                      SettingsRecord::gameDefaults(QStringLiteral("/game/"))));
    // The settings save removes its own leftover although a pupil save has already been through
    // this folder, so the two kinds are remembered separately. The new name takes the last place,
    // which keeps the list sorted.
    QStringList afterSettings = afterPupil;
    afterSettings.removeOne(QStringLiteral("zorvath3.sys.Qw3Er4"));
    afterSettings << QStringLiteral("zorvath3.sys");
    QCOMPARE(names(), afterSettings);
}

// The second save into a folder does not list it again: a stale file that turns up between the
// two saves (as one copied in would) is still there after the second.
void TestRecords::aFolderIsLookedThroughForStaleFilesOnceARun() {
    QTemporaryDir first;
    QTemporaryDir second;
    // Returns an empty string on failure, which the callers check. QVERIFY can't stand in here,
    // because it leaves the function with a plain return and this lambda has a value to give back.
    const auto stale = [](const QTemporaryDir& folder) {
        const QString p = folder.filePath(QStringLiteral("OLD.zv3.Ab12Cd"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) ||
            !f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                           QFileDevice::FileModificationTime)) {
            return QString();
        }
        return p;
    };
    const QString pupil = first.filePath(QStringLiteral("PUPIL.zv3"));
    const QString before = stale(first);
    QVERIFY(!before.isEmpty());
    QVERIFY(common::WritePupilFile(pupil, PupilRecord::fresh()));
    QVERIFY(!QFileInfo::exists(before));

    // Puts the same name back after the first save removed it. It is just as old and matches just
    // as well, so if it survives, that is only because the folder isn't listed again.
    const QString between = stale(first);
    QVERIFY(!between.isEmpty());
    QVERIFY(common::WritePupilFile(pupil, PupilRecord::fresh()));
    // A save under another name in the same folder doesn't start a new search either: it is the
    // folder that is remembered, not the file.
    QVERIFY(
        common::WritePupilFile(first.filePath(QStringLiteral("OTHER.zv3")), PupilRecord::fresh()));
    QVERIFY(QFileInfo::exists(between));

    // Another folder is looked through at its own first save.
    const QString elsewhere = stale(second);
    QVERIFY(!elsewhere.isEmpty());
    QVERIFY(
        common::WritePupilFile(second.filePath(QStringLiteral("PUPIL.zv3")), PupilRecord::fresh()));
    QVERIFY(!QFileInfo::exists(elsewhere));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
