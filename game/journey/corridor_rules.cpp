/*
 * Decides which corridor follows a room and how the kinds of corridor judge the pupil: typed text
 * against the answer slots, a click against a spot in the picture, a click on a chest for its
 * hint, and dart throws by their distance from the centre. Only DartGame keeps state; the rest are
 * functions of their arguments, and the table is built once at its first use.
 */
#include "corridor_rules.h"

#include <cmath>

namespace game {

const std::vector<CorridorRow>& corridorTable() {
    static const std::vector<CorridorRow> rows = {
        {"RTland", 4, 601, "zor601", CorridorKind::Typed},
        {"RTmum", 8, 602, "zor602", CorridorKind::Typed},
        {"RTpyrams", 12, 603, "zor603", CorridorKind::Typed},
        {"RTstone", 19, 605, "zor605", CorridorKind::Typed},
        {"RTyear", 21, 604, "zor604", CorridorKind::Typed},
        {"RTcp", 28, 608, "zor608", CorridorKind::SlideShow},
        {"RTriver", 32, 606, "zor606", CorridorKind::Typed},
        {"RTrom", 34, 615, "zor615", CorridorKind::PictureClick},
        {"RTsquare", 38, 607, "zor607", CorridorKind::Typed},
        {"RTstars", 41, 609, "zor609", CorridorKind::Stars},
        {"RTstatue", 45, 610, "zor610", CorridorKind::Typed},
        {"RTelise", 50, 611, "zor611", CorridorKind::Typed},
        {"RTtower", 55, 612, "zor612", CorridorKind::Typed},
        {"RTchest", 60, 0, "zor613", CorridorKind::Chest},
        {"RTpil45", 66, 0, "zor614", CorridorKind::Darts},
        {"RTzorv", 70, 616, "zor616", CorridorKind::Typed},
    };
    return rows;
}

std::optional<CorridorRow> corridorAfter(int room) {
    for (const CorridorRow& row : corridorTable()) {
        if (row.afterRoom == room) {
            return row;
        }
    }
    return std::nullopt;
}

QString withoutLeadingBlanks(const QString& typed) {
    qsizetype i = 0;
    while (i < typed.size() && typed[i] == QLatin1Char(' ')) {
        ++i;
    }
    return typed.mid(i);
}

TypedAnswer checkCorridorAnswer(const QString& typed, const AnswerSlots& accepted,
                                const QString& testAnswer) {
    // "  Bcdef" is judged as "Bcde". Blanks after the answer are kept, so "B " is not "B".
    const QString answer = withoutLeadingBlanks(typed).left(4);
    if (answer.isEmpty()) {
        return TypedAnswer::Empty;
    }
    // The main answer and three alternatives count.
    for (std::size_t i = 0; i < 4; ++i) {
        if (answer == accepted[i]) {
            return TypedAnswer::Right;
        }
    }
    return answer == testAnswer ? TypedAnswer::Right : TypedAnswer::Wrong;
}

bool romClickIsRight(QPoint click) {
    // The edges do not count: x from 231 to 259 and y from 171 to 199 are right.
    return click.x() > 230 && click.x() < 260 && click.y() > 170 && click.y() < 200;
}

std::optional<ChestHint> chestHintFor(QPoint click, const QString& drawnAnswer) {
    const int x = click.x();
    const int y = click.y();
    const bool drawnC = drawnAnswer == QLatin1String("C");
    const ChestHint four{4, QStringLiteral("RTchest2"), {}};
    const ChestHint five{5, QStringLiteral("RTchest3"), {}};
    if (x > 90 && x < 175 && y > 70 && y < 320) {
        return ChestHint{3, QStringLiteral("RTchest1"), QRect(80, 270, 260, 50)};
    }
    if (x > 200 && x < 400 && y > 130 && y < 230) {
        ChestHint hint = drawnC ? four : five;
        hint.box = QRect(212, 260, 180, 50);
        return hint;
    }
    if (x > 440 && x < 510 && y > 70 && y < 320) {
        ChestHint hint = drawnC ? five : four;
        hint.box = QRect(372, 210, 180, 50);
        return hint;
    }
    return std::nullopt;
}

int DartGame::pointsFor(QPoint click) {
    const QPoint c = centre();
    QPoint at = click;
    if (std::abs(at.x() - c.x()) > 120 || std::abs(at.y() - c.y()) > 120) {
        // A throw far off the board is moved to a point 170 below the centre, beyond the outermost
        // ring of 102, and so scores 0.
        at = QPoint(c.x(), 400);
    }
    // 40 across and 30 down give a distance of 50, which is below 51 and scores 11.
    const double d = std::hypot(at.x() - c.x(), at.y() - c.y());
    if (d < 16) {
        return 17;
    }
    if (d < 32) {
        return 13;
    }
    if (d < 51) {
        return 11;
    }
    if (d < 68) {
        return 7;
    }
    if (d < 85) {
        return 3;
    }
    if (d < 102) {
        return 1;
    }
    return 0;
}

bool DartGame::throwAt(QPoint click) {
    if (finished()) {
        return false;
    }
    // A miss uses up a throw as well and shows as 0 in the sum. To pass, the total must be exactly
    // 45, as with 17+13+11+3+1.
    const int points = pointsFor(click);
    text_ = text_.isEmpty() ? QString::number(points)
                            : text_ + QLatin1Char('+') + QString::number(points);
    total_ += points;
    ++throws_;
    return true;
}

} // namespace game
