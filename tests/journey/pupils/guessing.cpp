// The guessing room: to succeed the pupil halves the range the signs have left (a sign "< X"
// beside a guess says X is above it), which finds any number below 1000 within ten rows. To
// fail the pupil reads the first hint's relation line: when X is smaller than a hint (which is
// at most 999), 999 can never be X; otherwise X is at least 1 and 0 can never be X; that one
// number is guessed in every row.
#include "room_pupils.h"

#include <QLineEdit>
#include <memory>

namespace testsupport::pupils::guessing {

namespace {

struct Memory {
    int low = 0;
    int high = 999;
    int lastGuess = -1;
    QWidget* lastField = nullptr;
    QString wrongGuess;
};

// The sign shown beside a field, in the sign column at its height.
QString signBeside(const JourneyPlayer& player, QWidget* field) {
    platform::Form* f = player.front();
    if (f == nullptr || field == nullptr) {
        return {};
    }
    const int y = field->mapTo(f, QPoint()).y();
    for (QLabel* l : player.visibleLabels()) {
        const QPoint at = l->mapTo(f, QPoint());
        if (std::abs(at.y() - y) <= 4 && at.x() > field->mapTo(f, QPoint()).x() + field->width() &&
            l->text().endsWith(QLatin1String("X"))) {
            return l->text();
        }
    }
    return {};
}

// "X is smaller", in the language: line 4 of the room's entry in games.txt.
bool screenSaysXSmaller(const JourneyPlayer& player) {
    return player.showsLine(QStringLiteral("games.txt"), player.roomKey(), 4);
}

} // namespace

RoomPupil pupil() {
    return {
        QStringLiteral("guessing"), QStringLiteral("FGis"),
        [](JourneyPlayer& player, bool succeed) {
            auto memory = std::make_shared<Memory>();
            for (int row = 1; row <= 12; ++row) {
                player.then(QStringLiteral("guess row %1").arg(row), [&player, succeed, memory] {
                    if (player.frontName() != QLatin1String("FGis")) {
                        return true; // the room has ended
                    }
                    auto* field = qobject_cast<QLineEdit*>(player.keyboardTarget());
                    if (field == nullptr || field == memory->lastField || field->isReadOnly()) {
                        return false; // the next row is not there yet, or the room ends
                    }
                    if (memory->lastField != nullptr) {
                        const QString sign = signBeside(player, memory->lastField);
                        if (sign.startsWith(u'<')) {
                            memory->low = memory->lastGuess + 1;
                        } else if (sign.startsWith(u'>')) {
                            memory->high = memory->lastGuess - 1;
                        } else {
                            return true;
                        }
                    } else if (!succeed) {
                        memory->wrongGuess = screenSaysXSmaller(player) ? QStringLiteral("999")
                                                                        : QStringLiteral("0");
                    }
                    memory->lastGuess = (memory->low + memory->high) / 2;
                    memory->lastField = field;
                    player.type(succeed ? QString::number(memory->lastGuess) : memory->wrongGuess);
                    player.press(Qt::Key_Return);
                    return true;
                });
            }
        }};
}

} // namespace testsupport::pupils::guessing
