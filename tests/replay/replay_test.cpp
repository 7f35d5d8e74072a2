// Recorded games played back on the rules: the scripted player's games verify, a file cut off
// anywhere verifies up to its last block, damage and files that do not fit are told apart, and
// a changed rule is caught at the first check after it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "busy_recording.h"
#include "fakes.h"
#include "game/controls.h"
#include "game/game.h"
#include "replay/crc32.h"
#include "replay/item.h"
#include "replay/recording_file.h"
#include "replay_files.h"

namespace {

using TKind = TReplayResult::TKind;

// --- Files put together byte by byte -----------------------------------------------------

std::vector<std::uint8_t> Preamble(std::uint16_t version) {
    std::vector<std::uint8_t> bytes(ReplayMagic, ReplayMagic + sizeof ReplayMagic);
    bytes.push_back(static_cast<std::uint8_t>(version & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(version >> 8));
    return bytes;
}

void AppendBlock(std::vector<std::uint8_t>& file, std::uint8_t kind,
                 const std::vector<std::uint8_t>& payload) {
    std::uint8_t head[BlockHeadSize];
    TByteSink sink{head};
    sink.Byte(kind);
    sink.Fixed32(static_cast<std::uint32_t>(payload.size()));
    sink.Fixed32(Crc32(0, head, BlockHeadFieldsSize));
    std::vector<std::uint8_t> block(head, head + BlockHeadSize);
    block.insert(block.end(), payload.begin(), payload.end());
    std::uint8_t check[BlockCheckSize];
    TByteSink checkSink{check};
    checkSink.Fixed32(Crc32(0, block.data(), block.size()));
    block.insert(block.end(), check, check + BlockCheckSize);
    file.insert(file.end(), block.begin(), block.end());
}

std::vector<std::uint8_t> HeaderPayload(std::uint32_t tickLength = 20,
                                        TDrawSource draws = TDrawSource::Generator) {
    std::uint8_t bytes[128];
    TByteSink sink{bytes};
    EncodeHeader({.programVersion = "1.0.0", .seed = 42, .tickLength = tickLength, .checkInterval = 50,
                  .draws = draws},
                 sink);
    return {bytes, bytes + sink.size};
}

std::vector<std::uint8_t> ItemsPayload(const std::vector<TReplayItem>& items) {
    std::vector<std::uint8_t> bytes(items.size() * MaxItemSize);
    TByteSink sink{bytes.data()};
    for (const TReplayItem& item : items) EncodeItem(item, 0, sink);
    bytes.resize(sink.size);
    return bytes;
}

// A well-formed file of these items.
std::vector<std::uint8_t> FileOf(const std::vector<TReplayItem>& items,
                                 TDrawSource draws = TDrawSource::Generator) {
    std::vector<std::uint8_t> file = Preamble(ReplayFormatVersion);
    AppendBlock(file, 'H', HeaderPayload(20, draws));
    AppendBlock(file, 'I', ItemsPayload(items));
    return file;
}

TReplayItem Item(TItemKind kind) { return TReplayItem{.kind = kind}; }
TReplayItem Key(TItemKind kind, std::int32_t key) { return TReplayItem{.kind = kind, .key = key}; }

class ReplayTest : public testing::Test {
protected:
    TScratchFolder scratch;
};

// --- The scripted player's games -----------------------------------------------------------

TEST_F(ReplayTest, AScriptedGameRecordedPlaysBackWithEveryCheckAgreeing) {
    const std::string path = scratch.File("busy.csr");
    ASSERT_TRUE(RecordBusyGame(path, 6000, 7));
    const std::int32_t recordedKills = kills, recordedShots = shots;

    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, TKind::Complete) << played.result.problem;
    EXPECT_EQ(played.ticks, 6000);
    EXPECT_EQ(played.checks, 6000 / CheckInterval);
    EXPECT_EQ(played.kills, recordedKills);
    EXPECT_EQ(played.shots, recordedShots);
    ASSERT_FALSE(played.games.empty()) << "no monster caught the scripted player in 2 minutes";
    for (const TShownGame& game : played.games) {
        EXPECT_EQ(game.answer, TReportAnswer::Yes);
        EXPECT_NE(game.report.find("Вас заели!"), std::string::npos);
    }
}

// Files of every format version, recorded and kept: each verifies, to the final state that the
// recording reached.
struct GoldenCase {
    const char* what;
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.what; }
    const char* file;
    std::int64_t ticks;
    std::int32_t finalKills;
    std::int32_t finalShots;
    std::vector<std::string> reports;  // the report of each game, as the rules composed it
    std::vector<TReportAnswer> answers;
};

class GoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, VerifiesToTheRecordedEnd) {
    const GoldenCase& golden = GetParam();
    const TPlayedBack played = PlayBack(std::string(GOLDEN_DIR) + "/" + golden.file);
    ASSERT_EQ(played.result.kind, TKind::Complete) << played.result.problem;
    EXPECT_EQ(played.ticks, golden.ticks);
    EXPECT_EQ(played.kills, golden.finalKills);
    EXPECT_EQ(played.shots, golden.finalShots);
    ASSERT_EQ(played.games.size(), golden.reports.size());
    for (std::size_t i = 0; i < played.games.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played.games[i].report, golden.reports[i]);
        EXPECT_EQ(played.games[i].answer, golden.answers[i]);
    }
}

std::string Report(int kills, int percent) {
    return "Вас заели!\r\nНо вы настреляли " + std::to_string(kills) + " монстров!\r\n" +
           std::to_string(percent) + "% ваших выстрелов достигла цели\r\nНачать заново?";
}

const GoldenCase GoldenCases[] = {
    // The scripted player, 20 s of game time from seed 2026, with the help box, hiding, the
    // keyboard lost and the pause keys on the way.
    {"scripted", "scripted-v1.csr", 1000, 2, 24,
     {Report(1, 4), Report(1, 4), Report(3, 8), Report(0, 0), Report(2, 8)},
     std::vector<TReportAnswer>(5, TReportAnswer::Yes)},
    // A game in a real X server with real keys and mouse (golden/record_x11_game.sh): shots,
    // walking, a pause, a reload and the help box, a report answered Yes and one answered No.
    {"x11", "x11-v1.csr", 374, 0, 2, {Report(1, 20), Report(0, 0)}, {TReportAnswer::Yes, TReportAnswer::No}},
};

INSTANTIATE_TEST_SUITE_P(Version1, GoldenTest, testing::ValuesIn(GoldenCases), CaseName{});

// --- The header ---------------------------------------------------------------------------

// A header the format cannot hold is refused before anything is created, however long its
// version: the reader would refuse the file, and the header's buffer holds no more.
TEST_F(ReplayTest, AHeaderThatDoesNotFitIsRefusedAndNoFileMade) {
    const TReplayHeader fits{.programVersion = std::string(MaxProgramVersionLength, '~'), .seed = 1,
                             .tickLength = MaxTickLength, .checkInterval = MaxCheckInterval};
    struct TCase {
        const char* what;
        std::function<void(TReplayHeader&)> spoil;
    };
    const TCase cases[] = {
        {"a version a byte too long", [](TReplayHeader& h) { h.programVersion += 'x'; }},
        {"a version of 4096 bytes", [](TReplayHeader& h) { h.programVersion.assign(4096, '1'); }},
        {"a version with a line break", [](TReplayHeader& h) { h.programVersion = "1.0\n"; }},
        {"a tick of 0 ms", [](TReplayHeader& h) { h.tickLength = 0; }},
        {"a tick too long", [](TReplayHeader& h) { h.tickLength = MaxTickLength + 1; }},
        {"no checks", [](TReplayHeader& h) { h.checkInterval = 0; }},
        {"checks too far apart", [](TReplayHeader& h) { h.checkInterval = MaxCheckInterval + 1; }},
    };
    const std::string path = scratch.File("header.csr");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TReplayHeader header = fits;
        c.spoil(header);
        TReplayWriter writer;
        EXPECT_EQ(writer.Create(path, false, header), "the recording's header does not fit its format");
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // At every bound at once it is written and read back as it was.
    TReplayWriter writer;
    ASSERT_EQ(writer.Create(path, false, fits), std::nullopt);
    writer.Close();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    TReplayReader reader(file);
    EXPECT_EQ(reader.ReadHeader(), std::nullopt);
    std::fclose(file);
    EXPECT_EQ(reader.Header().programVersion, fits.programVersion);
    EXPECT_EQ(reader.Header().tickLength, MaxTickLength);
    EXPECT_EQ(reader.Header().checkInterval, MaxCheckInterval);
}

