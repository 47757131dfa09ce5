// The corridors' rules: typed riddles, the picture click, the chest hints and the darts.
#include "journey/corridor_rules.h"

#include <QTest>

using namespace game;

namespace {
// Slots without an answer keep "x", as they do after a real lookup. The list must not be longer
// than the seven slots, since the index is not checked.
AnswerSlots slotsOf(std::initializer_list<const char*> answers) {
    AnswerSlots s;
    s.fill(QStringLiteral("x"));
    std::size_t i = 0;
    for (const char* a : answers) {
        s[i++] = QLatin1String(a);
    }
    return s;
}
} // namespace

class TestCorridorRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void table();
    void typedAnswers_data();
    void typedAnswers();
    void romClick();
    void chestHintsSwapWithTheDrawnAnswer();
    void dartPoints_data();
    void dartPoints();
    void dartTotals_data();
    void dartTotals();
};

void TestCorridorRules::table() {
    QCOMPARE(corridorTable().size(), std::size_t(16));
    QCOMPARE(QLatin1String(corridorAfter(4)->key), QLatin1String("RTland"));
    QCOMPARE(corridorAfter(66)->kind, CorridorKind::Darts);
    QCOMPARE(corridorAfter(60)->answerType, 0);
    QVERIFY(!corridorAfter(5).has_value());
    // Starting from 0 and demanding a strict rise proves three things at once: no row has a room
    // below 1, no room has two corridors, and the table is sorted.
    int previous = 0;
    for (const CorridorRow& row : corridorTable()) {
        QVERIFY(row.afterRoom > previous);
        previous = row.afterRoom;
        QVERIFY(row.answerType != 614);
    }
}

void TestCorridorRules::typedAnswers_data() {
    QTest::addColumn<QString>("typed");
    // The number is compared with the result cast to int, so the order of the enumerators matters
    // to these rows.
    QTest::addColumn<int>("expected"); // 0 empty, 1 right, 2 wrong
    QTest::newRow("exact") << "KHEO" << 1;
    // The typed text is cut to four characters and then compared whole. "KHEOPS" becomes "KHEO"
    // and matches, while "KHE" stays as it is and equals no slot.
    QTest::newRow("longer word, first four count") << "KHEOPS" << 1;
    QTest::newRow("shorter beginning") << "KHE" << 2;
    QTest::newRow("leading blanks") << "   KHEOPS" << 1;
    QTest::newRow("alternative") << "CHEOPS" << 1;
    QTest::newRow("third alternative") << "QUFU" << 1;
    // "NOPE" is in the fifth slot, and only the first four are compared.
    QTest::newRow("fifth slot is not used") << "NOPE" << 2;
    QTest::newRow("lower case") << "kheo" << 2;
    // Blanks alone give the result for an empty answer, not for a wrong one, so the pupil is not
    // failed for them.
    QTest::newRow("blanks only") << "    " << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("test code") << "tbnhx7" << 2; // only its first four would be compared
    QTest::newRow("test mode X") << "X" << 1;
}

void TestCorridorRules::typedAnswers() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    const AnswerSlots accepted = slotsOf({"KHEO", "CHEO", "KEOP", "QUFU", "NOPE"});
    QCOMPARE(static_cast<int>(checkCorridorAnswer(typed, accepted, QStringLiteral("X"))), expected);
}

// The points are relative to the picture. One miss differs from the hit only in x and another only
// in y, so both directions are checked.
void TestCorridorRules::romClick() {
    QVERIFY(romClickIsRight(QPoint(245, 185)));
    QVERIFY(!romClickIsRight(QPoint(230, 185)));
    QVERIFY(!romClickIsRight(QPoint(245, 200)));
    QVERIFY(!romClickIsRight(QPoint(10, 10)));
}

