// The manager's rules that need no window: defaults, the search for the resource root and for
// "manager.txt", the maximum time, the language, the access code and the text entries.
#include "manager/manager_rules.h"
#include "manager/manager_text.h"
#include "manager_test_support.h"
#include "zorvath_build_settings.h"
#include "zorvath_test_settings.h"

#include <QCryptographicHash>
#include <QTest>

using manager::asFolder;

// Qt Test calls the private slots one by one in the order they stand here. A slot whose name ends
// in "_data" fills a table first, and its partner without the ending then runs once per row,
// fetching the columns by name. The tests call free functions in the manager namespace and the
// ManagerText class directly. Where files matter, they are made in a temporary folder that goes
// away with its QTemporaryDir, so no test depends on what another left behind.
class ManagerRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsAreTheManagersOwn() {
        const common::SettingsRecord d = manager::managerDefaults(QStringLiteral("/opt/zorvath/"));
        QCOMPARE(d.languageCode(), QStringLiteral("swe"));
        QCOMPARE(d.maximumTime(), 6);
        QVERIFY(d.bigModeAllowed() && d.soundAllowed() && d.saveToHardDiskAllowed() &&
                d.printerAllowed() && d.changeFolderAllowed());
        QCOMPARE(d.townName(), QString());
        QCOMPARE(d.shortResourcePath(), QString());
        // The folder handed in serves as both the resource path and the save path, while the
        // mirror path starts out empty.
        QCOMPARE(d.resourcePath(), QStringLiteral("/opt/zorvath/"));
        QCOMPARE(d.savePath(), QStringLiteral("/opt/zorvath/"));
        QCOMPARE(d.mirrorPath(), QString());
        QVERIFY(!d.testMode() && !d.debugMode());
        QCOMPARE(d.accessCode(), QString());
        QCOMPARE(d.carried5(), 1);
        QCOMPARE(d.bytes[522], std::uint8_t{1});
        // A school name of two characters or more, so that both programs take a saved file.
        QVERIFY(d.schoolName().size() >= 2);
    }

    // The folder has 122 characters: a slash, 120 letters and a slash. Cutting to 100 keeps the
    // first slash and 99 letters, so the closing slash is lost, and the cut path is expected just
    // so.
    void defaultPathsAreCutTo100() {
        const QString longFolder =
            QStringLiteral("/") + QString(120, QLatin1Char('d')) + QStringLiteral("/");
        const common::SettingsRecord d = manager::managerDefaults(longFolder);
        QCOMPARE(d.resourcePath(), longFolder.left(100));
        QCOMPARE(d.savePath(), longFolder.left(100));
    }

    void folders_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("slash added") << "/srv/zorvath"
                                     << "/srv/zorvath/";
        QTest::newRow("kept") << "/srv/zorvath/"
                              << "/srv/zorvath/";
        // A lone letter is taken as a drive and gets a colon as well as the slash, unlike a path,
        // which gets a slash if it lacks one.
        QTest::newRow("drive letter") << "d"
                                      << "d:/";
        // An empty path must not become "/", which would name the root of the file system.
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void folders() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(asFolder(path), folder);
    }

    // The temporary folder has no name yet when this table is filled, so the rows hold
    // placeholders that the test replaces with real paths later.
    void resourceRoot_data() {
        QTest::addColumn<QString>(
            "stored"); // "<res>" the resource folder, "<prog>" the program folder
        QTest::addColumn<bool>("resHasTexts");
        QTest::addColumn<bool>("progHasTexts");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<QString>("expected"); // "<res>", "<prog>", "<disc>" or a literal
        QTest::newRow("stored folder with texts") << "<res>" << true << false << true << "<res>";
        QTest::newRow("stored without slash")
            << "<res-noslash>" << true << false << false << "<res>";
        QTest::newRow("empty means program folder") << "" << false << true << true << "<prog>";
        QTest::newRow("single blank means program folder")
            << " " << false << true << true << "<prog>";
        // The program folder has texts in this row, yet the disc is chosen: a stored folder
        // without texts does not fall back to the program folder. The next row has no disc, and
        // the stored folder then stays as it is.
        QTest::newRow("no text folder: the disc") << "<res>" << false << true << true << "<disc>";
        QTest::newRow("no text folder and no disc: stays")
            << "<res>" << false << true << false << "<res>";
        QTest::newRow("empty, no texts, no disc") << "" << false << false << false << "<prog>";
    }
    void resourceRoot() {
        QFETCH(QString, stored);
        QFETCH(bool, resHasTexts);
        QFETCH(bool, progHasTexts);
        QFETCH(bool, disc);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString prog = dir.path() + QStringLiteral("/prog/");
        const QString res = dir.path() + QStringLiteral("/res/");
        const QString discRoot = dir.path() + QStringLiteral("/cdrom/");
        QDir().mkpath(prog);
        QDir().mkpath(res);
        if (resHasTexts) {
            QDir().mkpath(res + QStringLiteral("text/swe"));
        }
        if (progHasTexts) {
            QDir().mkpath(prog + QStringLiteral("text/swe"));
        }
        // The string is taken by value, so the fetched row is left alone. Text without a
        // placeholder, such as "" or " ", comes back unchanged.
        auto expand = [&](QString s) {
            // The closing slash is dropped here while the row expects "<res>" with it, so the
            // search itself has to put the slash back.
            s.replace(QStringLiteral("<res-noslash>"), res.chopped(1));
            s.replace(QStringLiteral("<res>"), res);
            s.replace(QStringLiteral("<prog>"), prog);
            s.replace(QStringLiteral("<disc>"), discRoot);
            return s;
        };
        common::SettingsRecord settings = manager::managerDefaults(prog);
        settings.setResourcePath(expand(stored));
        // The disc is asked for through a callback, and an empty answer means that there is none.
        // The folder behind discRoot is not created, so the answer is taken without the folder
        // having to exist.
        const QString root =
            manager::findResourceRoot(settings, prog, [&] { return disc ? discRoot : QString(); });
        QCOMPARE(root, expand(expected));
    }

    void managerTextIsLookedForInOrder() {
        common::SettingsRecord settings = manager::managerDefaults(QStringLiteral("/p/"));
        settings.setLanguageCode(QStringLiteral("ger"));
        settings.setResourcePath(QStringLiteral("/res/"));
        // With a resource path set, "/root/" appears nowhere in the list. The stored language
        // comes first, then English, then the program folder itself, then English and Swedish.
        // English is listed twice here because both halves start from the same folder.
        QCOMPARE(
            manager::managerTextCandidates(settings, QStringLiteral("/root/"),
                                           QStringLiteral("/p/")),
            (QStringList{"/res/text/ger/manager.txt", "/res/text/eng/manager.txt", "/p/manager.txt",
                         "/res/text/eng/manager.txt", "/res/text/swe/manager.txt"}));
        // An empty path and a single blank both count as no resource path. The first two
        // candidates then come from the root that was found and the last two from the program
        // folder.
        for (const QString& none : {QString(), QStringLiteral(" ")}) {
            settings.setResourcePath(none);
            QCOMPARE(manager::managerTextCandidates(settings, QStringLiteral("/root/"),
                                                    QStringLiteral("/p/")),
                     (QStringList{"/root/text/ger/manager.txt", "/root/text/eng/manager.txt",
                                  "/p/manager.txt", "/p/text/eng/manager.txt",
                                  "/p/text/swe/manager.txt"}));
        }
    }

    // The first file is left unwritten at the start, so the search has to pass over it. When
    // nothing in the list exists, the answer is an empty string.
    void firstExistingCandidateWins() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a.txt"),
                      b = dir.path() + QStringLiteral("/b.txt"),
                      c = dir.path() + QStringLiteral("/c.txt");
        mtest::writeFile(b, "x");
        mtest::writeFile(c, "x");
        QCOMPARE(manager::firstExistingFile({a, b, c}), b);
        QCOMPARE(manager::firstExistingFile({a}), QString());
        // A folder of that name is not a text file.
        QDir().mkpath(a);
        // The first name exists by now, but as a folder. A test for mere existence would return
        // it, so the search has to ask for a file.
        QCOMPARE(manager::firstExistingFile({a, c}), c);
    }

    // An empty "rewritten" means that the box is left as typed. Numbers are held within 1 to 9 and
    // the box is corrected to match, while text that is no number gives 6 hours and stays in the
    // box, so that typing can go on.
    void maxTimeWhileTyping_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("12 becomes 9") << "12" << 9 << "9";
        QTest::newRow("x gives 6") << "x" << 6 << "";
        QTest::newRow("empty gives 6") << "" << 6 << "";
        QTest::newRow("in range") << "7" << 7 << "";
        QTest::newRow("10 becomes 9") << "10" << 9 << "9";
        QTest::newRow("0 becomes 1") << "0" << 1 << "1";
        QTest::newRow("negative becomes 1") << "-5" << 1 << "1";
    }
    void maxTimeWhileTyping() {
        QFETCH(QString, box);
        QFETCH(int, hours);
        QFETCH(QString, rewritten);
        const manager::MaxTimeTyping typed = manager::maxTimeWhileTyping(box);
        QCOMPARE(typed.hours, hours);
        QCOMPARE(typed.rewrittenBox, rewritten);
    }

    // Saving uses another fallback than typing: "x" or an empty box gives 4 here but 6 while
    // typing. The upper limit is the same, so "12" is stored as 9.
    void maxTimeOnSave_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("hours");
        QTest::newRow("not a number gives 4") << "x" << 4;
        QTest::newRow("empty gives 4") << "" << 4;
        QTest::newRow("number") << "3" << 3;
        QTest::newRow("above 9") << "12" << 9;
    }
    void maxTimeOnSave() {
        QFETCH(QString, box);
        QFETCH(int, hours);
        QCOMPARE(manager::maxTimeOnSave(box), hours);
    }

    // When several languages are ticked, one has to win, and these rows fix which. Moving a
    // language in the order of taking changes the winner, for example "nor" over "ger".
    void language_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("code");
        QTest::newRow("none ticked is swe") << QStringList{} << "swe";
        QTest::newRow("one") << QStringList{"fin"} << "fin";
        QTest::newRow("dut is last") << QStringList{"dan", "dut"} << "dut";
        // German comes after Icelandic and Italian in the order of taking.
        QTest::newRow("ger after ita") << QStringList{"ger", "ita"} << "ger";
        QTest::newRow("nor after ger") << QStringList{"nor", "ger"} << "nor";
    }
    void language() {
        QFETCH(QStringList, ticked);
        QFETCH(QString, code);
        QList<std::pair<QString, bool>> ticks;
        // The pairs follow the order of the buttons and not the order in the row, and unticked
        // buttons are passed too. The order inside "ticked" therefore has no effect on the result.
        for (const QString& c : manager::languageButtonCodes()) {
            ticks.append({c, ticked.contains(c)});
        }
        QCOMPARE(manager::languageFromTicks(ticks), code);
    }

    // The master code is accepted whatever is stored, even when nothing is. An empty stored code
    // matches nothing, so leaving the box empty does not open a manager that has no code of its
    // own. Letter case counts in the comparison.
    void accessCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("right");
        const QString master = QStringLiteral(ZORVATH_MASTER_CODE);
        QTest::newRow("empty stored never matches empty") << ""
                                                          << "" << false;
        QTest::newRow("empty stored, any code") << "abc"
                                                << "" << false;
        QTest::newRow("master with none stored") << master << "" << true;
        QTest::newRow("master with another stored") << master << "secret" << true;
        QTest::newRow("stored code") << "secret"
                                     << "secret" << true;
        QTest::newRow("case counts") << "Secret"
                                     << "secret" << false;
        QTest::newRow("empty typed") << ""
                                     << "secret" << false;
        QTest::newRow("master's start is not the master") << master.chopped(1) << "" << false;
    }
    void accessCode() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, right);
        QCOMPARE(manager::accessCodeIsRight(typed, stored), right);
    }

    void masterCodeIsKeptAsASaltedHash() {
        const QString master = QStringLiteral(ZORVATH_MASTER_CODE);
        QVERIFY(manager::isMasterCode(master));
        // The build's hash is the digest of this salt and code; another salt gives another.
        const QByteArray salt = QByteArrayLiteral(ZORVATH_MASTER_SALT);
        // The digest is compared as text. Code, salt and number of rounds all have to be the ones
        // the build used, so a change to one of these settings needs a new hash as well.
        QCOMPARE(manager::masterCodeDigest(master, salt, ZORVATH_MASTER_ROUNDS),
                 QByteArray(ZORVATH_MASTER_HASH));
        QVERIFY(manager::masterCodeDigest(master, salt + "x", ZORVATH_MASTER_ROUNDS) !=
                QByteArray(ZORVATH_MASTER_HASH));
        // One round is the plain salted SHA-256, as the build computes it.
        QCOMPARE(manager::masterCodeDigest(QStringLiteral("abc"), QByteArrayLiteral("s"), 1),
                 QCryptographicHash::hash("sabc", QCryptographicHash::Sha256).toHex());
        QVERIFY(!QByteArray(ZORVATH_MASTER_HASH).contains(master.toUtf8()));
        // These are near misses: nothing, other letter case, a blank at the end and one character
        // short. The upper-case one needs a master code with at least one lower-case letter, or it
        // would be the right code.
        for (const QString& wrong : {QString(), master.toUpper(), master + QLatin1Char(' '),
                                     master.chopped(1)}) {
            QVERIFY2(!manager::isMasterCode(wrong), qPrintable(wrong));
        }
    }

    // Of 25 letters the first 20 are kept, and a shorter code is neither padded nor changed.
    void newCodeIsCutTo20() {
        QCOMPARE(manager::storedFormOfNewCode(QString(25, QLatin1Char('k'))),
                 QString(20, QLatin1Char('k')));
        QCOMPARE(manager::storedFormOfNewCode(QStringLiteral("short")), QStringLiteral("short"));
    }

    // A successful find() places the text just after the key, and line() counts from there. With
    // "LTa" at index 1, line(0) is index 2, "a0", and line(3) is index 5, "LTb". memo() instead
    // stops at "xx". Looking for "LTb" before "LTa" shows that each search begins at the top
    // again.
    void textEntries() {
        manager::ManagerText text;
        QStringList lines;
        lines << "comment"
              << "LTa"
              << "a0"
              << "a1"
              << "xx"
              << "LTb"
              << "b0"
              << "xx";
        text.setLines(lines);
        QVERIFY(text.find("LTb"));
        QCOMPARE(text.line(0), QStringLiteral("b0"));
        QCOMPARE(text.memo(), QStringList{"b0"});
        QVERIFY(text.find("LTa"));
        QCOMPARE(text.memo(), (QStringList{"a0", "a1"}));
        QCOMPARE(text.line(3), QStringLiteral("LTb")); // labels run on past "xx"
        // Reading past the last line gives an empty string and no error.
        QCOMPARE(text.line(40), QString());
        // A missing key gives an empty entry, so captions are kept.
        QVERIFY(!text.find("LTmissing"));
        QCOMPARE(text.line(0), QString());
        QVERIFY(text.memo().isEmpty());
        // A key line with a trailing blank is not the key.
        text.setLines({"LTa ", "x"});
        QVERIFY(!text.find("LTa"));
    }

    // The 666 fillers take indexes 0 to 665, so "LTlast" has index 666 and is the last line where
    // a key is found. Its text at index 667 can still be read, as the limit holds for keys and not
    // for the lines after them.
    void textKeysAreSearchedIn667Lines() {
        manager::ManagerText text;
        QStringList lines(666, QStringLiteral("filler"));
        lines << "LTlast"
              << "found"
              << "LTtoolate"
              << "never";
        text.setLines(lines);
        QVERIFY(text.find("LTlast")); // line 666, the 667th
        QCOMPARE(text.line(0), QStringLiteral("found"));
        QVERIFY(!text.find("LTtoolate")); // line 668
    }

    // No "xx" closes this entry, so the limit alone ends the memo: "0" to "100" make 101 lines,
    // and the other 49 are left out.
    void memoStopsAt101Lines() {
        manager::ManagerText text;
        QStringList lines{"LTm"};
        for (int i = 0; i < 150; ++i) {
            lines << QString::number(i);
        }
        text.setLines(lines);
        QVERIFY(text.find("LTm"));
        QCOMPARE(text.memo().size(), 101);
        QCOMPARE(text.memo().last(), QStringLiteral("100"));
    }

    // Every key the window reads is in both shipped languages, within the searched lines, with
    // every line the window uses.
    void shippedTextsHaveEveryKey_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("swe") << "swe";
        QTest::newRow("eng") << "eng";
    }
    void shippedTextsHaveEveryKey() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/manager.txt");
        mtest::writeFile(path, mtest::installedManagerText(language));
        manager::ManagerText text;
        QVERIFY(text.load(path));
        const std::pair<const char*, int> labels[] = {{"LTpagenames", 7}, {"LTpanelcode", 5},
                                                      {"LTpage1", 10},    {"LTpage2", 8},
                                                      {"LTpage3", 11},    {"LTpage4", 17}};
        for (const auto& [key, count] : labels) {
            QVERIFY2(text.find(QLatin1String(key)), key);
            for (int n = 0; n < count; ++n) {
                // Labels run on past the end of an entry, so an entry that is too short would
                // return "xx" or the next key instead of an empty line. All three cases are
                // refused.
                QVERIFY2(!text.line(n).isEmpty() && !text.line(n).startsWith(QLatin1String("LT")) &&
                             text.line(n) != QLatin1String("xx"),
                         qPrintable(QStringLiteral("%1 line %2").arg(QLatin1String(key)).arg(n)));
            }
        }
        QVERIFY(text.find("LTpage0"));
        for (int n : {0, 3, 4, 5}) {
            QVERIFY(!text.line(n).isEmpty());
        }
        for (const char* memo : {"LTmskola", "LTminstell", "LTmlang", "LTmnet", "LTmstat"}) {
            QVERIFY2(text.find(QLatin1String(memo)), memo);
            QVERIFY2(text.memo().size() > 2, memo);
            // A memo as long as the limit may have been cut or may lack its closing "xx", so the
            // length has to stay below it.
            QVERIFY2(text.memo().size() < manager::ManagerText::kMemoMaxLines, memo);
        }
        // Umlauts survive the trip through the installation's code page.
        if (language == QLatin1String("swe")) {
            QVERIFY(text.find("LTpage3"));
            QCOMPARE(text.line(9), QStringLiteral("Svenska"));
            QCOMPARE(text.line(6), QStringLiteral("Isländska"));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it. Without that include the class's meta-object code would be missing when linking.
QTEST_MAIN(ManagerRulesTest)
#include "test_manager_rules.moc"
