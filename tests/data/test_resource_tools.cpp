// The build tools of the resources: the text converter and the speech builder, run as the build
// runs them.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one tool run. The code stays -1 unless the process ended by itself, so a crash or
// a timeout can match neither the 0 nor the 1 that the tests expect.
struct Run {
    int code = -1;
    QString err;
};

// Starts the Python interpreter on a script from the tools directory, with the arguments after the
// script's path, and blocks until it ends. The tests judge a run by its exit code and by the
// messages it wrote to standard error.
Run run(const QString& script, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ZORVATH_PYTHON3),
                  QStringList{QStringLiteral(ZORVATH_RESOURCE_TOOLS "/") + script} + args);
    // Two minutes at most. The wait also returns false when the interpreter could not be started;
    // either way the caller gets code -1 and an empty err, so the failure message it prints is
    // blank.
    if (!process.waitForFinished(120000)) {
        return {};
    }
    // An exit code means something only after a normal exit, so a crashed process is reported as
    // -1 instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A short write counts as a failure too. The parent directory must already exist, since QFile does
// not create it.
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, just like a file of no bytes, so callers compare
// with bytes that are not empty or check the exit code first.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test works in a temporary directory of its own, made anew for each data row and deleted
// when the test returns, so no output of one run can satisfy another.
class TestResourceTools : public QObject {
    Q_OBJECT

private slots:
    void textsBecomeWindows1252WithCrLf_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("swedish letters") << QByteArray("RTknapp\nHj\xc3\xa4lp\nH\xc3\xa4mta\n*\n")
                                         << QByteArray("RTknapp\r\nHj\xe4lp\r\nH\xe4mta\r\n*\r\n");
        // These three signs lie at 0x80 to 0x9F, where Windows-1252 differs from Latin-1: the
        // bullet, three bytes in UTF-8, becomes the single byte 0x95. Plain Latin-1 output would
        // fail here.
        QTest::newRow("signs of the upper half")
            << QByteArray("5 \xe2\x80\xa2 3 \xe2\x80\x93 2 \xe2\x82\xac\n")
            << QByteArray("5 \x95 3 \x96 2 \x80\r\n");
        QTest::newRow("last line without end") << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        // The mark's three bytes vanish, and a line that already ends in CR LF must not come out
        // as CR CR LF.
        QTest::newRow("byte-order mark and CR LF")
            << QByteArray("\xef\xbb\xbfkey\r\n*\r\n") << QByteArray("key\r\n*\r\n");
        // The letter a followed by U+030A has to be joined into U+00E5, byte 0xE5, because the
        // combining ring alone has no place in Windows-1252.
        QTest::newRow("combining ring composes")
            << QByteArray("a\xcc\x8a\n") << QByteArray("\xe5\r\n");
        QTest::newRow("blank lines stay")
            << QByteArray("a\n\n\nb\n") << QByteArray("a\r\n\r\n\r\nb\r\n");
    }

    void textsBecomeWindows1252WithCrLf() {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("in.txt")), source));
        // Nothing has made the out directory, so the converter must create it.
        const Run result =
            run(QStringLiteral("convert_text.py"), {dir.filePath(QStringLiteral("in.txt")),
                                                    dir.filePath(QStringLiteral("out/files.txt"))});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        QCOMPARE(read(dir.filePath(QStringLiteral("out/files.txt"))), expected);
    }

    void aCharacterWithoutWindows1252FormFailsWithFileAndLine_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("approximately equal")
            << QByteArray("RTover\nabout\n12 \xe2\x89\x88 10\n*\n")
            << QStringLiteral(
                   "geom.txt:3:4: '\u2248' (U+2248 ALMOST EQUAL TO) has no Windows-1252 form");
        QTest::newRow("polish letter")
            << QByteArray("\xc5\x82\n") << QStringLiteral("geom.txt:1:1:");
        // 0xE4 opens a three-byte sequence in UTF-8, but the m after it cannot continue one. The
        // message names the line without a column.
        QTest::newRow("not UTF-8")
            << QByteArray("ok\nH\xe4mta\n") << QStringLiteral("geom.txt:2: not valid UTF-8");
        QTest::newRow("control character")
            << QByteArray("a\x01\n") << QStringLiteral("geom.txt:1:2: control character U+0001");
    }

    void aCharacterWithoutWindows1252FormFailsWithFileAndLine() {
        QFETCH(QByteArray, source);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out/geom.txt"));
        QVERIFY(write(dir.filePath(QStringLiteral("geom.txt")), source));
        const Run result = run(QStringLiteral("convert_text.py"),
                               {dir.filePath(QStringLiteral("geom.txt")), output});
        // Python also exits with 1 on an uncaught exception, so the message has to be checked as
        // well as the code.
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(expected), qPrintable(result.err));
        QVERIFY2(!QFile::exists(output), "a failed conversion leaves no output behind");
    }

    // A room family's own entries are written after the shared file; a key that both hold would
    // never be found the second time, so it stops the build with both places named.
    void aFamilysEntriesFollowTheSharedFileAndNoKeyTwice_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<QByteArray>("expected");
        // An empty error means that the conversion must succeed and its output equal the expected
        // bytes; otherwise expected is not looked at.
        QTest::addColumn<QString>("error");
        QTest::newRow("new key")
            << QByteArray("# the family's\nRTown\nmine\n*\n")
            << QByteArray("RTleave\r\nsolved\r\n*\r\n# the family's\r\nRTown\r\nmine\r\n*\r\n")
            << QString();
        QTest::newRow("key of the shared file")
            << QByteArray("RTown\nmine\n*\n\nRTleave\nagain\n*\n") << QByteArray()
            << QStringLiteral("family/geom.txt:5: the entry RTleave is already in");
        // RTleave stands here before the closing asterisk of RTown, so it is text of that entry
        // and no duplicate.
        QTest::newRow("a line that only looks like a key")
            << QByteArray("RTown\nRTleave\n*\n")
            << QByteArray("RTleave\r\nsolved\r\n*\r\nRTown\r\nRTleave\r\n*\r\n") << QString();
    }

    void aFamilysEntriesFollowTheSharedFileAndNoKeyTwice() {
        QFETCH(QByteArray, family);
        QFETCH(QByteArray, expected);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // Both sources are called geom.txt, so the family's needs its own directory, made here
        // because write() cannot make it.
        QDir().mkpath(dir.filePath(QStringLiteral("family")));
        const QString shared = dir.filePath(QStringLiteral("geom.txt"));
        const QString own = dir.filePath(QStringLiteral("family/geom.txt"));
        const QString output = dir.filePath(QStringLiteral("out/geom.txt"));
        QVERIFY(write(shared, "RTleave\nsolved\n*\n"));
        QVERIFY(write(own, family));
        // The order matters: the sources are joined as listed, and the last path is the output.
        const Run result = run(QStringLiteral("convert_text.py"), {shared, own, output});
        if (error.isEmpty()) {
            QVERIFY2(result.code == 0, qPrintable(result.err));
            QCOMPARE(read(output), expected);
        } else {
            QCOMPARE(result.code, 1);
            QVERIFY2(result.err.contains(error), qPrintable(result.err));
            QVERIFY(!QFile::exists(output));
        }
    }

    void speechFollowsTheWordingOfItsEntry() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("files.txt"));
        QStringList outputs;
        for (const QByteArray& words :
             {QByteArray("Time to look at the clock."), QByteArray("The hourglass is empty.")}) {
            // The entry RTother comes first, so the tool has to find its text by key and not by
            // position.
            QVERIFY(write(source, "RTother\nnot this\n*\nRTremind\n" + words + "\n*\n"));
            // The count of outputs so far gives remind0.wav and then remind1.wav, keeping the
            // first recording for the comparison.
            const QString output = dir.filePath(QStringLiteral("remind%1.wav").arg(outputs.size()));
            const Run result =
                run(QStringLiteral("speak_entry.py"),
                    {QStringLiteral("en-gb"), source, QStringLiteral("RTremind"), output});
            QVERIFY2(result.code == 0, qPrintable(result.err));
            QVERIFY(read(output).startsWith("RIFF"));
            outputs << output;
        }
        QVERIFY(read(outputs[0]) != read(outputs[1]));
    }

    void speechOfChosenLinesSpeaksThoseLinesOnly() {
        // A chest's hint is one line of the corridor's entry: the range must speak exactly that
        // line, as if it stood alone in an entry.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("korr.txt"));
        QVERIFY(write(source,
                      "RTchest\nThe chests\nWhich one?\nI am empty.\n*\nRTalone\nWhich one?\n*\n"));
        const QString chosen = dir.filePath(QStringLiteral("chosen.wav"));
        const QString alone = dir.filePath(QStringLiteral("alone.wav"));
        Run result = run(QStringLiteral("speak_entry.py"),
                         {QStringLiteral("en-gb"), source, QStringLiteral("RTchest"), chosen,
                          QStringLiteral("1")});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        result = run(QStringLiteral("speak_entry.py"),
                     {QStringLiteral("en-gb"), source, QStringLiteral("RTalone"), alone});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        // The sound itself is dithered, so the two are compared by their length of speech.
        QCOMPARE(read(chosen).size(), read(alone).size());
        const QString whole = dir.filePath(QStringLiteral("whole.wav"));
        // Without a range all three lines are spoken, which must take more than twice the bytes of
        // the one line.
        result = run(QStringLiteral("speak_entry.py"),
                     {QStringLiteral("en-gb"), source, QStringLiteral("RTchest"), whole});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        QVERIFY(read(whole).size() > read(alone).size() * 2);
        // The entry's last line is number 2, so this range begins inside it and ends beyond it. It
        // must be refused, not cut short to the lines that exist.
        result = run(QStringLiteral("speak_entry.py"),
                     {QStringLiteral("en-gb"), source, QStringLiteral("RTchest"), chosen,
                      QStringLiteral("2-5")});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(QStringLiteral("has no lines 2-5")), qPrintable(result.err));
    }

    void speechOfAMissingOrEmptyEntryFails_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QByteArray("RTknapp\nHelp\n*\n")
                                 << QStringLiteral("no entry RTremind to speak");
        // A blank line between the key and the asterisk does not count as words. The line reported
        // is the key's, 1.
        QTest::newRow("empty") << QByteArray("RTremind\n\n*\n")
                               << QStringLiteral("files.txt:1: the entry RTremind is empty");
    }

    void speechOfAMissingOrEmptyEntryFails() {
        QFETCH(QByteArray, source);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("files.txt")), source));
        const Run result = run(QStringLiteral("speak_entry.py"),
                               {QStringLiteral("sv"), dir.filePath(QStringLiteral("files.txt")),
                                QStringLiteral("RTremind"), dir.filePath(QStringLiteral("x.wav"))});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(expected), qPrintable(result.err));
    }
};

// Files and child processes need only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestResourceTools)
#include "test_resource_tools.moc"
