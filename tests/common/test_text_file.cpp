// The keyed text files: how lines are read and how the lookup finds an entry.
#include "common/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Decodes each literal as UTF-8. An empty literal gives an empty string that compares equal to
// QString(), so it can stand for a blank line in expected lists.
QStringList lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l) {
        out.append(QString::fromUtf8(s));
    }
    return out;
}

// Numbers from zero: a count of 3 gives prefix0, prefix1 and prefix2, so the last line carries
// count - 1.
QStringList numbered(const QString& prefix, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        out.append(prefix + QString::number(i));
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the rows
// for the slot of the same name without the suffix, so such a pair must be renamed together.
class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void keyBeyondLine2000IsNotFound();
    void entryLineCountsFromTheLineAfterTheKey();
    void linesAreSplitAndDecoded();
    void readMessages();
    void hugeFileIsARefusedReadError_data();
    void hugeFileIsARefusedReadError();
    void deviceIsReadUpToTheCap();
};

void TestTextFile::lookup_data() {
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    // Two entries in a row, so that the first lookup also proves the star stops it before RTother.
    const QStringList basic =
        lines({"comment", "RTnim", "first", "second", "*", "RTother", "x", "*"});
    QTest::newRow("found") << basic << "RTnim" << lines({"RTnim", "first", "second"});
    QTest::newRow("missing key") << basic << "RTnone" << QStringList();
    QTest::newRow("case-sensitive key") << basic << "rtnim" << QStringList();
    // This row and the next pin down that neither the file's line nor the key is trimmed: a blank
    // on one side alone is enough to miss.
    QTest::newRow("trailing blank on key line")
        << lines({"RTnim ", "a", "*"}) << "RTnim" << QStringList();
    QTest::newRow("key with trailing blank does not find the plain one")
        << lines({"RTnim", "a", "*"}) << "RTnim " << QStringList();
    QTest::newRow("empty entry") << lines({"RTnim", "*"}) << "RTnim" << lines({"RTnim"});
    // Both entries come back in one list, each led by its own key line. The stars and the line
    // between the entries are left out.
    QTest::newRow("key twice, in file order")
        << lines({"RTk", "one", "*", "between", "RTk", "two", "*"}) << "RTk"
        << lines({"RTk", "one", "RTk", "two"});
    // The file holds line0 to line44, but the result stops at line39: the key plus 40 lines, 41
    // strings in all.
    QStringList long45 =
        QStringList{QStringLiteral("RTlong")} + numbered(QStringLiteral("line"), 45);
    QTest::newRow("45 lines without star: key and 40")
        << long45 << "RTlong"
        << (QStringList{QStringLiteral("RTlong")} + numbered(QStringLiteral("line"), 40));
    // Without a star the entry still gets its 40 lines after the key: "only" and 39 empty ones.
    QTest::newRow("end of file pads with empty lines")
        << lines({"RTend", "only"}) << "RTend"
        << (lines({"RTend", "only"}) + QStringList(39, QString()));
    // The key looked up has 55 characters and matches only because its last five are dropped. The
    // result carries the line as it stands in the file.
    const QString longKey = QString(50, QLatin1Char('k'));
    QTest::newRow("key cut to 50 characters")
        << QStringList{longKey, QStringLiteral("v"), QStringLiteral("*")}
        << (longKey + QStringLiteral("extra")) << QStringList{longKey, QStringLiteral("v")};
    QTest::newRow("star inside text ends the entry")
        << lines({"RTk", "a", "*", "b"}) << "RTk" << lines({"RTk", "a"});
    QTest::newRow("a line of two stars is text")
        << lines({"RTk", "**", "*"}) << "RTk" << lines({"RTk", "**"});
}

void TestTextFile::lookup() {
    QFETCH(QStringList, file);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    QCOMPARE(common::lookupEntry(file, key), expected);
}

void TestTextFile::keyBeyondLine2000IsNotFound() {
    // The fillers take indexes 0 to 1999, so the key sits at index 2000. Its text and star lie
    // beyond that, which shows that the limit binds the search for the key and not the reading of
    // the entry.
    QStringList file = numbered(QStringLiteral("filler"), 2000);
    file.append(QStringLiteral("RTat2000")); // line number 2000: still searched
    file.append(QStringLiteral("yes"));
    file.append(QStringLiteral("*"));
    QCOMPARE(common::lookupEntry(file, QStringLiteral("RTat2000")), lines({"RTat2000", "yes"}));

    QStringList later = numbered(QStringLiteral("filler"), 2001);
    later.append(QStringLiteral("RTat2001"));
    later.append(QStringLiteral("no"));
    later.append(QStringLiteral("*"));
    QCOMPARE(common::lookupEntry(later, QStringLiteral("RTat2001")), QStringList());
}

