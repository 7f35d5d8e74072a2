// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), which every block carries.
#pragma once

#include <cstddef>
#include <cstdint>

// Continues `crc` (0 to start) over `size` bytes.
std::uint32_t Crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
