#pragma once

// The types the rules of every screen share with the shell, in Qt Core alone, so that rules
// need none of the window library.

#include <QString>
#include <optional>

namespace game {

// How the screen in front was left; the main form reads it to open the next screen. The
// names are the game's own words for the ways out.
enum class Exit { x, none, up, down, left, hemtat, bytt };

// The word of a way out ("up"), for messages and test output.
QString exitWord(Exit exit);
// The way out a word names; none for a word that names none.
std::optional<Exit> exitFromWord(const QString& word);
// Test output prints the word.
char* toString(Exit exit);

} // namespace game