// The header's interval is the file's own: a recording checked every 7 ticks verifies with a
// check after every 7th, and one that leaves a due check out is refused (see BadFileTest).
TEST_F(ReplayTest, ARecordingChecksAsOftenAsItsHeaderSays) {
    const std::string path = scratch.File("every7.csr");
    ASSERT_TRUE(RecordBusyGame(path, 400, 17, 7));
    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, TKind::Complete) << played.result.problem;
    EXPECT_EQ(played.ticks, 400);
    EXPECT_EQ(played.checks, 400 / 7);
}

// --- A file cut off anywhere ---------------------------------------------------------------

// However the program ends, the file holds whole blocks and at most a part of one more: cut at
// every byte, a recording verifies up to its last whole block, and only a file without its
// header is refused.
TEST_F(ReplayTest, AFileCutOffAnywhereVerifiesUpToItsLastBlock) {
    const std::string path = scratch.File("whole.csr");
    ASSERT_TRUE(RecordBusyGame(path, 400, 11));
    const std::vector<std::uint8_t> whole = ReadBytes(path);
    const std::size_t headerEnd = ReplayPreambleSize + BlockHeadSize + HeaderPayload().size() + BlockCheckSize;
    const std::string cut = scratch.File("cut.csr");
    std::int64_t ticksBefore = 0;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        WriteBytes(cut, std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        const TPlayedBack played = PlayBack(cut);
        if (size < headerEnd) {
            ASSERT_EQ(played.result.kind, TKind::Damaged);
            continue;
        }
        ASSERT_EQ(played.result.kind, TKind::EndsEarly) << played.result.problem;
        EXPECT_NE(played.result.problem.find("the file stops"), std::string::npos);
        EXPECT_NE(played.result.problem.find(", at tick " + std::to_string(played.ticks)), std::string::npos);
        ASSERT_GE(played.ticks, ticksBefore);
        ticksBefore = played.ticks;
    }
    EXPECT_EQ(PlayBack(path).result.kind, TKind::Complete);
    EXPECT_GT(ticksBefore, 300) << "a cut before the last block lost too much";
}

// --- A write that fails during play --------------------------------------------------------

// Until it goes, no file of this process may grow beyond `bytes`: a write beyond fails ("File
// too large") instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
        rlimit small = before_;
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int);
};

const TReplayHeader SomeHeader{.programVersion = "test", .seed = 1, .tickLength = 20, .checkInterval = 50};

// The disk fills up during play (here: the process may write no more than a few blocks): the
// recorder says so once, though every later block fails too, the game plays its ticks to the
// end, and the file verifies up to its last whole block.
TEST_F(ReplayTest, AWriteThatFailsDuringPlayIsSaidOnceAndPlayGoesOn) {
    const std::string path = scratch.File("full.csr");
    std::vector<std::string> said;
    bool written = false;
    {
        const TFileSizeLimit limit(3000);
        written = RecordBusyGame(path, 2000, 13, CheckInterval, [&said](const std::string& problem) { said.push_back(problem); });
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(said, std::vector<std::string>{"the recording stops: File too large; the game goes on"});
    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, TKind::EndsEarly) << played.result.problem;
    EXPECT_GT(played.ticks, 50);
    EXPECT_LE(ReadBytes(path).size(), 3000u);
}

