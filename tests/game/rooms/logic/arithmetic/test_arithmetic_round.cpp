// One visit of an arithmetic room as the pupil plays it: keys in the current row's field,
// marks, the moves between rows in retry and single-pass rooms, and the outcome.
#include "platform/virtual_keys.h"
#include "rooms/logic/arithmetic/arithmetic_round.h"

#include <QTest>

using namespace game::arithmetic;
namespace vk = platform::vk;

namespace {

// Row r expects the answer 10 + r, so "right" and "wrong" are easy to type.
ProblemSet numberedRows(int firstAnswer = 11) {
    // Index 0 holds row 1. The default gives 11 for row 1 and 20 for row 10. A start of 60 gives
    // 60, 61, 62 and so on, which the percent test uses, and 150 gives the estimates something to
    // miss by a tenth.
    ProblemSet rows;
    for (int r = 0; r < ProblemCount; ++r) {
        rows[std::size_t(r)] = {QStringLiteral("row %1").arg(r + 1),
                                QString::number(firstAnswer + r)};
    }
    return rows;
}

// Looks up the answer of the row that is current at the moment of the call. Written as an argument
// of keyDown() it is worked out before the key moves the round to another row.
QString rightFor(const ArithmeticRound& round) {
    return round.problem(round.currentRow()).expected;
}

// The rows of these tests expect at most 159, so this is wrong everywhere, also as an estimate.
const QString Wrong = QStringLiteral("999");
// The test answer of an ordinary round. It has more than one character, so it never matches the
// single first letter of what is typed; testAnswerCountsAsRight covers both sides of that.
const QString Code = QStringLiteral("tbnhx7");

// The first flag after the rows makes it a retry room, the second sets it against the hourglass.
ArithmeticRound retryRoom(Kind kind = Kind::Add, bool hourglass = false) {
    return ArithmeticRound(kind, numberedRows(), true, hourglass, QStringLiteral("swe"), Code);
}

ArithmeticRound singlePass(Kind kind = Kind::Add) {
    return ArithmeticRound(kind, numberedRows(), false, false, QStringLiteral("swe"), Code);
}

} // namespace

// Plays the rules of a visit without any widget. A call of keyDown() passes the key and the text
// of the current field, and its KeyOutcome tells what a screen would have to do: show a mark,
// change the field, move to a row, play a sound or leave.
class TestArithmeticRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void retryRoomEndsOnlyWhenAllAreRight();
    void retryMovesPastSolvedRows();
    void retryUpWithAllOthersSolvedKeepsTheRow();
    void singlePassOutcome_data();
    void singlePassOutcome();
    void singlePassEmptyFieldWaitsExceptInRowTen();
    void singlePassUpAnswersTheRowAgain();
    void rightRowIsNeverJudgedAgain();
    void percentIsAddedOnce();
    void marksAndColours();
    void soundNextExceptAgainstTheHourglass();
    void otherKeysAndFinishedRoomsDoNothing();
    void fieldsTakeEveryCharacterButEnterAndEscape();
    void testAnswerCountsAsRight();
};

void TestArithmeticRound::retryRoomEndsOnlyWhenAllAreRight() {
    ArithmeticRound round = retryRoom();
    // Thirty wrong answers walk the rows round and round without leaving.
    for (int i = 0; i < 30; ++i) {
        // Three laps of ten: i = 9 is row 10 and i = 10 is row 1 again, so a wrong answer in row
        // 10 wraps instead of ending the visit.
        QCOMPARE(round.currentRow(), i % 10 + 1);
        const KeyOutcome o = round.keyDown(vk::Return, Wrong);
        QVERIFY(o.taken);
        QVERIFY(!o.leave);
        // The mark is optional, so its presence is checked before it is read.
        QVERIFY(o.mark && !o.mark->right);
    }
    QCOMPARE(round.exitDirection(), game::Exit::down);
    // Nine right, one still wrong: the room goes on.
    for (int i = 0; i < 9; ++i) {
        QVERIFY(!round.keyDown(vk::Return, rightFor(round)).leave);
    }
    QCOMPARE(round.rightAnswers(), 9);
    QVERIFY(!round.finished());
    QCOMPARE(round.currentRow(), 10);
    // Row 10 is the only unsolved row left, so the search for the next one goes once round and
    // comes back to it.
    QVERIFY(!round.keyDown(vk::Return, Wrong).leave);
    QCOMPARE(round.currentRow(), 10);
    // Down judges the answer just as Return does. The tenth right answer both finishes the round
    // and asks the screen to leave.
    const KeyOutcome last = round.keyDown(vk::Down, rightFor(round));
    QVERIFY(last.leave);
    QVERIFY(round.finished());
    QCOMPARE(round.exitDirection(), game::Exit::up);
}

