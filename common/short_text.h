#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace common {

// A short text of capacity n: a length byte and n character bytes in Windows-1252.

// The text held by a field; a length byte above the capacity counts as the capacity, and the
// text ends at a NUL byte (the padding after the text of a damaged length byte).
QString readShortText(std::span<const std::uint8_t> field);
// The raw character bytes (length clamped to the capacity, cut at a NUL), for scrambling.
QByteArray readShortBytes(std::span<const std::uint8_t> field);

enum class TextFit { Fits, Cut, Refused };

// Writes a text into a field, cut to the capacity. A text with a character that has no
// Windows-1252 form is refused and the field left as it was. Bytes after the new length keep
// what they held, as the format carries them.
TextFit writeShortText(std::span<std::uint8_t> field, const QString& text);
void writeShortBytes(std::span<std::uint8_t> field, const QByteArray& bytes);

// The character shift that hides the school name and the pupil code in the files; the same in
// both programs and for both fields. Works on at most 50 characters.
constexpr int kScrambleShift = 3;
QByteArray ScrambleText(const QByteArray& bytes);
QByteArray UnscrambleText(const QByteArray& bytes);
// The same shift on a field's characters in place; the length byte stays as found, even when it
// is out of range, so a record always writes back byte for byte.
void scrambleField(std::span<std::uint8_t> field);
void unscrambleField(std::span<std::uint8_t> field);

} // namespace common
