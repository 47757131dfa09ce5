// The widget-free rules every room keeps: the answer box's key filter, when Enter judges,
// the TestAnswer comparisons and the standard outcome.
#include "platform/virtual_keys.h"
#include "rooms/kit/room_protocol_rules.h"

#include <QTest>

using namespace game;

// Calls the room rules directly with plain strings, characters and counts, so no widget, focus or
// key event is involved. Qt Test runs each slot ending in _data first to fill a table, then calls
// the slot of the same name once per row, where QFETCH reads the columns by name and type. Two
// slots have no table and check their cases in place. The slots share no state, so each can run
// alone.
class TestRoomProtocolRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyFilter_data();
    void keyFilter();
    void onlyEnterWithAnAnswerJudges_data();
    void onlyEnterWithAnAnswerJudges();
    void testAnswerComparisons_data();
    void testAnswerComparisons();
    void testKeyLetsLettersIn();
    void digitGroupBlanks_data();
    void digitGroupBlanks();
    void standardOutcome_data();
    void standardOutcome();
    void tallyStartsAsFailedAndLeavesByTheRule();
};

void TestRoomProtocolRules::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lettersAllowed");
    QTest::addColumn<bool>("kept");

    // Holds only the verdict for digits only; the verdict with letters allowed follows from the
    // character itself in the loop below.
    struct Row {
        const char* name;
        char16_t c;
        bool keptWithoutLetters;
    };
    // The kept characters are no single code range: '+' and '/' pass, while ',', '-' and '.',
    // which lie between them in ASCII, do not. Of the control characters, backspace and escape
    // pass but Enter does not.
    const Row rows[] = {
        {"digit 0", u'0', true},
        {"digit 9", u'9', true},
        {"backspace", u'\b', true},
        {"blank", u' ', true},
        {"!", u'!', true},
        {"quote", u'"', true},
        {"#", u'#', true},
        {"%", u'%', true},
        {"*", u'*', true},
        {"+", u'+', true},
        {"/", u'/', true},
        {"escape", u'\x1b', true},
        {"comma", u',', false},
        {"minus", u'-', false},
        {"full stop", u'.', false},
        {"colon", u':', false},
        {"A", u'A', false},
        {"X", u'X', false},
        {"lower x", u'x', false},
        {"a-umlaut", u'\u00e4', false},
        {"euro sign", u'\u20ac', false},
        {"bullet", u'\u2022', false},
        {"enter", u'\r', false},
    };
    // Each character gives two rows: the comma expects false with digits only and true with
    // letters allowed, Enter expects false in both.
    for (const auto& r : rows) {
        const QString typed(QChar(r.c));
        QTest::addRow("%s, digits only", r.name) << typed << false << r.keptWithoutLetters;
        // With letters allowed everything but Enter is typed.
        QTest::addRow("%s, letters allowed", r.name) << typed << true << (r.c != u'\r');
    }
}

void TestRoomProtocolRules::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(bool, lettersAllowed);
    QFETCH(bool, kept);
    // front() needs a non-empty string; every row holds exactly one character.
    QCOMPARE(answerBoxKeepsChar(typed.front(), lettersAllowed), kept);
}

void TestRoomProtocolRules::onlyEnterWithAnAnswerJudges_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("judges");
    namespace vk = platform::vk;
    QTest::newRow("enter with an answer") << vk::Return << QStringLiteral("12") << false << true;
    QTest::newRow("enter on an empty box") << vk::Return << QString() << false << false;
    // An answer is present here, so only the finished flag can stop the judging.
    QTest::newRow("enter after the room finished")
        << vk::Return << QStringLiteral("12") << true << false;
    // The answer is there and the room still runs, so the key alone makes these two rows false.
    QTest::newRow("down") << vk::Down << QStringLiteral("12") << false << false;
    QTest::newRow("F1") << vk::F1 << QStringLiteral("12") << false << false;
}

void TestRoomProtocolRules::onlyEnterWithAnAnswerJudges() {
    QFETCH(int, key);
    QFETCH(QString, box);
    QFETCH(bool, finished);
    QFETCH(bool, judges);
    QCOMPARE(answerBoxKeyJudges(key, box, finished), judges);
}

void TestRoomProtocolRules::testAnswerComparisons_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("testAnswer");
    QTest::addColumn<bool>("asTyped");
    // Only the answer is upper-cased, not TestAnswer: "x" matches "X", but "tbnhx7" becomes
    // "TBNHX7" and so fails even against the identical code.
    QTest::addColumn<bool>("upperCased");
    QTest::addColumn<bool>("firstLetter");
    // Test mode: the one-letter "X".
    QTest::newRow("X") << "X"
                       << "X" << true << true << true;
    QTest::newRow("x typed in lower case") << "x"
                                           << "X" << false << true << true;
    QTest::newRow("X and more") << "XY7"
                                << "X" << false << false << true;
    QTest::newRow("X not first") << "7X"
                                 << "X" << false << false << false;
    QTest::newRow("other letter") << "Y"
                                  << "X" << false << false << false;
    // Outside test mode: the six-character code, which no upper-casing box can produce.
    QTest::newRow("code as typed") << "tbnhx7"
                                   << "tbnhx7" << true << false << false;
    QTest::newRow("code upper-cased") << "TBNHX7"
                                      << "tbnhx7" << false << false << false;
    // The first letter is held against the whole of TestAnswer, not against its first letter, so a
    // longer code can never match.
    QTest::newRow("code's first letter") << "t"
                                         << "tbnhx7" << false << false << false;
    // Nothing matches an empty answer or an unset TestAnswer.
    QTest::newRow("empty answer") << ""
                                  << "X" << false << false << false;
    // Two empty strings are equal, yet all three comparisons must say no; a plain equality test
    // would let an empty answer through.
    QTest::newRow("unset test answer") << ""
                                       << "" << false << false << false;
    QTest::newRow("answer against unset") << "X"
                                          << "" << false << false << false;
}

