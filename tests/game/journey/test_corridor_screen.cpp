// The corridors as a pupil meets them: typing the riddle's answer, clicking in the picture,
// throwing darts, and a corridor failed and passed in the real journey.
#include "app/composition.h"
#include "journey/corridor_screen.h"
#include "journey/journey.h"
#include "journey/results_screen.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "shell_fixture.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace game;
using testsupport::ShellFixture;

namespace {

QStringList corridorTexts() {
    QStringList lines{QStringLiteral("RTbetyg"), QStringLiteral("Right!"), QStringLiteral("Wrong!"),
                      QStringLiteral("*")};
    // The keys come from the game's own table, so a corridor added there gets its texts here
    // without a change to this test.
    for (const CorridorRow& row : corridorTable()) {
        const QString key = QString::fromLatin1(row.key);
        lines << key << QStringLiteral("Name of ") + key;
        for (int n = 1; n <= 6; ++n) {
            lines << QStringLiteral("Line %1 of %2").arg(n).arg(key);
        }
        lines << QStringLiteral("*");
    }
    return lines;
}

// One corridor on a fresh shell. The QPointer turns null by itself when the form is destroyed, so
// a test may ask closed() at any time but must not reach through corridor once the form has gone.
struct CorridorFixture {
    ShellFixture f;
    QPointer<TFKorr> corridor;

    // TestAnswer is the word that one row of typedAnswers_data types into RTland and expects to
    // open the way, although it is none of that riddle's own answers.
    CorridorFixture() {
        f.withMain();
        f.texts.MKorr = corridorTexts();
        registerCorridors(*f.shell);
        f.state.TestAnswer = QStringLiteral("TBNH");
    }

    // Sets the state a journey would have before a corridor, calls the opener and then takes the
    // form from CurrentScreen. The cast gives null when some other screen, or none, is in front.
    // The callers here use the corridor at once, so a failed opening shows first in typedAnswers,
    // which checks the result.
    TFKorr* open(const QString& key, int room = 4) {
        f.state.RoomNumber = room;
        f.state.CorridorNext = true;
        f.shell->openers().corridor(key);
        corridor = qobject_cast<TFKorr*>(f.state.CurrentScreen.data());
        return corridor;
    }
    // Both halves are needed: a closed form may still exist for a while, and a destroyed one
    // leaves only a null pointer.
    bool closed() const { return corridor.isNull() || !corridor->isOpen(); }
    // The answer counts only once Return is pressed, so the text goes in first. Whatever the field
    // already holds stays in front of it, which is why a second answer needs a clear() before.
    void type(const QString& text) {
        QTest::keyClicks(corridor->ESvar, text);
        QTest::keyClick(corridor->ESvar, Qt::Key_Return);
    }
};

} // namespace

// Each slot, and each data row, builds its own CorridorFixture, so no answer, room number or exit
// carries over from one case to the next.
class TestCorridorScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedAnswers_data();
    void typedAnswers();
    void blanksAloneAreNoAnswer();
    void nothingCountsOnceAnswered();
    void pyramidHints();
    void darts_data();
    void darts();
    void chestHintsSwapWithTheDrawnAnswer();
    void storeroomClick_data();
    void storeroomClick();
    void slideShowAfterTheRightAnswer();
    void aFailedCorridorSendsBackAndComesAgain();
};