void TestArithmeticRound::retryMovesPastSolvedRows() {
    ArithmeticRound round = retryRoom();
    // Solve rows 2, 3 and 10 first: walk to them with wrong answers.
    round.keyDown(vk::Return, Wrong); // row 1 wrong, now row 2
    // The argument is read while row 2 is current, so this solves row 2, and the next line solves
    // row 3.
    round.keyDown(vk::Return, rightFor(round));
    round.keyDown(vk::Return, rightFor(round)); // row 3 right, now row 4
    QCOMPARE(round.currentRow(), 4);
    // Up judges row 4 first, wrong here, and then walks backwards over the solved rows.
    QCOMPARE(round.keyDown(vk::Up, Wrong).currentRow, 1);  // back past 3 and 2
    QCOMPARE(round.keyDown(vk::Up, Wrong).currentRow, 10); // wraps from 1 to 10
    // Solved with Down, so the search goes forward from row 10 and wraps to row 1, which is still
    // wrong.
    round.keyDown(vk::Down, rightFor(round));              // row 10 right: wraps to 1
    QCOMPARE(round.currentRow(), 1);
    QCOMPARE(round.keyDown(vk::Down, Wrong).currentRow, 4);       // past 2 and 3
    QCOMPARE(round.keyDown(vk::Return, QString()).currentRow, 5); // empty moves on here
    // Row 5 is judged wrong and the step back lands in row 4, which was answered wrong twice and
    // is therefore still open.
    QCOMPARE(round.keyDown(vk::Up, Wrong).currentRow, 4);
    QVERIFY(round.solved(2) && round.solved(3) && round.solved(10));
    QVERIFY(!round.solved(1) && !round.solved(4));
    // Rows 2, 3 and 10. The many wrong answers on the way neither add to the count nor take from
    // it.
    QCOMPARE(round.rightAnswers(), 3);
}

void TestArithmeticRound::retryUpWithAllOthersSolvedKeepsTheRow() {
    ArithmeticRound round = retryRoom();
    round.keyDown(vk::Return, Wrong); // row 1 stays unsolved
    // Solves rows 2 to 10, after which the wrap leads back to row 1.
    for (int i = 0; i < 9; ++i) {
        round.keyDown(vk::Return, rightFor(round));
    }
    QCOMPARE(round.currentRow(), 1);
    // Whichever way the search goes, it passes nine solved rows and ends where it began. It must
    // stop there and not look for another open row for ever.
    QCOMPARE(round.keyDown(vk::Up, Wrong).currentRow, 1);
    QCOMPARE(round.keyDown(vk::Return, Wrong).currentRow, 1);
    QVERIFY(!round.finished());
}

void TestArithmeticRound::singlePassOutcome_data() {
    QTest::addColumn<QString>("plan"); // one letter per row: r right, w wrong
    QTest::addColumn<QString>("direction");
    // The exit depends on the count alone: ten right give up, nine give left wherever the miss is,
    // and eight or fewer give down. The rows test both sides of the two limits, and put the miss
    // in row 10 as well because that answer also ends the room.
    QTest::newRow("ten right") << "rrrrrrrrrr"
                               << "up";
    QTest::newRow("nine right") << "rrrwrrrrrr"
                                << "left";
    QTest::newRow("nine right, row ten wrong") << "rrrrrrrrrw"
                                               << "left";
    QTest::newRow("eight right") << "wrrrrrrrrw"
                                 << "down";
    QTest::newRow("ten wrong") << "wwwwwwwwww"
                               << "down";
}

