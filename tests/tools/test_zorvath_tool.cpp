// zorvath-tool as installers and translators run it: a real process, its output and exit code.
#include "common/record_files.h"
#include "common/windows1252.h"
#include "hostile_files.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An exitCode of -1 means that the tool did not start or finish in time, and -2 that it crashed.
// Neither can be mistaken for the tool's own codes 0, 1 and 2.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ZORVATH_TOOL_EXE), args);
    Run r;
    // Waits at most 20 seconds, so a hanging tool fails its test and does not block the whole run.
    // A program that could not be started ends up here too, and the result then has empty output.
    if (!p.waitForFinished(20000)) {
        p.kill();
        return r;
    }
    // QProcess::exitCode() has a meaning only after a normal exit, so a crash gets a value of its
    // own.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Output that is not a JSON object gives an empty object. Its fields then read as empty strings or
// 0, so comparisons with other values fail without a separate check for parsing.
QJsonObject json(const Run& r) {
    return QJsonDocument::fromJson(r.out).object();
}

// Writes the text as given, without changing line ends, so callers put in the "\r\n" themselves.
// The text must have a Windows-1252 form.
void writeWindows1252(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(common::windows1252::encode(text).value());
}

} // namespace

// Most tests prepare a file with the game's own record code, start the tool as a separate process
// and read what it printed. The set-school tests go the other way: the tool writes, and the record
// code or the game's start-up reads. This catches a tool and a game that disagree about the
// format.
class TestZorvathTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showSettingsWrittenByTheGame();
    void showSettingsTheGameWroteBack();
    void showPupilFile();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row.
    void showDamagedTimesAsTheyAre_data();
    void showDamagedTimesAsTheyAre();
    void setSchoolCreatesAFileTheGameTakes();
    void setSchoolForAProgramFolderElsewhere();
    void setSchoolKeepsTheOtherFields();
    void setSchoolSetsTheLanguage();
    void setSchoolRefusesBadNames_data();
    void setSchoolRefusesBadNames();
    void lookupPrintsTheResultList();
    void badArguments_data();
    void badArguments();

private:
    // One folder shared by all the tests and removed with the test object. Each test therefore
    // uses file or folder names of its own, and a file made in one data row is still there in the
    // next.
    QTemporaryDir dir_;
};

// The fields set here differ from the defaults, so a value read from the wrong place shows up.
// carried5 and changeFolderAllowed are not set: their expected 1 comes from gameDefaults.
void TestZorvathTool::showSettingsWrittenByTheGame() {
    common::SettingsRecord s =
        common::SettingsRecord::gameDefaults(QStringLiteral("/opt/zorvath/"));
    s.setSchoolName(QStringLiteral("Västra skolan"));
    s.setTownName(QStringLiteral("Göteborg"));
    s.setLanguageCode(QStringLiteral("eng"));
    s.setMaximumTime(4);
    s.setCarried522(1);
    s.setAccessCode(QStringLiteral("lärare"));
    // A byte inside the reserved block, to show that the tool prints bytes it gives no name to.
    s.bytes[560] = 0xAB;
    const QString file = dir_.filePath(QStringLiteral("zorvath3.sys"));
    QVERIFY(common::WriteSettingsFile(file, s));
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("show"), file});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o[QStringLiteral("kind")].toString(), QStringLiteral("settings"));
    QCOMPARE(o[QStringLiteral("schoolName")].toString(), QStringLiteral("Västra skolan"));
    QCOMPARE(o[QStringLiteral("townName")].toString(), QStringLiteral("Göteborg"));
    QCOMPARE(o[QStringLiteral("languageCode")].toString(), QStringLiteral("eng"));
    QCOMPARE(o[QStringLiteral("maximumTime")].toInt(), 4);
    QCOMPARE(o[QStringLiteral("carried5")].toInt(), 1);
    QCOMPARE(o[QStringLiteral("carried522")].toInt(), 1);
    QCOMPARE(o[QStringLiteral("accessCode")].toString(), QStringLiteral("lärare"));
    QCOMPARE(o[QStringLiteral("resourcePath")].toString(), QStringLiteral("/opt/zorvath/"));
    QCOMPARE(o[QStringLiteral("changeFolderAllowed")].toInt(), 1);
    // The block starts at byte 548 and is printed as two hex digits a byte. Byte 560 is therefore
    // at character 2 * 12 = 24, in lower case.
    QCOMPARE(o[QStringLiteral("reserved548")].toString().mid(2 * (560 - 548), 2),
             QStringLiteral("ab"));
    QVERIFY(o[QStringLiteral("takenByGame")].toBool());
}