void TestTextFile::entryLineCountsFromTheLineAfterTheKey() {
    const QStringList result = lines({"RTk", "zero", "one"});
    // Index n reads element n + 1 of the result, because element 0 is the key line. So -1 yields
    // the key itself, and an index past the end yields an empty string.
    QCOMPARE(common::entryLine(result, 0), QStringLiteral("zero"));
    QCOMPARE(common::entryLine(result, 1), QStringLiteral("one"));
    QCOMPARE(common::entryLine(result, 2), QString());
    QCOMPARE(common::entryLine(result, -1), QStringLiteral("RTk"));
    QCOMPARE(common::entryLine(QStringList(), 0), QString());
}

void TestTextFile::linesAreSplitAndDecoded() {
    // The blank line in the middle is kept, and the last line counts although no line break ends
    // it.
    QCOMPARE(common::splitTextLines("a\r\nb\r\n\r\nc"), lines({"a", "b", "", "c"}));
    QCOMPARE(common::splitTextLines("a\nb\n"), lines({"a", "b"}));
    // The two bytes are not valid UTF-8. They give these characters in Windows-1252, where 0x80 is
    // the euro sign; in Latin-1 it would be a control character.
    QCOMPARE(common::splitTextLines("\xe5\x80\r\n"), QStringList{QStringLiteral("å€")});
    QCOMPARE(common::splitTextLines(""), QStringList());
}

void TestTextFile::readMessages() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("games.txt"));
    QFile f(good);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RTnim\r\nNim\r\n*\r\n");
    // Closing flushes the buffered bytes, so the read by path below sees the whole file.
    f.close();

    // The old content shows that a successful read replaces the list instead of appending to it.
    QStringList list = lines({"old"});
    QCOMPARE(common::readTextLines(good, list), common::TextFileRead::Ok);
    QCOMPARE(list, lines({"RTnim", "Nim", "*"}));
    QVERIFY(common::textFileMessage(common::TextFileRead::Ok, good).isEmpty());

    list = lines({"old"});
    const QString missing = dir.filePath(QStringLiteral("none.txt"));
    const common::TextFileRead gone = common::readTextLines(missing, list);
    QCOMPARE(gone, common::TextFileRead::Missing);
    QCOMPARE(common::textFileMessage(gone, missing),
             QStringLiteral("Can not find textfile: ") + missing);
    QCOMPARE(list, lines({"old"}));

    // A folder under a text file's name exists but cannot be opened as a file, which separates
    // CannotOpen from Missing.
    const QString folder = dir.filePath(QStringLiteral("folder.txt"));
    QVERIFY(QDir().mkpath(folder));
    const common::TextFileRead closed = common::readTextLines(folder, list);
    QCOMPARE(closed, common::TextFileRead::CannotOpen);
    QCOMPARE(common::textFileMessage(closed, folder),
             QStringLiteral("Could not open the textfile(code 1)!"));
    QCOMPARE(list, lines({"old"}));
}

void TestTextFile::hugeFileIsARefusedReadError_data() {
    QTest::addColumn<qint64>("size");
    QTest::newRow("one byte past the cap") << common::kTextFileMaxBytes + 1;
    // Starting from qint64 keeps the product in 64 bits: 3221225472 is more than a signed 32-bit
    // integer can hold.
    QTest::newRow("three gigabytes") << qint64(3) * 1024 * 1024 * 1024;
}

void TestTextFile::hugeFileIsARefusedReadError() {
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("games.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file starts with a well-formed entry, so the refusal comes from its size and not from
    // its text.
    f.write("RTnim\r\nNim\r\n*\r\n");
    // Sparse: the size costs no disk.
    QVERIFY(f.resize(size));
    f.close();

    QStringList list = lines({"old"});
    const common::TextFileRead read = common::readTextLines(path, list);
    QCOMPARE(read, common::TextFileRead::ReadError);
    QCOMPARE(common::textFileMessage(read, path),
             QStringLiteral("Could not fetch the textfile(code 2)!"));
    QCOMPARE(list, lines({"old"}));
}

void TestTextFile::deviceIsReadUpToTheCap() {
    QByteArray bytes("RTk\r\nline\r\n*\r\n");
    // Pads the 14 bytes of text with blanks to exactly the cap, the largest size still accepted.
    bytes.append(common::kTextFileMaxBytes - bytes.size(), ' ');
    // QBuffer works on the byte array itself, not on a copy, so the array must outlive it. The
    // first buffer is not read again once the array grows below.
    QBuffer fits(&bytes);
    QVERIFY(fits.open(QIODevice::ReadOnly));
    QStringList list;
    QCOMPARE(common::readTextLines(fits, list), common::TextFileRead::Ok);
    QCOMPARE(list.value(1), QStringLiteral("line"));

    // One more byte makes the size the cap plus one, which must fail and leave the caller's list
    // as it was.
    bytes.append(' ');
    QBuffer tooLong(&bytes);
    QVERIFY(tooLong.open(QIODevice::ReadOnly));
    list = lines({"old"});
    QCOMPARE(common::readTextLines(tooLong, list), common::TextFileRead::ReadError);
    QCOMPARE(list, lines({"old"}));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
