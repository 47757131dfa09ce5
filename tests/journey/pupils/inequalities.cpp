// The inequalities drill: a pupil who reads the two numbers of the newest row and clicks the
// sign between them until the go-on button shows, presses it and climbs through the rope-ladder
// award; failing, the pupil clicks a wrong sign every time until the time runs out.
#include "platform/picture_button.h"
#include "room_pupils.h"
#include "rooms/geometry/inequalities/inequalities_room.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>

namespace testsupport::pupils::inequalities {

RoomPupil pupil() {
    return {QStringLiteral("inequalities"), QStringLiteral("FOlikhet"),
            [](JourneyPlayer& player, bool succeed) {
                player.then(
                    QStringLiteral("inequalities: signs clicked"),
                    [&player, succeed] {
                        auto* room = qobject_cast<game::TFOlikhet*>(player.front());
                        if (room == nullptr) {
                            return !succeed; // failing: the room has ended by its clock
                        }
                        if (succeed && room->AButton4->isVisible()) {
                            QTimer::singleShot(0, room, [b = QPointer(room->AButton4)] {
                                if (b) {
                                    QTest::mouseClick(b, Qt::LeftButton);
                                }
                            });
                            return true;
                        }
                        QTableWidget* grid = room->StringGrid1;
                        const int row = grid->rowCount() - 1;
                        if (!grid->isVisible() || row < 0 || !room->AButton1->isEnabled() ||
                            !grid->item(row, 1)->text().isEmpty()) {
                            return false;
                        }
                        const int a = grid->item(row, 0)->text().trimmed().toInt();
                        const int b = grid->item(row, 2)->text().trimmed().toInt();
                        QAbstractButton* less = room->AButton1;
                        QAbstractButton* equal = room->AButton3;
                        QAbstractButton* greater = room->AButton2;
                        QAbstractButton* right = a < b ? less : a > b ? greater : equal;
                        QAbstractButton* wrong = a < b ? greater : less;
                        QAbstractButton* button = succeed ? right : wrong;
                        QTimer::singleShot(0, room, [button = QPointer(button)] {
                            if (button) {
                                QTest::mouseClick(button, Qt::LeftButton);
                            }
                        });
                        return false;
                    },
                    60000);
                if (succeed) {
                    // The rope ladder earned with time to spare: watched, then a key.
                    player.thenWaitFor(QStringLiteral("FRep"));
                    player.then(QStringLiteral("the ladder's award watched"), [&player] {
                        platform::Form* rep = player.front();
                        if (rep == nullptr || rep->objectName() != QLatin1String("FRep")) {
                            return true;
                        }
                        static bool awarding = false;
                        awarding = awarding || !rep->isEnabled();
                        if (awarding && rep->isEnabled()) {
                            awarding = false;
                            player.press(Qt::Key_Space);
                            return true;
                        }
                        return false;
                    });
                }
            }};
}

} // namespace testsupport::pupils::inequalities
