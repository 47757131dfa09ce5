// The angles room: the pupil lays a protractor on the angle the screen shows (its size is read
// from the picture's pixels) and types it; a failure types an estimate 30 degrees off.
#include "../../game/rooms/geometry/angles/angle_measure.h"
#include "room_pupils.h"

#include <cmath>

namespace testsupport::pupils::angles {

RoomPupil pupil() {
    return {QStringLiteral("angles"), QStringLiteral("FVink"),
            [](JourneyPlayer& player, bool succeed) {
                for (int task = 1; task <= 6; ++task) {
                    player.then(QStringLiteral("angle %1").arg(task), [&player, succeed, task] {
                        platform::Form* form = player.front();
                        if (form == nullptr || form->objectName() != QLatin1String("FVink")) {
                            return false;
                        }
                        // The drawing is the large picture in the middle of the play area.
                        QWidget* drawing = form->PBack->childAt(QPoint(122 + 190, 48 + 100));
                        if (drawing == nullptr) {
                            return false;
                        }
                        const QImage shot = drawing->grab().toImage();
                        const QPoint vertex =
                            drawing->mapFrom(form->PBack, QPoint(122 + 1 + 190, 48 + 1 + 170));
                        const auto measured = test::measureAngle(shot, QPointF(vertex));
                        if (!measured) {
                            return false;
                        }
                        const long estimate = std::lround(*measured) + (succeed ? 0 : 30);
                        player.type(QString::number(estimate));
                        player.press(Qt::Key_Return);
                        if (task < 6) {
                            player.press(Qt::Key_Space);
                        }
                        return true;
                    });
                }
            }};
}

} // namespace testsupport::pupils::angles
