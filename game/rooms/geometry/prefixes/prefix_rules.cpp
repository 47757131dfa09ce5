/*
 * Decides what each task shows and which answers it takes, without touching a widget. TFPrefix
 * turns its room key into a kind, builds a PrefixRound when it starts, then alternates nextTask()
 * and judge() until over() holds, and exitDirection() gives the way out. Prefix answers come from
 * the lookup passed in, sequence answers from two tables here. PrefixRound keeps the current task
 * and the count of right answers, so judge() has to follow the nextTask() whose answer it checks.
 */
#include "prefix_rules.h"

#include "common/language_rules.h"
#include "rooms/kit/room_protocol_rules.h"

#include <utility>

namespace game::prefixes {

namespace {

// A text no answer box can produce: the three alternatives of a sequence task.
const QString Untypeable = QStringLiteral("x");

} // namespace

std::optional<Kind> kindForKey(const QString& roomKey) {
    if (roomKey == QLatin1String("RTprefix1"))
        return Kind::Prefix1;
    if (roomKey == QLatin1String("RTprefix2"))
        return Kind::Prefix2;
    if (roomKey == QLatin1String("RTfoljd1"))
        return Kind::Sequence1;
    if (roomKey == QLatin1String("RTfoljd2"))
        return Kind::Sequence2;
    return std::nullopt;
}

bool isPrefixKind(Kind kind) {
    return kind == Kind::Prefix1 || kind == Kind::Prefix2;
}

int taskCount(Kind kind, const QString& languageCode) {
    return kind == Kind::Prefix2 ? common::languageRules(languageCode).prefixTasks : 6;
}

int answerTableType(Kind kind) {
    switch (kind) {
    case Kind::Prefix1:
        return 506;
    case Kind::Prefix2:
        return 507;
    default:
        return 0;
    }
}

QString sequenceAnswer(Kind kind, int task) {
    static const char* first[] = {"20", "18", "1000", "12", "9", "5"};
    static const char* second[] = {"125", "15", "25", "8", "120", "64"};
    // Other numbers would read outside the arrays. Task 3 of Sequence1 gives first[2], which is
    // 1000.
    if (task < 1 || task > 6) {
        return {};
    }
    if (kind == Kind::Sequence1)
        return QLatin1String(first[task - 1]);
    if (kind == Kind::Sequence2)
        return QLatin1String(second[task - 1]);
    return {};
}

PrefixTask taskFor(Kind kind, int number, const QStringList& entryLines,
                   const AnswerLookup& lookup) {
    PrefixTask t;
    t.number = number;
    // A sequence task replaces slot 0 alone, so slots 1 to 3 keep this text; a prefix task
    // overwrites the whole array with the looked-up slots.
    t.answers.fill(Untypeable);
    if (isPrefixKind(kind)) {
        t.answers = lookup(answerTableType(kind), number);
        if (number == 1) {
            t.quest1 = entryLines.value(0);
            t.quest2 = entryLines.value(1);
            t.quest3 = entryLines.value(2);
            t.display = entryLines.value(3);
        } else {
            t.quest3 = entryLines.value(2 * number);
            t.display = entryLines.value(2 * number + 1);
        }
    } else {
        t.answers[0] = sequenceAnswer(kind, number);
        if (number == 1) {
            t.quest1 = entryLines.value(0);
        }
        t.display = entryLines.value(number);
    }
    return t;
}

QString normalise(const QString& typed) {
    QString s = typed;
    s.remove(u' ');
    s.replace(u',', u'.');
    return s;
}

bool isRight(const QString& typed, const AnswerSlots& answers, const QString& testAnswer) {
    const QString answer = normalise(typed);
    for (size_t i = 0; i < 4; ++i) {
        // An empty slot is skipped, or an empty answer would match it. Slots are compared as
        // stored: a typed 1 000 matches 1000, but a slot that itself holds a blank or comma cannot
        // match.
        if (!answers[i].isEmpty() && answer == answers[i]) {
            return true;
        }
    }
    return equalsTestAnswerAsTyped(answer, testAnswer);
}

// count_ is worked out from language_ because languageCode has been moved from by then, which
// relies on language_ being declared before count_. The task number starts at 0, so the first
// nextTask() poses task 1.
PrefixRound::PrefixRound(Kind kind, QString languageCode, AnswerLookup lookup)
    : kind_(kind), language_(std::move(languageCode)), lookup_(std::move(lookup)),
      count_(prefixes::taskCount(kind, language_)) {
    task_.answers.fill(Untypeable);
    task_.answers[0].clear();
}

const PrefixTask& PrefixRound::nextTask(const QStringList& entryLines) {
    task_ = taskFor(kind_, task_.number + 1, entryLines, lookup_);
    return task_;
}

bool PrefixRound::judge(const QString& typed, const QString& testAnswer) {
    const bool right = isRight(typed, task_.answers, testAnswer);
    if (right) {
        ++right_;
    }
    task_.answers[0].clear();
    return right;
}

Exit PrefixRound::exitDirection() const {
    return standardOutcome(right_, count_);
}

} // namespace game::prefixes
