// The path builders and the text store: which file is read and which list a lookup searches.
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/resource_paths.h"
#include "shell/text_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace game;

namespace {

// Makes the folders on the way and replaces any older content. The file is closed when f goes out
// of scope, so the text can be read as soon as this returns.
void writeText(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// One entry "RTwho" naming where the file lies.
QByteArray entry(const char* where) {
    // Three lines: the key, its value and a "*" that ends the entry. After a lookup the value
    // stands at index 1, which is where the tests look for it.
    return QByteArray("RTwho\r\n") + where + "\r\n*\r\n";
}

} // namespace

// The store is built on state_, and a later change to state_ decides what its next load reads. So
// init() gives each test a new state with folders of its own.
class TestTextStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pathBuilders_data();
    void pathBuilders();
    void programFolderBeforeResourceRoot();
    void missingFilesAreReportedAndKeepTheList();
    void languageChangeReloads();
    void lookupPicksTheListByFileName_data();
    void lookupPicksTheListByFileName();

private:
    QTemporaryDir dir_;
    GameState state_;
    // Part of the paths that program() and root() build, so init() must raise it before it stores
    // them in the state.
    int round_ = 0;
    QString program() const { return dir_.filePath(QStringLiteral("program%1/").arg(round_)); }
    QString root() const { return dir_.filePath(QStringLiteral("root%1/").arg(round_)); }
};

void TestTextStore::init() {
    ++round_;
    state_ = GameState();
    state_.ProgramFolder = program();
    state_.ResourceRoot = root();
    state_.Settings.setLanguageCode(QStringLiteral("swe"));
}

// The expected paths are written for the root "R/" only; the test derives those for the program
// folder. A name that contains a dot keeps its own extension, except for movies, where .avi is
// added regardless.
void TestTextStore::pathBuilders_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QString fifty = QString(50, QLatin1Char('n'));
    QTest::newRow("text") << "text"
                          << "geom"
                          << "R/text/swe/geom.txt";
    QTest::newRow("text with dot") << "text"
                                   << "geom.dat"
                                   << "R/text/swe/geom.dat";
    QTest::newRow("picture") << "pic"
                             << "zor402"
                             << "R/pic/zor402.bmp";
    QTest::newRow("picture jpg") << "pic"
                                 << "zor402.jpg"
                                 << "R/pic/zor402.jpg";
    QTest::newRow("sound") << "sound"
                           << "applad"
                           << "R/sound/applad.wav";
    QTest::newRow("spoken sound") << "sound"
                                  << "swe/remind"
                                  << "R/sound/swe/remind.wav";
    QTest::newRow("movie always .avi") << "movie"
                                       << "vlogo.x"
                                       << "R/movie/vlogo.x.avi";
    // The name has 53 characters and loses the last three. The cut comes before the extension is
    // added, so .bmp is still there in full.
    QTest::newRow("name cut to 50") << "pic" << (fifty + QStringLiteral("cut"))
                                    << (QStringLiteral("R/pic/") + fifty + QStringLiteral(".bmp"));
}

void TestTextStore::pathBuilders() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    GameState s;
    // These folders need not exist, as the test only compares the strings that are built.
    s.ResourceRoot = QStringLiteral("R/");
    s.ProgramFolder = QStringLiteral("P/");
    s.Settings.setLanguageCode(QStringLiteral("swe"));
    QString inRoot;
    QString inProgram;
    if (kind == QLatin1String("text")) {
        inRoot = TextPathInRoot(s, name);
        inProgram = TextPathInProgram(s, name);
    } else if (kind == QLatin1String("pic")) {
        inRoot = PicturePathInRoot(s, name);
        inProgram = PicturePathInProgram(s, name);
    } else if (kind == QLatin1String("sound")) {
        inRoot = SoundPathInRoot(s, name);
        inProgram = SoundPathInProgram(s, name);
    } else {
        inRoot = MoviePathInRoot(s, name);
        inProgram = MoviePathInProgram(s, name);
    }
    QCOMPARE(inRoot, expected);
    // mid(2) drops "R/", so "R/pic/zor402.bmp" is expected as "P/pic/zor402.bmp".
    QCOMPARE(inProgram, QStringLiteral("P/") + expected.mid(2));
}

