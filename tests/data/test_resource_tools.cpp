// The build tools of the resources: the text converter and the speech builder, run as the build
// runs them.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString err;
};

Run run(const QString& script, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ZORVATH_PYTHON3),
                  QStringList{QStringLiteral(ZORVATH_RESOURCE_TOOLS "/") + script} + args);
    if (!process.waitForFinished(120000)) {
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResourceTools : public QObject {
    Q_OBJECT

private slots:
    void textsBecomeWindows1252WithCrLf_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("swedish letters") << QByteArray("RTknapp\nHj\xc3\xa4lp\nH\xc3\xa4mta\n*\n")
                                         << QByteArray("RTknapp\r\nHj\xe4lp\r\nH\xe4mta\r\n*\r\n");
        QTest::newRow("signs of the upper half")
            << QByteArray("5 \xe2\x80\xa2 3 \xe2\x80\x93 2 \xe2\x82\xac\n")
            << QByteArray("5 \x95 3 \x96 2 \x80\r\n");
        QTest::newRow("last line without end") << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("byte-order mark and CR LF")
            << QByteArray("\xef\xbb\xbfkey\r\n*\r\n") << QByteArray("key\r\n*\r\n");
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
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(expected), qPrintable(result.err));
        QVERIFY2(!QFile::exists(output), "a failed conversion leaves no output behind");
    }

    void speechFollowsTheWordingOfItsEntry() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("files.txt"));
        QStringList outputs;
        for (const QByteArray& words :
             {QByteArray("Time to look at the clock."), QByteArray("The hourglass is empty.")}) {
            QVERIFY(write(source, "RTother\nnot this\n*\nRTremind\n" + words + "\n*\n"));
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

    void speechOfAMissingOrEmptyEntryFails_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QByteArray("RTknapp\nHelp\n*\n")
                                 << QStringLiteral("no entry RTremind to speak");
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

QTEST_GUILESS_MAIN(TestResourceTools)
#include "test_resource_tools.moc"
