// The two record formats: byte-exact layout, round trips, and how the file wrappers fail.
#include "common/record_files.h"
#include "platform/date_time.h"
#include "platform/windows1252.h"
#include "recorded_messages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using common::PupilRecord;
using common::SettingsRecord;
using testsupport::RecordedMessages;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A short text at an offset: length byte, then the characters.
void putText(QByteArray& b, int offset, const QByteArray& text) {
    b[offset] = static_cast<char>(text.size());
    for (int i = 0; i < text.size(); ++i) {
        b[offset + 1 + i] = text[i];
    }
}

void putInt(QByteArray& b, int offset, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        b[offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

QByteArray shifted(const QByteArray& text, int by) {
    QByteArray out = text;
    for (char& c : out) {
        c = static_cast<char>((static_cast<unsigned char>(c) + by) & 0xff);
    }
    return out;
}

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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

} // namespace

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

private:
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
};

void TestRecords::settingsFixtureReadsIntoFields() {
    // Built from the published offsets alone, not from the code's constants.
    QByteArray b(600, 0);
    putText(b, 0, "eng");
    b[4] = 3;
    putInt(b, 5, 0x01020304);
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
    putInt(b, 544, 0xfffffffe);
    for (int i = 548; i < 599; ++i) {
        b[i] = static_cast<char>(i);
    }
    b[599] = 1;
    writeBytes(path("fixture.sys"), b);

    RecordedMessages messages;
    SettingsRecord s;
    QCOMPARE(common::ReadSettingsFile(path("fixture.sys"), s), common::SettingsFileRead::Read);
    QVERIFY(messages.texts.isEmpty());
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
    QCOMPARE(common::ReadSettingsFile(path("fixture2.sys"), s), common::SettingsFileRead::Read);
    QVERIFY(!s.bigModeAllowed());
}

void TestRecords::pupilFixtureReadsIntoFields() {
    QByteArray b(2535, 0);
    putText(b, 0, shifted("abc", common::kScrambleShift));
    b[9] = 17;
    const double start = 45000.25;
    const double saved = 45000.75;
    memcpy(b.data() + 10, &start, 8); // the format is little-endian, as this machine
    memcpy(b.data() + 18, &saved, 8);
    b[26] = 3;
    b[27] = 9;
    b[28] = 8;
    putText(b, 29 + 35 * 0, "Adding up");
    putInt(b, 29 + 35 * 0 + 31, 2);
    putText(b, 29 + 35 * 69, "The last room");
    putInt(b, 29 + 35 * 69 + 31, 5);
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
    QCOMPARE(p.roomResult(2), (PupilRecord::RoomResult{}));
    QCOMPARE(static_cast<int>(p.bytes[2534]), 42);
}

void TestRecords::settingsRoundTripKeepsEveryByte() {
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QByteArray b = randomBytes(600, seed);
        b[13] = static_cast<char>(2 + seed % 49); // a school name the reader takes
        writeBytes(path("random.sys"), b);
        SettingsRecord s;
        QCOMPARE(common::ReadSettingsFile(path("random.sys"), s), common::SettingsFileRead::Read);
        QVERIFY(common::WriteSettingsFile(path("again.sys"), s));
        QCOMPARE(readAll(path("again.sys")), b);
    }
    // And from memory: write, read back, the same record.
    SettingsRecord original = SettingsRecord::gameDefaults(QStringLiteral("/opt/zorvath/"));
    original.setAccessCode(QStringLiteral("teacher"));
    original.setCarried522(1);
    QVERIFY(common::WriteSettingsFile(path("memory.sys"), original));
    SettingsRecord back;
    QCOMPARE(common::ReadSettingsFile(path("memory.sys"), back), common::SettingsFileRead::Read);
    QCOMPARE(back, original);
}

void TestRecords::pupilRoundTripKeepsEveryByte() {
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const QByteArray b = randomBytes(2535, seed);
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

void TestRecords::schoolNameShorterThanTwoIsIgnored() {
    QFETCH(QByteArray, name);
    QByteArray b(600, 0);
    putText(b, 0, "eng");
    putText(b, 13, name);
    writeBytes(path("short-school.sys"), b);
    const SettingsRecord defaults = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    SettingsRecord s = defaults;
    RecordedMessages messages;
    QCOMPARE(common::ReadSettingsFile(path("short-school.sys"), s),
             common::SettingsFileRead::Ignored);
    QCOMPARE(s, defaults);
    QVERIFY(messages.texts.isEmpty());
}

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
    QCOMPARE(p.setPupilCode(QStringLiteral("abc")), common::TextFit::Fits);
    QCOMPARE(p.bytes[0], 3);
    QCOMPARE(p.storedPupilCode(), shifted("abc", common::kScrambleShift));
    QCOMPARE(p.pupilCode(), QStringLiteral("abc"));
    // The shift wraps around within a byte.
    QCOMPARE(common::UnscrambleText(common::ScrambleText("\xfe\xff\x01")),
             QByteArray("\xfe\xff\x01"));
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

void TestRecords::badSettingsFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, message);
    const QString file =
        dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".sys"));
    if (asFolder) {
        QVERIFY(QDir().mkpath(file)); // exists, cannot be opened as a file
    } else {
        writeBytes(file, content);
    }
    const SettingsRecord before = SettingsRecord::gameDefaults(QStringLiteral("/game/"));
    SettingsRecord s = before;
    RecordedMessages messages;
    QCOMPARE(common::ReadSettingsFile(file, s), common::SettingsFileRead::Failed);
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(s, before);

    // A missing file says nothing and changes nothing.
    messages.texts.clear();
    QCOMPARE(common::ReadSettingsFile(file + QStringLiteral(".none"), s),
             common::SettingsFileRead::Missing);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(s, before);
}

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
    buffer.setPupilCode(QStringLiteral("keep"));
    const PupilRecord before = buffer;
    RecordedMessages messages;
    QVERIFY(!common::ReadPupilFile(file, buffer));
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(buffer, before);
}

