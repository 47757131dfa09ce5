// Saving and fetching a pupil's position with real files.
#include "common/date_time.h"
#include "common/record_files.h"
#include "hostile_files.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/pupil_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace game;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so comparing two
// results says something only when one of them is known to hold data.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Times are counted in days, so an hour is 1/24 and an hour and a half is 0.0625.
constexpr double kHour = 1.0 / 24.0;

} // namespace

// Runs the save and fetch functions against real folders, and compares the bytes and permissions
// left on disk as well as the returned results. One object serves all the tests, so init() gives
// each of them a new game state and a pair of empty folders: the pupil's own and the mirror that
// receives a copy of every save.
class TestPupilFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveInRoom10AndFetchResumesAt9();
    void roomOneIsStoredAsOne();
    void wrongCodeNeverOverwrites();
    void rightCodeOverwritesAndTheMirrorFollows();
    void aMirrorThatCannotBeWrittenIsToldToTheCaller_data();
    void aMirrorThatCannotBeWrittenIsToldToTheCaller();
    void pupilsOfTheSameNameKeepTheirOwnMirrorCopies();
    void aMirrorFileThatCannotBeReadIsNeverReplaced();
    void aCopyInAClassFolderIsForTheTeachersOnly();
    void refusedNamesLeaveNoFile_data();
    void refusedNamesLeaveNoFile();
    void nameWithBlanksIsKept();
    void fetchFailures();
    void failedWriteKeepsEarlierFile();
    void changeRoomOnlyBack_data();
    void changeRoomOnlyBack();
    void namesOfAFolder();
    void positionsGoWhereThePupilMayWrite_data();
    void positionsGoWhereThePupilMayWrite();
    void hostileFilesAreNeitherFetchedNorOverwritten_data();
    void hostileFilesAreNeitherFetchedNorOverwritten();

private:
    // Lives as long as the test object and removes everything below it at the end. Tests also put
    // files directly in it, beside the numbered folders.
    QTemporaryDir dir_;
    QString folder_;
    QString mirror_;
    GameState state_;
};

void TestPupilFiles::init() {
    // Counts across calls because init() runs before each test and each data row; the number keeps
    // files of one run out of the next.
    static int round = 0;
    ++round;
    // The slash at the end is needed, since file names are simply appended to the folder.
    folder_ = dir_.filePath(QStringLiteral("save%1/").arg(round));
    mirror_ = dir_.filePath(QStringLiteral("mirror%1/").arg(round));
    QDir().mkpath(folder_);
    QDir().mkpath(mirror_);
    state_ = GameState();
    state_.Settings = common::SettingsRecord::gameDefaults(folder_);
    state_.Settings.setMirrorPath(mirror_);
}

void TestPupilFiles::saveInRoom10AndFetchResumesAt9() {
    const double saveMoment = 46000.5;
    state_.RoomNumber = 10;
    // 46000.5 - 0.0625 = 46000.4375, so the played time exists only as the distance between start
    // and save.
    state_.StartTime = saveMoment - 1.5 * kHour; // 1 h 30 min played
    state_.PupilRecord.setSkipsLeft(3);
    state_.PupilRecord.setRoomFailures(4, 2);
    QCOMPARE(
        savePosition(state_, folder_, QStringLiteral("ANNA"), QStringLiteral("KOD1"), saveMoment),
        SaveResult::Saved);
    common::PupilRecord stored;
    QVERIFY(common::ReadPupilFile(folder_ + QStringLiteral("ANNA.zv3"), stored));
    // The room before the current one is stored, so a pupil who saves in room 10 goes on in room
    // 9.
    QCOMPARE(stored.room(), 9);
    QCOMPARE(stored.pupilCode(), QStringLiteral("KOD1"));
    QCOMPARE(stored.skipsLeft(), 3);

    // A day later, in a new game.
    GameState later;
    // The day in between must not count as played. The start time is therefore moved to 46001.5 -
    // 0.0625 = 46001.4375, which leaves the clock at an hour and a half again.
    const double fetchMoment = saveMoment + 1.0;
    QCOMPARE(
        fetchPosition(later, folder_, QStringLiteral("ANNA"), QStringLiteral("KOD1"), fetchMoment),
        FetchResult::Fetched);
    QCOMPARE(later.RoomNumber, 9);
    QCOMPARE(later.PupilRecord.skipsLeft(), 3);
    QCOMPARE(later.PupilRecord.roomResult(4).failures, 2);
    // The tolerance is in days and comes to less than a tenth of a millisecond; it only makes room
    // for rounding.
    QVERIFY(qAbs(later.ElapsedTime - 1.5 * kHour) < 1e-9);
    QVERIFY(qAbs((fetchMoment - later.StartTime) - 1.5 * kHour) < 1e-9);
}

