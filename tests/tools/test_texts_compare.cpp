// The translators' comparison of one language's installed texts with Swedish: keys missing or
// extra, entries of another number of lines, lines much wider than the ones they stand for.
#include "common/windows1252.h"
#include "texts_compare.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stores the text as installed files have it, with CRLF line ends and in Windows-1252, so tests
// can write plain '\n'. The text must have a Windows-1252 form. A failing QVERIFY marks the test
// as failed but leaves just this helper; the calling test runs on.
void write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    f.write(common::windows1252::encode(crlf).value());
}

} // namespace

// Tests the comparison in three layers: splitting lines into entries, comparing two languages in a
// folder, and the command that prints the result. The first works on lines in memory, the others
// on a small installation written to a temporary folder.
class TestTextsCompare : public QObject {
    Q_OBJECT

private slots:
    // Each kind of file ends its entries its own way: a card at "xx" (a "*" inside is one of its
    // blank lines), the manager's at "xx" or its next key, the others at "*".
    void entriesEndAsEachFileEndsThem_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("lineCounts");
        // "xx line" is an ordinary text line, since an end mark must fill its line. The comment
        // and the blank line between entries belong to no entry, and RTc, closed at once, still
        // counts as an entry with 0 lines.
        QTest::newRow("files") << "files.txt"
                               << "# comment\nRTa\none\ntwo\n*\nRTb\nxx line\n*\n\nRTc\n*\n"
                               << QStringList{"RTa", "RTb", "RTc"} << QList<int>{2, 1, 0};
        // This entry of files.txt ends at "xx", and the blank line inside it counts: "Saved!", ""
        // and "Press" make 3. The "*" left after the end starts nothing.
        QTest::newRow("message to xx") << "files.txt" << "RTsparat\nSaved!\n\nPress\nxx\n*\n"
                                       << QStringList{"RTsparat"} << QList<int>{3};
        // The "*" inside the card counts as a line, so "Addition", "*" and "Rule" make 3.
        QTest::newRow("card") << "rules.txt" << "RTadd\nAddition\n*\nRule\nxx\n*\nRTsub\nS\nxx\n"
                              << QStringList{"RTadd", "RTsub"} << QList<int>{3, 1};
        // LTpage0 ends at the next key, and the blank line before that key is not counted, which
        // leaves 2. The words before the first key are passed over.
        QTest::newRow("manager") << "manager.txt"
                                 << "Words between.\nLTpage0\nA\nB\n\nLTpage1\nC\nxx\nLTmlang\nD\n"
                                 << QStringList{"LTpage0", "LTpage1", "LTmlang"}
                                 << QList<int>{2, 1, 1};
    }
    void entriesEndAsEachFileEndsThem() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, lineCounts);
        // The file name selects the rule for ending entries. A text that ends in '\n' gives an
        // empty last element, which must not add a line to the last entry.
        const QList<tool::TextEntry> entries = tool::readTextEntries(text.split(u'\n'), file);
        QStringList found;
        QList<int> counts;
        for (const tool::TextEntry& e : entries) {
            found << e.key;
            counts << int(e.lines.size());
        }
        QCOMPARE(found, keys);
        QCOMPARE(counts, lineCounts);
    }

    // The Finnish texts hold one fault of each kind: RTa has one line instead of two, RTb is too
    // wide, RTc and rules.txt are absent and RTz is extra. The info.txt files differ in length as
    // well, yet no message about them is expected.
    void aLanguageIsComparedWithSwedish() {
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        write(root + "text/swe/files.txt", "RTa\nEtt\nTvå\n*\nRTb\nKort\n*\nRTc\nC\n*\n");
        write(root + "text/swe/rules.txt", "RTadd\nAddition\nxx\n*\n");
        write(root + "text/swe/info.txt", "Zorvath\nfree text\n");
        write(root + "text/eng/files.txt", "RTa\nOne\nTwo\n*\nRTb\nShort too\n*\nRTc\nC\n*\n");
        write(root + "text/eng/rules.txt", "RTadd\nAddition\nxx\n*\n");
        write(root + "text/fin/files.txt",
              "RTa\nYksi\n*\nRTb\nA line far longer than both\n*\nRTz\nX\n*\n");
        write(root + "text/fin/info.txt", "only one line\n");
        // A width of ten pixels a character.
        const tool::LineWidth width = [](const QString& line) { return 10.0 * double(line.size()); };
        QString error;
        const tool::TextComparison c = tool::compareTexts(root, QStringLiteral("fin"),
                                                          QStringLiteral("swe"),
                                                          QStringLiteral("eng"), width, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(c.missing, (QStringList{"files.txt: key RTc is missing (swe line 8)",
                                         "rules.txt is missing"}));
        QCOMPARE(c.extra, QStringList{"files.txt:7: key RTz is not in swe"});
        QCOMPARE(c.lineCounts, QStringList{"files.txt:1: key RTa has 1 lines, swe has 2"});
        // The Finnish line has 27 characters, so 270 px. It is measured against the wider of
        // "Kort" (40 px) and "Short too" (90 px), so a long English line allows more room than
        // Swedish alone would.
        QCOMPARE(c.tooWide.size(), 1);
        QVERIFY2(c.tooWide[0].startsWith("files.txt:5: RTb line 0 may not fit: 270 px where the "
                                         "widest of swe/eng is 90 px"),
                 qPrintable(c.tooWide[0]));

        // The command: everything listed, and a failure while keys or line counts differ.
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        QCOMPARE(tool::textsCompare({root, QStringLiteral("fin")}, out, err, width), 1);
        out.flush();
        QVERIFY2(outText.contains("fin against swe: 2 missing, 1 extra, 1 with another number of "
                                  "lines, 1 lines much wider than theirs"),
                 qPrintable(outText));
        // English has the same keys and line counts as Swedish, so the result is 0 although it has
        // no info.txt.
        QCOMPARE(tool::textsCompare({root, QStringLiteral("eng")}, out, err, {}), 0);
        QCOMPARE(tool::textsCompare({root, QStringLiteral("ita")}, out, err, {}), 1);
        err.flush();
        QVERIFY(errText.contains("no text folder text/ita/"));
    }
};

QTEST_GUILESS_MAIN(TestTextsCompare)
#include "test_texts_compare.moc"
