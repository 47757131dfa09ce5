// The start-up checks: the resource root, the text folder, the resource-path dialog and the
// settings file written back.
#include "common/record_files.h"
#include "hostile_files.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/pathes_dialog.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <future>

using namespace game;

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void resourceRoot_data();
    void resourceRoot();
    void textFolderOnlyUnderProgramFolderIsWrittenBack();
    void noSettingsFileKeepsDefaultsAndWritesNothing();
    void missingTextFolderAsksAndExitAborts();
    void dialogChoiceIsStored();
    void failedSpeedMeasurementGives200();
    void testAnswer();
    void pathesDialogKeepsOpenOnWrongFolder();
    void pathesDialogExit();
    void aLanguageThatIsNotInstalledGivesOneThatIs_data();
    void aLanguageThatIsNotInstalledGivesOneThatIs();
    void aMaximumTimeBelowOneCountsAsOne_data();
    void aMaximumTimeBelowOneCountsAsOne();
    void theSpeedIsMeasuredBesideTheFirstWindow();
    void aLanguageOutsideTheTenIsTheDefault_data();
    void aLanguageOutsideTheTenIsTheDefault();
    void aSpecialSettingsFileIsNotWaitedFor();
    void aResourcePathWithItsLengthBytePastTheCapacityIsWrittenBackCut();

private:
    // One temporary folder serves the whole run, while init() renews only the program folder.
    // Roots made here therefore outlive their test, so a new test needs a root name of its own,
    // and nothing may create "nowhere", which several tests use as a missing folder.
    QTemporaryDir dir_;
    QString program_;
    int asked_ = 0;
    StartupServices services(std::function<void(GameState&)> ask = {}) {
        StartupServices s;
        s.measureCpuSpeed = [] { return 1234.0; };
        s.askResourcePath = [this, ask](GameState& state) {
            ++asked_;
            if (ask) {
                ask(state);
            } else {
                state.StartAborted = true;
            }
        };
        return s;
    }
    // Starts from the defaults for program_, so only the path and the language differ from a
    // normal record. QVERIFY returns from this helper alone: after a failed write the calling test
    // is marked as failed but still runs on.
    void writeSettings(const QString& resourcePath,
                       const QString& language = QStringLiteral("swe")) {
        common::SettingsRecord s = common::SettingsRecord::gameDefaults(program_);
        s.setResourcePath(resourcePath);
        s.setLanguageCode(language);
        QVERIFY(common::WriteSettingsFile(program_ + QStringLiteral("zorvath3.sys"), s));
    }
    // Reads the disk anew each time, so it shows what was really written and not what the
    // GameState holds. The result of the read is not passed on; a test about a missing file asks
    // QFile::exists instead.
    common::SettingsRecord storedSettings() {
        common::SettingsRecord s;
        common::ReadSettingsFile(program_ + QStringLiteral("zorvath3.sys"), s);
        return s;
    }
    // The language folder stays empty, since its presence is enough for the start-up checks. The
    // returned path ends in a slash; tests that need the form without it use chopped(1).
    QString makeRoot(const char* name, const char* language = "swe") {
        const QString root = dir_.filePath(QLatin1String(name)) + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("text/") + QLatin1String(language));
        return root;
    }
};

void TestStartup::init() {
    // Qt Test calls init() before each test function and again before each data row. The static
    // counter goes on across them, giving program1/, program2/ and so on, so no row finds a
    // settings file or text folder left by an earlier one.
    static int round = 0;
    program_ = dir_.filePath(QStringLiteral("program%1/").arg(++round));
    QDir().mkpath(program_);
    asked_ = 0;
}