void TestPupilFiles::roomOneIsStoredAsOne() {
    state_.RoomNumber = 1;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("BO"), QStringLiteral("X1"), 46000.0),
             SaveResult::Saved);
    // Byte 9 of the file holds the room. Room 1 has no room before it, so it is stored as 1 and
    // not as 0.
    QCOMPARE(contents(folder_ + QStringLiteral("BO.zv3"))[9], char(1));
}

void TestPupilFiles::wrongCodeNeverOverwrites() {
    state_.RoomNumber = 20;
    QCOMPARE(
        savePosition(state_, folder_, QStringLiteral("CARL"), QStringLiteral("RIGHT"), 46000.0),
        SaveResult::Saved);
    const QByteArray before = contents(folder_ + QStringLiteral("CARL.zv3"));
    const QByteArray mirrorBefore = contents(mirror_ + QStringLiteral("CARL.zv3"));
    // A different room makes a wrongful write visible: it would store 29 where the file now has
    // 19.
    state_.RoomNumber = 30;
    QCOMPARE(
        savePosition(state_, folder_, QStringLiteral("CARL"), QStringLiteral("WRONG"), 46001.0),
        SaveResult::WrongCode);
    QCOMPARE(contents(folder_ + QStringLiteral("CARL.zv3")), before);
    QCOMPARE(contents(mirror_ + QStringLiteral("CARL.zv3")), mirrorBefore);
}

void TestPupilFiles::rightCodeOverwritesAndTheMirrorFollows() {
    state_.RoomNumber = 20;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("DORA"), QStringLiteral("C0DE"), 46000.0),
             SaveResult::Saved);
    state_.RoomNumber = 31;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("DORA"), QStringLiteral("C0DE"), 46001.0),
             SaveResult::Saved);
    QCOMPARE(contents(folder_ + QStringLiteral("DORA.zv3"))[9], char(30));
    QCOMPARE(contents(mirror_ + QStringLiteral("DORA.zv3")),
             contents(folder_ + QStringLiteral("DORA.zv3")));

    // When the pupil's own folder cannot take the file, the mirror gets no copy either: it never
    // holds a position the pupil does not have.
    testsupport::RecordedMessages messages;
    // This folder is never created, and saving does not create it either, so the write fails at
    // the first step and the mirror is not reached.
    const QString gone = dir_.filePath(QStringLiteral("no-such-folder/"));
    QCOMPARE(savePosition(state_, gone, QStringLiteral("EVA"), QStringLiteral("C0DE"), 46002.0),
             SaveResult::WriteFailed);
    QVERIFY(!QFile::exists(mirror_ + QStringLiteral("EVA.zv3")));
}

void TestPupilFiles::aMirrorThatCannotBeWrittenIsToldToTheCaller_data() {
    QTest::addColumn<QString>("blocker"); // what stands in the mirror's way
    QTest::newRow("no such folder") << "missing";
    QTest::newRow("a file in place of the folder") << "file";
    QTest::newRow("every name taken by other pupils") << "full";
}

