/*
 * Reads and writes integers and doubles byte by byte, lowest byte first, so the stored form does
 * not depend on the byte order of the machine. The functions check no bounds: the caller must
 * leave 4 bytes from the offset for an integer and 8 for a double.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace common::le {

// Little-endian fields at a byte offset, without alignment.
inline std::int32_t readInt32(std::span<const std::uint8_t> data, std::size_t offset) {
    const auto* p = data.data() + offset;
    // Each byte is widened to unsigned before its shift, since a high byte moved by 24 could
    // overflow a signed int. Bytes 01 02 00 00 give 1 + 512 = 513.
    const std::uint32_t value =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(value);
}

inline void writeInt32(std::span<std::uint8_t> data, std::size_t offset, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        data[offset + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xffu);
    }
}

inline double readDouble(std::span<const std::uint8_t> data, std::size_t offset) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(data[offset + i]) << (8 * i);
    }
    double value = 0;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void writeDouble(std::span<std::uint8_t> data, std::size_t offset, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    for (std::size_t i = 0; i < 8; ++i) {
        data[offset + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xffu);
    }
}

} // namespace common::le
