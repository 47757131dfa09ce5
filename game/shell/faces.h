#pragma once

// The faces the screens ask for, by the names the game's texts and pictures were laid out in.
// Font substitution (Media::RegisterFont) makes each resolve to a free font of system/; which
// font stands for a face is decided there, and the names are written only here.

namespace game::faces {

inline constexpr char comic[] = "Comic Sans MS";    // captions, questions, the clock's numerals
inline constexpr char domCasual[] = "DomCasual BT"; // answers, marks and big captions
// The button panel's spelling of the same face, tried after it.
inline constexpr char domCasualSpaced[] = "Dom Casual BT";
inline constexpr char merlin[] = "Merlin"; // names and titles (start, results, info, cipher)
inline constexpr char head[] = "Head";     // the arithmetic room's problem

} // namespace game::faces