// Right answers leave upwards, wrong ones downwards. The rows mark the matching rule from both
// sides: EGYPTENLANDET passes since its first four letters are those of EGYPT, while EGY, one
// letter short of four, fails. MAN passes with three because no more are stored.
void TestCorridorScreen::typedAnswers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("exit");
    QTest::newRow("the word") << "RTland"
                              << "EGYPT"
                              << "up";
    QTest::newRow("a long word: four letters count") << "RTland"
                                                     << "EGYPTENLANDET"
                                                     << "up";
    QTest::newRow("leading blanks go") << "RTland"
                                       << "   EGYPT"
                                       << "up";
    QTest::newRow("an alternative") << "RTland"
                                    << "EJIPT"
                                    << "up";
    QTest::newRow("a shorter beginning") << "RTland"
                                         << "EGY"
                                         << "down";
    QTest::newRow("something else") << "RTland"
                                    << "ROME"
                                    << "down";
    QTest::newRow("the test answer") << "RTland"
                                     << "TBNH"
                                     << "up";
    QTest::newRow("a number") << "RTstone"
                              << "15"
                              << "up";
    // A number has to match as a whole. By the rule for words, 150 would pass as a longer form of
    // 15.
    QTest::newRow("a number with more") << "RTstone"
                                        << "150"
                                        << "down";
    QTest::newRow("three letters stored") << "RTstatue"
                                          << "MAN"
                                          << "up";
    // The dart corridor is won by throwing only, so text typed there counts as a wrong answer.
    QTest::newRow("typing in the dart corridor") << "RTpil45"
                                                 << "PILAR45"
                                                 << "down";
}

void TestCorridorScreen::typedAnswers() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, exit);
    CorridorFixture t;
    QVERIFY(t.open(key) != nullptr);
    QCOMPARE(t.f.state.RoomKey, key);
    // The exit is down from the moment the corridor opens, so an "up" after the answer can only
    // have come from the answer itself.
    QCOMPARE(t.f.state.ExitDirection, Exit::down);
    QCOMPARE(t.corridor->LQuest->text(), QStringLiteral("Line 1 of ") + key);
    QString grade;
    QString shown;
    // The labels are read while the form is closing. Once closed() is true the form may already be
    // destroyed, and its labels with it.
    connect(t.corridor, &platform::Form::formClosed, [&] {
        grade = t.corridor->LBetyg->text();
        shown = t.corridor->LSvar->text();
    });
    t.type(typed);
    QTRY_VERIFY(t.closed());
    QCOMPARE(exitWord(t.f.state.ExitDirection), exit);
    QCOMPARE(grade,
             exit == QLatin1String("up") ? QStringLiteral("Right!") : QStringLiteral("Wrong!"));
    // Blanks around the answer are gone from what is shown: "   EGYPT" comes back as "EGYPT".
    QCOMPARE(shown, typed.trimmed());
    // True after a wrong answer as well: the flag tells that the corridor has been gone through,
    // not that the riddle was solved. The exit alone carries the result, and the room number stays
    // at 4 either way.
    QVERIFY(t.f.state.CorridorPassed);
    QVERIFY(!t.f.state.CorridorNext);
    QCOMPARE(t.f.state.RoomNumber, 4);
}

void TestCorridorScreen::blanksAloneAreNoAnswer() {
    CorridorFixture t;
    t.open(QStringLiteral("RTland"));
    t.type(QStringLiteral("   "));
    // A form that wrongly took the blanks as an answer gets time to close here; checked at once,
    // the test could pass too early.
    QTest::qWait(50);
    QVERIFY(!t.closed());
    QVERIFY(!t.corridor->finished());
    QCOMPARE(t.corridor->ESvar->text(), QString());
}

void TestCorridorScreen::nothingCountsOnceAnswered() {
    CorridorFixture t;
    t.f.timing.setSpeed(20); // the wait after the answer lasts long enough to type again
    t.open(QStringLiteral("RTland"));
    // Armed before the first answer is typed, so that it fires during the wait that follows. The
    // 500 is game time and goes through realMilliseconds, which keeps it inside that wait at the
    // slowed speed. The lambda uses the corridor, so the form must still be there when it runs.
    QTimer::singleShot(t.f.timing.realMilliseconds(500), [&] {
        t.corridor->ESvar->clear();
        t.type(QStringLiteral("EGYPT"));
        QTest::mouseClick(t.corridor->MB1, Qt::LeftButton);
    });
    t.type(QStringLiteral("ROME"));
    QTRY_VERIFY(t.closed());
    QCOMPARE(t.f.state.ExitDirection, Exit::down);
}