void TestTextStore::programFolderBeforeResourceRoot() {
    // All four files lie in the root and only geom.txt also under the program folder. The place is
    // therefore chosen for each file by itself: geom.txt comes from the program folder and
    // games.txt still from the root.
    for (const char* file : {"geom.txt", "korr.txt", "files.txt", "games.txt"}) {
        writeText(root() + QStringLiteral("text/swe/") + QLatin1String(file), entry("root"));
    }
    writeText(program() + QStringLiteral("text/swe/geom.txt"), entry("program"));
    testsupport::RecordedMessages messages;
    TFUsual store(state_);
    store.LoadTextStore();
    QVERIFY(messages.texts.isEmpty());
    store.LookupText(QStringLiteral("geom.txt"), QStringLiteral("RTwho"));
    // The result holds the key and its value, without the "*" that ends the entry.
    QCOMPARE(store.MFing, (QStringList{QStringLiteral("RTwho"), QStringLiteral("program")}));
    store.LookupText2(QStringLiteral("games.txt"), QStringLiteral("RTwho"));
    QCOMPARE(store.MText, (QStringList{QStringLiteral("RTwho"), QStringLiteral("root")}));
    // The first result list is untouched by the second lookup.
    QCOMPARE(store.MFing.value(1), QStringLiteral("program"));
}

void TestTextStore::missingFilesAreReportedAndKeepTheList() {
    // Only geom.txt exists, so the other three files give one message each, the first of them for
    // korr.txt.
    writeText(root() + QStringLiteral("text/swe/geom.txt"), entry("root"));
    testsupport::RecordedMessages messages;
    TFUsual store(state_);
    // Put in before the load, to show that a missing file leaves its list as it was and does not
    // empty it.
    store.MKorr = QStringList{QStringLiteral("kept")};
    store.LoadTextStore();
    QCOMPARE(messages.texts.size(), 3);
    QCOMPARE(messages.texts[0], QStringLiteral("Can not find textfile: korr.txt"));
    QCOMPARE(store.MKorr, QStringList{QStringLiteral("kept")});
    QCOMPARE(store.MGeom.size(), 3);
}

void TestTextStore::languageChangeReloads() {
    for (const char* lang : {"swe", "eng"}) {
        for (const char* file : {"geom.txt", "korr.txt", "files.txt", "games.txt"}) {
            // Each entry has its language as the value, so a lookup tells which folder the text
            // came from.
            writeText(root() + QStringLiteral("text/") + QLatin1String(lang) + QLatin1Char('/') +
                          QLatin1String(file),
                      entry(lang));
        }
    }
    TFUsual store(state_);
    store.LoadTextStore();
    QCOMPARE(store.lookup(QStringLiteral("files.txt"), QStringLiteral("RTwho")).value(1),
             QStringLiteral("swe"));
    // The store is not made anew. The built path follows the language at once, and the second
    // LoadTextStore() then has to replace what the first one read.
    state_.Settings.setLanguageCode(QStringLiteral("eng"));
    QCOMPARE(TextPathInRoot(state_, QStringLiteral("files")),
             root() + QStringLiteral("text/eng/files.txt"));
    store.LoadTextStore();
    // All four lists are looked at, since one that was not read again would still answer "swe".
    for (const char* file : {"geom.txt", "korr.txt", "files.txt", "games.txt"}) {
        QCOMPARE(store.lookup(QLatin1String(file), QStringLiteral("RTwho")).value(1),
                 QStringLiteral("eng"));
    }
}

// Each list answers with a letter of its own. Upper and lower case do not matter in the file name,
// but the extension does: "games" without it finds nothing, just like an unknown file.
void TestTextStore::lookupPicksTheListByFileName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("geom") << "geom.txt"
                          << "G";
    QTest::newRow("any case") << "Games.txt"
                              << "M";
    QTest::newRow("upper case") << "KORR.TXT"
                                << "K";
    QTest::newRow("files") << "files.txt"
                           << "F";
    QTest::newRow("rules") << "rules.txt"
                           << "R";
    QTest::newRow("other file") << "helps.txt"
                                << "";
    QTest::newRow("no extension") << "games"
                                  << "";
}

void TestTextStore::lookupPicksTheListByFileName() {
    QFETCH(QString, file);
    QFETCH(QString, expected);
    TFUsual store(state_);
    // The key is the same in every list, so only the value shows which one was searched.
    const auto list = [](const char* v) {
        return QStringList{QStringLiteral("RTk"), QLatin1String(v), QStringLiteral("*")};
    };
    store.MGeom = list("G");
    store.MGames = list("M");
    store.MKorr = list("K");
    store.MFiles = list("F");
    const QStringList rules = list("R");
    // The rules are handed over by address, so they need a named variable and cannot be a
    // temporary like the lists above.
    store.setRulesList(&rules);
    // Left as if from an earlier lookup, to show that one without a match empties the result.
    store.MFing = QStringList{QStringLiteral("stale")};
    store.LookupText(file, QStringLiteral("RTk"));
    QCOMPARE(store.MFing.value(1), expected);
    // value(1) gives an empty string for a list that is too short, so it would be empty for the
    // old one-line result too. Only this check tells that from a list that was really emptied.
    QCOMPARE(store.MFing.isEmpty(), expected.isEmpty());
}

QTEST_MAIN(TestTextStore)
#include "test_text_store.moc"
