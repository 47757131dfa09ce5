// The shapes-and-solids rooms: the pupil knows the shapes, the solids, the cube and the facts
// of the gold; the room's title tells which room it is and the marks in the column at the left
// tell how many questions are done. The gold room's answers are worked out from its fact list
// on the screen. A failure answers every question wrongly.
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

// The first number in the fact line that holds `words`.
int factNumber(const QString& facts, const QStringList& words) {
    static const QRegularExpression number(QStringLiteral(R"((\d+))"));
    for (const QString& line : facts.split(QLatin1Char('\n'))) {
        for (const QString& w : words) {
            if (line.contains(w, Qt::CaseInsensitive)) {
                const QRegularExpressionMatch m = number.match(line);
                if (m.hasMatch()) {
                    return m.captured(1).toInt();
                }
            }
        }
    }
    return 0;
}

// What a pupil who knows types for question `task` (1..6) of the room with `title`.
QString knownAnswer(const QString& title, int task, const QString& question, const QString& facts) {
    const bool swedish = title == QLatin1String("Plana figurer") ||
                         title == QLatin1String("Kroppar") ||
                         title == QLatin1String("Kubpusslet") || title == QLatin1String("Guldet");
    const int i = task - 1;
    if (title == QLatin1String("Plana figurer") || title == QLatin1String("Plane shapes")) {
        static const char* const swe[] = {"REKTANGEL", "ELLIPS", "CIRKELSEKTOR", "SJUHÖRNING", "2"};
        static const char* const eng[] = {"RECTANGLE", "ELLIPSE", "SECTOR", "HEPTAGON", "TWO"};
        return QString::fromUtf8(swedish ? swe[i] : eng[i]);
    }
    if (title == QLatin1String("Kroppar") || title == QLatin1String("Solids")) {
        static const char* const swe[] = {"CYLINDER", "KLOT", "KON", "PYRAMID", "RÄTBLOCK", "FEM"};
        static const char* const eng[] = {"CYLINDER", "SPHERE", "CONE", "PYRAMID", "CUBOID", "5"};
        return QString::fromUtf8(swedish ? swe[i] : eng[i]);
    }
    if (title == QLatin1String("Kubpusslet") || title == QLatin1String("The cube puzzle")) {
        static const char* const swe[] = {"KUB", "6", "27", "54", "27", "UNGERN"};
        static const char* const eng[] = {"CUBE", "6", "27", "54", "27", "HUNGARY"};
        return QString::fromUtf8(swedish ? swe[i] : eng[i]);
    }
    // The gold: worked out from the fact list.
    const int bars = factNumber(facts, {QStringLiteral("guldtackor"), QStringLiteral("gold bars")});
    const int barKg =
        factNumber(facts, {QStringLiteral("tacka väger"), QStringLiteral("bar weighs")});
    const int jewelsKg =
        factNumber(facts, {QStringLiteral("väger 200"), QStringLiteral("weigh 200")});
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
        return QString::number(
            factNumber(facts, {QStringLiteral("rent guld"), QStringLiteral("pure gold")}));
    case 5:
        return QString::number(
            factNumber(facts, {QStringLiteral("smycken"), QStringLiteral("jewels are")}));
    default:
        return swedish ? QStringLiteral("DELA MED ALLA") : QStringLiteral("SHARE IT");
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
                            const QString title = labelText(player, "LRumsNamn");
                            const QString question = labelText(player, "LQuest");
                            QString facts;
                            for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) {
                                if (memo->isVisibleTo(form)) {
                                    facts += memo->toPlainText();
                                }
                            }
                            const QString answer = knownAnswer(title, task, question, facts);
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