void TestZorvathTool::showSettingsTheGameWroteBack() {
    // The game corrects a stored resource path at start and writes the file back.
    const QString program = dir_.filePath(QStringLiteral("written-back/"));
    const QString resources = dir_.filePath(QStringLiteral("resources"));
    // The folder for the record's language lies under the stored resource path and not under the
    // program folder, so start-up has to use the stored path to find it.
    QDir().mkpath(resources + QStringLiteral("/text/eng"));
    common::SettingsRecord s = common::SettingsRecord::gameDefaults(program);
    s.setLanguageCode(QStringLiteral("eng"));
    s.setResourcePath(resources); // no '/' at the end
    QDir().mkpath(program);
    QVERIFY(common::WriteSettingsFile(program + QStringLiteral("zorvath3.sys"), s));
    game::GameState state;
    game::StartupServices services;
    // A fixed figure takes the place of a real measurement, so the result does not depend on the
    // machine.
    services.measureCpuSpeed = [] { return 1000.0; };
    // This call is what rewrites the file. The tool must run after it, or it would show the path
    // as it was stored above.
    QVERIFY(game::runStartupChecks(state, program, services));

    const Run r = runTool({QStringLiteral("records"), QStringLiteral("show"),
                           program + QStringLiteral("zorvath3.sys")});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o[QStringLiteral("resourcePath")].toString(), resources + QLatin1Char('/'));
    QCOMPARE(o[QStringLiteral("languageCode")].toString(), QStringLiteral("eng"));
    // No school name was set, so the default must come through start-up and the tool unchanged.
    QCOMPARE(o[QStringLiteral("schoolName")].toString(),
             common::SettingsRecord::defaultSchoolName());
}

void TestZorvathTool::showPupilFile() {
    common::PupilRecord p = common::PupilRecord::fresh();
    p.setPupilCode(QStringLiteral("abc"));
    p.setRoom(9);
    // Times are counted in days, with the time of day after the point: .5 is noon, and one second
    // is 1/86400.
    p.setStartTime(46000.5);
    p.setSavingTime(46000.5 + (3723.0 / 86400.0)); // 1 h 2 min 3 s later
    p.setSkipsLeft(3);
    p.setRoomTitle(4, QStringLiteral("Multiplication"));
    p.setRoomFailures(4, 2);
    const QString file = dir_.filePath(QStringLiteral("anna.zv3"));
    QVERIFY(common::WritePupilFile(file, p));
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("show"), file});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o[QStringLiteral("kind")].toString(), QStringLiteral("pupil"));
    QCOMPARE(o[QStringLiteral("pupilCode")].toString(), QStringLiteral("abc"));
    QCOMPARE(o[QStringLiteral("room")].toInt(), 9);
    QCOMPARE(o[QStringLiteral("skipsLeft")].toInt(), 3);
    // The difference of two such times is seldom exact in binary, and QJsonValue::toInt gives 0
    // for a number with a fraction. The tool must therefore have rounded to whole seconds for 3723
    // to appear here.
    QCOMPARE(o[QStringLiteral("playedSeconds")].toInt(), 3723);
    QCOMPARE(o[QStringLiteral("startTimeText")].toString(),
             QStringLiteral("2025-12-09T12:00:00.000"));
    const QJsonArray rooms = o[QStringLiteral("roomResults")].toArray();
    // The list has an entry for each of the 70 rooms, whether or not the pupil has results there.
    QCOMPARE(rooms.size(), 70);
    // Rooms are numbered from 1 and the array from 0, so room 4 is at index 3.
    QCOMPARE(rooms[3].toObject()[QStringLiteral("room")].toInt(), 4);
    QCOMPARE(rooms[3].toObject()[QStringLiteral("title")].toString(),
             QStringLiteral("Multiplication"));
    QCOMPARE(rooms[3].toObject()[QStringLiteral("failures")].toInt(), 2);
    QCOMPARE(rooms[0].toObject()[QStringLiteral("failures")].toInt(), 0);
}

