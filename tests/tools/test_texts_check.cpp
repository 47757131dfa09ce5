// zorvath-tool texts check against the built installation in dist/ and against copies of it
// with one resource taken away.

#include "app/game_manifest.h"
#include "texts_check.h"
#include "tool_commands.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ZORVATH_DIST_DIR has to reach the compiler as a quoted string, since QStringLiteral takes a
// literal. The path is used as a prefix below and by copyTree.
QString dist() {
    return QStringLiteral(ZORVATH_DIST_DIR);
}

// The languages whose text sources the build converts: each must be complete in dist/.
QStringList shippedLanguages() {
    // Folder names alone, sorted by name. A folder that cannot be read gives an empty list, and
    // the loops over this list would then pass without checking anything; initTestCase therefore
    // insists on swe and eng first.
    return QDir(QStringLiteral(ZORVATH_TEXT_SOURCES))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// What one call of the tool left behind. The code starts at -1, which is neither of the results 0,
// 1 and 2 the tests expect.
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// Calls the command inside this process, with both streams writing into the strings of the result.
// They are flushed before the result is returned, so that the tests see the complete text.
ToolRun runTool(const QStringList& args) {
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = tool::runTool(args, out, err);
    out.flush();
    err.flush();
    return run;
}

// Copies files and makes their folders on the way, so an empty folder does not appear in the copy.
// It stops at the first failure, and the caller must then discard what was copied.
bool copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The rest of the path keeps its leading slash: with from "/d" and to "/t", "/d/pic/a.bmp"
        // becomes "/t/pic/a.bmp". This needs a from without a slash at its end.
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

// Rewrites text/<lang>/<file> of `root` with entry line `line` of `key` removed.
bool dropEntryLine(const QString& path, const QString& key, int line) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Splitting at '\n' leaves the '\r' on each line, and joining with '\n' later gives back the
    // same bytes. The file is handled as bytes so that its Windows-1252 letters are not converted.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // The whole line must equal the key, so a longer key that begins the same way does not match.
    // The '\r' is part of the comparison because the split left it there.
    const qsizetype keyLine = lines.indexOf(key.toLatin1() + '\r');
    if (keyLine < 0) {
        return false;
    }
    lines.removeAt(keyLine + 1 + line);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(lines.join('\n')) > 0;
}

} // namespace