void TestRecords::failedWriteKeepsOldFile_data() {
    QTest::addColumn<bool>("pupil");
    QTest::newRow("settings file") << false;
    QTest::newRow("pupil file") << true;
}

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
    RecordedMessages messages;
    bool written = true;
    {
        // The new file can grow to 300 bytes only: the write fails half-way.
        FileSizeLimit limit(300);
        written = pupil ? common::WritePupilFile(file, p) : common::WriteSettingsFile(file, s);
    }
    QVERIFY(!written);
    QCOMPARE(messages.texts,
             QStringList{pupil ? QStringLiteral("Could not create the pupilfile (code Pupil 1)!")
                               : QStringLiteral("Could not save the file(code 1)!")});
    QCOMPARE(readAll(file), old);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir_.path())
                 .entryList({QFileInfo(file).fileName() + QLatin1Char('*')}, QDir::Files)
                 .size(),
             1);
}

void TestRecords::writeIntoMissingFolderFails() {
    RecordedMessages messages;
    const QString nowhere = dir_.filePath(QStringLiteral("no/such/folder/"));
    QVERIFY(!common::WriteSettingsFile(nowhere + QStringLiteral("zorvath3.sys"), SettingsRecord()));
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Could not save the Lerer-file(code 2)!")});
    messages.texts.clear();
    // The pupil writer leaves this message to its caller.
    QVERIFY(!common::WritePupilFile(nowhere + QStringLiteral("x.zv3"), PupilRecord()));
    QVERIFY(messages.texts.isEmpty());
}

void TestRecords::textsAreCutOrRefused() {
    SettingsRecord s;
    QCOMPARE(s.setTownName(QStringLiteral("Åre")), common::TextFit::Fits);
    QCOMPARE(s.bytes[65], 0xC5); // Windows-1252 Å
    QCOMPARE(s.setTownName(QStringLiteral("€ Town")), common::TextFit::Fits);
    QCOMPARE(s.bytes[65], 0x80);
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
    QCOMPARE(p.setPupilCode(QStringLiteral("123456789")), common::TextFit::Cut);
    QCOMPARE(p.pupilCode(), QStringLiteral("12345678"));
    // A length byte beyond the capacity reads as the capacity, never past the field.
    s.bytes[523] = 200;
    QCOMPARE(s.accessCode().size(), 20);
}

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
    QVERIFY(d.schoolName().size() >= 2);
    QVERIFY(d.townName().isEmpty() && d.accessCode().isEmpty() && d.mirrorPath().isEmpty());
    QCOMPARE(d.resourcePath(), QStringLiteral("/opt/game/"));
    QCOMPARE(d.savePath(), QStringLiteral("/opt/game/"));
    QVERIFY(!d.testMode() && !d.debugMode());
    QCOMPARE(d.carried522(), 0);
    const PupilRecord fresh = PupilRecord::fresh();
    QCOMPARE(fresh.skipsLeft(), 1);
    for (int room = 1; room <= 70; ++room) {
        QCOMPARE(fresh.roomResult(room), PupilRecord::RoomResult{});
    }
}

void TestRecords::windows1252RoundTripsEveryByte() {
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<char>(i);
    }
    const QString text = platform::windows1252::decode(all);
    QCOMPARE(text[0x80], QChar(0x20AC));
    QCOMPARE(text[0xE5], QChar(0xE5));
    QCOMPARE(platform::windows1252::encode(text).value(), all);
    QVERIFY(!platform::windows1252::encode(QStringLiteral("a\u0141b")).has_value());
    QCOMPARE(platform::windows1252::firstUnencodable(QStringLiteral("ab\u0141")), 2);
}

void TestRecords::dateTimeIsDaysSince1899() {
    QCOMPARE(platform::toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    QCOMPARE(platform::toDays(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    QCOMPARE(platform::fromDays(45000.5), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    QCOMPARE(platform::toDays(platform::fromDays(45123.25)), 45123.25);
    QVERIFY(!platform::fromDays(std::numeric_limits<double>::quiet_NaN()).isValid());
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