void TestCorridorRules::chestHintsSwapWithTheDrawnAnswer() {
    const QPoint left(100, 100);
    const QPoint middle(300, 180);
    const QPoint right(470, 200);
    QCOMPARE(chestHintFor(left, QStringLiteral("B"))->entryLine, 3);
    QCOMPARE(chestHintFor(left, QStringLiteral("C"))->entryLine, 3);
    QCOMPARE(chestHintFor(middle, QStringLiteral("C"))->entryLine, 4);
    QCOMPARE(chestHintFor(middle, QStringLiteral("B"))->entryLine, 5);
    QCOMPARE(chestHintFor(right, QStringLiteral("C"))->entryLine, 5);
    QCOMPARE(chestHintFor(right, QStringLiteral("B"))->entryLine, 4);
    QCOMPARE(chestHintFor(right, QStringLiteral("B"))->languageSound, QStringLiteral("RTchest2"));
    QCOMPARE(chestHintFor(middle, QStringLiteral("B"))->box, QRect(212, 260, 180, 50));
    // A click between the left and the middle spot gives no hint at all, so callers must test the
    // result before using it.
    QVERIFY(!chestHintFor(QPoint(190, 100), QStringLiteral("B")).has_value());
}

// Points depend on the distance from the centre at (310, 230). At 15 away a throw still earns 17,
// at 16 it earns 13, and the rows at 40, 60, 80 and 100 away give 11, 7, 3 and 1.
void TestCorridorRules::dartPoints_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("points");
    QTest::newRow("bull") << QPoint(310, 230) << 17;
    QTest::newRow("just inside 16") << QPoint(325, 230) << 17;
    QTest::newRow("16 away") << QPoint(326, 230) << 13;
    QTest::newRow("ring 11") << QPoint(310, 270) << 11;
    QTest::newRow("ring 7") << QPoint(250, 230) << 7;
    QTest::newRow("ring 3") << QPoint(310, 150) << 3;
    QTest::newRow("ring 1") << QPoint(410, 230) << 1;
    // The throw is 110 off in each direction, less than the 120 allowed, yet its distance is about
    // 155.6, beyond the last ring.
    QTest::newRow("diagonal inside the box, outside the rings") << QPoint(420, 340) << 0;
    QTest::newRow("more than 120 off sideways") << QPoint(431, 230) << 0;
    QTest::newRow("more than 120 off vertically") << QPoint(310, 351) << 0;
    QTest::newRow("off-centre throw") << QPoint(330, 250) << 13; // d = 28.3
}

void TestCorridorRules::dartPoints() {
    QFETCH(QPoint, click);
    QFETCH(int, points);
    QCOMPARE(DartGame::pointsFor(click), points);
}

void TestCorridorRules::dartTotals_data() {
    QTest::addColumn<QList<QPoint>>("throwsAt");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("text");
    const QPoint p17(310, 230);
    const QPoint p11(310, 270);
    const QPoint p1(410, 230);
    const QPoint p0(600, 230);
    QTest::newRow("45 passes") << QList<QPoint>{p17, p17, p11, p0, p0} << 45 << true
                               << "17+17+11+0+0";
    QTest::newRow("46 fails") << QList<QPoint>{p17, p17, p11, p1, p0} << 46 << false
                              << "17+17+11+1+0";
    // The first three throws already make 17 + 17 + 11 = 45, but the two that follow raise the
    // total to 47. Only the sum after five throws decides, so reaching 45 early does not pass.
    QTest::newRow("45 early then more")
        << QList<QPoint>{p17, p17, p11, p1, p1} << 47 << false << "17+17+11+1+1";
}

void TestCorridorRules::dartTotals() {
    QFETCH(QList<QPoint>, throwsAt);
    QFETCH(int, total);
    QFETCH(bool, passed);
    QFETCH(QString, text);
    DartGame game;
    for (const QPoint& p : throwsAt) {
        QVERIFY(game.throwAt(p));
    }
    QVERIFY(game.finished());
    // The extra throw would add 17 if it counted. It is made before the total and the text are
    // read, so those checks also prove that it left no trace.
    QVERIFY(!game.throwAt(QPoint(310, 230))); // a sixth throw is ignored
    QCOMPARE(game.total(), total);
    QCOMPARE(game.passed(), passed);
    QCOMPARE(game.scoreText(), text);
}

QTEST_GUILESS_MAIN(TestCorridorRules)
#include "test_corridor_rules.moc"