// A and C are both wrong, yet each brings up its own hint beside the picture before the corridor
// closes. The offset is measured from the left edge of MB1, so it holds wherever the picture
// stands. If the timer never fired, x would stay -1 and the comparison would fail.
void TestCorridorScreen::pyramidHints() {
    for (const auto& [typed, hint, offset] :
         {std::tuple{"A", "Mykerinos Doviduv", 10}, std::tuple{"C", "Vedoza Doviduv", 220}}) {
        CorridorFixture t;
        t.f.timing.setSpeed(20);
        t.open(QStringLiteral("RTpyrams"), 12);
        QVERIFY(!t.corridor->Memo1->isVisible());
        QString shown;
        int x = -1;
        QTimer::singleShot(t.f.timing.realMilliseconds(500), [&] {
            shown = t.corridor->Memo1->isVisible() ? t.corridor->Memo1->toPlainText() : QString();
            x = t.corridor->Memo1->x() - t.corridor->MB1->x();
        });
        t.type(QString::fromLatin1(typed));
        QTRY_VERIFY(t.closed());
        QCOMPARE(shown, QString::fromLatin1(hint));
        QCOMPARE(x, offset);
        QCOMPARE(t.f.state.ExitDirection, Exit::down);
    }
}

// The score falls with the distance from c, and five throws must make exactly 45. At distances 0,
// 5 and 40 the throws give 17, 17 and 11, and the two far ones 0: 45 passes. In the second row the
// throw 90 away adds 1, and 46 fails, so going over is as wrong as falling short.
void TestCorridorScreen::darts_data() {
    QTest::addColumn<QList<QPoint>>("throws");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("exit");
    const QPoint c(310, 230);
    QTest::newRow("17+17+11+0+0 passes") << QList<QPoint>{c, c + QPoint(3, 4), c + QPoint(0, 40),
                                                          c + QPoint(0, 121), c + QPoint(-200, 0)}
                                         << "17+17+11+0+0"
                                         << "up";
    QTest::newRow("17+17+11+1+0 fails")
        << QList<QPoint>{c, c, c + QPoint(40, 0), c + QPoint(0, 90), c + QPoint(130, 0)}
        << "17+17+11+1+0"
        << "down";
    // Reaches the rings the other rows leave out: 20 away gives 13, 60 gives 7, and (70, 60),
    // about 92 away, gives 1. Again the sum is 45.
    QTest::newRow("13+13+11+7+1 passes")
        << QList<QPoint>{c + QPoint(20, 0), c + QPoint(0, -20), c + QPoint(-45, 0),
                         c + QPoint(0, 60), c + QPoint(70, 60)}
        << "13+13+11+7+1"
        << "up";
}

void TestCorridorScreen::darts() {
    QFETCH(QList<QPoint>, throws);
    QFETCH(QString, score);
    QFETCH(QString, exit);
    CorridorFixture t;
    t.open(QStringLiteral("RTpil45"), 66);
    QVERIFY(!t.corridor->MB1->isVisible());
    QVERIFY(t.corridor->Image1->isVisible());
    QString shown;
    connect(t.corridor, &platform::Form::formClosed, [&] { shown = t.corridor->LSvar->text(); });
    // The form has to stay open up to the last throw, whatever the sum so far; in the first row 45
    // is reached after three.
    for (const QPoint& at : throws) {
        QVERIFY(!t.closed());
        QTest::mouseClick(t.corridor->Image1, Qt::LeftButton, {}, at);
    }
    QTRY_VERIFY(t.closed());
    QCOMPARE(shown, score);
    QCOMPARE(exitWord(t.f.state.ExitDirection), exit);
}