void TestRoomProtocolRules::testAnswerComparisons() {
    QFETCH(QString, answer);
    QFETCH(QString, testAnswer);
    QFETCH(bool, asTyped);
    QFETCH(bool, upperCased);
    QFETCH(bool, firstLetter);
    QCOMPARE(equalsTestAnswerAsTyped(answer, testAnswer), asTyped);
    QCOMPARE(equalsTestAnswerUpperCased(answer, testAnswer), upperCased);
    QCOMPARE(firstLetterEqualsTestAnswer(answer, testAnswer), firstLetter);
}

void TestRoomProtocolRules::testKeyLetsLettersIn() {
    // Letter keys are numbered in alphabetical order, so X lies 23 past LetterA and keyX + 1 is
    // the key of Y.
    const int keyX = platform::vk::LetterA + ('X' - 'A');
    QVERIFY(keyAllowsLetters(keyX, QStringLiteral("X"), true));
    QVERIFY(!keyAllowsLetters(keyX, QStringLiteral("X"), false));
    QVERIFY(!keyAllowsLetters(keyX + 1, QStringLiteral("X"), true));
    // With TestAnswer unset no key lets letters in, even with the last argument true.
    QVERIFY(!keyAllowsLetters(keyX, QString(), true));
}

// The number of missed tasks decides, not the share: none gives up, one gives left, two or more
// give down.
void TestRoomProtocolRules::standardOutcome_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<QString>("direction");
    QTest::newRow("10 of 10") << 10 << 10 << "up";
    QTest::newRow("9 of 10") << 9 << 10 << "left";
    QTest::newRow("8 of 10") << 8 << 10 << "down";
    QTest::newRow("0 of 10") << 0 << 10 << "down";
    QTest::newRow("6 of 6") << 6 << 6 << "up";
    QTest::newRow("5 of 6") << 5 << 6 << "left";
    QTest::newRow("4 of 6") << 4 << 6 << "down";
    QTest::newRow("1 of 1") << 1 << 1 << "up";
    // One miss is still left, although nothing was right.
    QTest::newRow("0 of 1") << 0 << 1 << "left";
}

void TestRoomProtocolRules::standardOutcome() {
    QFETCH(int, right);
    QFETCH(int, tasks);
    QFETCH(QString, direction);
    // The game:: prefix is needed: inside this class the bare name standardOutcome finds the test
    // slot, not the rule.
    QCOMPARE(game::exitWord(game::standardOutcome(right, tasks)), direction);
}

void TestRoomProtocolRules::tallyStartsAsFailedAndLeavesByTheRule() {
    RoomTally tally;
    tally.start(6);
    // The direction is down before any answer counts, so a tally on which leave() is not called
    // does not read as a success.
    QCOMPARE(tally.exitDirection, game::Exit::down);
    QVERIFY(!tally.finished);
    // Five of six leaves one miss, hence left below.
    for (int i = 0; i < 5; ++i) {
        tally.countRight();
    }
    QCOMPARE(tally.leave(), game::Exit::left);
    QVERIFY(tally.finished);
    // Starting a used tally again must clear the five right answers and the finished flag, or the
    // next round would begin with them.
    tally.start(6);
    QCOMPARE(tally.rightAnswers, 0);
    QVERIFY(!tally.finished);
    QCOMPARE(tally.exitDirection, game::Exit::down);
}

void TestRoomProtocolRules::digitGroupBlanks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("judged");
    const std::pair<const char*, const char*> rows[] = {
        {"400 000", "400000"},   {"100 000", "100000"},    {"1 234 567", "1234567"},
        {"12 345,5", "12345,5"}, {"1\u00a0000", "1000"},   {"400000", "400000"},
        {"6 7", "6 7"},          {"12 34", "12 34"},       {"1 2345", "1 2345"},
        {"95 %", "95 %"},        {"6 ", "6 "},             {" 400", " 400"},
        {"ETT 000", "ETT 000"},  {"(1, -4)", "(1, -4)"},  {"", ""},
    };
    for (const auto& [typed, judged] : rows) {
        // Read as UTF-8, the bytes of the no-break space become one character.
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(judged);
    }
}

void TestRoomProtocolRules::digitGroupBlanks() {
    QFETCH(QString, typed);
    QFETCH(QString, judged);
    QCOMPARE(withoutDigitGroupBlanks(typed), judged);
}

QTEST_GUILESS_MAIN(TestRoomProtocolRules)
#include "test_room_protocol_rules.moc"
