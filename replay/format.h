// The layout of a recorded game's file: its magic, its versions, its blocks and the items in them.
#pragma once

#include <cstddef>
#include <cstdint>

// The file begins with these eight bytes and a little-endian 16-bit format version.
inline constexpr char ReplayMagic[8] = {'C', 'S', 'R', 'E', 'P', 'L', 'A', 'Y'};
inline constexpr std::size_t ReplayPreambleSize = 10;
// The version this program writes; it reads every version from 1 up to it.
inline constexpr std::uint16_t ReplayFormatVersion = 1;

// After the preamble come blocks. A block's head is a kind byte, the payload's length (32 bits,
// little-endian, at most MaxBlockPayload) and the CRC-32 of those five bytes; then come the
// payload and the CRC-32 of the head and the payload. The head's own check tells a damaged
// length from a file cut off inside its last block.
inline constexpr std::size_t BlockHeadFieldsSize = 5;  // kind and length, which the head CRC covers
inline constexpr std::size_t BlockHeadSize = 9;
inline constexpr std::size_t BlockCheckSize = 4;
inline constexpr std::size_t MaxBlockPayload = 65536;

// Do not renumber: files store these codes.
enum class TBlockKind : std::uint8_t {
    Header = 'H',  // first and only once: the program's version, the seed, tick and check lengths
    Items = 'I',   // items, one after another, none split between blocks
};

// Every item is its kind byte, the milliseconds since the item before it (an unsigned LEB128
// number), and its own fields. Signed numbers are zigzag LEB128, seeds 8 bytes little-endian,
// checks 4 bytes little-endian each. Do not renumber: files store these codes.
enum class TItemKind : std::uint8_t {
    KeyDown = 1,       // key code
    KeyUp = 2,         // key code
    MouseDown = 3,     // button (0 left, 1 right, 2 middle), x, y in field pixels
    MouseMove = 4,     // x, y in field pixels
    Hide = 5,          // the window was hidden, minimised or closed
    Deactivate = 6,    // another window of the program became the active one
    KeyboardLost = 7,  // the keyboard went to another program or to a box
    Tick = 8,          // one simulation tick runs
    ReportAnswer = 9,  // the report shown in this tick is answered: 0 Yes, 1 No, 2 closed
    HelpClosed = 10,   // the help box opened by F1 is closed
    Seed = 11,         // the random source is seeded again, for a new game
    Check = 12,        // the state's check values after a tick: StatePartCount numbers
    End = 13,          // the program ended normally; nothing follows
    Draw = 14,         // a random draw's result, in files whose header says draws are recorded
};

// Where a recording's random draws come from. Do not renumber: files store these codes.
enum class TDrawSource : std::uint8_t {
    Generator = 0,  // the program's generator, from the header's seed and each new game's
    Recorded = 1,   // each draw is an item of its own (a fuzzer's input turned into a recording)
};

// The parts of the game state that a check value covers, each hashed on its own, so that a
// check that fails can say what differs. Do not reorder: files store them in this order.
enum class TStatePart : std::uint8_t {
    Player, Bullets, Monsters, Counters, Clocks, Flags, Random,
};
inline constexpr std::size_t StatePartCount = 7;

// The longest item: kind, time (at most 10 bytes) and seven check values.
inline constexpr std::size_t MaxItemSize = 1 + 10 + 4 * StatePartCount;

// The program's recordings check the state after every CheckInterval-th tick; the header of a
// file says how often its own do.
inline constexpr std::uint32_t CheckInterval = 50;
