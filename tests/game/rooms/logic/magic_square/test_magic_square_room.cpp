// The magic-square room as a pupil plays it: cells chosen by click and by the arrow keys,
// numbers placed by tile and by key, the square judged after each, the message and the way out.
#include "platform/timing.h"
#include "recording_services.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/magic_square/magic_square_room.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    testsupport::RecordingServices services{f.services()};
    QPointer<TFMag> room;

    explicit Room(bool testMode = false) {
        f.timing.setSpeed(100);
        f.texts.MGeom = QStringList{"RTleave", "solved", "nearly", "failed", "*"};
        f.state.Settings.setTestMode(testMode);
        f.state.RoomNumber = 36;
        room = TFMag::open(services, RoomEntry{RoomKind::MagicSquare, "RTmag1", {}, false});
    }
    QLabel* cell(int k) const { return room->Panel[size_t(k - 1)]; }
    QLabel* tile(int k) const { return room->LNr[size_t(k - 1)]; }
    void clickCell(int k) { QTest::mouseClick(cell(k), Qt::LeftButton); }
    void clickTile(int k) { QTest::mouseClick(tile(k), Qt::LeftButton); }
    // Fills the grid row by row, choosing each cell by a click and its number by a tile.
    void fill(const std::array<int, 9>& numbers) {
        for (int k = 1; k <= 9 && room && !room->finished(); ++k) {
            clickCell(k);
            clickTile(numbers[size_t(k - 1)]);
        }
    }
    bool highlighted(int k) const {
        return cell(k)->styleSheet().contains(QColor(64, 0, 64).name());
    }
};

} // namespace

class TestMagicSquareRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens() {
        Room r;
        QCOMPARE(r.f.state.RoomKey, QString("RTmag1"));
        QCOMPARE(r.services.rules, QStringList{"RTmag1"});
        QCOMPARE(r.room->LRumsNamn->text(), QString("Title of RTmag1"));
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
        QCOMPARE(r.room->Panel10->geometry(), QRect(188, 100, 253, 241));
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(r.tile(k)->text(), QString::number(k));
            QCOMPARE(r.tile(k)->x(), 520);
            QCOMPARE(r.tile(k)->y(), 58 + 40 * (k - 1));
            QVERIFY(r.cell(k)->text().isEmpty());
            QCOMPARE(r.highlighted(k), k == 5);
        }
        QVERIFY(r.room->MESvar->window()->focusWidget() == r.room->MESvar);
        QVERIFY(!r.room->LQuest->isVisibleTo(r.room));
    }

    // A 5 in the centre moved by its tile to another cell; a number taken back by a click.
    void placingMovingAndTakingBack() {
        Room r;
        r.clickTile(5);
        QCOMPARE(r.cell(5)->text(), QString("5"));
        QVERIFY(r.tile(5)->text().isEmpty());
        r.clickCell(1);
        QVERIFY(r.highlighted(1) && !r.highlighted(5));
        r.clickTile(5);
        QCOMPARE(r.cell(1)->text(), QString("5"));
        QVERIFY(r.cell(5)->text().isEmpty());
        QCOMPARE(r.room->square().cell(5), 0);
        // Another number on the same cell sends the 5 back to its tile.
        r.clickTile(8);
        QCOMPARE(r.cell(1)->text(), QString("8"));
        QCOMPARE(r.tile(5)->text(), QString("5"));
        QVERIFY(r.tile(8)->text().isEmpty());
        // A click on a filled cell takes its number back.
        r.clickCell(1);
        QVERIFY(r.cell(1)->text().isEmpty());
        QCOMPARE(r.tile(8)->text(), QString("8"));
        QCOMPARE(r.room->square().current(), 1);
    }

    // Keys: arrows move the highlight, the number keys of both keyboards place on release, and
    // every other key places nothing.
    void keys_data() {
        QTest::addColumn<int>("startCell");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keypad"); // 1: the key of the numeric pad
        QTest::addColumn<int>("cellAfter");
        QTest::addColumn<int>("placed"); // the number in the current cell afterwards
        QTest::newRow("Up from 2 stays") << 2 << int(Qt::Key_Up) << 0 << 2 << 0;
        QTest::newRow("Down from 8 stays") << 8 << int(Qt::Key_Down) << 0 << 8 << 0;
        QTest::newRow("Left from 1 to 9") << 1 << int(Qt::Key_Left) << 0 << 9 << 0;
        QTest::newRow("Right from 9 to 1") << 9 << int(Qt::Key_Right) << 0 << 1 << 0;
        QTest::newRow("Down from 2 to 5") << 2 << int(Qt::Key_Down) << 0 << 5 << 0;
        QTest::newRow("7 on the main keys") << 4 << int(Qt::Key_7) << 0 << 4 << 7;
        QTest::newRow("3 on the numeric pad") << 4 << int(Qt::Key_3) << 1 << 4 << 3;
        QTest::newRow("0 places nothing") << 4 << int(Qt::Key_0) << 0 << 4 << 0;
        QTest::newRow("the pad's times places nothing")
            << 4 << int(Qt::Key_Asterisk) << 1 << 4 << 0;
        QTest::newRow("a letter places nothing") << 4 << int(Qt::Key_A) << 0 << 4 << 0;
        QTest::newRow("Enter places nothing") << 4 << int(Qt::Key_Return) << 0 << 4 << 0;
    }
    void keys() {
        QFETCH(int, startCell);
        QFETCH(int, key);
        QFETCH(int, keypad);
        QFETCH(int, cellAfter);
        QFETCH(int, placed);
        Room r;
        r.clickCell(startCell);
        QTest::keyClick(r.room->MESvar, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(r.room->square().current(), cellAfter);
        QVERIFY(r.highlighted(cellAfter));
        QCOMPARE(r.room->square().cell(cellAfter), placed);
        QCOMPARE(r.cell(cellAfter)->text(), placed ? QString::number(placed) : QString());
        QVERIFY(r.room->MESvar->text().isEmpty());
        int filled = 0;
        for (int k = 1; k <= 9; ++k) {
            filled += r.room->square().cell(k) != 0;
        }
        QCOMPARE(filled, placed ? 1 : 0);
    }

    // A full grid that is not magic keeps the room; a right one decides "up", shows the
    // message after the knock's wait and closes. Typed in full by keys as well.
    void judging_data() {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("magic, by tiles") << "276951438" << true << false;
        QTest::newRow("magic, by keys") << "816357492" << true << true;
        QTest::newRow("rows right, a diagonal wrong") << "276951348" << false << false;
        QTest::newRow("every number, no line right") << "123456789" << false << true;
    }
    void judging() {
        QFETCH(QString, numbers);
        QFETCH(bool, right);
        QFETCH(bool, byKeys);
        Room r;
        r.clickCell(1);
        for (int k = 1; k <= 9 && !r.room->finished(); ++k) {
            const int n = numbers[k - 1].digitValue();
            if (byKeys) {
                QTest::keyClick(r.room->MESvar, Qt::Key(Qt::Key_0 + n));
                QTest::keyClick(r.room->MESvar, Qt::Key_Right);
            } else {
                r.clickCell(k);
                r.clickTile(n);
            }
        }
        QCOMPARE(r.room->finished(), right);
        if (!right) {
            QVERIFY(r.room->isOpen());
            QCOMPARE(r.f.state.ExitDirection, Exit::down);
            return;
        }
        QCOMPARE(r.room->decided(), Exit::up);
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
        QVERIFY(!r.room->LQuest->isVisibleTo(r.room));
        // Input after the square is right changes nothing.
        r.clickCell(5);
        QCOMPARE(r.room->square().cell(5), 5);
        QTRY_VERIFY(r.room && r.room->LQuest->isVisibleTo(r.room));
        QCOMPARE(r.room->LQuest->text(), QString("solved"));
        QTRY_VERIFY(!r.room || !r.room->isOpen());
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
    }

    // In test mode a 6 in the centre is enough; elsewhere it is not.
    void testModeCentreSix_data() {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("test mode") << true;
        QTest::newRow("normal") << false;
    }
    void testModeCentreSix() {
        QFETCH(bool, testMode);
        Room r(testMode);
        r.clickTile(6);
        QCOMPARE(r.room->finished(), testMode);
    }

    void closedFromOutsideCountsAsFailed() {
        Room r;
        r.clickTile(5);
        r.room->close();
        QVERIFY(!r.room || !r.room->isOpen());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
    }
};

QTEST_MAIN(TestMagicSquareRoom)
#include "test_magic_square_room.moc"