void TestStartup::resourceRoot_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "P" stands for the program folder
    QTest::addColumn<bool>("writtenBack");
    QTest::newRow("empty") << ""
                           << "P" << true;
    QTest::newRow("single blank") << " "
                                  << "P" << true;
    // A lone letter is taken as a drive: "d" gains both the colon and the slash, giving "d:/".
    QTest::newRow("bare drive letter") << "d"
                                       << "d:/" << true;
    QTest::newRow("no slash at the end") << "ROOT"
                                         << "ROOT/" << true;
    // The one row whose path already has its final form, so there is no correction to store.
    QTest::newRow("as stored") << "ROOT/"
                               << "ROOT/" << false;
}

void TestStartup::resourceRoot() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, writtenBack);
    // Texts under the program folder, so no dialog is needed whatever the root.
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    const QString root = makeRoot("someroot");
    // Fills in paths known only at run time. With the root /tmp/x/someroot/, "ROOT" becomes
    // /tmp/x/someroot and "ROOT/" becomes /tmp/x/someroot/. "P" counts only as the whole text, so
    // values such as "d:/" pass through unchanged.
    const auto expand = [&](QString s) {
        s.replace(QStringLiteral("ROOT/"), root);
        s.replace(QStringLiteral("ROOT"), root.chopped(1));
        return s == QLatin1String("P") ? program_ : s;
    };
    writeSettings(expand(stored));
    GameState state;
    testsupport::RecordedMessages messages;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(asked_, 0);
    QCOMPARE(state.ResourceRoot, expand(expected));
    QCOMPARE(state.Settings.resourcePath(), expand(expected));
    QCOMPARE(storedSettings().resourcePath(), writtenBack ? expand(expected) : expand(stored));
    QVERIFY(messages.texts.isEmpty());
}

// The resource root and the text folder are looked up separately: the stored folder exists but has
// no texts, and those under the program folder are enough to avoid the dialog. The root stays the
// stored folder. Its missing slash is the correction that gets written back.
void TestStartup::textFolderOnlyUnderProgramFolderIsWrittenBack() {
    QDir().mkpath(program_ + QStringLiteral("text/eng"));
    const QString cd = dir_.filePath(QStringLiteral("cd-without-texts"));
    QDir().mkpath(cd);
    writeSettings(cd, QStringLiteral("eng"));
    GameState state;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(asked_, 0);
    QCOMPARE(state.ResourceRoot, cd + QLatin1Char('/'));
    QCOMPARE(storedSettings().resourcePath(), cd + QLatin1Char('/'));
    QCOMPARE(storedSettings().languageCode(), QStringLiteral("eng"));
    QCOMPARE(state.cpuSpeed(), 1234.0);
}

void TestStartup::noSettingsFileKeepsDefaultsAndWritesNothing() {
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    GameState state;
    // The program folder is passed without its last slash, and the next check expects the slash to
    // have been added. Paths are built by plain joining, as in program_ + "zorvath3.sys", so the
    // slash matters.
    QVERIFY(runStartupChecks(state, program_.chopped(1), services()));
    QCOMPARE(state.ProgramFolder, program_);
    QCOMPARE(state.ResourceRoot, program_);
    QCOMPARE(state.Settings, common::SettingsRecord::gameDefaults(program_));
    QVERIFY(!QFile::exists(program_ + QStringLiteral("zorvath3.sys")));
    QCOMPARE(state.PupilRecord.skipsLeft(), 1);
}

