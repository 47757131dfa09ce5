// The units room as a pupil ends it: after the tenth row the prompt to open the lottery stands
// where it hides no row, so every answer and mark can still be checked, and clear of the panel
// button.
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/units/units_room.h"
#include "shell/panels.h"
#include "shell/play_panels.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

class TestUnitsRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thePromptHidesNoRow_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("kind");
        QTest::newRow("lengths") << 55 << 1;
        QTest::newRow("areas") << 68 << 2;
    }
    void thePromptHidesNoRow() {
        QFETCH(int, room);
        QFETCH(int, kind);
        testsupport::RoomFixture f;
        QStringList lott{QStringLiteral("RTlott")};
        for (int line = 0; line < 12; ++line)
            lott << QStringLiteral("line %1").arg(line);
        lott << QStringLiteral("Click here to go to the lottery!") << QStringLiteral("*");
        f.texts.MGeom = lott;
        f.state.RoomNumber = room;
        f.state.ClockRunning = true;
        f.shell->placePanels();
        QPointer<TFTerm> units = RoomForm::open<TFTerm>(
            f.services(),
            RoomEntry{RoomKind::Units, QStringLiteral("RTenhet%1").arg(kind), {kind}, false});
        QVERIFY(units);
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(units->round().currentRow(), r);
            AnswerBox* box = units->Edits[std::size_t(r - 1)];
            // Every third row wrong: a red answer and a cross must be readable too.
            const QString right = units->round().row(r).expected.text(QLatin1Char('.'));
            QTest::keyClicks(box, r % 3 == 0 ? right + QStringLiteral("1") : right);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QVERIFY(units->PDoLott->isVisibleTo(units));
        QCOMPARE(units->LDoLott->text(), QStringLiteral("Click here to go to the lottery!"));
        const QRect prompt = units->PDoLott->geometry().united(units->LDoLott->geometry());
        QVERIFY(QRect(0, 0, 640, 480).contains(prompt));
        QRect above;
        for (int r = 1; r <= 10; ++r) {
            const std::size_t i = std::size_t(r - 1);
            for (QWidget* part : {static_cast<QWidget*>(units->Labels[i]),
                                  static_cast<QWidget*>(units->UnitLabels[i]),
                                  static_cast<QWidget*>(units->Marks[i])}) {
                QVERIFY2(part->isVisibleTo(units), qPrintable(QString::number(r)));
                QVERIFY2(!part->geometry().intersects(prompt),
                         qPrintable(QStringLiteral("row %1 under the prompt").arg(r)));
            }
            // The rows are apart from each other as well.
            const QRect row = units->Labels[i]->geometry().united(units->UnitLabels[i]->geometry());
            QVERIFY2(!row.intersects(above), qPrintable(QString::number(r)));
            above = row;
        }
        // The panel button stands over the play area's bottom right corner.
        const QRect button(
            units->PBack->mapFromGlobal(f.shell->panels().panelButton()->mapToGlobal(QPoint(0, 0))),
            f.shell->panels().panelButton()->size());
        QVERIFY(f.shell->panels().panelButton()->isVisible());
        QVERIFY(!button.intersects(prompt));
        units->close();
    }
};

QTEST_MAIN(TestUnitsRoom)
#include "test_units_room.moc"
