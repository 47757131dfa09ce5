// The inequalities room as a pupil plays it: signs by buttons and keys, the gauge following the
// points, the go-on button at the target, the countdown's end, and a click in the closing wait.
#include "room_fixture.h"
#include "rooms/geometry/inequalities/gauge.h"
#include "rooms/geometry/inequalities/inequalities_room.h"
#include "shell/panels.h"
#include "shell/play_panels.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    QPointer<TFOlikhet> room;

    Room() {
        // The room's words: go-on button, clock caption, gauge unit, right mark.
        f.write(f.inProgram(QStringLiteral("text/eng/geom.txt")),
                "RTolikhet\r\nGo on\r\nClock\r\nMARKS\r\nYes!\r\n*\r\n");
        for (const char* other : {"korr.txt", "files.txt", "games.txt"}) {
            f.write(f.inProgram(QStringLiteral("text/eng/") + QLatin1String(other)), "*\r\n");
        }
        f.texts.LoadTextStore();
        f.state.RoomNumber = 26;
        f.state.ClockRunning = true;
        f.shell->panels().clock()->show();
        room = TFOlikhet::open(
            f.services(),
            RoomEntry{RoomKind::Inequalities, QStringLiteral("RTolikhet"), {10}, false});
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }
    QString right() const { return inequalities::rightSign(room->drill().a(), room->drill().b()); }
    QAbstractButton* button(const QString& sign) const {
        return sign == " <"   ? static_cast<QAbstractButton*>(room->AButton1)
               : sign == " =" ? static_cast<QAbstractButton*>(room->AButton3)
                              : static_cast<QAbstractButton*>(room->AButton2);
    }
    void click(bool rightSign) {
        const QString r = right();
        QTest::mouseClick(button(rightSign ? r : (r == " <" ? " >" : " <")), Qt::LeftButton);
    }
};

} // namespace

class TestInequalitiesRoom : public QObject {
    Q_OBJECT

private slots:
    // Rows of 50 pixels, so four whole rows show in the table, and every column, "Ok!" too,
    // inside the table.
    void theTableShowsWholeRowsAndColumns() {
        Room r;
        for (int i = 0; i < 5; ++i) {
            r.click(true);
        }
        QTableWidget* grid = r.room->StringGrid1;
        QVERIFY(grid->rowCount() >= 5);
        for (int row = 0; row < grid->rowCount(); ++row) {
            QCOMPARE(grid->rowHeight(row), 50);
        }
        int width = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            width += grid->columnWidth(c);
        }
        QVERIFY2(width <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(grid->viewport()->width())));
        QVERIFY(4 * 50 <= grid->viewport()->height());
    }

    void signsByButtonsAndKeys() {
        Room r;
        QVERIFY(!r.f.shell->panels().clock()->isVisible());
        QCOMPARE(r.room->StringGrid1->item(0, 0)->text(),
                 inequalities::tableNumber(r.room->drill().a()));
        r.click(true);
        QCOMPARE(r.room->drill().points(), 1);
        QCOMPARE(r.room->MotoMetr1->position(), 1.0);
        QCOMPARE(r.room->StringGrid1->item(0, 3)->text(), QString("Yes!"));
        QCOMPARE(r.room->Label1->text(), QString("  Clock"));
        QCOMPARE(r.room->MotoMetr1->units(), QString("MARKS"));
        QCOMPARE(r.room->StringGrid1->rowCount(), 2);
        // The same by the sign's key.
        QTest::keyClicks(r.room, r.right().trimmed());
        QCOMPARE(r.room->drill().points(), 2);
        // A wrong sign costs a point, and the buttons take no click during its second.
        r.click(false);
        QCOMPARE(r.room->drill().points(), 1);
        QCOMPARE(r.room->MotoMetr1->position(), 1.0);
        QCOMPARE(r.room->drill().questionNumber(), 4);
    }

    void targetGoOnAndLadder() {
        Room r;
        const int skips = r.f.state.PupilRecord.skipsLeft();
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!r.room->AButton4->isVisible());
            r.click(true);
        }
        QVERIFY(r.room->AButton4->isVisible());
        QTimer closer;
        bool awarding = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (platform::Form* form : r.f.screen.openForms()) {
                if (form->objectName() == QLatin1String("FRep")) {
                    awarding = awarding || !form->isEnabled();
                    if (awarding && form->isEnabled()) {
                        QTest::keyClick(form, Qt::Key_Space);
                    }
                }
            }
        });
        closer.start(10);
        QTest::mouseClick(r.room->AButton4, Qt::LeftButton);
        QTRY_VERIFY(r.closed());
        QCOMPARE(r.f.state.ExitDirection, Exit::up);
        QCOMPARE(r.f.state.PupilRecord.skipsLeft(), skips + 1);
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }

    void theCountdownEndsTheRoom_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("exit");
        QTest::newRow("five points: left") << 5 << "left";
        QTest::newRow("none: down") << 0 << "down";
    }
    void theCountdownEndsTheRoom() {
        QFETCH(int, right);
        QFETCH(QString, exit);
        Room r;
        for (int i = 0; i < right; ++i) {
            r.click(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(r.closed(), 20000);
        QCOMPARE(exitWord(r.f.state.ExitDirection), exit);
        QVERIFY(r.f.shell->panels().clock()->isVisible());
    }

    // A wrong sign waits a second while the countdown and the go-on button go on. The go-on
    // button pressed in that second closes the room; when the wait ends nothing of the room
    // may be written any more (no new question, no gauge move).
    void aClickInTheClosingWaitTouchesNothing() {
        Room r;
        for (int i = 0; i < 10; ++i) {
            r.click(true);
        }
        r.f.state.PupilRecord.setSkipsLeft(4); // no ladder screen: four are carried already
        const int questions = r.room->drill().questionNumber();
        QTimer::singleShot(0, r.room.data(),
                           [&r] { QTest::mouseClick(r.room->AButton4, Qt::LeftButton); });
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (platform::Form* form : r.f.screen.openForms()) {
                if (form->objectName() == QLatin1String("FRep")) {
                    QTest::keyClick(form, Qt::Key_Space);
                }
            }
        });
        closer.start(10);
        r.click(false); // its wait runs the go-on click and the closing
        QVERIFY(r.closed());
        // Had the room gone on after the wait it would have written into a freed form (a crash
        // here) or drawn one more question.
        QCOMPARE(r.room ? r.room->drill().questionNumber() : questions, questions);
        // Ten right and one wrong: nine points when the button was pressed.
        QCOMPARE(r.f.state.ExitDirection, Exit::left);
    }

    void everyWayOutGivesThePanelsBack_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+W in test mode") << "alt+w";
        QTest::newRow("closed from outside") << "outside";
        QTest::newRow("closed during a wrong sign's wait") << "wait";
    }
    void everyWayOutGivesThePanelsBack() {
        QFETCH(QString, way);
        Room r;
        r.f.state.Settings.setTestMode(true);
        if (way == "alt+w") {
            QTest::keyClick(r.room, Qt::Key_W, Qt::AltModifier);
        } else if (way == "outside") {
            r.room->close();
        } else {
            QTimer::singleShot(0, r.room.data(), [&r] { r.room->close(); });
            r.click(false);
        }
        QTRY_VERIFY(r.closed());
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }
};

QTEST_MAIN(TestInequalitiesRoom)
#include "test_inequalities_room.moc"