void TestStartup::missingTextFolderAsksAndExitAborts() {
    // This folder is not created, and the program folder gets no text folder either, so both
    // places fail and the question must come.
    writeSettings(dir_.filePath(QStringLiteral("nowhere/")));
    // Keeps the raw bytes rather than a parsed record, so that any change to the file by an
    // aborted start would show. The file is closed when the lambda returns, before the checks open
    // it.
    const QByteArray before = [&] {
        QFile f(program_ + QStringLiteral("zorvath3.sys"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    GameState state;
    QVERIFY(!runStartupChecks(state, program_, services()));
    QCOMPARE(asked_, 1);
    QVERIFY(state.StartAborted);
    QFile f(program_ + QStringLiteral("zorvath3.sys"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestStartup::dialogChoiceIsStored() {
    writeSettings(dir_.filePath(QStringLiteral("nowhere/")));
    const QString root = makeRoot("chosen");
    GameState state;
    // Acts as a user who first enters a wrong folder and then a right one. The refused try still
    // reports the path it tested, with the slash added. StartAborted is left alone here, so the
    // checks carry on with the chosen root. The QVERIFY lines return only from this lambda.
    QVERIFY(runStartupChecks(state, program_, services([&](GameState& s) {
                                 QString tried;
                                 QVERIFY(!tryResourcePath(s, dir_.filePath(QStringLiteral("wrong")),
                                                          &tried));
                                 QCOMPARE(tried, dir_.filePath(QStringLiteral("wrong/")));
                                 QVERIFY(tryResourcePath(s, root.chopped(1), &tried));
                             })));
    QCOMPARE(state.ResourceRoot, root);
    QCOMPARE(storedSettings().resourcePath(), root);
    QCOMPARE(state.Settings.resourcePath(), root);
}

void TestStartup::failedSpeedMeasurementGives200() {
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    StartupServices s = services();
    // A measurement of zero counts as failed, and cpuSpeed() then gives 200 instead.
    s.measureCpuSpeed = [] { return 0.0; };
    GameState state;
    QVERIFY(runStartupChecks(state, program_, s));
    QCOMPARE(state.cpuSpeed(), 200.0);
}

void TestStartup::testAnswer() {
    common::SettingsRecord s;
    QCOMPARE(testAnswerFor(s), QStringLiteral("tbnhx7"));
    s.setTestMode(true);
    QCOMPARE(testAnswerFor(s), QStringLiteral("X"));
    GameState state;
    // The settings go in before resetJourney(), because the test mode in them decides the
    // TestAnswer it sets.
    state.Settings = s;
    state.resetJourney();
    QCOMPARE(state.TestAnswer, QStringLiteral("X"));
    QCOMPARE(state.RoomNumber, -1);
    QCOMPARE(state.ExitDirection, game::Exit::x);
}

void TestStartup::pathesDialogKeepsOpenOnWrongFolder() {
    GameState state;
    state.ProgramFolder = program_;
    state.Settings = common::SettingsRecord::gameDefaults(program_);
    // The dialog names the language from this code ("eng" becomes "English" in LInstalled), and a
    // folder is accepted only if it holds texts for it.
    state.Settings.setLanguageCode(QStringLiteral("eng"));
    state.ResourceRoot = dir_.filePath(QStringLiteral("nowhere/"));
    TFPathes dialog(state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Error  !!!"));
    QCOMPARE(dialog.LInstalled->text(), QStringLiteral("You have installed English language, but"));
    QCOMPARE(dialog.LPath->text(), state.ResourceRoot);
    QCOMPARE(dialog.EPath->text(), state.ResourceRoot);
    QCOMPARE(dialog.BTry->text(), QStringLiteral("Try to start!"));
    dialog.show();

    const QString wrong = dir_.filePath(QStringLiteral("also-wrong"));
    dialog.EPath->setText(wrong);
    QTest::mouseClick(dialog.BTry, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.LPath->text(), wrong + QLatin1Char('/'));
    // No settings file existed before this try, so its absence shows that a refused folder is not
    // stored.
    QVERIFY(!QFile::exists(program_ + QStringLiteral("zorvath3.sys")));

    // A folder holding only another language's texts is still the wrong one.
    const QString swedishOnly = makeRoot("swedish-only", "swe");
    dialog.EPath->setText(swedishOnly);
    QTest::mouseClick(dialog.BTry, Qt::LeftButton);
    QVERIFY(dialog.isVisible());

    const QString right = makeRoot("right", "eng");
    dialog.EPath->setText(right);
    QTest::mouseClick(dialog.BTry, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Acceptance closes the dialog with Accepted, moves the root in the state and creates the
    // settings file, all without runStartupChecks.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!state.StartAborted);
    QCOMPARE(state.ResourceRoot, right);
    QCOMPARE(storedSettings().resourcePath(), right);
}

void TestStartup::pathesDialogExit() {
    GameState state;
    state.ProgramFolder = program_;
    state.ResourceRoot = program_;
    TFPathes dialog(state);
    dialog.show();
    QTest::mouseClick(dialog.BExit, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(state.StartAborted);
    // Escape is the same as Exit.
    GameState other;
    other.ProgramFolder = program_;
    TFPathes second(other);
    second.show();
    QTest::keyClick(&second, Qt::Key_Escape);
    QVERIFY(other.StartAborted);
}

void TestStartup::aLanguageOutsideTheTenIsTheDefault_data() {
    QTest::addColumn<QString>("fixture");
    // Each row is named after its fixture, so a failing run tells which file caused it.
    for (const char* file : {"language-parent-folder.sys", "language-high-bytes.sys",
                             "language-random.sys", "language-empty.sys"}) {
        QTest::newRow(file) << QString::fromLatin1(file);
    }
}

void TestStartup::aLanguageOutsideTheTenIsTheDefault() {
    QFETCH(QString, fixture);
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    QVERIFY(QFile::copy(testsupport::hostileFile(QStringLiteral("settings/") + fixture),
                        program_ + QStringLiteral("zorvath3.sys")));
    // QFile::copy carries over the permissions of the source. A read-only fixture would give a
    // read-only settings file, and the corrected language could not be written back.
    QFile::setPermissions(program_ + QStringLiteral("zorvath3.sys"),
                          QFile::ReadOwner | QFile::WriteOwner);
    GameState state;
    testsupport::RecordedMessages messages;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(asked_, 0);
    QCOMPARE(state.Settings.languageCode(), QStringLiteral("swe"));
    // The correction is written back as any other, and the rest of the file is kept.
    const common::SettingsRecord stored = storedSettings();
    QCOMPARE(stored.languageCode(), QStringLiteral("swe"));
    QCOMPARE(stored.schoolName(), QStringLiteral("Pyramid School"));
    QCOMPARE(stored.maximumTime(), 6);
    QVERIFY(messages.texts.isEmpty());
}

void TestStartup::aSpecialSettingsFileIsNotWaitedFor() {
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a start that opened
    // the file plainly would hang here.
    testsupport::WatchedFifo fifo(program_ + QStringLiteral("zorvath3.sys"));
    QVERIFY(fifo.made());
    GameState state;
    testsupport::RecordedMessages messages;
    QVERIFY(runStartupChecks(state, program_, services()));
    QVERIFY(!fifo.readerWasStuck());
    // The defaults stand; the file is told as one that cannot be opened, and is not replaced.
    QCOMPARE(state.Settings.languageCode(), QStringLiteral("swe"));
    QVERIFY(messages.texts.contains(QStringLiteral("Could not get the Lerer-file(code 1)!")));
    // isFile() is false for a FIFO, so this holds as long as no regular file has taken its place.
    QVERIFY(!QFileInfo(program_ + QStringLiteral("zorvath3.sys")).isFile());
}

void TestStartup::aLanguageThatIsNotInstalledGivesOneThatIs_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("startsIn");
    QTest::addColumn<QString>("message");
    QTest::newRow("installed") << "eng" << QStringList{"eng", "swe"} << "eng"
                               << "";
    QTest::newRow("only English there")
        << "fin" << QStringList{"eng"} << "eng"
        << "The Finnish texts are not installed. The game starts in English.";
    // "dut" comes first in the list and is installed, yet "swe" wins: after the chosen language
    // Swedish is tried, then English, and only then another one.
    QTest::newRow("Swedish before English")
        << "ita" << QStringList{"dut", "eng", "swe"} << "swe"
        << "The Italian texts are not installed. The game starts in Swedish.";
    // A code outside the ten is the default language first, which is not there either.
    QTest::newRow("an unknown code")
        << "xyz" << QStringList{"ger"} << "ger"
        << "The Swedish texts are not installed. The game starts in German.";
}

void TestStartup::aLanguageThatIsNotInstalledGivesOneThatIs() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, installed);
    QFETCH(QString, startsIn);
    QFETCH(QString, message);
    // The row's tag is part of the folder name, as in "languagesan unknown code/", because dir_ is
    // shared and languages installed by another row would otherwise be found here. The program
    // folder gets no texts, so only these count.
    const QString root = dir_.filePath(QStringLiteral("languages%1/").arg(QTest::currentDataTag()));
    for (const QString& code : installed) {
        QDir().mkpath(root + QStringLiteral("text/") + code);
    }
    writeSettings(root, chosen);
    GameState state;
    testsupport::RecordedMessages messages;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(asked_, 0);
    QCOMPARE(state.languageCode(), startsIn);
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestStartup::aMaximumTimeBelowOneCountsAsOne_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");
    // Zero is raised to 1, while 1 and above are used as stored.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("9") << 9 << 9;
}

void TestStartup::aMaximumTimeBelowOneCountsAsOne() {
    QFETCH(int, stored);
    QFETCH(int, used);
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    common::SettingsRecord s = common::SettingsRecord::gameDefaults(program_);
    s.setMaximumTime(stored);
    QVERIFY(common::WriteSettingsFile(program_ + QStringLiteral("zorvath3.sys"), s));
    GameState state;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(state.Settings.maximumTime(), used);
}

void TestStartup::theSpeedIsMeasuredBesideTheFirstWindow() {
    // The checks come back while the measurement still runs; the speed is there once it ends.
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    std::promise<void> release;
    // std::function needs a copyable callable, and a plain std::future cannot be copied, so the
    // lambda holds a shared one.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> measured{false};
    StartupServices s = services();
    s.measureCpuSpeed = [released, &measured] {
        // The limit keeps a start that waits for the measurement from hanging the run: after ten
        // seconds `measured` turns true and the check after runStartupChecks fails.
        released.wait_for(std::chrono::seconds(10));
        measured = true;
        return 2345.0;
    };
    GameState state;
    QVERIFY(runStartupChecks(state, program_, s));
    QVERIFY(!measured);
    // Must come before cpuSpeed(), which waits for the measurement to end; without the release
    // that would take the full ten seconds.
    release.set_value();
    QCOMPARE(state.cpuSpeed(), 2345.0);
    QVERIFY(measured);
}

void TestStartup::aResourcePathWithItsLengthBytePastTheCapacityIsWrittenBackCut() {
    QDir().mkpath(program_ + QStringLiteral("text/swe"));
    const QString root = makeRoot("cutroot");
    // Stored without its slash, so the checks have a correction to make and write the file again.
    writeSettings(root.chopped(1));
    const QString file = program_ + QStringLiteral("zorvath3.sys");
    QByteArray bytes;
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // The offset is that of the length byte; the characters start one byte later.
    constexpr int at = common::SettingsRecord::Offset::resourcePath;
    // The length byte of a damaged file, past the 100 characters the field holds; NUL padding
    // after the path.
    bytes[at] = char(255);
    // The stored path is one shorter than root. With a root of 30 characters it fills at + 1 to at
    // + 29, and the zeros run from at + 30 to at + 100, the last byte of the field.
    for (int i = at + 1 + int(root.size()) - 1; i <= at + 100; ++i) {
        bytes[i] = '\0';
    }
    {
        // The inner block closes the file, and so flushes it, before the checks read it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    GameState state;
    QVERIFY(runStartupChecks(state, program_, services()));
    QCOMPARE(state.ResourceRoot, root);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray back = f.readAll();
    // Written back: the path and its slash, with their own length, no NUL padding inside.
    QCOMPARE(int(static_cast<unsigned char>(back[at])), int(root.size()));
    QCOMPARE(back.mid(at + 1, root.size()), root.toLatin1());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