// The corridor draws B or C as its answer, and the hints move with it. Seeds are tried until both
// letters have come up, so both layouts are checked.
void TestCorridorScreen::chestHintsSwapWithTheDrawnAnswer() {
    QSet<QString> drawn;
    for (std::uint32_t seed = 1; seed < 40 && drawn.size() < 2; ++seed) {
        CorridorFixture t;
        // Seeded just before opening, because the letter is already drawn when accepted() is read
        // after it.
        platform::Random::seed(seed);
        t.open(QStringLiteral("RTchest"), 60);
        const QString answer = t.corridor->accepted()[0];
        QVERIFY(answer == QLatin1String("B") || answer == QLatin1String("C"));
        if (drawn.contains(answer)) {
            t.corridor->close();
            continue;
        }
        drawn.insert(answer);
        // Points are given in the panel's coordinates and moved into those of MB1 before the
        // click. A hidden memo reads as an empty text, so "no hint" and "hint gone" compare alike.
        const auto clickAt = [&](QPoint inPanel) {
            QTest::mouseClick(t.corridor->MB1, Qt::LeftButton, {},
                              inPanel - t.corridor->MB1->pos());
            return t.corridor->Memo1->isVisible() ? t.corridor->Memo1->toPlainText() : QString();
        };
        QCOMPARE(clickAt({120, 200}), QStringLiteral("Line 3 of RTchest"));
        QCOMPARE(t.corridor->Memo1->geometry(), QRect(80, 270, 260, 50));
        const QString middle = clickAt({300, 180});
        const QString right = clickAt({470, 200});
        QCOMPARE(middle, answer == QLatin1String("C") ? QStringLiteral("Line 4 of RTchest")
                                                      : QStringLiteral("Line 5 of RTchest"));
        QCOMPARE(right, answer == QLatin1String("C") ? QStringLiteral("Line 5 of RTchest")
                                                     : QStringLiteral("Line 4 of RTchest"));
        // A click away from the chests takes the last hint off again.
        QCOMPARE(clickAt({20, 20}), QString());
        // Only the drawn letter opens the way.
        t.type(answer);
        QTRY_VERIFY(t.closed());
        QCOMPARE(t.f.state.ExitDirection, Exit::up);
    }
    // Fails if 39 seeds gave the same letter throughout, since half of the swap would then be
    // unchecked.
    QCOMPARE(drawn.size(), 2);
}

void TestCorridorScreen::storeroomClick_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("exit");
    // Points count from the corner of the picture box. The plate is narrow: 17 pixels further
    // right already misses it.
    QTest::newRow("the plate 56") << QPoint(245, 185) << "up";
    QTest::newRow("beside it") << QPoint(262, 185) << "down";
    QTest::newRow("another jar") << QPoint(60, 60) << "down";
}

void TestCorridorScreen::storeroomClick() {
    QFETCH(QPoint, click);
    QFETCH(QString, exit);
    CorridorFixture t;
    t.open(QStringLiteral("RTrom"), 34);
    // The click points only make sense for this box, so a moved or resized picture shows up here
    // and not as a puzzling wrong exit.
    QCOMPARE(t.corridor->MB1->geometry(), QRect(150, 60, 337, 300));
    QTest::mouseClick(t.corridor->MB1, Qt::LeftButton, {}, click);
    QTRY_VERIFY(t.closed());
    QCOMPARE(exitWord(t.f.state.ExitDirection), exit);
}

void TestCorridorScreen::slideShowAfterTheRightAnswer() {
    CorridorFixture t;
    t.open(QStringLiteral("RTcp"), 28);
    int slides = -1;
    QString caption;
    connect(t.corridor, &platform::Form::formClosed, [&] {
        slides = t.corridor->slideIndex();
        caption = t.corridor->LQuest->text();
    });
    t.type(QStringLiteral("920"));
    // The slides run between the answer and the closing, so this wait is longer than the usual
    // one.
    QTRY_VERIFY_WITH_TIMEOUT(t.closed(), 20000);
    QCOMPARE(slides, 14);
    QCOMPARE(caption, QStringLiteral("Line 6 of RTcp"));
    QCOMPARE(t.f.state.ExitDirection, Exit::up);

    // A wrong answer shows no slides.
    CorridorFixture wrong;
    wrong.open(QStringLiteral("RTcp"), 28);
    connect(wrong.corridor, &platform::Form::formClosed,
            [&] { slides = wrong.corridor->slideIndex(); });
    // slides still holds 14 from the first corridor, so the 0 below proves that this one's handler
    // ran and that its show never began.
    wrong.type(QStringLiteral("900"));
    QTRY_VERIFY(wrong.closed());
    QCOMPARE(slides, 0);
}