// The items that wait in the open block meet a full disk: at the flush of every second, which says
// so at once though no item follows it (the game stands paused), or only at the end, whose write
// is the last. Either way it is said once, and the end tells that the recording was cut short.
TEST_F(ReplayTest, AFailedFlushOrLastWriteIsSaidOnceAndTheEndTellsOfIt) {
    struct TCase {
        const char* what;
        bool full;
        bool flushFirst;
        std::string saidByFlush, saidByEnd;  // nothing, or the one problem said
    };
    const std::string stops = "the recording stops: File too large";
    const TCase cases[] = {
        {"the flush fails", true, true, stops + "; the game goes on", ""},
        {"the last write fails", true, false, "", stops},
        {"nothing fails", false, true, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = scratch.File(std::string(c.what) + ".csr");
        TReplayWriter writer;
        // Ticks alone, and no check due among them.
        TReplayHeader header = SomeHeader;
        header.checkInterval = MaxCheckInterval;
        ASSERT_EQ(writer.Create(path, false, header), std::nullopt);
        std::vector<std::string> said;
        TRecorder recorder(writer, 1, [] { return std::uint64_t{0}; }, [&said](const std::string& problem) { said.push_back(problem); });
        // A block written (the file is then longer than the lines said, whose capture the limit
        // holds too), and a few items waiting.
        for (int tick = 0; tick < 80; ++tick) {
            recorder.Record({.kind = TInputKind::Tick});
            for (int move = 0; move < 5; ++move) recorder.Record({.kind = TInputKind::MouseMove, .x = 300 + tick, .y = 200 + move});
        }
        recorder.Flush();
        for (int tick = 0; tick < 20; ++tick) recorder.Record({.kind = TInputKind::Tick});
        std::optional<TFileSizeLimit> limit;
        if (c.full) limit.emplace(ReadBytes(path).size());  // no byte more
        if (c.flushFirst) recorder.Flush();
        const std::vector<std::string> saidByFlush = std::exchange(said, {});
        const bool whole = recorder.End();
        limit.reset();

        const auto once = [](const std::string& problem) {
            return problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{problem};
        };
        EXPECT_EQ(saidByFlush, once(c.saidByFlush));
        EXPECT_EQ(said, once(c.saidByEnd));
        EXPECT_EQ(whole, !c.full);
        const TPlayedBack played = PlayBack(path);
        EXPECT_EQ(played.result.kind, c.full ? TKind::EndsEarly : TKind::Complete) << played.result.problem;
    }
}

// --- Making the file -----------------------------------------------------------------------

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the open file is the one at `path`.
bool IsAt(std::FILE* file, const std::string& path) {
    struct stat opened {}, named {};
    return fstat(fileno(file), &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

// --force replaces an old recording with a whole new one, in one step: where the new one cannot be
// written (no file of the process may grow beyond 8 bytes), the old one stays as it was, and
// nothing is left beside it. Replaced, the old file is not written into (a hard link to it keeps
// it) and the new one holds its header.
TEST_F(ReplayTest, AnOldRecordingStaysWholeUntilItsReplacementIsWritten) {
    const std::string path = scratch.File("old.csr");
    const std::string folder = std::filesystem::path(path).parent_path().string();
    ASSERT_TRUE(RecordBusyGame(path, 200, 3));
    const std::vector<std::uint8_t> old = ReadBytes(path);
    {
        const TFileSizeLimit limit(8);
        TReplayWriter writer;
        EXPECT_EQ(writer.Create(path, true, SomeHeader), "File too large");
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"old.csr"});

    std::filesystem::create_hard_link(path, scratch.File("kept.csr"));
    TReplayWriter writer;
    ASSERT_EQ(writer.Create(path, true, SomeHeader), std::nullopt);
    writer.Close();
    EXPECT_EQ(ReadBytes(scratch.File("kept.csr")), old);
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"kept.csr", "old.csr"}));
    const TPlayedBack replaced = PlayBack(path);
    ASSERT_TRUE(replaced.headerRead) << replaced.result.problem;
    EXPECT_EQ(replaced.ticks, 0);
}

// While a game records into a file it holds it: another with --force is refused, told that the
// file is in use, before its game starts and when it would make the file, and the first one's
// recording goes on at the path. Once that one has ended, the file may be replaced.
TEST_F(ReplayTest, AFileAGameRecordsIntoIsNotTakenFromIt) {
    const std::string path = scratch.File("held.csr");
    TReplayWriter first;
    ASSERT_EQ(first.Create(path, false, SomeHeader), std::nullopt);
    EXPECT_EQ(CheckToWrite(path, true), "the file is in use by another program");
    TReplayWriter second;
    EXPECT_EQ(second.Create(path, true, SomeHeader), "the file is in use by another program");

    first.Add({.kind = TItemKind::Tick, .time = 20});
    first.Add({.kind = TItemKind::End, .time = 20});
    first.Close();
    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, TKind::Complete) << played.result.problem;
    EXPECT_EQ(played.ticks, 1);
    EXPECT_EQ(CheckToWrite(path, true), std::nullopt);
    TReplayWriter third;
    EXPECT_EQ(third.Create(path, true, SomeHeader), std::nullopt);
}

