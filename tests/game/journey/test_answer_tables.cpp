// The answer tables: their format, the lookup into seven slots, and the shipped tables.
#include "journey/answer_tables.h"

#include <QRegularExpression>
#include <QTest>

using namespace game;

// Most tests feed addLanguage a small table of their own, so they do not depend on the wording of
// the shipped answers. Only the last one loads the built-in tables.
class TestAnswerTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookupFillsSlotsInOrder();
    void missingEntriesLeaveX();
    void badLinesAreReported_data();
    void badLinesAreReported();
    void shippedTablesAreWellFormed();
};

namespace {
// A line holds a number, a sub-index or "*", a colon and the answers between bars. The 524 line
// has seven answers and so fills every slot. The exact 601 entry comes after the "*" entry, so
// taking the first line that fits would give the wrong result for sub-index 3.
const QString kTable = QStringLiteral("# comment\n"
                                      "501 1: 110 | ETTHUNDRATIO | HUNDRATIO\n"
                                      "524 4: KUB | KUBEN | A | B | C | D | E\n"
                                      "601 *: KHEO | CHEO\n"
                                      "601 3: SPEC\n");
}

void TestAnswerTables::lookupFillsSlotsInOrder() {
    AnswerTables t;
    QStringList errors;
    t.addLanguage(QStringLiteral("swe"), kTable, &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    const AnswerSlots a = t.lookup(QStringLiteral("swe"), 501, 1);
    QCOMPARE(a[0], QStringLiteral("110"));
    QCOMPARE(a[2], QStringLiteral("HUNDRATIO"));
    QCOMPARE(a[3], QStringLiteral("x"));
    QCOMPARE(a[6], QStringLiteral("x"));
    QCOMPARE(t.lookup(QStringLiteral("swe"), 524, 4)[6], QStringLiteral("E"));
    // A corridor entry serves every sub-index; a sub-index of its own comes first.
    QCOMPARE(t.lookup(QStringLiteral("swe"), 601, 1)[0], QStringLiteral("KHEO"));
    QCOMPARE(t.lookup(QStringLiteral("swe"), 601, 99)[1], QStringLiteral("CHEO"));
    QCOMPARE(t.lookup(QStringLiteral("swe"), 601, 3)[0], QStringLiteral("SPEC"));
    // Any filled slot may match, here the second, but only in the same letter case.
    QVERIFY(matchesSlot(a, QStringLiteral("ETTHUNDRATIO")));
    QVERIFY(!matchesSlot(a, QStringLiteral("etthundratio")));
}

// Four kinds of gap must give the same result: an absent sub-index, an absent number, a language
// not loaded into this object and an unknown language code. No error list is passed here, so that
// argument may be left out.
void TestAnswerTables::missingEntriesLeaveX() {
    AnswerTables t;
    t.addLanguage(QStringLiteral("swe"), kTable);
    AnswerSlots expected;
    expected.fill(QStringLiteral("x"));
    QCOMPARE(t.lookup(QStringLiteral("swe"), 501, 2), expected);
    QCOMPARE(t.lookup(QStringLiteral("swe"), 999, 1), expected);
    QCOMPARE(t.lookup(QStringLiteral("eng"), 501, 1), expected);
    QCOMPARE(t.lookup(QStringLiteral("xyz"), 501, 1), expected);
    // A typed "x" never matches an empty slot: answer fields give upper case.
    QVERIFY(!matchesSlot(expected, QStringLiteral("X")));
}

void TestAnswerTables::badLinesAreReported_data() {
    // Each row breaks one rule and must give exactly one error. Eight answers are one more than
    // the slots hold, and 51 characters lie just over the length limit. In "twice" the first line
    // is good and only the repetition is reported.
    QTest::addColumn<QString>("line");
    QTest::newRow("no colon") << "501 1 110";
    QTest::newRow("lower case") << "501 1: kub";
    QTest::newRow("eight answers") << "501 1: A | B | C | D | E | F | G | H";
    QTest::newRow("empty answer") << "501 1: A | | B";
    QTest::newRow("too long") << (QStringLiteral("501 1: ") + QString(51, QLatin1Char('A')));
    QTest::newRow("twice") << "501 1: A\n501 1: B";
}

void TestAnswerTables::badLinesAreReported() {
    QFETCH(QString, line);
    AnswerTables t;
    QStringList errors;
    t.addLanguage(QStringLiteral("eng"), line, &errors);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith(QStringLiteral("line ")));
}

void TestAnswerTables::shippedTablesAreWellFormed() {
    // A broken line in a shipped table is reported as a warning while the tables load.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const AnswerTables& t = AnswerTables::builtIn();
    QCOMPARE(t.languages().size(), 10);
}

QTEST_GUILESS_MAIN(TestAnswerTables)
#include "test_answer_tables.moc"
