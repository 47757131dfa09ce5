// The units room: the pupil reads each row's quantity and units and works the answer out by
// powers of ten; then opens the lottery, counts the tickets it lists, says the chance (ten
// percent a ticket) and presses the round button. A failure answers every row wrongly, so the
// lottery has no tickets and any key leaves it. The lottery's third way: one row right, one
// ticket, and a draw that misses it.
#include "units.h"

#include <QMap>
#include <QPushButton>
#include <QTimer>

namespace testsupport::pupils::units {

namespace {

// The power of ten of a unit of length or area in metres or square metres.
std::optional<int> power(const QString& unit) {
    static const QMap<QString, int> length{{"mm", -3}, {"cm", -2}, {"dm", -1}, {"m", 0},
                                           {"km", 3},  {"mil", 4}, {"µm", -6}};
    QString u = unit.trimmed();
    int times = 1;
    if (u.endsWith(QStringLiteral("²"))) {
        u.chop(1);
        times = 2;
    }
    if (!length.contains(u))
        return std::nullopt;
    return length.value(u) * times;
}

// q × 10^k written out as a decimal number.
QString decimal(int q, int k) {
    QString digits = QString::number(q);
    if (k >= 0)
        return digits + QString(k, QLatin1Char('0'));
    while (digits.size() <= -k)
        digits.prepend(QLatin1Char('0'));
    digits.insert(digits.size() + k, QLatin1Char('.'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return digits;
}

QLabel* labelAt(platform::Form* f, const QString& name) {
    return f->findChild<QLabel*>(name);
}

} // namespace

namespace {

// Plays the rooms' rows, answering right the rows `right` names, then the lottery; `byKeys`
// without the mouse: a key opens the lottery, the gold frame on its button and Return draw.
void playRows(JourneyPlayer& player, std::function<bool(int row)> right, bool byKeys = false) {
    player.then(
        QStringLiteral("units room and lottery"),
        [&player, right, byKeys] {
            platform::Form* f = player.front();
            const QString name = player.frontName();
            if (name == QLatin1String("FLott")) {
                auto* button = f->findChild<QPushButton*>(QStringLiteral("IKnapp"));
                QLabel* list = labelAt(f, QStringLiteral("LMess3"));
                QLabel* typed = labelAt(f, QStringLiteral("LSvar"));
                if (!f->isEnabled())
                    return false;
                if (button->isEnabled() && byKeys) {
                    if (!player.picking())
                        player.pickByKeys(button);
                } else if (button->isEnabled()) {
                    QTimer::singleShot(0, [button] { QTest::mouseClick(button, Qt::LeftButton); });
                } else if (typed->text().isEmpty() && list->isVisible()) {
                    const int tickets =
                        int(list->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
                    const bool none = !labelAt(f, QStringLiteral("LMess1"))->isVisible();
                    QTimer::singleShot(0, [&player, tickets, none] {
                        if (none) {
                            player.press(Qt::Key_Space);
                        } else {
                            player.type(QString::number(tickets * 10));
                            player.press(Qt::Key_Return);
                        }
                    });
                }
                return false;
            }
            if (name != QLatin1String("FTerm")) {
                return true;
            }
            QLabel* prompt = labelAt(f, QStringLiteral("LDoLott"));
            if (prompt != nullptr && prompt->isVisible() && byKeys) {
                if (player.keyboardTarget() != nullptr)
                    QTimer::singleShot(0, [&player] { player.press(Qt::Key_Space); });
                return false;
            }
            if (prompt != nullptr && prompt->isVisible()) {
                QTimer::singleShot(0, [prompt] { QTest::mouseClick(prompt, Qt::LeftButton); });
                return false;
            }
            for (int r = 1; r <= 10; ++r) {
                auto* edit = f->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(r));
                if (edit == nullptr || !edit->isVisible())
                    continue;
                // "  42  mil =" and the unit beside the box.
                const QStringList task = labelAt(f, QStringLiteral("Label%1").arg(r))
                                             ->text()
                                             .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const auto to = power(labelAt(f, QStringLiteral("Label%1").arg(r + 10))->text());
                const auto from = task.size() >= 2 ? power(task[1]) : std::nullopt;
                QString answer = QStringLiteral("0");
                if (from.has_value() && to.has_value()) {
                    // A wrong answer: one more than the quantity, converted.
                    const int shift = from.value() - to.value();
                    answer = decimal(task[0].toInt() + (right(r) ? 0 : 1), shift);
                }
                player.type(answer);
                player.press(Qt::Key_Return);
                return false;
            }
            return false;
        },
        60000);
}

} // namespace

void playToADraw(JourneyPlayer& player, int ticketRow) {
    playRows(player, [ticketRow](int r) { return r == ticketRow; });
}

RoomPupil pupil() {
    RoomPupil own{QStringLiteral("units"), QStringLiteral("FTerm"),
                  [](JourneyPlayer& player, bool succeed) {
                      playRows(player, [succeed](int) { return succeed; });
                  }};
    // Every row right: ten tickets, so every draw wins.
    own.playByKeys = [](JourneyPlayer& player) {
        playRows(
            player, [](int) { return true; }, true);
    };
    return own;
}

} // namespace testsupport::pupils::units
