// The key cursor: where each arrow takes it among a screen's targets (a grid of cells, stairs
// of pegs, a table with cards gone), and that Return and space pick through the screen's own
// function, which may close the screen under the cursor.
#include "platform/virtual_keys.h"
#include "rooms/kit/key_cursor.h"
#include "rooms/kit/key_steps.h"

#include <QPointer>
#include <QTest>

using namespace game;
using game::kit::KeyStep;
namespace vk = platform::vk;

namespace {

// Nine cells of 80 x 80 in three rows, 10 apart.
std::vector<QRect> grid() {
    std::vector<QRect> cells;
    for (int k = 0; k < 9; ++k) {
        cells.emplace_back(10 + 90 * (k % 3), 10 + 90 * (k / 3), 80, 80);
    }
    return cells;
}

} // namespace

class TestKeyCursor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsAmongTargets_data();
    void stepsAmongTargets();
    void onlyArrowsReturnAndSpaceAreTaken();
    void picksThroughTheScreensFunction();
    void aTargetThatWentIsLeftForTheNearest();
    void aPickThatClosesTheScreen();
};

void TestKeyCursor::stepsAmongTargets_data() {
    QTest::addColumn<std::vector<QRect>>("targets");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("reached");

    QTest::newRow("grid, centre left") << grid() << 4 << int(KeyStep::Left) << 3;
    QTest::newRow("grid, centre right") << grid() << 4 << int(KeyStep::Right) << 5;
    QTest::newRow("grid, centre up") << grid() << 4 << int(KeyStep::Up) << 1;
    QTest::newRow("grid, centre down") << grid() << 4 << int(KeyStep::Down) << 7;
    QTest::newRow("grid, left edge: nothing further left")
        << grid() << 3 << int(KeyStep::Left) << -1;
    QTest::newRow("grid, bottom edge: nothing below") << grid() << 8 << int(KeyStep::Down) << -1;
    std::vector<QRect> gone = grid();
    gone[4] = QRect();
    QTest::newRow("a card gone is jumped over") << gone << 3 << int(KeyStep::Right) << 5;
    std::vector<QRect> below = grid();
    below[4] = QRect();
    QTest::newRow("down with the cell below gone: the next row")
        << below << 1 << int(KeyStep::Down) << 3;
    std::vector<QRect> row = grid();
    row[4] = row[5] = QRect();
    QTest::newRow("right at the row's end: the nearest ahead")
        << row << 3 << int(KeyStep::Right) << 1;
    // Nearer ahead but far off the line loses to the one in line.
    const std::vector<QRect> offLine{QRect(0, 0, 20, 20), QRect(50, 100, 20, 20),
                                     QRect(200, 0, 20, 20)};
    QTest::newRow("in line before off the line") << offLine << 0 << int(KeyStep::Right) << 2;
    // Pegs rising like stairs from the lower left: right and up both climb one peg.
    const std::vector<QRect> stairs{QRect(17, 303, 190, 160), QRect(237, 165, 190, 160),
                                    QRect(437, 71, 190, 160)};
    QTest::newRow("stairs, right") << stairs << 0 << int(KeyStep::Right) << 1;
    QTest::newRow("stairs, up") << stairs << 1 << int(KeyStep::Up) << 2;
    QTest::newRow("stairs, left") << stairs << 2 << int(KeyStep::Left) << 1;
}

void TestKeyCursor::stepsAmongTargets() {
    QFETCH(std::vector<QRect>, targets);
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, reached);
    QCOMPARE(kit::keyStepTarget(targets, targets[size_t(from)], KeyStep(step)), reached);
}

void TestKeyCursor::onlyArrowsReturnAndSpaceAreTaken() {
    QWidget screen;
    std::vector<int> picked;
    KeyCursor cursor(
        &screen, [] { return grid(); }, [&](int i) { picked.push_back(i); });
    for (int key : {vk::Left, vk::Right, vk::Up, vk::Down, vk::Return, vk::Space}) {
        QVERIFY2(KeyCursor::takes(key), qPrintable(QString::number(key)));
    }
    // Digits, letters, Esc and the function keys stay the screen's and the shell's.
    for (int key : {vk::Digit0 + 1, vk::LetterA, vk::Escape, vk::F1, vk::Tab, vk::Back}) {
        QVERIFY(!KeyCursor::takes(key));
        QVERIFY(!cursor.keyDown(key));
    }
    QVERIFY(picked.empty());
    QVERIFY(cursor.isHidden());
}

void TestKeyCursor::picksThroughTheScreensFunction() {
    QWidget screen;
    screen.resize(300, 300);
    std::vector<int> picked;
    KeyCursor cursor(
        &screen, [] { return grid(); }, [&](int i) { picked.push_back(i); });
    cursor.setCurrent(4);
    QVERIFY(cursor.isVisibleTo(&screen));
    // The frame stands round its target.
    QVERIFY(cursor.geometry().contains(grid()[4]));
    QVERIFY(cursor.keyDown(vk::Right));
    QVERIFY(cursor.keyDown(vk::Return));
    QVERIFY(cursor.keyDown(vk::Down));
    QVERIFY(cursor.keyDown(vk::Space));
    // At the edge an arrow is taken and leaves the frame where it is.
    QVERIFY(cursor.keyDown(vk::Right));
    QVERIFY(cursor.keyDown(vk::Space));
    QCOMPARE(picked, (std::vector<int>{5, 8, 8}));
    QVERIFY(cursor.geometry().contains(grid()[8]));
}

void TestKeyCursor::aTargetThatWentIsLeftForTheNearest() {
    QWidget screen;
    std::vector<QRect> cards = grid();
    std::vector<int> picked;
    KeyCursor cursor(
        &screen, [&] { return cards; },
        [&](int i) {
            picked.push_back(i);
            // The pick takes the card off the table.
            cards[size_t(i)] = QRect();
        });
    cursor.setCurrent(0);
    QVERIFY(cursor.keyDown(vk::Return));
    // The frame went to the nearest card left; picking again picks that one, not the gone one.
    QVERIFY(cursor.current() == 1 || cursor.current() == 3);
    const int next = cursor.current();
    QVERIFY(cursor.keyDown(vk::Space));
    QCOMPARE(picked, (std::vector<int>{0, next}));
    // From a gone card an arrow still steps by its place.
    cards = grid();
    cursor.setCurrent(4);
    cards[4] = QRect();
    QVERIFY(cursor.keyDown(vk::Up));
    QCOMPARE(cursor.current(), 1);
    // No card left: keys are taken and pick nothing.
    cards.assign(9, QRect());
    QVERIFY(cursor.keyDown(vk::Return));
    QCOMPARE(picked.size(), size_t(2));
}

void TestKeyCursor::aPickThatClosesTheScreen() {
    auto* screen = new QWidget;
    QPointer<KeyCursor> cursor = new KeyCursor(
        screen, [] { return grid(); }, [&](int) { delete screen; });
    cursor->setCurrent(2);
    QVERIFY(cursor->keyDown(vk::Return));
    QVERIFY(cursor.isNull());
}

QTEST_MAIN(TestKeyCursor)
#include "test_key_cursor.moc"
