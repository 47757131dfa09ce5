// The three-in-a-row room as a pupil plays it with the mouse: the computer's second of thought,
// the endings and their ways out, the draw that starts a new game, a loss of the program's
// focus in the middle of a game, and closing while the computer thinks.
#include "platform/random.h"
#include "platform/timing.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/tic_tac_toe/tic_tac_toe_room.h"
#include "three_in_a_row_player.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace game;
namespace ttt = game::tic_tac_toe;

namespace {

const QStringList Lines{"RTtic",         "moves left", "level",      "draws", "you win",
                        "computer wins", "a draw",     "third draw", "*"};

constexpr int Lines8[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                              {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};

int threats(const ttt::Board& b, int piece) {
    int n = 0;
    for (const auto& l : Lines8) {
        int mine = 0, empty = 0;
        for (int c : l) {
            mine += b[size_t(c - 1)] == piece;
            empty += b[size_t(c - 1)] == ttt::Empty;
        }
        n += mine == 2 && empty == 1;
    }
    return n;
}

enum class Aim { Win, Lose, Draw };

// A move (from, to) for the pupil, from 0 while placing: to win, as one who has thought the game
// through; to lose, leave the computer an open line and never make one; to draw, block and
// never take a line.
std::pair<int, int> choose(const ttt::Game& g, Aim aim) {
    if (aim == Aim::Win) {
        static testsupport::three_in_a_row::Player player;
        testsupport::three_in_a_row::Board b{};
        for (int k = 1; k <= 9; ++k) {
            b[size_t(k - 1)] = g.cell(k) == ttt::ComputerPiece
                                   ? testsupport::three_in_a_row::Computer
                               : g.cell(k) == ttt::Empty ? testsupport::three_in_a_row::None
                                                         : testsupport::three_in_a_row::Pupil;
        }
        const auto m = player.choose(b, g.movesMade());
        return {m.from + 1, m.to + 1};
    }
    std::pair<int, int> best{0, 0};
    int bestScore = -1000;
    for (int from = 0; from <= 9; ++from) {
        if (g.movingPhase() ? g.cell(from) != ttt::PupilPiece : from != 0) {
            continue;
        }
        for (int to = 1; to <= 9; ++to) {
            if (g.cell(to) != ttt::Empty) {
                continue;
            }
            ttt::Board b = g.board();
            if (from != 0) {
                b[size_t(from - 1)] = ttt::Empty;
            }
            b[size_t(to - 1)] = ttt::PupilPiece;
            const bool wins = ttt::hasLine(b, ttt::PupilPiece);
            const int open = threats(b, ttt::ComputerPiece);
            int score = 0;
            switch (aim) {
            case Aim::Win:
            case Aim::Lose:
                score = (wins ? -100 : 0) + (open > 0 ? 10 : 0);
                break;
            case Aim::Draw:
                score = (wins ? -100 : 0) - 10 * open;
                break;
            }
            if (score > bestScore) {
                bestScore = score;
                best = {from, to};
            }
        }
    }
    return best;
}

// Notes each result the room shows: the room closes within the move that ends it.
struct ResultWatcher : QObject {
    QLabel* label = nullptr;
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label && event->type() == QEvent::Show) {
            shown.append(label->text());
        }
        return false;
    }
};

struct Room {
    testsupport::RoomFixture f;
    ResultWatcher results;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFTic> room;
    std::optional<Exit> outcome;