void TestPupilFiles::aMirrorThatCannotBeWrittenIsToldToTheCaller() {
    QFETCH(QString, blocker);
    if (blocker == QLatin1String("missing")) {
        // Lies inside the mirror folder but is never made, like a drive that is not mounted.
        state_.Settings.setMirrorPath(mirror_ + QStringLiteral("unmounted/"));
    } else if (blocker == QLatin1String("file")) {
        const QString file = dir_.filePath(QStringLiteral("not-a-folder"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        state_.Settings.setMirrorPath(file);
    } else {
        GameState other;
        other.RoomNumber = 3;
        // Takes up each name a copy may get: n = 1 gives the plain name, n = 2 gives "FIA (2)",
        // and so on up to kMirrorNames. None of these records was saved with the code K, so none
        // of them may be replaced.
        for (int n = 1; n <= kMirrorNames; ++n) {
            const QString name = n == 1 ? QStringLiteral("FIA") : QStringLiteral("FIA (%1)").arg(n);
            QVERIFY(common::WritePupilFile(mirror_ + name + QStringLiteral(".zv3"),
                                           other.PupilRecord));
        }
    }
    testsupport::RecordedMessages messages;
    state_.RoomNumber = 12;
    // Starts with the opposite of the expected answer, so the comparison shows that the call has
    // set it.
    MirrorCopy mirror = MirrorCopy::Written;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("FIA"), QStringLiteral("K"), 46000.0,
                          &mirror),
             SaveResult::Saved);
    // A failed copy does not fail the save: the result is still Saved, the pupil's own file holds
    // room 12 - 1 = 11, and the trouble is reported only through this value.
    QCOMPARE(mirror, MirrorCopy::Failed);
    QCOMPARE(contents(folder_ + QStringLiteral("FIA.zv3"))[9], char(11));
    // The save dialog tells it in the pupil's language; nothing English is shown here.
    QVERIFY(messages.texts.isEmpty());

    // An empty path means that no mirror is wanted, which is told apart from one that failed.
    state_.Settings.setMirrorPath(QString());
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("FIA"), QStringLiteral("K"), 46001.0,
                          &mirror),
             SaveResult::Saved);
    QCOMPARE(mirror, MirrorCopy::NotSet);
}

void TestPupilFiles::pupilsOfTheSameNameKeepTheirOwnMirrorCopies() {
    // Two pupils called ÅSA, each on her own account (her own save folder), one class mirror.
    const QString asa = QStringLiteral("\u00c5SA");
    const QString otherFolder = dir_.filePath(QStringLiteral("other-pupil/"));
    QVERIFY(QDir().mkpath(otherFolder));
    // Saves and demands that the mirror copy was written. A failing QCOMPARE returns from this
    // lambda only; the test is marked as failed but goes on after the call.
    auto save = [&](const QString& folder, const QString& code, int room, double when) {
        state_.RoomNumber = room;
        MirrorCopy mirror = MirrorCopy::NotSet;
        QCOMPARE(savePosition(state_, folder, asa, code, when, &mirror), SaveResult::Saved);
        QCOMPARE(mirror, MirrorCopy::Written);
    };
    // Gives the code and room of a mirror copy, or an empty code and room 0 when it cannot be
    // read. Both returns spell out the pair so that the lambda has one return type.
    auto mirrored = [&](const QString& fileName) {
        common::PupilRecord r;
        if (!common::ReadPupilFile(mirror_ + fileName, r)) {
            return std::pair<QString, int>{QString(), 0};
        }
        return std::pair<QString, int>{r.pupilCode(), r.room()};
    };
    const QString first = asa + QStringLiteral(".zv3");
    const QString second = asa + QStringLiteral(" (2).zv3");
    // The code decides whose copy is whose. The first save takes the plain name with room 8 - 1 =
    // 7; the second finds that name held under another code and goes to " (2)" with room 15 - 1 =
    // 14.
    save(folder_, QStringLiteral("4321"), 8, 46000.0);
    save(otherFolder, QStringLiteral("5085"), 15, 46000.1);
    QCOMPARE(mirrored(first), (std::pair<QString, int>{QStringLiteral("4321"), 7}));
    QCOMPARE(mirrored(second), (std::pair<QString, int>{QStringLiteral("5085"), 14}));
    // Each goes on in her own copy; the pupils' own files are their own.
    save(otherFolder, QStringLiteral("5085"), 21, 46000.2);
    save(folder_, QStringLiteral("4321"), 10, 46000.3);
    QCOMPARE(mirrored(first), (std::pair<QString, int>{QStringLiteral("4321"), 9}));
    QCOMPARE(mirrored(second), (std::pair<QString, int>{QStringLiteral("5085"), 20}));
    // In both save folders the file has the plain name; only in the mirror does the second pupil's
    // copy carry a number.
    QCOMPARE(contents(folder_ + first), contents(mirror_ + first));
    QCOMPARE(contents(otherFolder + first), contents(mirror_ + second));
    QCOMPARE(QDir(mirror_).entryList(QDir::Files).size(), 2);

    // The teacher removed the first ÅSA's copy: the second keeps hers, with no new copy beside it.
    QVERIFY(QFile::remove(mirror_ + first));
    // The plain name is free now, yet the copy with the matching code is found further on and is
    // used. Taking the first free name would leave two copies for one pupil.
    save(otherFolder, QStringLiteral("5085"), 22, 46000.4);
    QCOMPARE(mirrored(second), (std::pair<QString, int>{QStringLiteral("5085"), 21}));
    QVERIFY(!QFile::exists(mirror_ + first));
}