void TestArithmeticRound::singlePassOutcome() {
    QFETCH(QString, plan);
    QFETCH(QString, direction);
    ArithmeticRound round = singlePass();
    for (int r = 1; r <= 10; ++r) {
        // A single pass moves on by one row whether the answer was right or wrong, so the row
        // always equals the number of the try.
        QCOMPARE(round.currentRow(), r);
        const bool right = plan[r - 1] == u'r';
        const KeyOutcome o = round.keyDown(vk::Return, right ? rightFor(round) : Wrong);
        QCOMPARE(o.mark->right, right);
        // Leaving and being finished come together with the tenth answer and not before, even when
        // the result is already settled.
        QCOMPARE(o.leave, r == 10);
        QCOMPARE(round.finished(), r == 10);
    }
    // The direction is compared as a word so that the table above can hold plain text.
    QCOMPARE(game::exitWord(round.exitDirection()), direction);
}

void TestArithmeticRound::singlePassEmptyFieldWaitsExceptInRowTen() {
    ArithmeticRound round = singlePass();
    const KeyOutcome empty = round.keyDown(vk::Return, QString());
    // The key counts as handled although nothing moves, so it is not passed on as an unknown key.
    QVERIFY(empty.taken);
    QCOMPARE(empty.currentRow, 1);
    QVERIFY(empty.mark && !empty.mark->right);
    QCOMPARE(empty.mark->labelText, QString()); // an empty answer shows no mark
    QCOMPARE(round.keyDown(vk::Down, QString()).currentRow, 1);
    for (int r = 1; r <= 9; ++r) {
        round.keyDown(vk::Return, rightFor(round));
    }
    QCOMPARE(round.currentRow(), 10);
    // In row 10 there is no next row to wait for: the empty field counts as a miss and ends the
    // room with nine right, hence left.
    QVERIFY(round.keyDown(vk::Return, QString()).leave);
    QCOMPARE(round.exitDirection(), game::Exit::left);
}

// Up judges the current row without going on, so a wrong answer can be put right before Return
// moves forward. Here row 2 is first missed and then solved, and counts as right once.
void TestArithmeticRound::singlePassUpAnswersTheRowAgain() {
    ArithmeticRound round = singlePass();
    round.keyDown(vk::Return, rightFor(round));
    const KeyOutcome wrong = round.keyDown(vk::Up, Wrong);
    QVERIFY(!wrong.mark->right);
    QCOMPARE(wrong.currentRow, 2);
    const KeyOutcome again = round.keyDown(vk::Return, rightFor(round));
    QVERIFY(again.mark->right);
    QCOMPARE(again.currentRow, 3);
    QCOMPARE(round.rightAnswers(), 2);
    // Answers rows 3 to 9 wrong. The loop ends because a filled field always moves a single pass
    // on.
    while (round.currentRow() < 10) {
        round.keyDown(vk::Return, Wrong);
    }
    // Up in the last row ends the room as Enter does.
    QVERIFY(round.keyDown(vk::Up, Wrong).leave);
    // Two right answers, from rows 1 and 2, are far below the nine needed for left.
    QCOMPARE(round.exitDirection(), game::Exit::down);
}

void TestArithmeticRound::rightRowIsNeverJudgedAgain() {
    ArithmeticRound round = singlePass();
    round.keyDown(vk::Up, rightFor(round)); // right, and the row stays
    QCOMPARE(round.currentRow(), 1);
    // Row 1 is already solved, so the wrong text is not judged: there is no mark, the count stays
    // at 1, and the key only moves on to row 2.
    const KeyOutcome o = round.keyDown(vk::Return, Wrong);
    QVERIFY(!o.mark);
    QVERIFY(round.solved(1));
    QCOMPARE(round.rightAnswers(), 1);
    QCOMPARE(o.currentRow, 2);
}