// Games that start at once, all with --force, on one file that is there or not: the one that
// gets the file keeps it, and each other one is refused with what happened, never told that the
// file exists, and leaves nothing behind.
TEST_F(ReplayTest, GamesRacingForOneFileLeaveItToOne) {
    const std::string path = scratch.File("raced.csr");
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::set<std::string> racesLost = {"the file is in use by another program",
                                             "another program replaced the file meanwhile",
                                             "another program created the file meanwhile"};
    constexpr int Games = 6;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        if (round % 2 == 0) {
            std::filesystem::remove(path);
        } else {
            WriteBytes(path, {1, 2, 3});
        }
        std::FILE* files[Games] = {};
        std::optional<std::string> problems[Games];
        std::atomic<int> ready = 0;
        std::vector<std::thread> games;
        for (int game = 0; game < Games; ++game) {
            games.emplace_back([&, game] {
                ++ready;
                while (ready < Games) std::this_thread::yield();
                problems[game] = CreateToWrite(path, true, {}, files[game]);
            });
        }
        for (std::thread& game : games) game.join();
        int holders = 0;
        for (int game = 0; game < Games; ++game) {
            if (problems[game]) {
                EXPECT_EQ(racesLost.count(*problems[game]), 1u) << *problems[game];
                continue;
            }
            ++holders;
            EXPECT_TRUE(IsAt(files[game], path)) << "a game's file was taken from it";
            std::fclose(files[game]);
        }
        EXPECT_EQ(holders, 1);
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"raced.csr"});
        if (HasFailure()) break;
    }
}

// --- Damage and files that do not fit ------------------------------------------------------

// Any one byte changed, anywhere, is damage: never an early end, never a crash.
TEST_F(ReplayTest, EveryByteChangedAnywhereIsDamage) {
    const std::string path = scratch.File("whole.csr");
    ASSERT_TRUE(RecordBusyGame(path, 120, 5));
    const std::vector<std::uint8_t> whole = ReadBytes(path);
    const std::string damaged = scratch.File("damaged.csr");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int{flip});
            std::vector<std::uint8_t> bytes = whole;
            bytes[at] ^= flip;
            WriteBytes(damaged, bytes);
            const TPlayedBack played = PlayBack(damaged);
            ASSERT_EQ(played.result.kind, TKind::Damaged) << played.result.problem;
            EXPECT_NE(played.result.problem.find("byte"), std::string::npos) << played.result.problem;
        }
    }
}

struct BadFileCase {
    const char* what;
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.what; }
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* problem;  // a part of the one line that says what is wrong
    TKind kind = TKind::Damaged;
};

class BadFileTest : public testing::TestWithParam<BadFileCase> {
protected:
    TScratchFolder scratch;
};

TEST_P(BadFileTest, IsToldInOneLine) {
    const std::string path = scratch.File("bad.csr");
    WriteBytes(path, GetParam().bytes());
    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, GetParam().kind);
    EXPECT_NE(played.result.problem.find(GetParam().problem), std::string::npos) << played.result.problem;
    EXPECT_EQ(played.result.problem.find('\n'), std::string::npos);
}

std::vector<std::uint8_t> Text(const char* text) { return {text, text + std::strlen(text)}; }

std::vector<std::uint8_t> WithBlock(std::vector<std::uint8_t> file, std::uint8_t kind,
                                    const std::vector<std::uint8_t>& payload) {
    AppendBlock(file, kind, payload);
    return file;
}

// `ticks` ticks, then `last`.
std::vector<TReplayItem> TicksThen(int ticks, const TReplayItem& last) {
    std::vector<TReplayItem> items(static_cast<std::size_t>(ticks), Item(TItemKind::Tick));
    items.push_back(last);
    return items;
}

