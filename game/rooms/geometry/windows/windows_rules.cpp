/*
 * Hands out the picture questions of two rooms one at a time and judges typed answers, without
 * touching a widget. WindowsRound::next() counts through the tasks: one variant takes them from a
 * fixed table, the other builds them in place and draws a weight in task 2 that task 3 uses again,
 * so both must come from the same round. The resulting Task then goes to isRight() with the table
 * slots, which the caller supplies.
 */
#include "windows_rules.h"

#include "common/language_rules.h"
#include "platform/random.h"
#include "rooms/kit/room_protocol_rules.h"

namespace game::windows {

namespace {

std::array<QuestionLine, 3> lines(int first, int second, int third) {
    return {QuestionLine{first, {}}, QuestionLine{second, {}}, QuestionLine{third, {}}};
}

// The windows room's pictures and answers. Each answer belongs to its picture: data/content/
// windows.md says what each picture shows and why its answer is right.
Task windowsTask(int number) {
    Task t;
    t.number = number;
    t.transition = u'h';
    t.speed = 180;
    t.lettersAllowed = false;
    // Each task owns three consecutive entry lines, counted from 0: task 1 takes 0, 1 and 2, task
    // 5 takes 12, 13 and 14.
    t.questions = lines(3 * (number - 1), 3 * (number - 1) + 1, 3 * (number - 1) + 2);
    switch (number) {
    case 1:
        t.picture = QStringLiteral("zor204a");
        t.accepted = {QStringLiteral("110")};
        break;
    case 2:
        t.picture = QStringLiteral("zor204b");
        t.accepted = {QStringLiteral("7"), QStringLiteral("6")};
        break;
    case 3:
        t.picture = QStringLiteral("zor204c");
        t.accepted = {QStringLiteral("13")};
        break;
    case 4:
        t.picture = QStringLiteral("zor204c");
        t.accepted = {QStringLiteral("180")};
        break;
    case 5:
        t.picture = QStringLiteral("zor204d");
        t.accepted = {QStringLiteral("7200")};
        break;
    }
    return t;
}

} // namespace

std::optional<Variant> variantForKey(const QString& roomKey) {
    if (roomKey == QLatin1String("RTwindows"))
        return Variant::Windows;
    if (roomKey == QLatin1String("RTmark"))
        return Variant::Market;
    return std::nullopt;
}

QString rightMark(Variant variant) {
    return variant == Variant::Windows ? QStringLiteral("zor503") : QStringLiteral("zor516");
}

QString wrongMark(Variant variant) {
    return rightMark(variant) + QLatin1Char('g');
}

int drawWeight() {
    // Starting at 0 makes the loop draw at least once.
    int w = 0;
    while (w <= 7)
        w = platform::Random::between(1, 15);
    return w;
}

WindowsRound::WindowsRound(Variant variant, const QString& languageCode)
    : variant_(variant),
      questionMark_(common::languageRules(languageCode).punctuationSpace + QLatin1Char('?')) {}

std::optional<Task> WindowsRound::next() {
    // Tested before counting, so number_ stops at 5 and later calls keep returning nothing.
    if (number_ >= TaskCount)
        return std::nullopt;
    ++number_;
    if (variant_ == Variant::Windows)
        return windowsTask(number_);
    Task t;
    t.number = number_;
    t.transition = u'f';
    t.speed = 200;
    t.lettersAllowed = number_ == 1;
    switch (number_) {
    case 1:
        // accepted stays empty for this task. The nonzero lookupType is what makes isRight() look
        // at the table slots.
        t.lookupType = 501;
        // A default QuestionLine has line -1, so the market hides its first label and uses two
        // entry lines per task: 0 and 1 here, up to 8 and 9 in task 5.
        t.questions = {QuestionLine{}, QuestionLine{0, {}}, QuestionLine{1, {}}};
        t.picture = QStringLiteral("zor209");
        t.hidePanel = true;
        break;
    case 2:
        // Kept in the round rather than the task because task 3 needs the same weight. A draw of
        // 12 puts "12 g" in the question and accepts 60.
        weight_ = drawWeight();
        t.questions = {QuestionLine{}, QuestionLine{2, {}},
                       QuestionLine{3, QStringLiteral("%1 g").arg(weight_) + questionMark_}};
        t.picture = QStringLiteral("zor210");
        t.accepted = {QString::number(PricePerGram * weight_)};
        break;
    case 3:
        t.questions = {QuestionLine{}, QuestionLine{4, {}}, QuestionLine{5, {}}};
        t.picture = QStringLiteral("zor210a");
        // What remains of 100 after the price from task 2: 12 g leaves 40. Weights of 8 to 15 keep
        // this between 25 and 60.
        t.accepted = {QString::number(100 - PricePerGram * weight_)};
        break;
    case 4:
        t.questions = {QuestionLine{}, QuestionLine{6, {}}, QuestionLine{7, {}}};
        t.picture = QStringLiteral("zor210b");
        t.accepted = {QStringLiteral("20")};
        break;
    case 5:
        t.questions = {QuestionLine{}, QuestionLine{8, {}}, QuestionLine{9, {}}};
        t.picture = QStringLiteral("zor210c");
        t.accepted = {QStringLiteral("120")};
        break;
    }
    return t;
}

bool isRight(const Task& task, const QString& typed, const QStringList& tableSlots,
             const QString& testAnswer) {
    QString answer = typed;
    answer.remove(u' ');
    // An answer of blanks alone ends here, before it can be compared with a slot or the test
    // answer.
    if (answer.isEmpty())
        return false;
    // With its blanks gone, "7 200" matches the "7200" of the fifth windows task.
    if (task.accepted.contains(answer))
        return true;
    // Only the first four slots count; empty slots hold "x", which an answer box never makes.
    if (task.lookupType != 0 && answer != QLatin1String("x") &&
        tableSlots.mid(0, 4).contains(answer))
        return true;
    return equalsTestAnswerAsTyped(answer, testAnswer);
}

int leaveLine(Exit exitDirection) {
    switch (exitDirection) {
    case Exit::up:
        return 5;
    case Exit::left:
        return 1;
    default:
        return 2;
    }
}

} // namespace game::windows
