// The shapes-and-solids rooms: the pupil knows the shapes, the solids, the cube and the facts
// of the gold, in the words of the language's answer table; the room's key tells which room it is
// and the marks in the column at the left tell how many questions are done. The gold room's answers
// are worked out from its fact list on the screen. A failure answers every question wrongly.
#include "room_pupils.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace testsupport::pupils::shapes {

namespace {

QString labelText(JourneyPlayer& player, const char* name) {
    for (QLabel* label : player.visibleLabels()) {
        if (label->objectName() == QLatin1String(name)) {
            return label->text();
        }
    }
    return {};
}

// The marks in the column at the left: one a question answered.
int marksShown(platform::Form* form) {
    int marks = 0;
    for (QLabel* label : form->PBack->findChildren<QLabel*>()) {
        const QRect r(label->mapTo(form->PBack, QPoint()), label->size());
        if (label->isVisibleTo(form) && r.left() < 80 && r.top() > 50 && r.width() < 60 &&
            !label->pixmap().isNull()) {
            ++marks;
        }
    }
    return marks;
}

// The first number of line `line` of the gold room's entry, when the fact list shows that line.
int factNumber(const JourneyPlayer& player, const QString& facts, int line) {
    static const QRegularExpression number(QStringLiteral(R"((\d+))"));
    const QString fact =
        player.entryLine(QStringLiteral("geom.txt"), player.roomKey(), line).trimmed();
    if (fact.isEmpty() || !facts.contains(fact)) {
        return 0;
    }
    const QRegularExpressionMatch m = number.match(fact);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// What a pupil who knows types for question `task` (1..6) of the room in front, in the words of
// the language's answer table (the keys of each room: data/content/shapes.md).
QString knownAnswer(const JourneyPlayer& player, int task, const QString& question,
                    const QString& facts) {
    const QString key = player.roomKey();
    if (key == QLatin1String("RTtwodim")) {
        return player.answer(504, task);
    }
    if (key == QLatin1String("RTthreedim")) {
        return player.answer(524, task);
    }
    if (key == QLatin1String("RTkub")) {
        static const char* const counted[] = {"", "6", "27", "54", "27", ""};
        return task == 1 || task == 6 ? player.answer(520, task)
                                      : QString::fromLatin1(counted[task - 1]);
    }
    // The gold: worked out from the fact list (lines 10, 11 and 13: the bars, a bar's weight,
    // the mask and the jewels).
    const int bars = factNumber(player, facts, 10);
    const int barKg = factNumber(player, facts, 11);
    const int jewelsKg = factNumber(player, facts, 13);
    static const QRegularExpression camel(QStringLiteral(R"((\d+)\s*kg)"));
    switch (task) {
    case 1:
        return QString::number(bars * barKg);
    case 2:
        return QString::number(bars * barKg + jewelsKg);
    case 3: {
        const int perCamel = camel.match(question).captured(1).toInt();
        const int all = bars * barKg + jewelsKg;
        return perCamel > 0 ? QString::number((all + perCamel - 1) / perCamel) : QString();
    }
    case 4:
        return player.answer(525, 4);
    case 5:
        return player.answer(525, 5);
    default: {
        // The pupil's own idea takes any answer: the question's last word (its "gold"), in the
        // language's own letters.
        QString word;
        for (const QString& w :
             player.entryLine(QStringLiteral("geom.txt"), key, 6)
                 .split(QRegularExpression(QStringLiteral(R"([^\p{L}]+)")), Qt::SkipEmptyParts)) {
            word = w;
        }
        return word.toUpper();
    }
    }
}

} // namespace

RoomPupil pupil() {
    return {QStringLiteral("shapes"), QStringLiteral("FRymd"),
            [](JourneyPlayer& player, bool succeed) {
                for (int task = 1; task <= 6; ++task) {
                    player.then(
                        QStringLiteral("shapes question %1").arg(task), [&player, succeed, task] {
                            platform::Form* form = player.front();
                            if (form == nullptr || form->objectName() != QLatin1String("FRymd")) {
                                // The plane shapes room has five questions.
                                return task == 6;
                            }
                            if (marksShown(form) != task - 1) {
                                return false;
                            }
                            const QString question = labelText(player, "LQuest");
                            QString facts;
                            for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) {
                                if (memo->isVisibleTo(form)) {
                                    facts += memo->toPlainText();
                                }
                            }
                            const QString answer = knownAnswer(player, task, question, facts);
                            if (answer.isEmpty()) {
                                return false;
                            }
                            // The gold room's last question takes any answer: a failing
                            // pupil has already missed the others.
                            player.type(succeed ? answer : QStringLiteral("0"));
                            player.press(Qt::Key_Return);
                            if (task < 6 && player.front() == form) {
                                player.press(Qt::Key_Space);
                            }
                            return true;
                        });
                }
            }};
}

} // namespace testsupport::pupils::shapes
