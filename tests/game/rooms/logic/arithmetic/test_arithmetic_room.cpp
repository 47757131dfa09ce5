// The arithmetic room as a pupil plays it: reading the problems on the screen, typing answers,
// and how the room ends.
#include "app/composition.h"
#include "platform/timing.h"
#include "problem_solver.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/arithmetic/arithmetic_room.h"
#include "shell/play_clock.h"
#include "shell_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>

using namespace game;
using testsupport::ShellFixture;

namespace {

// The answer of a shown problem, worked out from its text alone.
QString solve(const QString& shown) {
    const QString answer = testsupport::solveProblem(shown);
    // A text the solver cannot read becomes "?", so a caller can tell it from an answer with one
    // comparison and a failed run shows it.
    return answer.isEmpty() ? QStringLiteral("?") : answer;
}

// Opens a room through the shell's services and works its widgets as a pupil would. The fixture is
// held by reference and must be declared before the driver. The room is a QPointer, which turns
// null when the room object is destroyed, and closed() relies on that.
struct RoomDriver {
    ShellFixture& f;
    QPointer<TFHead> room;

    RoomDriver(ShellFixture& fixture, const QString& key, std::vector<int> numbers) : f(fixture) {
        GameComposition::install(*f.shell);
        // Replaces the opener of the rules with one that only writes a title made from the room
        // key, which the title test compares with LRumsNamn. The lambda keeps this pointer, so the
        // driver must not be copied or moved while the shell can still call it.
        f.shell->openers().rules = [this](const QString& roomKey, int) {
            f.state.RoomTitle = QStringLiteral("Title of ") + roomKey;
        };
        // Filled in before open(), so the state is complete by the time the room is built.
        f.state.RoomNumber = 7;
        // In the number lists of these tests the first two values bound the operands, the third is
        // 1 for a retry room and 0 for a single pass, and the fourth is 1 for a room against the
        // hourglass.
        room = TFHead::open(GameComposition::of(*f.shell)->services(),
                            RoomEntry{RoomKind::Arithmetic, key, std::move(numbers), false});
    }