void TestArithmeticRound::percentIsAddedOnce() {
    ProblemSet rows = numberedRows(60);
    // The expected answers are bare numbers, 60 for row 1 and 61 for row 2. The sign is added to
    // what the pupil sees, not to what the row expects.
    ArithmeticRound round(Kind::Proc, rows, true, false, QStringLiteral("swe"), Code);
    const KeyOutcome typed = round.keyDown(vk::Return, QStringLiteral("60"));
    QCOMPARE(typed.fieldText, QStringLiteral("60%"));
    QCOMPARE(typed.mark->labelText, QStringLiteral("60%  R"));
    // An entry that already ends in the sign is left as it is and still judged right.
    const KeyOutcome withSign = round.keyDown(vk::Return, QStringLiteral("61%"));
    QCOMPARE(withSign.fieldText, QStringLiteral("61%"));
    QVERIFY(withSign.mark->right);
    // Nothing typed stays nothing; a lone percent sign would otherwise appear in the field and in
    // the mark.
    const KeyOutcome empty = round.keyDown(vk::Return, QString());
    QCOMPARE(empty.fieldText, QString());
    QCOMPARE(empty.mark->labelText, QString());
    // Row 4 expects 63. A wrong entry gets the sign as well, and its label is filled up to four
    // characters and closed with two blanks.
    const KeyOutcome wrong = round.keyDown(vk::Return, QStringLiteral("5"));
    QCOMPARE(wrong.fieldText, QStringLiteral("5%"));
    QCOMPARE(wrong.mark->labelText, QStringLiteral("5%    "));
    QCOMPARE(wrong.mark->colour, MarkColour::Red);
}

void TestArithmeticRound::marksAndColours() {
    ArithmeticRound plain = retryRoom();
    KeyOutcome o = plain.keyDown(vk::Return, QStringLiteral("11"));
    QCOMPARE(o.mark->row, 1);
    QCOMPARE(o.mark->labelText, QStringLiteral("11   R"));
    QCOMPARE(o.mark->colour, MarkColour::Green);
    // Row 2 expects 12, so 13 is a miss by one: outside the estimate kind there is no tolerance.
    o = plain.keyDown(vk::Return, QStringLiteral("13"));
    QCOMPARE(o.mark->row, 2);
    QCOMPARE(o.mark->labelText, QStringLiteral("13    "));
    QCOMPARE(o.mark->colour, MarkColour::Red);

    ArithmeticRound timed = retryRoom(Kind::Add, true);
    // Against the hourglass a right answer is gold instead of green, while a wrong one stays red.
    QCOMPARE(timed.keyDown(vk::Return, QStringLiteral("11")).mark->colour, MarkColour::Gold);
    QCOMPARE(timed.keyDown(vk::Return, Wrong).mark->colour, MarkColour::Red);

    ArithmeticRound estimate(Kind::Over, numberedRows(150), true, true, QStringLiteral("eng"),
                             Code);
    // Row 1 expects 150 and an estimate may be off by a tenth, so 135 is just inside.
    o = estimate.keyDown(vk::Return, QStringLiteral("135"));
    QCOMPARE(o.mark->labelText, QStringLiteral("135  R"));
    // Row 2 expects 151, whose window starts at 135.9, so 134 is wrong. A missed estimate gets a
    // dash where other kinds show blanks.
    o = estimate.keyDown(vk::Return, QStringLiteral("134"));
    QCOMPARE(o.mark->labelText, QStringLiteral("134  -"));

    ArithmeticRound italian(Kind::Add, numberedRows(), true, false, QStringLiteral("ita"), Code);
    // Italian writes "Ok" in the two places that " R" takes in other languages, so the label keeps
    // its width.
    QCOMPARE(italian.keyDown(vk::Return, QStringLiteral("11")).mark->labelText,
             QStringLiteral("11  Ok"));
}