std::vector<std::uint8_t> PreambleAndHeader() { return WithBlock(Preamble(1), 'H', HeaderPayload()); }

// A block head claiming `size` bytes, with a head CRC that matches.
std::vector<std::uint8_t> HeadClaiming(std::uint32_t size) {
    std::vector<std::uint8_t> file = PreambleAndHeader();
    std::uint8_t head[BlockHeadSize];
    TByteSink sink{head};
    sink.Byte('I');
    sink.Fixed32(size);
    sink.Fixed32(Crc32(0, head, BlockHeadFieldsSize));
    file.insert(file.end(), head, head + BlockHeadSize);
    return file;
}

const BadFileCase BadFileCases[] = {
    {"empty", [] { return std::vector<std::uint8_t>(); }, "not a recorded game (no CSREPLAY at byte 0)"},
    {"text", [] { return Text("hello, this is not a game\n"); }, "not a recorded game"},
    {"magic_only", [] { return Text("CSREPLAY"); }, "the file ends inside its preamble at byte 8"},
    {"version_0", [] { return WithBlock(Preamble(0), 'H', HeaderPayload()); }, "format version 0 does not exist at byte 8"},
    {"newer_version", [] { return WithBlock(Preamble(2), 'H', HeaderPayload()); },
     "format version 2 at byte 8 is newer than this program reads (up to 1)"},
    {"no_header", [] { return Preamble(1); }, "the file has no header at byte 10"},
    {"header_cut", [] { auto f = PreambleAndHeader(); f.resize(f.size() - 3); return f; }, "the file stops inside a block at byte 10"},
    {"tick_length_0", [] { return WithBlock(Preamble(1), 'H', HeaderPayload(0)); }, "the header is malformed at byte 19"},
    {"items_first", [] { return WithBlock(Preamble(1), 'I', HeaderPayload()); }, "a block of unexpected kind 73 at byte 10"},
    {"unknown_block", [] { return WithBlock(PreambleAndHeader(), 'X', {}); }, "a block of unexpected kind 88 at byte"},
    {"huge_block", [] { return HeadClaiming(0xFFFFFFF0u); }, "a block claims 4294967280 bytes, more than 65536 at byte"},
    {"unknown_item", [] { return WithBlock(PreambleAndHeader(), 'I', {99, 0}); }, "a malformed item at byte"},
    {"item_cut", [] { return WithBlock(PreambleAndHeader(), 'I', {1, 0}); }, "a malformed item at byte"},
    {"endless_varint", [] { return WithBlock(PreambleAndHeader(), 'I', [] { std::vector<std::uint8_t> item(20, 0xFF); item[0] = 1; return item; }()); }, "a malformed item at byte"},
    {"answer_without_report", [] { return FileOf({Item(TItemKind::Tick), TReplayItem{.kind = TItemKind::ReportAnswer}}); },
     "a report's answer outside its place at byte"},
    {"seed_without_game", [] { return FileOf({Item(TItemKind::Seed)}); }, "a seed outside its place at byte"},
    {"tick_while_paused", [] { return FileOf({Key(TItemKind::KeyDown, KeyP), Item(TItemKind::Tick)}); },
     "a tick comes while the simulation timer is off, at tick 0", TKind::Differs},
    {"check_missing", [] { return FileOf(TicksThen(CheckInterval, Item(TItemKind::Tick))); }, "a tick where a check belongs at byte"},
    {"check_between_its_ticks", [] { return FileOf({Item(TItemKind::Tick), Item(TItemKind::Check)}); }, "a check outside its place at byte"},
    // Crafted values beyond what a recording holds, refused before they reach the rules.
    {"mouse_at_int32_min", [] { return FileOf({TReplayItem{.kind = TItemKind::MouseMove, .x = INT32_MIN}}); }, "a malformed item at byte 49"},
    {"time_beyond_292_years", [] { return FileOf({TReplayItem{.kind = TItemKind::Tick, .time = 9'460'800'000'000}}); }, "a malformed item at byte 49"},
    {"key_in_help_box", [] { return FileOf({Key(TItemKind::KeyDown, KeyF1), Key(TItemKind::KeyDown, KeyF1)}); },
     "a key down while a box is open at byte"},
    {"data_after_end", [] { return FileOf({Item(TItemKind::End), Item(TItemKind::Tick)}); }, "data after the recorded end at byte"},
    {"block_after_end", [] { return WithBlock(FileOf({Item(TItemKind::End)}), 'I', ItemsPayload({Item(TItemKind::Tick)})); },
     "data after the recorded end at byte"},
    // With recorded draws, the first wave's size (below spawnLevel + 1 = 4) is drawn after tick 50.
    {"draw_above_its_bound", [] { return FileOf(TicksThen(50, TReplayItem{.kind = TItemKind::Draw, .draw = 4}), TDrawSource::Recorded); },
     "a random draw above the bound 4 of its draw at byte"},
    {"draw_missing", [] { return FileOf(TicksThen(50, Item(TItemKind::Tick)), TDrawSource::Recorded); },
     "a tick where a random draw belongs at byte"},
    {"draw_unasked", [] { return FileOf({TReplayItem{.kind = TItemKind::Draw}}, TDrawSource::Recorded); },
     "a random draw outside its place at byte"},
    {"cut_in_a_head", [] { auto f = FileOf({Item(TItemKind::Tick)}); f.resize(f.size() + 4, 0); return f; },
     "the file stops inside a block's head", TKind::EndsEarly},
    {"cut_after_a_claiming_head", [] { return HeadClaiming(100); }, "the file stops inside a block at byte", TKind::EndsEarly},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(BadFileCases), CaseName{});