    // The current row is recognised by its field being the visible one, so the first visible field
    // is taken. Null means that no row can be answered.
    QLineEdit* field() {
        for (auto* edit : room->Edits) {
            if (edit->isVisible()) {
                return edit;
            }
        }
        return nullptr;
    }
    // Rows count from 1 as on the screen while Edits counts from 0, so index 0 gives row 1 and 0
    // is free to mean that no field is visible.
    int visibleRow() {
        for (std::size_t i = 0; i < room->Edits.size(); ++i) {
            if (room->Edits[i]->isVisible()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    // Typing adds to what the field already holds, so a row that is answered again must be cleared
    // first. A failed QVERIFY here leaves only this helper: the test is marked failed but its next
    // steps still run.
    void answer(const QString& text) {
        QLineEdit* edit = field();
        QVERIFY(edit != nullptr);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString rightAnswerOf(int row) {
        return solve(room->ProblemLabels[static_cast<std::size_t>(row - 1)]->text());
    }
    // The null check must come first: the room object may already be gone, and isOpen() can be
    // asked only of one that still exists.
    bool closed() { return room.isNull() || !room->isOpen(); }
};

} // namespace

class TestArithmeticRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roomShowsTitleProblemsAndBackground();
    void retryRoomEndsOnlyWhenAllAreRight();
    void singlePassNineRightGivesLeft();
    void singlePassTenWrongGivesDown();
    void hourglassFailsTheRoomAfter84Seconds();
    void signAndMarkOfTheLanguage_data();
    void signAndMarkOfTheLanguage();
    void wideProblemsStayOnTheTablet();
    void debugButton();
    void withoutItsPictureTheRoomIsPlayable();
};

void TestArithmeticRoom::roomShowsTitleProblemsAndBackground() {
    ShellFixture f;
    // The picture has to be on disk before the driver opens the room.
    f.writePicture(f.inRoot(QStringLiteral("pic/zor402.bmp")), QColor(230, 200, 150), "BMP",
                   {640, 480});
    RoomDriver d(f, QStringLiteral("RTadd"), {12, 12, 1, 0});
    QCOMPARE(f.state.RoomKey, QStringLiteral("RTadd"));
    QCOMPARE(d.room->LRumsNamn->text(), QStringLiteral("Title of RTadd"));
    QCOMPARE(f.state.CurrentScreen.data(), d.room.data());
    // The exit is down from the start, so a pupil who has achieved nothing yet has no better way
    // out.
    QCOMPARE(f.state.ExitDirection, game::Exit::down);
    QVERIFY(!d.room->Image1->pixmap().isNull());
    for (int row = 1; row <= 10; ++row) {
        QVERIFY2(d.rightAnswerOf(row) != QLatin1String("?"),
                 qPrintable(d.room->ProblemLabels[static_cast<std::size_t>(row - 1)]->text()));
    }
    QCOMPARE(d.visibleRow(), 1);
    // This label belongs to single-pass rooms, as singlePassNineRightGivesLeft shows, and the
    // button to debug mode, so a plain retry room shows neither.
    QVERIFY(!d.room->MEjRetta->isVisible());
    QVERIFY(!d.room->BFinal->isVisible());
}

void TestArithmeticRoom::retryRoomEndsOnlyWhenAllAreRight() {
    ShellFixture f;
    RoomDriver d(f, QStringLiteral("RTsub"), {12, 12, 1, 0});
    // A wrong answer in row 1 marks it red and moves on; the room goes on. On the light tablet
    // the marks' red and green are the darker shades that read on it.
    const QString right1 = d.rightAnswerOf(1);
    d.answer(right1 + QStringLiteral("9"));
    QCOMPARE(d.visibleRow(), 2);
    QVERIFY(d.room->MarkLabels[0]->isVisible());
    QCOMPARE(d.room->MarkLabels[0]->palette().color(QPalette::WindowText), QColor(165, 0, 0));
    for (int row = 2; row <= 10; ++row) {
        d.answer(d.rightAnswerOf(row));
        QCOMPARE(d.room->MarkLabels[static_cast<std::size_t>(row - 1)]->palette().color(
                     QPalette::WindowText),
                 QColor(0, 85, 0));
        QVERIFY(d.room->MarkLabels[static_cast<std::size_t>(row - 1)]->text().endsWith(
            QLatin1Char('R')));
    }
    // Nine right: the retry room does not end; the field of row 1 is back.
    QVERIFY(!d.closed());
    QCOMPARE(d.visibleRow(), 1);
    QCOMPARE(d.field()->text(), right1 + QStringLiteral("9"));
    d.field()->clear();
    d.answer(right1);
    QTRY_VERIFY(d.closed());
    QCOMPARE(f.state.ExitDirection, game::Exit::up);
}

void TestArithmeticRoom::singlePassNineRightGivesLeft() {
    ShellFixture f;
    RoomDriver d(f, QStringLiteral("RTadd"), {200, 100, 0, 0});
    QVERIFY(d.room->MEjRetta->isVisible());
    for (int row = 1; row <= 10; ++row) {
        // Both operands of an addition are at least 2, so 0 is wrong for whatever row 4 shows. One
        // miss in ten gives left instead of up.
        d.answer(row == 4 ? QStringLiteral("0") : d.rightAnswerOf(row));
    }
    QTRY_VERIFY(d.closed());
    QCOMPARE(f.state.ExitDirection, game::Exit::left);
}

void TestArithmeticRoom::singlePassTenWrongGivesDown() {
    ShellFixture f;
    RoomDriver d(f, QStringLiteral("RTmult"), {25, 10, 0, 0});
    // An empty field does not move on in a single-pass room.
    QTest::keyClick(d.field(), Qt::Key_Return);
    QCOMPARE(d.visibleRow(), 1);
    for (int row = 1; row <= 10; ++row) {
        // Both factors are at least 2, so a product is at least 4 and 1 is wrong in every row.
        d.answer(QStringLiteral("1"));
    }
    QTRY_VERIFY(d.closed());
    QCOMPARE(f.state.ExitDirection, game::Exit::down);
}

void TestArithmeticRoom::hourglassFailsTheRoomAfter84Seconds() {
    ShellFixture f;
    f.withMain();
    f.state.ClockRunning = true;
    RoomDriver d(f, QStringLiteral("RTmult"), {11, 11, 1, 1});
    QCOMPARE(d.room->ProblemLabels[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QPoint start = d.room->Image1->pos();
    QCOMPARE(start, QPoint(90, 50));
    QVERIFY(f.shell->playClock().hourglassRunning());
    // 84 seconds of game time run in well under a second at this speed.
    QTRY_VERIFY_WITH_TIMEOUT(d.room->Image1->pos() != start, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(d.closed(), 5000);
    QCOMPARE(f.state.ExitDirection, game::Exit::down);
    QVERIFY(!f.shell->playClock().hourglassRunning());
}

// The multiplication rows show the language's sign, and a right answer its mark.
void TestArithmeticRoom::signAndMarkOfTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dot");
    QTest::addColumn<QString>("mark");
    QTest::newRow("Swedish") << "swe" << true << "R";
    QTest::newRow("Danish") << "dan" << true << "R";
    QTest::newRow("Norwegian") << "nor" << true << "R";
    QTest::newRow("English") << "eng" << false << "R";
    QTest::newRow("Finnish") << "fin" << false << "OK";
    QTest::newRow("Dutch") << "dut" << false << "G";
    QTest::newRow("Italian") << "ita" << false << "Ok";
}

void TestArithmeticRoom::signAndMarkOfTheLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, dot);
    QFETCH(QString, mark);
    ShellFixture f;
    f.state.Settings.setLanguageCode(language);
    RoomDriver d(f, QStringLiteral("RTmult"), {8, 10, 1, 0});
    for (QLabel* label : d.room->ProblemLabels) {
        QCOMPARE(label->text().contains(QChar(0x2022)), dot);
        QCOMPARE(label->text().contains(QLatin1Char('x')), !dot);
    }
    // The pupil answers row 1 right: it shows the answer and the mark.
    const QString right = d.rightAnswerOf(1);
    d.answer(right);
    QVERIFY(d.room->MarkLabels[0]->text().startsWith(right));
    QVERIFY(d.room->MarkLabels[0]->text().endsWith(QLatin1Char(' ') + mark));
    QVERIFY(d.room->MarkLabels[0]->text().size() >= 6);
}

// However long the language's "percent of" problems come out, each stays within its column of
// the tablet: right-aligned against its answer slot, its words never start left of the tablet.
void TestArithmeticRoom::wideProblemsStayOnTheTablet() {
    int smaller = 0;
    for (const char* language : {"ger", "dut", "fre"}) {
        for (int opening = 0; opening < 12; ++opening) {
            ShellFixture f;
            f.state.Settings.setLanguageCode(QString::fromLatin1(language));
            RoomDriver d(f, QStringLiteral("RTprocav"), {200, 100, 1, 0});
            for (std::size_t i = 0; i < d.room->ProblemLabels.size(); ++i) {
                QLabel* label = d.room->ProblemLabels[i];
                const int words =
                    QFontMetrics(label->font()).horizontalAdvance(label->text().trimmed());
                const int left = label->x() + label->width() - words;
                // The columns' problems begin at x 34 and 297; the tablet 14 pixels before.
                const int tablet = (i < 5 ? 34 : 297) - 14;
                QVERIFY2(left >= tablet || label->font().pixelSize() <= 17,
                         qPrintable(label->text()));
                smaller += label->font().pixelSize() < 23 ? 1 : 0;
            }
            d.room->close();
        }
    }
    // The draws held problems that needed the smaller size.
    QVERIFY(smaller > 0);
}

void TestArithmeticRoom::debugButton() {
    ShellFixture f;
    f.state.Settings.setDebugMode(true);
    int finals = 0;
    RoomDriver d(f, QStringLiteral("RTdiv"), {100, 11, 1, 0});
    // The opener of the final room is replaced by a counter, so the click can be checked without
    // opening another room.
    f.shell->openers().rooms[RoomKind::VictoryFinal] = [&finals](const RoomEntry&) { ++finals; };
    QVERIFY(d.room->BFinal->isVisible());
    QTest::mouseClick(d.room->BFinal, Qt::LeftButton);
    QCOMPARE(finals, 1);
}

void TestArithmeticRoom::withoutItsPictureTheRoomIsPlayable() {
    ShellFixture f; // an installation without pic/
    RoomDriver d(f, QStringLiteral("RTadd"), {12, 12, 1, 0});
    const QString missing = QStringLiteral("Missing picturefile: ") + f.inRoot("pic/zor402.bmp");
    // The missing picture is reported once, not again for later uses. The list is then copied to
    // show at the end that playing on added no message.
    QCOMPARE(f.messages.texts.count(missing), 1);
    const QStringList told = f.messages.texts;
    // The problems are written in black: what stands behind them must not be black too.
    const QImage behind = d.room->Image1->pixmap().toImage();
    QVERIFY(!behind.isNull());
    for (QLabel* problem : d.room->ProblemLabels) {
        QVERIFY(!problem->text().isEmpty());
        const QColor ink = problem->palette().color(QPalette::WindowText);
        // The centre of the label serves directly as a pixel position in the picture, so both must
        // count from the same corner. Lightness runs from 0 to 255, and black ink at 0 needs a
        // ground above 100.
        const QColor ground = behind.pixelColor(problem->geometry().center());
        QVERIFY2(std::abs(ground.lightness() - ink.lightness()) > 100,
                 qPrintable(ground.name() + QLatin1Char('/') + ink.name()));
    }
    // And the pupil can play it to its end.
    for (int row = 1; row <= 10; ++row) {
        d.answer(d.rightAnswerOf(row));
    }
    QTRY_VERIFY(d.closed());
    QCOMPARE(f.state.ExitDirection, game::Exit::up);
    QCOMPARE(f.messages.texts, told); // nothing more to click through on the way
}

QTEST_MAIN(TestArithmeticRoom)
#include "test_arithmetic_room.moc"