void TestPupilFiles::aMirrorFileThatCannotBeReadIsNeverReplaced() {
    // A damaged copy whose code cannot be checked stays as it is; the copy goes beside it.
    const QByteArray damaged = contents(testsupport::hostileFile(QStringLiteral("pupil/truncated.zv3")));
    // If the fixture could not be read, the test would go on with an empty file instead of a
    // damaged one.
    QVERIFY(!damaged.isEmpty());
    QFile f(mirror_ + QStringLiteral("GUN.zv3"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(damaged) == damaged.size());
    // Closing flushes the data, so the save below meets the whole damaged file on disk.
    f.close();
    state_.RoomNumber = 6;
    MirrorCopy mirror = MirrorCopy::NotSet;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("GUN"), QStringLiteral("77"), 46000.0,
                          &mirror),
             SaveResult::Saved);
    QCOMPARE(mirror, MirrorCopy::Written);
    QCOMPARE(contents(mirror_ + QStringLiteral("GUN.zv3")), damaged);
    QCOMPARE(contents(mirror_ + QStringLiteral("GUN (2).zv3")),
             contents(folder_ + QStringLiteral("GUN.zv3")));
}

void TestPupilFiles::aCopyInAClassFolderIsForTheTeachersOnly() {
    // A class folder (sticky, shared by the pupils): the copy is readable by its pupil and the
    // folder's group, nobody else. An ordinary mirror keeps the permissions it always had.
    QVERIFY(::chmod(QFile::encodeName(mirror_).constData(), 01777) == 0);
    state_.RoomNumber = 4;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("HUGO"), QStringLiteral("1"), 46000.0),
             SaveResult::Saved);
    const QFileDevice::Permissions mode =
        QFileInfo(mirror_ + QStringLiteral("HUGO.zv3")).permissions();
    QVERIFY(mode & QFileDevice::ReadGroup);
    // The three rights are joined into one mask, so a single one of them being set fails the
    // check. The file in the pupil's own folder is not narrowed in this way and stays readable by
    // others.
    QVERIFY(!(mode & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup)));
    QVERIFY(QFileInfo(folder_ + QStringLiteral("HUGO.zv3")).permissions() &
            QFileDevice::ReadOther);
}

// Each row is a name that would lead out of the folder, clash with a name Windows reserves, or not
// fit the characters a pupil file can hold. The last one consists of blanks alone.
void TestPupilFiles::refusedNamesLeaveNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("leaves the folder") << "../ESCAPE";
    QTest::newRow("path separator") << "A/B";
    QTest::newRow("backslash") << "A\\B";
    QTest::newRow("two points") << "..";
    QTest::newRow("control character") << QStringLiteral("A\tB");
    QTest::newRow("reserved name") << "CON";
    QTest::newRow("reserved with extension") << "LPT1.X";
    QTest::newRow("drive colon") << "C:X";
    QTest::newRow("no Windows-1252 form") << QStringLiteral("\u0141UKA");
    QTest::newRow("only blanks") << "   ";
}