// Most tests go through the command and look at its exit code and output; the one on broken
// captions asks tool::missingResources directly. Tests that need damage work in a temporary
// folder, so dist/ stays as the build left it.
class TestTextsCheck : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so an installation that
    // was not built gives one clear message. The tests below name swe and eng directly.
    void initTestCase() {
        QVERIFY2(QDir(dist() + QStringLiteral("/text")).exists(), "build the resources first");
        QVERIFY(shippedLanguages().contains(QStringLiteral("swe")));
        QVERIFY(shippedLanguages().contains(QStringLiteral("eng")));
    }

    void distIsCompleteForEveryShippedLanguage() {
        const ToolRun run =
            runTool(QStringList{QStringLiteral("texts"), QStringLiteral("check"), dist()} +
                    shippedLanguages());
        QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
        for (const QString& language : shippedLanguages()) {
            QVERIFY2(run.out.contains(language + QStringLiteral(": complete")),
                     qPrintable(run.out));
        }
    }

    // Asks only that each shipped language is mentioned, complete or not. The exit code is not
    // compared, as dist/ may hold other language folders too.
    void withoutLanguagesEveryFolderIsChecked() {
        const ToolRun run = runTool({QStringLiteral("texts"), QStringLiteral("check"), dist()});
        for (const QString& language : shippedLanguages()) {
            QVERIFY2(run.out.contains(language + QStringLiteral(": ")), qPrintable(run.out));
        }
    }

    // The last column follows from where the resource lies. Pictures, movies and fonts are shared,
    // so taking one away leaves both languages incomplete; files under text/eng or sound/swe
    // concern one language.
    void takingOneThingAwayFails_data() {
        QTest::addColumn<QString>("removeFile"); // relative to the root; empty: drop an entry line
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("otherLanguageStillComplete");
        // Given without an extension because either .bmp or .jpg satisfies the check. The test
        // removes both.
        QTest::newRow("picture") << QStringLiteral("pic/zor405") << QStringLiteral("swe")
                                 << QStringLiteral(
                                        "swe: picture pic/zor405 (.bmp or .jpg) is missing")
                                 << false;
        QTest::newRow("entry line")
            << QString() << QStringLiteral("eng")
            << QStringLiteral("eng: text/eng/files.txt: key RTknapp: entry line 11 is missing")
            << true;
        QTest::newRow("spoken sound")
            << QStringLiteral("sound/swe/remind.opus") << QStringLiteral("swe")
            << QStringLiteral("swe: spoken sound sound/swe/remind (.wav or .opus) is missing")
            << true;
        QTest::newRow("movie") << QStringLiteral("movie/vlogo.avi") << QStringLiteral("eng")
                               << QStringLiteral("eng: movie movie/vlogo.avi is missing") << false;
        QTest::newRow("font") << QStringLiteral("system/head.ttf") << QStringLiteral("swe")
                              << QStringLiteral("swe: font system/head.ttf is missing (face Head)")
                              << false;
        QTest::newRow("text file")
            << QStringLiteral("text/eng/korr.txt") << QStringLiteral("eng")
            << QStringLiteral("eng: text file text/eng/korr.txt is missing") << true;
    }

    // Each row works on its own full copy of dist/, so what one row removes cannot affect the
    // next.
    void takingOneThingAwayFails() {
        QFETCH(QString, removeFile);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QFETCH(bool, otherLanguageStillComplete);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(copyTree(dist(), root.path()));
        if (removeFile.isEmpty()) {
            // Entry line 11 of RTknapp (the big-mode caption) is the last one: without it the
            // entry has one line too few.
            QVERIFY(dropEntryLine(root.filePath(QStringLiteral("text/eng/files.txt")),
                                  QStringLiteral("RTknapp"), 11));
        } else if (removeFile.startsWith(QLatin1String("pic/"))) {
            // The results are ignored because the picture may exist in just one of the two forms.
            for (const QString& extension : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
                QFile::remove(root.filePath(removeFile + extension));
            }
        } else {
            // Here the removal must succeed, or the row would go on to check an undamaged copy.
            QVERIFY(QFile::remove(root.filePath(removeFile)));
        }
        const QString other =
            language == QLatin1String("swe") ? QStringLiteral("eng") : QStringLiteral("swe");
        // Both languages go into one run, so the same output shows the failure of one and the
        // state of the other. One incomplete language is enough for exit code 1.
        const ToolRun run = runTool(
            {QStringLiteral("texts"), QStringLiteral("check"), root.path(), language, other});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
        QCOMPARE(run.out.contains(other + QStringLiteral(": complete")),
                 otherLanguageStillComplete);
    }

    void anEmptyCaptionAndAnUnclosedEntryAreReported() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("text/swe"))));
        // Creates the text files of the manifest empty, so that the check gets as far as their
        // keys instead of stopping at absent files.
        for (const char* name : game::resourceManifest().textFiles) {
            QFile file(root.filePath(QStringLiteral("text/swe/") + QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile files(root.filePath(QStringLiteral("text/swe/files.txt")));
        QVERIFY(files.open(QIODevice::WriteOnly));
        files.write("RTknapp\r\nHj\xe4lp\r\n\r\nRepstegar\r\n");
        files.close();
        const QStringList missing = tool::missingResources(root.path(), QStringLiteral("swe"));
        QVERIFY(missing.contains(QStringLiteral(
            "text/swe/files.txt: key RTknapp has no closing line \"*\" within 40 lines")));
        QVERIFY(missing.contains(
            QStringLiteral("text/swe/files.txt: key RTknapp: entry line 1 is empty (captions of "
                           "the ten panel buttons, top to bottom)")));
        QVERIFY(missing.contains(
            QStringLiteral("text/swe/files.txt: key RTknapp: entry line 3 is missing (captions of "
                           "the ten panel buttons, top to bottom)")));
        QVERIFY(!missing.contains(
            QStringLiteral("text/swe/files.txt: key RTknapp: entry line 0 is missing (captions of "
                           "the ten panel buttons, top to bottom)")));
        QVERIFY(
            missing.contains(QStringLiteral("text/swe/files.txt: key RTremind is missing (the "
                                            "words of the spoken clock reminder (sound remind))")));
    }

    // Code 2 stands for a command line that cannot be used, as with no folder or an unknown
    // language name. Code 1 stands for a usable command whose check fails, here on a folder
    // without languages.
    void badArguments() {
        QCOMPARE(runTool({QStringLiteral("texts"), QStringLiteral("check")}).code, 2);
        QTemporaryDir empty;
        const ToolRun run =
            runTool({QStringLiteral("texts"), QStringLiteral("check"), empty.path()});
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains(QStringLiteral("no language folder")));
        QCOMPARE(runTool({QStringLiteral("texts"), QStringLiteral("check"), dist(),
                          QStringLiteral("Swedish")})
                     .code,
                 2);
    }
};

QTEST_GUILESS_MAIN(TestTextsCheck)
#include "test_texts_check.moc"
