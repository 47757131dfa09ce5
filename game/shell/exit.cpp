/*
 * Turns the ways out into their words and back through one table, whose order must follow the
 * enumerators of Exit, as their values index it.
 */
#include "exit.h"

#include <iterator>

namespace game {

namespace {
constexpr const char* kExitWords[] = {"x", "none", "up", "down", "left", "hemtat", "bytt"};
}

QString exitWord(Exit exit) {
    return QLatin1String(kExitWords[static_cast<int>(exit)]);
}

std::optional<Exit> exitFromWord(const QString& word) {
    for (int i = 0; i < static_cast<int>(std::size(kExitWords)); ++i) {
        if (word == QLatin1String(kExitWords[i])) {
            return static_cast<Exit>(i);
        }
    }
    return std::nullopt;
}

char* toString(Exit exit) {
    // qstrdup allocates with new[], so the caller owns the copy.
    return qstrdup(kExitWords[static_cast<int>(exit)]);
}

} // namespace game