// JSON has no numbers for infinity and "not a number", so these are expected as quoted strings.
// Played time is the difference in days times 86400: 1e+300 gives 8.64e+304, beside which the
// start time disappears, while -inf and nan stay what they are.
void TestZorvathTool::showDamagedTimesAsTheyAre_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("savingTime");    // as printed
    QTest::addColumn<QString>("playedSeconds"); // as printed
    QTest::newRow("infinite") << "infinite-saving.zv3"
                              << "\"-inf\""
                              << "\"-inf\"";
    QTest::newRow("not a number") << "not-a-number.zv3"
                                  << "\"nan\""
                                  << "\"nan\"";
    QTest::newRow("huge") << "huge-time.zv3"
                          << "1e+300"
                          << "8.64e+304";
}

void TestZorvathTool::showDamagedTimesAsTheyAre() {
    QFETCH(QString, fixture);
    QFETCH(QString, savingTime);
    QFETCH(QString, playedSeconds);
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("show"),
                           testsupport::hostileFile(QStringLiteral("pupil/") + fixture)});
    // A damaged record is still shown and is no failure of the command; the damage is told in a
    // field of its own.
    QCOMPARE(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    // Never a wrapped integer such as -9223372036854775808.
    QVERIFY2(!out.contains(QStringLiteral("922337203685477")), qPrintable(out));
    // Compares the printed text and not the parsed value, since the exact form of the number, or
    // its quotes, is what matters here.
    QVERIFY2(out.contains(QStringLiteral("\"savingTime\": ") + savingTime), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("\"playedSeconds\": ") + playedSeconds), qPrintable(out));
    // Parsing the output here also shows that it stays valid JSON with such values in it.
    QCOMPARE(json(r)[QStringLiteral("damaged")].toString(),
             QStringLiteral("its saving time is not a date"));
}

void TestZorvathTool::setSchoolCreatesAFileTheGameTakes() {
    const QString program = dir_.filePath(QStringLiteral("install/"));
    // The Swedish folder is made because start-up is run on this folder below, and the new file is
    // expected to name swe.
    QDir().mkpath(program + QStringLiteral("text/swe"));
    const QString file = program + QStringLiteral("zorvath3.sys");
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("set-school"), file,
                           QStringLiteral("--school"), QStringLiteral("Pyramidskolan"),
                           QStringLiteral("--town"), QStringLiteral("Kiruna")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(file));
    // The settings file has a fixed size, so a shorter or longer one would mean that the record
    // was not written whole.
    QCOMPARE(QFileInfo(file).size(), 600);

    // The game's start-up takes the school name from it.
    game::GameState state;
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 1000.0; };
    // Has to exist before start-up runs, so that a message given during the checks would be in the
    // list tested at the end.
    testsupport::RecordedMessages messages;
    QVERIFY(game::runStartupChecks(state, program, services));
    QCOMPARE(state.Settings.schoolName(), QStringLiteral("Pyramidskolan"));
    QCOMPARE(state.Settings.townName(), QStringLiteral("Kiruna"));
    // Neither the language nor the maximum time was given on the command line. A new file must
    // hold usable defaults for them.
    QCOMPARE(state.Settings.languageCode(), QStringLiteral("swe"));
    QCOMPARE(state.Settings.maximumTime(), 6);
    // Without --program-folder, the folder the file lies in becomes the program folder.
    QCOMPARE(state.ResourceRoot, program);
    QVERIFY(messages.texts.isEmpty());
}

// A package makes the file in its staging folder for programs that will run from another.
void TestZorvathTool::setSchoolForAProgramFolderElsewhere() {
    const QString staging = dir_.filePath(QStringLiteral("staging/etc/"));
    QDir().mkpath(staging);
    const QString file = staging + QStringLiteral("zorvath3.sys");
    // The town is passed as an empty argument, which is accepted; leaving out --town altogether is
    // an error, as badArguments shows. The program folder is given without a slash at its end.
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("set-school"), file,
                           QStringLiteral("--school"), QStringLiteral("Pyramid School"),
                           QStringLiteral("--town"), QString(), QStringLiteral("--program-folder"),
                           QStringLiteral("/usr/lib/zorvath")});
    QCOMPARE(r.exitCode, 0);
    common::SettingsRecord stored;
    QVERIFY(common::ReadSettingsFile(file, stored).outcome == common::SettingsFileRead::Read);
    // Both paths follow the given program folder and not the staging folder, and both get the
    // closing slash.
    QCOMPARE(stored.resourcePath(), QStringLiteral("/usr/lib/zorvath/"));
    QCOMPARE(stored.savePath(), QStringLiteral("/usr/lib/zorvath/"));
}

