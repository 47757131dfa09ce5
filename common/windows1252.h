#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace common {

// The Windows Western code page. Every byte that has a character round-trips; the five bytes
// without one (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same number, so
// reading and writing a file back never changes it.
namespace windows1252 {

QString decode(const QByteArray& bytes);
// The bytes of a text, or nothing when a character has no Windows-1252 form.
std::optional<QByteArray> encode(const QString& text);
// The position of the first character without a Windows-1252 form, or -1.
qsizetype firstUnencodable(const QString& text);
// One byte for one character; nothing when it has no form.
std::optional<unsigned char> encodeChar(char32_t c);

} // namespace windows1252
} // namespace common
