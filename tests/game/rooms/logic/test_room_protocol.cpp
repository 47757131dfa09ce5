// The answer box of the room protocol: its key filter, the global keys first, and TestAnswer.
#include "platform/virtual_keys.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_protocol_rules.h"
#include "shell_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace game;
using testsupport::ShellFixture;

namespace {

// A box whose global keys and LettersAllowed are the fixture's game's.
AnswerBoxOptions gameOptions(ShellFixture& f) {
    AnswerBoxOptions options;
    options.globalKeys = [&f](const QKeyEvent& e) { return f.shell->HandleGlobalKey(e); };
    options.lettersAllowed = [&f] { return f.state.LettersAllowed; };
    return options;
}

} // namespace

class TestRoomProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filterWhileLettersAreNotAllowed();
    void everyCharacterWhenLettersAreAllowed();
    void testAnswerCanBeTypedInTestMode();
    void enterIsSwallowedAndReported();
    void continueBoxOnlyMovesOn();
};

void TestRoomProtocol::filterWhileLettersAreNotAllowed() {
    ShellFixture f;
    f.state.LettersAllowed = false;
    QWidget host;
    AnswerBox box(&host, gameOptions(f));
    QSignalSpy shown(&box, &AnswerBox::keyUp);
    QTest::keyClicks(&box, QStringLiteral("1,2-3.4a5 ?!+/"));
    QCOMPARE(box.text(), QStringLiteral("12345 !+/"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("12345 !+"));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().at(0).toString(), box.text());
}

void TestRoomProtocol::everyCharacterWhenLettersAreAllowed() {
    ShellFixture f;
    f.state.LettersAllowed = true;
    QWidget host;
    AnswerBox box(&host, gameOptions(f));
    QTest::keyClicks(&box, QStringLiteral("keops, 2.5-"));
    QCOMPARE(box.text(), QStringLiteral("KEOPS, 2.5-"));
}

void TestRoomProtocol::testAnswerCanBeTypedInTestMode() {
    ShellFixture f;
    f.withMain();
    f.state.ClockRunning = true;
    f.state.Settings.setTestMode(true);
    f.state.TestAnswer = testAnswerFor(f.state.Settings);
    f.state.LettersAllowed = false;
    QWidget host;
    AnswerBox box(&host, gameOptions(f));
    // The key of TestAnswer's letter lets letters in, so the letter itself is taken.
    QTest::keyClick(&box, Qt::Key_X);
    QVERIFY(f.state.LettersAllowed);
    QCOMPARE(box.text(), QStringLiteral("X"));
    QVERIFY(firstLetterEqualsTestAnswer(box.text(), f.state.TestAnswer));
    // Outside test mode the code is six characters and a first letter never matches it.
    QVERIFY(!firstLetterEqualsTestAnswer(QStringLiteral("T"), QStringLiteral("tbnhx7")));
}

void TestRoomProtocol::enterIsSwallowedAndReported() {
    ShellFixture f;
    QWidget host;
    AnswerBox box(&host, gameOptions(f));
    QSignalSpy keys(&box, &AnswerBox::keyDown);
    QTest::keyClicks(&box, QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.text(), QStringLiteral("12"));
    QCOMPARE(keys.last().at(0).toInt(), platform::vk::Return);
    QVERIFY(answerBoxKeyJudges(platform::vk::Return, box.text(), false));
    QVERIFY(!answerBoxKeyJudges(platform::vk::Return, box.text(), true));
    QVERIFY(!answerBoxKeyJudges(platform::vk::Return, QString(), false));
}

void TestRoomProtocol::continueBoxOnlyMovesOn() {
    QWidget host;
    ContinueBox box(&host);
    QSignalSpy moved(&box, &ContinueBox::proceed);
    QTest::keyClick(&box, Qt::Key_F1);
    QTest::keyClick(&box, Qt::Key_A);
    QCOMPARE(moved.count(), 2);
    QVERIFY(box.text().isEmpty());

    // With the game's keys, a command is the game's and does not move on; any other key does.
    ShellFixture f;
    f.withMain();
    f.state.ClockRunning = true;
    QStringList opened;
    f.shell->openers().help = [&opened](const QString&) { opened.append(QStringLiteral("help")); };
    ContinueBox game(&host, [&f](const QKeyEvent& e) { return f.shell->HandleGlobalKey(e); });
    QSignalSpy gameMoved(&game, &ContinueBox::proceed);
    QTest::keyClick(&game, Qt::Key_F1);
    QCOMPARE(opened, QStringList{QStringLiteral("help")});
    QCOMPARE(gameMoved.count(), 0);
    QTest::keyClick(&game, Qt::Key_A);
    QCOMPARE(gameMoved.count(), 1);
    QVERIFY(game.text().isEmpty());
}

QTEST_MAIN(TestRoomProtocol)
#include "test_room_protocol.moc"