// Works on a file that exists already. The options are given in the other order than in the tests
// above, so their order must not matter.
void TestZorvathTool::setSchoolKeepsTheOtherFields() {
    common::SettingsRecord s = common::SettingsRecord::gameDefaults(QStringLiteral("/srv/game/"));
    s.setLanguageCode(QStringLiteral("eng"));
    s.setAccessCode(QStringLiteral("code"));
    // A byte with no named field, which would be lost if the tool built a new record in place of
    // changing the stored one.
    s.bytes[570] = 0x5A;
    const QString file = dir_.filePath(QStringLiteral("existing.sys"));
    QVERIFY(common::WriteSettingsFile(file, s));
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("set-school"), file,
                           QStringLiteral("--town"), QStringLiteral("Umeå"),
                           QStringLiteral("--school"), QStringLiteral("Nya skolan")});
    QCOMPARE(r.exitCode, 0);
    common::SettingsRecord back;
    QCOMPARE(common::ReadSettingsFile(file, back).outcome, common::SettingsFileRead::Read);
    // Makes the same two changes to the original record and then compares whole records, so any
    // other difference fails the test, including one in the access code, the paths or the reserved
    // bytes.
    s.setSchoolName(QStringLiteral("Nya skolan"));
    s.setTownName(QStringLiteral("Umeå"));
    QCOMPARE(back, s);
}

// The game can be started in any installed language; a code that is none of the ten is refused.
void TestZorvathTool::setSchoolSetsTheLanguage() {
    const QString program = dir_.filePath(QStringLiteral("finnish/"));
    QDir().mkpath(program + QStringLiteral("text/fin"));
    const QString file = program + QStringLiteral("zorvath3.sys");
    // Writes to the same file on each call. The first call creates it, and the later ones change
    // what the call before them left.
    const auto setSchool = [&](const QString& language) {
        return runTool({QStringLiteral("records"), QStringLiteral("set-school"), file,
                        QStringLiteral("--school"), QStringLiteral("Koulu"),
                        QStringLiteral("--town"), QStringLiteral("Oulu"),
                        QStringLiteral("--language"), language});
    };
    Run r = setSchool(QStringLiteral("fin"));
    QCOMPARE(r.exitCode, 0);
    // The folder text/fin exists, so there must be no note; the Italian case below shows the
    // opposite.
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    game::GameState state;
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 1000.0; };
    testsupport::RecordedMessages messages;
    QVERIFY(game::runStartupChecks(state, program, services));
    QCOMPARE(state.Settings.languageCode(), QStringLiteral("fin"));

    // A language of the ten without its folder here is written, with a note.
    r = setSchool(QStringLiteral("ita"));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.contains("text/ita"));
    common::SettingsRecord stored;
    QVERIFY(common::ReadSettingsFile(file, stored).outcome == common::SettingsFileRead::Read);
    QCOMPARE(stored.languageCode(), QStringLiteral("ita"));

    // An unknown code, a known one in capitals and an empty one. Codes are compared exactly, so
    // "SWE" is not taken for "swe".
    for (const QString& wrong : {QStringLiteral("xyz"), QStringLiteral("SWE"), QString()}) {
        r = setSchool(wrong);
        QVERIFY2(r.exitCode != 0, qPrintable(wrong));
        QVERIFY(common::ReadSettingsFile(file, stored).outcome == common::SettingsFileRead::Read);
        // A refused call must leave the file as it was, so the Italian of the last accepted call
        // is still stored.
        QCOMPARE(stored.languageCode(), QStringLiteral("ita"));
    }
}

void TestZorvathTool::setSchoolRefusesBadNames_data() {
    QTest::addColumn<QString>("school");
    QTest::newRow("one character") << "A";
    // Three spaces are long enough by count, so this row fails only if the blanks are not counted
    // as a name.
    QTest::newRow("blank") << "   ";
    QTest::newRow("no Windows-1252 form") << "Шкoла";
}

void TestZorvathTool::setSchoolRefusesBadNames() {
    QFETCH(QString, school);
    const QString file = dir_.filePath(QStringLiteral("refused.sys"));
    const Run r = runTool({QStringLiteral("records"), QStringLiteral("set-school"), file,
                           QStringLiteral("--school"), school, QStringLiteral("--town"),
                           QStringLiteral("T")});
    // Code 1 and not 2: the command line is complete, but the value is refused.
    QCOMPARE(r.exitCode, 1);
    QVERIFY(!r.err.isEmpty());
    // The name has to be checked before the file is created. The rows share this file name, so a
    // file left by one row would make the following ones fail too.
    QVERIFY(!QFile::exists(file));
}

