#pragma once

#include "rooms/kit/answer_slots.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace game {

// The built-in answer tables, one per language, keyed by puzzle type and sub-index. They are
// data files compiled into the program, one line an entry:
//     TYPE SUB: ANSWER | ANSWER | ...
// where SUB is a number or "*" (the same answers for every sub-index); "#" starts a comment.
class AnswerTables {
public:
    static constexpr int kSlots = 7;
    static constexpr int kMaxAnswerLength = 50;

    // The tables compiled into the program (one per language code).
    static const AnswerTables& builtIn();

    // Reads one language's table; a line that breaks the format is reported in `errors`
    // ("line N: ...") and left out.
    void addLanguage(const QString& languageCode, const QString& text,
                     QStringList* errors = nullptr);

    // Lookup (type, sub-index): every slot "x", then the entry's answers in order.
    AnswerSlots lookup(const QString& languageCode, int type, int subIndex) const;

    QStringList languages() const { return tables_.keys(); }
    // Every entry of one language's table, in no particular order (sub-index -1: "*").
    struct Entry {
        int type;
        int subIndex;
        QStringList answers;
    };
    QList<Entry> entries(const QString& languageCode) const;
    bool hasEntry(const QString& languageCode, int type, int subIndex) const;

private:
    struct Key {
        int type;
        int subIndex; // -1: every sub-index
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.type, key.subIndex);
    }
    const QStringList* find(const QString& languageCode, int type, int subIndex) const;

    QHash<QString, QHash<Key, QStringList>> tables_;
};

} // namespace game