void TestPupilFiles::refusedNamesLeaveNoFile() {
    QFETCH(QString, name);
    QVERIFY(!pupilNameProblem(name).isEmpty());
    state_.RoomNumber = 5;
    const SaveResult result = savePosition(state_, folder_, name, QStringLiteral("CODE"), 46000.0);
    // Two results are accepted because a name of only blanks may count as missing and not as bad.
    QVERIFY(result == SaveResult::BadName || result == SaveResult::MissingNameOrCode);
    QVERIFY(QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(QDir(mirror_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // Seen from the numbered save folder, "../ESCAPE" would end up here, one level higher, where
    // the two folder listings above would miss it.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("ESCAPE.zv3"))));
    QCOMPARE(fetchPosition(state_, folder_, name, QStringLiteral("CODE"), 46000.0),
             name.trimmed().isEmpty() ? FetchResult::BadName : FetchResult::BadName);
}

void TestPupilFiles::nameWithBlanksIsKept() {
    // A blank inside a name is allowed, and so is a letter such as Å, which Windows-1252 has,
    // unlike the Ł among the refused names.
    QVERIFY(pupilNameProblem(QStringLiteral("ANNA B")).isEmpty());
    QVERIFY(pupilNameProblem(QStringLiteral("ÅSA")).isEmpty());
    state_.RoomNumber = 3;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("ANNA B"), QStringLiteral("K"), 46000.0),
             SaveResult::Saved);
    QVERIFY(QFile::exists(folder_ + QStringLiteral("ANNA B.zv3")));
}

void TestPupilFiles::fetchFailures() {
    QCOMPARE(fetchPosition(state_, folder_, QStringLiteral("NOBODY"), QStringLiteral("K"), 46000.0),
             FetchResult::NoFile);
    state_.RoomNumber = 12;
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("FIA"), QStringLiteral("OK"), 46000.0),
             SaveResult::Saved);
    GameState other;
    QCOMPARE(fetchPosition(other, folder_, QStringLiteral("FIA"), QStringLiteral("NO"), 46000.0),
             FetchResult::WrongCode);
    // An empty code is treated like any wrong one and does not open the file.
    QCOMPARE(fetchPosition(other, folder_, QStringLiteral("FIA"), QString(), 46000.0),
             FetchResult::WrongCode);
    // A new game state has room -1, so this shows that the refused fetches left it alone.
    QCOMPARE(other.RoomNumber, -1);
    // Blanks around the code are dropped, as when leaving the code box.
    QCOMPARE(fetchPosition(other, folder_, QStringLiteral("FIA"), QStringLiteral(" OK "), 46000.0),
             FetchResult::Fetched);
    QCOMPARE(other.RoomNumber, 11);
}

void TestPupilFiles::failedWriteKeepsEarlierFile() {
    state_.RoomNumber = 40;
    // Without a mirror, the one message expected below can only be about the pupil's own file.
    state_.Settings.setMirrorPath(QString());
    QCOMPARE(savePosition(state_, folder_, QStringLiteral("GUS"), QStringLiteral("K"), 46000.0),
             SaveResult::Saved);
    const QByteArray before = contents(folder_ + QStringLiteral("GUS.zv3"));
    state_.RoomNumber = 50;
    testsupport::RecordedMessages messages;
    SaveResult result = SaveResult::Saved;
    {
        // Going over the file size limit raises this signal, which ends the process by default.
        // When it is ignored, the write just fails with an error, and that is the case to be
        // tested.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit is lowered; the hard one keeps its value, so an ordinary user may
        // raise the soft limit again afterwards.
        limit.rlim_cur = 1000; // the new file breaks off half-way
        setrlimit(RLIMIT_FSIZE, &limit);
        result = savePosition(state_, folder_, QStringLiteral("GUS"), QStringLiteral("K"), 46001.0);
        // Put back before anything is compared. A failing check returns from the test at once, and
        // the low limit would then cut off files written by later tests.
        setrlimit(RLIMIT_FSIZE, &old);
    }
    QCOMPARE(result, SaveResult::WriteFailed);
    // The bytes of the first save must still be there in full: neither half of the new file nor an
    // empty one may take their place.
    QCOMPARE(contents(folder_ + QStringLiteral("GUS.zv3")), before);
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("Could not create the pupilfile (code Pupil 1)!")});
}

// The number is read from the digits at the start of the text, so "7X" gives 7, while a letter or
// a blank in front gives no number. It must be at least 1 and lower than the current room, which
// is 10 in each row.
void TestPupilFiles::changeRoomOnlyBack_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("room");
    QTest::newRow("earlier room") << "5" << true << 5;
    QTest::newRow("digits before a letter") << "7X" << true << 7;
    QTest::newRow("the same room") << "10" << false << 10;
    QTest::newRow("a later room") << "11" << false << 10;
    QTest::newRow("zero") << "0" << false << 10;
    QTest::newRow("a letter first") << "A5" << false << 10;
    QTest::newRow("empty") << "" << false << 10;
    QTest::newRow("blank first") << " 5" << false << 10;
}