    explicit Room(int level, std::uint32_t seed = 1, bool withMain = false) {
        f.timing.setSpeed(100);
        f.texts.MGames = Lines;
        // The pieces in colours of their own, so the board can be read.
        const std::pair<const char*, QColor> pictures[] = {{"zor413c", QColor(20, 40, 200)},
                                                           {"zor413d", QColor(200, 40, 20)},
                                                           {"ttVald", QColor(250, 150, 90)},
                                                           {"sBlack", QColor(0, 0, 0)}};
        for (const auto& [name, colour] : pictures) {
            f.writePicture(f.inRoot(QStringLiteral("pic/%1.bmp").arg(QLatin1String(name))), colour,
                           "BMP", QSize(52, 65));
        }
        if (withMain) {
            f.withMain();
        }
        f.state.RoomNumber = level == 1 ? 20 : 56;
        room = TFTic::open(services, RoomEntry{RoomKind::TicTacToe, "", {level}, false});
        platform::Random::seed(seed);
        results.label = room->LQuest;
        room->LQuest->installEventFilter(&results);
    }
    bool open() const { return room && room->isOpen(); }
    QString lastResult() const {
        return results.shown.isEmpty() ? QString() : results.shown.last();
    }
    QLabel* piece(int k) const { return room->Image[size_t(k - 1)]; }
    void press(int k) { QTest::mousePress(piece(k), Qt::LeftButton); }
    void release(int k) { QTest::mouseRelease(piece(k), Qt::LeftButton); }
    void click(int k) {
        press(k);
        release(k);
    }
    // The picture a cell shows now.
    qint64 shown(int k) const { return piece(k)->pixmap().cacheKey(); }
    int firstHolding(int held) const {
        for (int k = 1; k <= 9; ++k) {
            if (room->game().cell(k) == held) {
                return k;
            }
        }
        return 0;
    }
    bool waitForPupil() {
        return QTest::qWaitFor(
            [&] { return !room || !room->isOpen() || room->game().over() || !room->thinking(); },
            5000);
    }
    // One move of the pupil as the mouse makes it, and the computer's answer.
    void move(std::pair<int, int> m) {
        if (m.first != 0) {
            click(m.first);
        }
        click(m.second);
        waitForPupil();
    }
    // Plays the game in front to its end; true when it was a draw and the room stays.
    bool playGame(Aim aim) {
        for (int i = 0; i < 12 && open() && !room->game().over(); ++i) {
            move(choose(room->game(), aim));
        }
        return open() && !room->finished() && room->betweenGames();
    }
    // Plays games until the room closes, starting each new game with a key.
    void playRoom(Aim aim) {
        for (int game = 0; game < 3 && playGame(aim); ++game) {
            QTest::keyClick(room->MESvar, Qt::Key_Space);
        }
        QVERIFY(open() && room->finished());
        // The outcome, decided as the last game ended; the room closes after its wait.
        outcome = room->decided();
        QVERIFY(room->LQuest->isVisibleTo(room));
        QTRY_VERIFY(!open());
    }
    bool focused(QWidget* w) const { return w->window()->focusWidget() == w; }
};

} // namespace

class TestTicTacToeRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("room 20") << 1;
        QTest::newRow("room 56") << 2;
    }
    void opens() {
        QFETCH(int, level);
        Room r(level);
        QCOMPARE(r.f.state.RoomKey, QString("RTtic"));
        QCOMPARE(r.services.rules, QStringList{"RTtic"});
        QCOMPARE(r.room->LRumsNamn->text(), QString("Title of RTtic"));
        QCOMPARE(r.room->LDrag->text(), QString("moves left"));
        QCOMPARE(r.room->LGrad->text(), QString("level"));
        QCOMPARE(r.room->LLika->text(), QString("draws"));
        QCOMPARE(r.room->LnGrad->text(), QString::number(level));
        QCOMPARE(r.room->LnDrag->text(), QString("12"));
        QCOMPARE(r.room->LnLika->text(), QString("0"));
        QVERIFY(!r.room->LQuest->isVisibleTo(r.room));
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QVERIFY(r.focused(r.room->MESvar));
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(r.room->Panel[size_t(k - 1)]->size(), QSize(84, 84));
            QCOMPARE(r.piece(k)->size(), QSize(52, 65));
        }
    }

    // The pupil's press places the piece; the release lets the computer think a second, during
    // which clicks do nothing; then its piece stands and the pupil's turn is back.
    void aMoveAndTheComputersAnswer() {
        Room r(1);
        r.press(5);
        QCOMPARE(r.room->game().cell(5), ttt::PupilPiece);
        QVERIFY(!r.room->thinking());
        r.release(5);
        QVERIFY(r.room->thinking());
        QCOMPARE(r.room->TThink->interval(), r.f.timing.realMilliseconds(1000));
        QCOMPARE(r.room->cursor().shape(), Qt::BlankCursor);
        const int empty = r.firstHolding(ttt::Empty);
        r.click(empty);
        QCOMPARE(r.room->game().cell(empty), ttt::Empty);
        QVERIFY(r.waitForPupil());
        QCOMPARE(r.room->cursor().shape(), Qt::ArrowCursor);
        int computer = 0;
        for (int k = 1; k <= 9; ++k) {
            computer += r.room->game().cell(k) == ttt::ComputerPiece;
        }
        QCOMPARE(computer, 1);
        QCOMPARE(r.room->LnDrag->text(), QString("10"));
        QVERIFY(!r.room->game().computersTurn());
        QVERIFY(r.focused(r.room->MESvar));
        // The board shows the three kinds of cell apart, each with a picture.
        const int computerCell = r.firstHolding(ttt::ComputerPiece);
        const int emptyCell = r.firstHolding(ttt::Empty);
        QVERIFY(!r.piece(5)->pixmap().isNull() && !r.piece(computerCell)->pixmap().isNull() &&
                !r.piece(emptyCell)->pixmap().isNull());
        QVERIFY(r.shown(5) != r.shown(computerCell));
        QVERIFY(r.shown(5) != r.shown(emptyCell));
        QVERIFY(r.shown(computerCell) != r.shown(emptyCell));
    }

    // In the moving phase a piece is lifted (its own picture), a computer piece clicked meanwhile
    // changes nothing, and an empty cell takes the lifted piece.
    void liftingAndMoving() {
        Room r(1, 7);
        while (!r.room->game().movingPhase() && !r.room->game().over()) {
            r.move(choose(r.room->game(), Aim::Draw));
        }
        QVERIFY(!r.room->game().over());
        auto [from, to] = choose(r.room->game(), Aim::Draw);
        QVERIFY(from != 0);
        const QPixmap before = r.piece(from)->pixmap();
        r.click(from);
        QCOMPARE(r.room->game().cell(from), ttt::LiftedPiece);
        QVERIFY(r.piece(from)->pixmap().cacheKey() != before.cacheKey());
        const int computerCell = r.firstHolding(ttt::ComputerPiece);
        r.click(computerCell);
        QCOMPARE(r.room->game().cell(computerCell), ttt::ComputerPiece);
        QVERIFY(r.room->game().pieceLifted());
        QVERIFY(!r.room->thinking());
        r.click(to);
        QCOMPARE(r.room->game().cell(from), ttt::Empty);
        QVERIFY(r.room->game().over() || r.room->thinking());
    }

    // Each ending with its line and its way out; a win or a loss closes the room.
    void endings_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("aim");
        for (int level : {1, 2}) {
            QTest::addRow("level %d, the pupil wins", level) << level << int(Aim::Win);
            QTest::addRow("level %d, the pupil loses", level) << level << int(Aim::Lose);
        }
    }
    void endings() {
        QFETCH(int, level);
        QFETCH(int, aim);
        Room r(level, 3);
        r.playRoom(Aim(aim));
        const bool lost = Aim(aim) == Aim::Lose;
        if (lost) {
            QCOMPARE(r.lastResult(), QString("computer wins"));
        } else {
            QVERIFY2(r.lastResult() == "you win" || r.lastResult() == "third draw",
                     qPrintable(r.lastResult()));
        }
        QCOMPARE(r.f.state.ExitDirection, lost ? Exit::down : Exit::up);
    }

    // A draw: its line, the count of draws, the room stays; a key starts the new game at once,
    // and the wait would too.
    void aDrawStartsANewGame() {
        bool found = false;
        for (std::uint32_t seed = 1; seed < 40 && !found; ++seed) {
            Room r(1, seed);
            if (!r.playGame(Aim::Draw)) {
                continue;
            }
            found = true;
            QVERIFY(r.room->betweenGames());
            QCOMPARE(r.room->LQuest->text(), QString("a draw"));
            QVERIFY(r.room->LQuest->isVisibleTo(r.room));
            QCOMPARE(r.room->LnLika->text(), QString("1"));
            QVERIFY(!r.room->finished());
            // A click between the games does nothing.
            r.click(5);
            QVERIFY(r.room->betweenGames());
            QTest::keyClick(r.room->MESvar, Qt::Key_Space);
            QVERIFY(!r.room->betweenGames());
            QVERIFY(!r.room->LQuest->isVisibleTo(r.room));
            QCOMPARE(r.room->LnDrag->text(), QString("12"));
            QCOMPARE(r.room->LnLika->text(), QString("1"));
            QCOMPARE(r.room->game().movesMade(), 0);
            QCOMPARE(r.room->game().draws(), 1);
            QCOMPARE(r.f.state.ExitDirection, Exit::down);
            // The next draw waits out its three seconds and the next game starts by itself.
            if (r.playGame(Aim::Draw)) {
                QTRY_VERIFY(!r.room->betweenGames());
                QCOMPARE(r.room->game().movesMade(), 0);
                QCOMPARE(r.room->LnLika->text(), QString("2"));
            }
        }
        QVERIFY(found);
    }

    // The program loses the focus in the middle of a game and gets it back; whatever wrote
    // "none" meanwhile (as a deactivation does), the game goes on to its true outcome. Also when
    // the release after the pupil's move was lost to the other program.
    void keepsWorkingAfterTheFocusComesBack_data() {
        QTest::addColumn<bool>("releaseLost");
        QTest::newRow("between two moves") << false;
        QTest::newRow("between press and release") << true;
    }
    void keepsWorkingAfterTheFocusComesBack() {
        QFETCH(bool, releaseLost);
        Room r(1, 11, true);
        r.move(choose(r.room->game(), Aim::Win));
        QCOMPARE(r.room->game().movesMade(), 2);
        if (releaseLost) {
            r.press(choose(r.room->game(), Aim::Win).second);
            QVERIFY(r.room->game().computersTurn());
        }
        r.f.main->tabbad();
        r.f.state.ExitDirection = Exit::none;
        r.f.main->applicationActivated();
        QTest::qWait(20);
        QVERIFY(r.room && r.room->isOpen());
        if (releaseLost) {
            // The next press lets the computer answer the move already made.
            r.press(5);
            QVERIFY(r.room->thinking());
            QVERIFY(r.waitForPupil());
            QCOMPARE(r.room->game().movesMade(), 4);
        }
        const int before = r.room->game().movesMade();
        r.move(choose(r.room->game(), Aim::Win));
        QVERIFY(r.room->game().movesMade() > before);
        r.playRoom(Aim::Win);
        QVERIFY(!r.results.shown.isEmpty());
        QCOMPARE(r.outcome, r.lastResult() == "computer wins" ? Exit::down : Exit::up);
    }

    // Closed from outside while the computer thinks: its move never comes, the pointer is back,
    // and the room counts as failed.
    void closedWhileTheComputerThinks() {
        Room r(2);
        r.click(1);
        QVERIFY(r.room->thinking());
        r.room->close();
        QVERIFY(!r.room || !r.room->isOpen());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QTest::qWait(50);
    }

    // Typed keys do nothing to the board; the arrows move the gold frame over the cells and
    // Return or space plays the framed cell as a click does, the computer's second of thought
    // included.
    void keysPlayOnlyByTheFrame() {
        Room r(1);
        QTest::keyClicks(r.room->MESvar, "15x9");
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(r.room->game().cell(k), ttt::Empty);
        }
        QVERIFY(r.room->MESvar->text().isEmpty());
        // The frame starts on the middle cell; up and left take it to the corner, cell 1.
        QVERIFY(r.room->keyCursor->isVisibleTo(r.room));
        QTest::keyClick(r.room->MESvar, Qt::Key_Up);
        QTest::keyClick(r.room->MESvar, Qt::Key_Left);
        QVERIFY(r.room->keyCursor->geometry().contains(
            KeyCursor::placeOf(r.room->PBack, r.room->Panel[0]).center()));
        QTest::keyClick(r.room->MESvar, Qt::Key_Return);
        QCOMPARE(r.room->game().cell(1), ttt::PupilPiece);
        QVERIFY(r.room->thinking());
        // While the computer thinks a key plays nothing.
        QTest::keyClick(r.room->MESvar, Qt::Key_Right);
        QTest::keyClick(r.room->MESvar, Qt::Key_Space);
        QCOMPARE(r.room->game().cell(2), ttt::Empty);
        QVERIFY(r.room->isOpen());
    }
};

QTEST_MAIN(TestTicTacToeRoom)
#include "test_tic_tac_toe_room.moc"