void TestCorridorScreen::aFailedCorridorSendsBackAndComesAgain() {
    CorridorFixture t;
    // Installs the game's real openers, so rooms, results and corridors follow each other as in
    // play. The rules stub below is set afterwards and therefore is the one in use.
    game::GameComposition::install(*t.f.shell);
    GameState& s = t.f.state;
    // The rules card would wait for the pupil; here it only names the room.
    t.f.shell->openers().rules = [&s](const QString& key, int) { s.RoomTitle = key; };
    // The results screen goes away at once, as after a key.
    QTimer pupil;
    // Runs whenever a QTRY wait turns the event loop. The timer is declared after the fixture and
    // so destroyed before it, which keeps a tick from touching a fixture that is gone.
    QObject::connect(&pupil, &QTimer::timeout, [&] {
        for (platform::Form* form : t.f.screen.openForms()) {
            if (form != nullptr && form->objectName() == QLatin1String("FResult") &&
                form->isOpen()) {
                QTest::keyClick(form, Qt::Key_Space);
            }
        }
    });
    pupil.start(20);
    // Both ask CurrentScreen anew on each call, as the screen in front changes during the journey;
    // they give null while another kind of form is there.
    const auto roomInFront = [&] { return qobject_cast<TFHead*>(s.CurrentScreen.data()); };
    const auto corridorInFront = [&] { return qobject_cast<TFKorr*>(s.CurrentScreen.data()); };

    s.RoomNumber = 4;
    s.SubChoice = 1;
    t.f.main->rummen();
    QVERIFY(roomInFront() != nullptr);
    QVERIFY(s.CorridorNext);
    // Leaves the room as if solved. The exit is set first, so that it is in place when the closing
    // is handled.
    const auto passRoom = [&] {
        s.ExitDirection = Exit::up;
        roomInFront()->close();
    };

    passRoom();
    QTRY_VERIFY(corridorInFront() != nullptr);
    // Passing the room alone does not move the pupil on: the number stays 4 in the corridor and
    // becomes 5 only after the right answer.
    QCOMPARE(s.RoomNumber, 4);
    QCOMPARE(corridorInFront()->row().key, "RTland");
    t.corridor = corridorInFront();
    t.type(QStringLiteral("ROME"));
    // Back to room 4, and its corridor follows it again.
    QTRY_VERIFY_WITH_TIMEOUT(roomInFront() != nullptr, 10000);
    QCOMPARE(s.RoomNumber, 4);
    QCOMPARE(s.RoomKey, QStringLiteral("RTmult"));
    QVERIFY(s.CorridorNext);
    QCOMPARE(s.PupilRecord.roomResult(4).failures, 0); // corridors record nothing

    passRoom();
    QTRY_VERIFY(corridorInFront() != nullptr);
    t.corridor = corridorInFront();
    t.type(QStringLiteral("EGYPT"));
    QTRY_COMPARE_WITH_TIMEOUT(s.RoomNumber, 5, 10000);
    // Waited for, as the flag may be cleared a little later than the number changes.
    QTRY_VERIFY(!s.CorridorPassed);
    QVERIFY(corridorInFront() == nullptr);
}

// Forms and key events need a full application object, which this macro creates.
QTEST_MAIN(TestCorridorScreen)
#include "test_corridor_screen.moc"
