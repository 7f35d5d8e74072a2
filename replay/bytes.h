// Little-endian numbers and LEB128 varints, written into and read from a span of bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Appends to a buffer that the caller keeps large enough; `size` grows by what is written.
struct TByteSink {
    std::uint8_t* data;
    std::size_t size = 0;

    void Byte(std::uint8_t value) { data[size++] = value; }
    void Unsigned(std::uint64_t value) {
        while (value >= 0x80) {
            Byte(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        Byte(static_cast<std::uint8_t>(value));
    }
    // Zigzag: 0, -1, 1, -2 … become 0, 1, 2, 3 …, so that small numbers of either sign are short.
    void Signed(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        Unsigned((bits << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
    }
    void Fixed32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Fixed64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// Reads from a span; a read past its end gives 0 and marks the source as overrun, which the
// caller tests once after reading a whole piece.
struct TByteSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
    bool overrun = false;

    bool AtEnd() const { return position >= size; }
    std::uint8_t Byte() {
        if (position >= size) {
            overrun = true;
            return 0;
        }
        return data[position++];
    }
    // At most ten bytes; a longer run or a value beyond 64 bits is an overrun too.
    std::uint64_t Unsigned() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            if (shift == 63 && byte > 1) break;
            value |= std::uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) return value;
        }
        overrun = true;
        return 0;
    }
    // A zigzag number that must fit 32 bits.
    std::int32_t Signed() {
        const std::uint64_t value = Unsigned();
        if (value > 0xFFFFFFFFu) overrun = true;
        const auto bits = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>((bits >> 1) ^ (0u - (bits & 1)));
    }
    std::uint32_t Fixed32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{Byte()} << (8 * i);
        return value;
    }
    std::uint64_t Fixed64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= std::uint64_t{Byte()} << (8 * i);
        return value;
    }
};