// The values a recording can hold reach up to their bounds and no further: an item's time
// (summed over the items before it) and the mouse's coordinates, whose extremes would overflow
// the replay's clock and the aim.
TEST(ReplayItems, HoldValuesUpToTheirBoundsAndNoFurther) {
    struct TCase {
        const char* what;
        std::uint64_t previousTime;
        TReplayItem item;  // its time is written as the difference to previousTime
        bool holds;
    };
    const auto move = [](std::int32_t x, std::int32_t y) { return TReplayItem{.kind = TItemKind::MouseMove, .x = x, .y = y}; };
    const auto press = [](std::int32_t x, std::int32_t y) { return TReplayItem{.kind = TItemKind::MouseDown, .x = x, .y = y}; };
    const auto tickAt = [](std::uint64_t time) { return TReplayItem{.kind = TItemKind::Tick, .time = time}; };
    const TCase cases[] = {
        {"time at the bound", 0, tickAt(MaxItemTime), true},
        {"time beyond it", 0, tickAt(MaxItemTime + 1), false},
        {"time beyond it after the items before", MaxItemTime - 5, tickAt(MaxItemTime + 1), false},
        {"time of 300 years", 0, tickAt(9'460'800'000'000), false},
        {"the last millisecond after the items before", MaxItemTime - 5, tickAt(MaxItemTime), true},
        {"a move to both far corners", 0, move(MaxMouseCoordinate, -MaxMouseCoordinate), true},
        {"a move a pixel beyond on the right", 0, move(MaxMouseCoordinate + 1, 0), false},
        {"a move a pixel beyond above", 0, move(0, -MaxMouseCoordinate - 1), false},
        {"a move to INT32_MIN", 0, move(INT32_MIN, 0), false},
        {"a press at INT32_MAX", 0, press(0, INT32_MAX), false},
        {"a press at the far corner", 0, press(-MaxMouseCoordinate, MaxMouseCoordinate), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint8_t bytes[MaxItemSize];
        TByteSink sink{bytes};
        EncodeItem(c.item, c.previousTime, sink);
        TByteSource source{bytes, sink.size};
        TReplayItem decoded;
        EXPECT_EQ(DecodeItem(source, c.previousTime, decoded) && !source.overrun, c.holds);
        if (c.holds) {
            EXPECT_EQ(decoded.time, c.item.time);
            EXPECT_EQ(decoded.x, c.item.x);
            EXPECT_EQ(decoded.y, c.item.y);
        }
    }
}

// Recordings made before the rules left aside what slips into an open box may hold a mouse move
// there, made as the box closed: it changed nothing, and such a file verifies.
TEST_F(ReplayTest, AMouseMoveInsideABoxFromAnEarlierRecordingChangesNothing) {
    const std::string path = scratch.File("moved.csr");
    WriteBytes(path, FileOf({Key(TItemKind::KeyDown, KeyF1), TReplayItem{.kind = TItemKind::MouseMove, .x = 500, .y = 10},
                             Item(TItemKind::HelpClosed), Key(TItemKind::KeyDown, KeyP), Item(TItemKind::Tick),
                             Item(TItemKind::End)}));
    const TPlayedBack played = PlayBack(path);
    EXPECT_EQ(played.result.kind, TKind::Complete) << played.result.problem;
    EXPECT_EQ(played.ticks, 1);
    EXPECT_EQ(player.mouseX, StartMouseX);
}

// --- A changed rule --------------------------------------------------------------------------

// A rule changed after a tick makes the state differ from the recording's there, and the first
// check after it says so, naming the part that differs.
struct PlantedCase {
    const char* what;
    friend void PrintTo(const PlantedCase& c, std::ostream* os) { *os << c.what; }
    std::int64_t tick;          // after which tick the change is made
    std::function<void()> change;
    const char* part;
};

class PlantedChangeTest : public testing::TestWithParam<PlantedCase> {
protected:
    TScratchFolder scratch;
};

TEST_P(PlantedChangeTest, IsCaughtAtTheFirstCheckAfterIt) {
    const std::string path = scratch.File("busy.csr");
    ASSERT_TRUE(RecordBusyGame(path, 2000, 3));
    const PlantedCase& planted = GetParam();
    const TPlayedBack played = PlayBack(path, [&](std::int64_t tick) {
        if (tick == planted.tick) planted.change();
    });
    const std::int64_t checkTick = (planted.tick + CheckInterval - 1) / CheckInterval * CheckInterval;
    EXPECT_EQ(played.result.kind, TKind::Differs);
    EXPECT_EQ(played.result.problem,
              "the state differs (" + std::string(planted.part) + "), at tick " + std::to_string(checkTick));
}

const PlantedCase PlantedCases[] = {
    // Ticks with a check right after them, so that nothing else has followed from the change yet.
    {"player_a_hair_aside", 1250, [] { player.x = std::nextafter(player.x, 1000.0); }, "the player"},
    {"a_bullet_older", 800, [] { bullets[bulletCount].age += 1; }, "the bullets"},
    {"a_monster_faster", 1000, [] { monsters[monsterCount].speed *= 1.0000001; }, "the monsters"},
    {"the_wave_clock", 1450, [] { spawnTimer += 20; }, "the clocks"},
    {"a_shot_requested", 1100, [] { fireRequested = !fireRequested; }, "the flags"},
    {"one_draw_more", 1950, [] { RandomInt(2); }, "the random source"},
    // Between checks: nothing else reads the kill count, so the next check names it alone.
    {"a_kill_more", 1234, [] { ++kills; }, "the counters"},
};

INSTANTIATE_TEST_SUITE_P(Rules, PlantedChangeTest, testing::ValuesIn(PlantedCases), CaseName{});

// The scratch build of replay.planted_rule reloads in 1480 ms instead of 1500, so that its first
// reload in the kept scripted game ends a tick early: its --verify must name the first check at
// or after that tick. That tick, found here with the rules as they are.
TEST(PlantedRuleTick, IsTheFirstCheckAtOrAfterTheFirstReloadsSeventyFourthTick) {
    std::int64_t firstEarlyEnd = 0;
    const TPlayedBack played = PlayBack(std::string(GOLDEN_DIR) + "/scripted-v1.csr", [&](std::int64_t tick) {
        if (firstEarlyEnd == 0 && reloading && reloadTimer == 1480) firstEarlyEnd = tick;
    });
    ASSERT_EQ(played.result.kind, TKind::Complete);
    ASSERT_GT(firstEarlyEnd, 0) << "the scripted game never reloads";
    const std::int64_t checkTick = (firstEarlyEnd + CheckInterval - 1) / CheckInterval * CheckInterval;
    EXPECT_EQ(checkTick, PLANTED_RULE_TICK) << "the first reload's 74th tick is " << firstEarlyEnd;
}

}  // namespace
