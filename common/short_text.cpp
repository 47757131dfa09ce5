/*
 * Reads and writes texts stored as a length byte followed by characters, and applies the
 * reversible shift that hides some of them. The text functions convert between QString and
 * Windows-1252 and leave the length rules to the byte functions. The shift exists in two forms,
 * one returning a new byte array and one working in place on a field.
 */
#include "short_text.h"

#include "common/windows1252.h"

#include <algorithm>

namespace common {

namespace {
constexpr std::size_t kScrambleLimit = 50;

// The copy is cut to 50 bytes, so a longer input comes back shorter, whereas shiftField leaves the
// characters past the limit in place.
QByteArray shifted(const QByteArray& bytes, int shift) {
    QByteArray out = bytes.left(static_cast<qsizetype>(kScrambleLimit));
    for (char& c : out) {
        // Going through unsigned char keeps bytes above 127 positive, and adding 256 keeps a
        // negative shift in range: 1 shifted by -3 becomes 254, and 254 shifted by 3 becomes 1
        // again.
        c = static_cast<char>((static_cast<unsigned char>(c) + shift + 256) % 256);
    }
    return out;
}
} // namespace

// The field must hold at least its length byte, since an empty span would make the capacity wrap
// around. With capacity 3, a length byte of 200 counts as 3.
QByteArray readShortBytes(std::span<const std::uint8_t> field) {
    const std::size_t capacity = field.size() - 1;
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    const auto* first = field.data() + 1;
    // The text ends at a NUL byte: no program writes one into a text, and past the real text
    // of a damaged length byte the field holds the writer's NUL padding.
    const auto* end = std::find(first, first + length, std::uint8_t{0});
    return QByteArray(reinterpret_cast<const char*>(first), static_cast<qsizetype>(end - first));
}

QString readShortText(std::span<const std::uint8_t> field) {
    return common::windows1252::decode(readShortBytes(field));
}

void writeShortBytes(std::span<std::uint8_t> field, const QByteArray& bytes) {
    const std::size_t capacity = field.size() - 1;
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), capacity);
    field[0] = static_cast<std::uint8_t>(length);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), length,
                field.begin() + 1);
}

// Encoding comes first so that a refusal happens before the field is touched. Cut is reported
// after the write: 60 bytes for capacity 50 leave the first 50 stored.
TextFit writeShortText(std::span<std::uint8_t> field, const QString& text) {
    const auto bytes = common::windows1252::encode(text);
    if (!bytes) {
        return TextFit::Refused;
    }
    writeShortBytes(field, *bytes);
    return bytes->size() > static_cast<qsizetype>(field.size() - 1) ? TextFit::Cut : TextFit::Fits;
}

namespace {
// Unlike readShortBytes this does not stop at a NUL but shifts it too. The range depends only on
// the length byte and the field size, which the shift never changes, so the opposite shift
// restores each byte.
void shiftField(std::span<std::uint8_t> field, int shift) {
    const std::size_t length = std::min<std::size_t>({field[0], field.size() - 1, kScrambleLimit});
    for (std::size_t i = 1; i <= length; ++i) {
        field[i] = static_cast<std::uint8_t>((field[i] + shift + 256) % 256);
    }
}
} // namespace

void scrambleField(std::span<std::uint8_t> field) {
    shiftField(field, kScrambleShift);
}

void unscrambleField(std::span<std::uint8_t> field) {
    shiftField(field, -kScrambleShift);
}

QByteArray ScrambleText(const QByteArray& bytes) {
    return shifted(bytes, kScrambleShift);
}

QByteArray UnscrambleText(const QByteArray& bytes) {
    return shifted(bytes, -kScrambleShift);
}

} // namespace common
