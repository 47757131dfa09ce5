// The percent room: the pupil counts the red and the black squares on the board as the screen
// shows them, reads the question under the board (in the language's words) and answers it; in the
// recolouring tasks the pupil clicks squares until the share asked for is red. A failure gives
// wrong shares and leaves the board as it is.
#include "room_pupils.h"

#include <QRegularExpression>

namespace testsupport::pupils::percent {

namespace {

constexpr int kColumnX[5] = {152, 222, 292, 362, 432};
constexpr int kRowY[4] = {64, 134, 204, 274};

struct Square {
    QPoint centre; // on the play area
    bool red;
};

// The squares the screen shows: a square has a light rim; its middle is red or black.
QList<Square> squaresOnScreen(QWidget* playArea) {
    const QImage shot = playArea->grab().toImage();
    QList<Square> squares;
    for (const int y : kRowY) {
        for (const int x : kColumnX) {
            const QRgb rim = shot.pixel(x + 1, y + 35);
            if (qRed(rim) < 120 || qGreen(rim) < 90) {
                continue; // no square here
            }
            const QRgb middle = shot.pixel(x + 35, y + 35);
            squares.append({QPoint(x + 35, y + 35), qRed(middle) > 200 && qGreen(middle) < 60});
        }
    }
    return squares;
}

// The question under the board (its first line).
QString questionOnScreen(JourneyPlayer& player) {
    for (QLabel* label : player.visibleLabels()) {
        if (label->objectName() == QLatin1String("LQuest")) {
            return label->text();
        }
    }
    return {};
}

void clickAt(platform::Form* form, QPoint onPlayArea) {
    QWidget* target = form->PBack->childAt(onPlayArea);
    if (target == nullptr) {
        return;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                      target->mapFrom(form->PBack, onPlayArea));
}

} // namespace

RoomPupil pupil() {
    return {
        QStringLiteral("percent"), QStringLiteral("FProcen"),
        [](JourneyPlayer& player, bool succeed) {
            for (int task = 1; task <= 6; ++task) {
                player.then(QStringLiteral("percent task %1").arg(task), [&player, succeed, task] {
                    platform::Form* form = player.front();
                    if (form == nullptr || form->objectName() != QLatin1String("FProcen")) {
                        return false;
                    }
                    const QString question = questionOnScreen(player);
                    if (question.isEmpty()) {
                        return false;
                    }
                    const QList<Square> squares = squaresOnScreen(form->PBack);
                    const int n = static_cast<int>(squares.size());
                    const int red = static_cast<int>(std::count_if(
                        squares.begin(), squares.end(), [](const Square& s) { return s.red; }));
                    if (n == 0) {
                        return false;
                    }
                    static const QRegularExpression share(QStringLiteral(R"((\d+)\s*%)"));
                    const QRegularExpressionMatch asked = share.match(question);
                    if (asked.hasMatch()) {
                        const int wanted = asked.captured(1).toInt() * n / 100;
                        int have = red;
                        for (const Square& s : squares) {
                            if (!succeed || have == wanted) {
                                break;
                            }
                            if (s.red && have > wanted) {
                                clickAt(form, s.centre);
                                --have;
                            } else if (!s.red && have < wanted) {
                                clickAt(form, s.centre);
                                ++have;
                            }
                        }
                        player.press(Qt::Key_Return);
                    } else {
                        // Line 1 of the room's entry asks for the squares that are not red,
                        // line 0 for the red ones.
                        const QString notRedLine =
                            player.entryLine(QStringLiteral("geom.txt"), player.roomKey(), 1)
                                .trimmed();
                        const bool notRed = !notRedLine.isEmpty() && question.contains(notRedLine);
                        const int right = (notRed ? n - red : red) * 100 / n;
                        player.type(QString::number(succeed ? right : right + 1) +
                                    QStringLiteral("%"));
                        player.press(Qt::Key_Return);
                    }
                    if (task < 6) {
                        player.press(Qt::Key_Space);
                    }
                    return true;
                });
            }
        }};
}

} // namespace testsupport::pupils::percent