void TestArithmeticRound::soundNextExceptAgainstTheHourglass() {
    ArithmeticRound plain = retryRoom();
    QVERIFY(plain.keyDown(vk::Return, Wrong).playNext);
    // The sound goes with the key and not with the answer: Up in an empty field plays it too.
    QVERIFY(plain.keyDown(vk::Up, QString()).playNext);
    ArithmeticRound timed = retryRoom(Kind::Add, true);
    QVERIFY(!timed.keyDown(vk::Return, Wrong).playNext);
    // The silent round still handles the key, so only the sound is missing.
    QVERIFY(timed.keyDown(vk::Return, Wrong).taken);
}

void TestArithmeticRound::otherKeysAndFinishedRoomsDoNothing() {
    ArithmeticRound round = singlePass();
    for (int key : {vk::Left, vk::Right, vk::Menu, vk::Escape, vk::Tab, vk::F1, vk::LetterA + 23}) {
        // The right answer stands in the field each time, so a key that judged it by mistake would
        // show up as a mark here or as a count below.
        const KeyOutcome o = round.keyDown(key, rightFor(round));
        QVERIFY(!o.taken);
        QVERIFY(!o.mark);
        QVERIFY(!o.playNext);
        QCOMPARE(o.currentRow, 1);
    }
    // Menu is turned into Space before use; a key such as Return passes unchanged.
    QCOMPARE(ArithmeticRound::remappedKey(vk::Menu), vk::Space);
    QCOMPARE(ArithmeticRound::remappedKey(vk::Return), vk::Return);
    QCOMPARE(round.rightAnswers(), 0);
    for (int r = 1; r <= 10; ++r) {
        round.keyDown(vk::Return, Wrong);
    }
    QVERIFY(round.finished());
    // Keys that arrive while the room waits after its result are ignored.
    const KeyOutcome late = round.keyDown(vk::Return, QStringLiteral("20"));
    QVERIFY(!late.taken);
    QVERIFY(!late.mark);
    QCOMPARE(round.rightAnswers(), 0);
    QCOMPARE(round.exitDirection(), game::Exit::down);
}

void TestArithmeticRound::fieldsTakeEveryCharacterButEnterAndEscape() {
    // This room never clears LettersAllowed: minus signs for negative answers, letters for
    // TestAnswer and everything else can be typed.
    for (char16_t c : {u'0', u'-', u',', u'.', u'%', u'A', u'x', u' ', u'\u00e4', u'\b'}) {
        // Backspace is in the list because it arrives as a character too: a field that dropped it
        // could not be corrected.
        QVERIFY2(ArithmeticRound::fieldKeepsChar(QChar(c)), qPrintable(QString(QChar(c))));
    }
    QVERIFY(!ArithmeticRound::fieldKeepsChar(QChar(u'\r')));
    // 27 is the character of the Escape key. It and Return are commands for the room, not text.
    QVERIFY(!ArithmeticRound::fieldKeepsChar(QChar(27)));
    QCOMPARE(ArithmeticRound::FieldMaxLength, 5);
}

void TestArithmeticRound::testAnswerCountsAsRight() {
    // With the one-letter test answer, X is right in row 1 although the row expects 11.
    ArithmeticRound testMode(Kind::Add, numberedRows(), false, false, QStringLiteral("eng"),
                             QStringLiteral("X"));
    const KeyOutcome o = testMode.keyDown(vk::Return, QStringLiteral("X"));
    QVERIFY(o.mark->right);
    QCOMPARE(o.mark->labelText, QStringLiteral("X    R"));
    ArithmeticRound normal = singlePass();
    // The same letter is an ordinary wrong answer when the round has the longer code, and so is
    // the code itself typed out in full.
    QVERIFY(!normal.keyDown(vk::Return, QStringLiteral("X")).mark->right);
    QVERIFY(!normal.keyDown(vk::Return, Code).mark->right);
}

QTEST_GUILESS_MAIN(TestArithmeticRound)
#include "test_arithmetic_round.moc"