void TestZorvathTool::lookupPrintsTheResultList() {
    const QString root = dir_.filePath(QStringLiteral("res/"));
    // Two entries with the same key in one file, and the same key again in rules.txt. Both entries
    // of games.txt are expected in file order, while the one in rules.txt must stay out.
    writeWindows1252(root + QStringLiteral("text/swe/games.txt"),
                     QStringLiteral("RTnim\r\nNim\r\nTa stickor\r\n*\r\nRTnim\r\nIgen\r\n*\r\n"));
    writeWindows1252(root + QStringLiteral("text/swe/rules.txt"),
                     QStringLiteral("RTnim\r\nRegler för Nim\r\n*\r\n"));
    for (const char* f : {"geom.txt", "korr.txt", "files.txt"}) {
        // Empty files hold no entries, so what is found can come only from the two files above.
        writeWindows1252(root + QStringLiteral("text/swe/") + QLatin1String(f), QString());
    }
    // The file name is given in capitals though the file is in small letters, so the tool must
    // match it without regard to case.
    Run r = runTool({QStringLiteral("texts"), QStringLiteral("lookup"), root, QStringLiteral("swe"),
                     QStringLiteral("GAMES.TXT"), QStringLiteral("RTnim")});
    QCOMPARE(r.exitCode, 0);
    // Each entry is printed with its key line and without the closing "*", as UTF-8 with plain
    // '\n' in place of CRLF.
    QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("RTnim\nNim\nTa stickor\nRTnim\nIgen\n"));
    r = runTool({QStringLiteral("texts"), QStringLiteral("lookup"), root, QStringLiteral("swe"),
                 QStringLiteral("rules.txt"), QStringLiteral("RTnim")});
    QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("RTnim\nRegler för Nim\n"));
    r = runTool({QStringLiteral("texts"), QStringLiteral("lookup"), root, QStringLiteral("swe"),
                 QStringLiteral("games.txt"), QStringLiteral("RTmissing")});
    // A key that is not found is a valid answer and gives empty output with code 0. A language
    // without a folder, tested next, is an error with code 1.
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.isEmpty());
    r = runTool({QStringLiteral("texts"), QStringLiteral("lookup"), root, QStringLiteral("eng"),
                 QStringLiteral("games.txt"), QStringLiteral("RTnim")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("no text folder"));
}

// Code 2 is for a command line that is incomplete or unknown, code 1 for a complete one whose file
// cannot be read as a record.
void TestZorvathTool::badArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("nothing") << QStringList() << 2;
    QTest::newRow("unknown command")
        << QStringList{QStringLiteral("records"), QStringLiteral("burn")} << 2;
    QTest::newRow("show without file")
        << QStringList{QStringLiteral("records"), QStringLiteral("show")} << 2;
    QTest::newRow("show missing file")
        << QStringList{QStringLiteral("records"), QStringLiteral("show"),
                       QStringLiteral("/no/such/file")}
        << 1;
    // A path that exists but is a folder must fail like an absent file, not be shown as an empty
    // record.
    QTest::newRow("show a folder")
        << QStringList{QStringLiteral("records"), QStringLiteral("show"), QDir::tempPath()} << 1;
    QTest::newRow("set-school without town")
        << QStringList{QStringLiteral("records"), QStringLiteral("set-school"),
                       QStringLiteral("x.sys"), QStringLiteral("--school"),
                       QStringLiteral("Skolan")}
        << 2;
    QTest::newRow("lookup short of arguments")
        << QStringList{QStringLiteral("texts"), QStringLiteral("lookup"), QStringLiteral("/")} << 2;
}

void TestZorvathTool::badArguments() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const Run r = runTool(args);
    QCOMPARE(r.exitCode, exitCode);
    // Whatever the code, the user must get a reason on the error stream.
    QVERIFY(!r.err.isEmpty());
}

// Unlike QTEST_GUILESS_MAIN, this makes a GUI application object when the test is built with Qt
// Gui or Widgets.
QTEST_MAIN(TestZorvathTool)
#include "test_zorvath_tool.moc"