void TestPupilFiles::changeRoomOnlyBack() {
    QFETCH(QString, box);
    QFETCH(bool, accepted);
    QFETCH(int, room);
    state_.RoomNumber = 10;
    QCOMPARE(changeRoom(state_, box), accepted);
    // For refused input the expected room is 10, so a refusal must also leave the state unchanged.
    QCOMPARE(state_.RoomNumber, room);
}

void TestPupilFiles::namesOfAFolder() {
    // The files stay empty, since names are listed without regard to what the files hold. The
    // mixed case matters for the order: "bea" is expected between ANNA and OLLE, where a plain
    // comparison of character codes would put it last.
    for (const char* n : {"OLLE", "ANNA", "bea"}) {
        QFile f(folder_ + QLatin1String(n) + QStringLiteral(".zv3"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The wrong extension keeps this one out of the list.
    QFile other(folder_ + QStringLiteral("notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Special files are no pupils, whatever their names.
    testsupport::WatchedFifo fifo(folder_ + QStringLiteral("B.zv3"));
    QVERIFY(fifo.made());
    QVERIFY(testsupport::linkToDevZero(folder_ + QStringLiteral("C.zv3")));
    QCOMPARE(pupilNamesIn(folder_),
             (QStringList{QStringLiteral("ANNA"), QStringLiteral("bea"), QStringLiteral("OLLE")}));
}

void TestPupilFiles::hostileFilesAreNeitherFetchedNorOverwritten_data() {
    QTest::addColumn<QString>("fixture"); // a file of the hostile folder, or "fifo" or "zero"
    QTest::addColumn<QString>("message");
    // The two messages separate two stages. Something that is not a regular file is refused when
    // it is opened; a regular file is opened but refused for what it contains.
    const QString open = QStringLiteral("Could not open the pupilfile (code Pupil 5)!");
    const QString fetch = QStringLiteral("Could not fetch the pupilfile (code Pupil 6)!");
    QTest::newRow("FIFO") << "fifo" << open;
    QTest::newRow("link to /dev/zero") << "zero" << open;
    for (const char* damaged : {"empty.zv3", "truncated.zv3", "oversized.zv3", "random.zv3",
                                "infinite-start.zv3", "infinite-saving.zv3", "not-a-number.zv3",
                                "huge-time.zv3", "room0.zv3", "room73.zv3", "room255.zv3"}) {
        QTest::newRow(damaged) << QString::fromLatin1(damaged) << fetch;
    }
}

void TestPupilFiles::hostileFilesAreNeitherFetchedNorOverwritten() {
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    const QString file = folder_ + QStringLiteral("KIM.zv3");
    // Declared out here so that the pipe lasts through both the fetch and the save. It stays null
    // for the other fixtures, which the last check allows for.
    std::unique_ptr<testsupport::WatchedFifo> fifo;
    if (fixture == QLatin1String("fifo")) {
        fifo = std::make_unique<testsupport::WatchedFifo>(file);
        QVERIFY(fifo->made());
    } else if (fixture == QLatin1String("zero")) {
        QVERIFY(testsupport::linkToDevZero(file));
    } else {
        QVERIFY(QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/") + fixture), file));
    }
    // Only the regular fixtures are read in advance. Reading the pipe would wait for a writer, and
    // /dev/zero has no end.
    const QByteArray before =
        fixture.endsWith(QLatin1String(".zv3")) ? contents(file) : QByteArray();
    state_.RoomNumber = 14;
    state_.StartTime = 45999.5;
    // A copy taken before the fetch, so that a record filled in halfway would be noticed and not
    // just a changed room or start time.
    const common::PupilRecord record = state_.PupilRecord;
    {
        // Fetching says once that the file cannot be read, never "wrong code", and changes
        // nothing: no room without a screen, no clock that cannot run out.
        testsupport::RecordedMessages messages;
        QCOMPARE(
            fetchPosition(state_, folder_, QStringLiteral("KIM"), QStringLiteral("KOD"), 46000.0),
            FetchResult::Unreadable);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(state_.RoomNumber, 14);
        QCOMPARE(state_.StartTime, 45999.5);
        QCOMPARE(state_.PupilRecord, record);
    }
    {
        // Saving under that name neither waits for it nor takes its place.
        testsupport::RecordedMessages messages;
        // Without a readable code nobody can show that the file is theirs, so saving is refused as
        // Unreadable and not as WrongCode, and no mirror copy is made either.
        QCOMPARE(
            savePosition(state_, folder_, QStringLiteral("KIM"), QStringLiteral("KOD"), 46000.0),
            SaveResult::Unreadable);
        QCOMPARE(messages.texts, QStringList{message});
        QVERIFY(!QFile::exists(mirror_ + QStringLiteral("KIM.zv3")));
    }
    // The empty fixture is named because its contents are empty although it is a regular file. For
    // the pipe and the link there is nothing to compare; there it is enough that no regular file
    // has taken their place. isFile() follows the link and sees a device.
    if (!before.isEmpty() || fixture == QLatin1String("empty.zv3")) {
        QCOMPARE(contents(file), before);
    } else {
        QVERIFY(!QFileInfo(file).isFile());
    }
    // A reader that opens a pipe with no writer can hang, so the pipe itself is asked whether that
    // happened.
    QVERIFY(!fifo || !fifo->readerWasStuck());
}

// Folders are named by what they are: "writable" exists and may be written, "missing" does not
// exist, "file" is a regular file, "" is not set; "own" is the pupil's documents folder.
void TestPupilFiles::positionsGoWhereThePupilMayWrite_data() {
    // The rows walk down the order of choice: the settings' folder, the program's folder, then a
    // subfolder of the pupil's documents. A folder that is unset, missing or really a file is
    // passed over.
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the settings' folder") << "writable"
                                          << "writable2"
                                          << "own"
                                          << "writable";
    QTest::newRow("no settings' folder: the program's") << ""
                                                        << "writable2"
                                                        << "own"
                                                        << "writable2";
    QTest::newRow("a missing one: the program's") << "missing"
                                                  << "writable2"
                                                  << "own"
                                                  << "writable2";
    QTest::newRow("an installed program: the pupil's own") << "missing"
                                                           << "missing2"
                                                           << "own"
                                                           << "own/Zorvath";
    QTest::newRow("a file is no folder") << "file"
                                         << "missing2"
                                         << "own"
                                         << "own/Zorvath";
    // With no folder left to choose, the program's folder is returned even though it does not
    // exist, so the caller still gets a path and the save is what fails.
    QTest::newRow("nowhere to write") << "missing"
                                      << "missing2"
                                      << ""
                                      << "missing2";
}

void TestPupilFiles::positionsGoWhereThePupilMayWrite() {
    QFETCH(QString, save);
    QFETCH(QString, program);
    QFETCH(QString, documents);
    QFETCH(QString, expected);
    QTemporaryDir base;
    // Turns a word from the table into a path and creates what the word promises. An empty word
    // stays an empty path, meaning not set, and the "missing" ones get a path with nothing behind
    // it.
    const auto place = [&base](const QString& name) -> QString {
        if (name.isEmpty()) {
            return {};
        }
        const QString path = base.filePath(name);
        if (name.startsWith(QLatin1String("writable")) || name == QLatin1String("own")) {
            QDir().mkpath(path);
        } else if (name == QLatin1String("file")) {
            QFile f(path);
            // Opening for writing is enough to create the file; it is closed when it goes out of
            // scope.
            f.open(QIODevice::WriteOnly);
        }
        return path;
    };
    const QString folder = saveFolderFor(place(save), place(program), place(documents));
    // The result must end in a slash, as the save functions append the file name directly.
    QCOMPARE(folder, base.filePath(expected) + QLatin1Char('/'));
    // The test itself never makes the subfolder in the documents folder, so for those rows this
    // holds only if the function has created it. The row that ends in a missing folder is exempt.
    QVERIFY(QFileInfo(folder).isDir() || expected.startsWith(QLatin1String("missing")));
}

QTEST_MAIN(TestPupilFiles)
#include "test_pupil_files.moc"
