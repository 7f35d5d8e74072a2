// The rules' input as a recording's item and back, by one table of their kinds.
#include "replay/input_item.h"

#include <algorithm>
#include <iterator>

#include "replay/codes.h"

namespace {

// Turns the rules' inputs into replay items and back, both ways through one table. Recording
// indexes the table by the input's kind, while replaying searches it by the item's kind, so the
// table's order matters only to the first.
struct TKindPair {
    TInputKind input;
    TItemKind item;
};

// Every kind of input, in its order, with the item that records it.
constexpr TKindPair Kinds[] = {
    {TInputKind::KeyDown, TItemKind::KeyDown},
    {TInputKind::KeyUp, TItemKind::KeyUp},
    {TInputKind::MouseDown, TItemKind::MouseDown},
    {TInputKind::MouseMove, TItemKind::MouseMove},
    {TInputKind::Hide, TItemKind::Hide},
    {TInputKind::Deactivate, TItemKind::Deactivate},
    {TInputKind::KeyboardLost, TItemKind::KeyboardLost},
    {TInputKind::Tick, TItemKind::Tick},
};

// Checked while compiling: a kind added, dropped or moved in TInputKind without its row here stops
// the build, where ItemOf would otherwise index the wrong row or run past the end.
constexpr bool EveryInputInItsPlace() {
    for (std::size_t i = 0; i < std::size(Kinds); ++i) {
        if (static_cast<std::size_t>(Kinds[i].input) != i) return false;
    }
    return std::size(Kinds) == InputKindCount;
}
static_assert(EveryInputInItsPlace());

}  // namespace

TReplayItem ItemOf(const TInput& input) {
    return TReplayItem{.kind = Kinds[static_cast<std::size_t>(input.kind)].item, .key = input.key,
                       .code = MouseButtonCode(input.button), .x = input.x, .y = input.y};
}

std::optional<TInput> InputOf(const TReplayItem& item) {
    const auto pair = std::find_if(std::begin(Kinds), std::end(Kinds),
                                   [&item](const TKindPair& kinds) { return kinds.item == item.kind; });
    // Answers, seeds, checks, draws and the end have no row.
    if (pair == std::end(Kinds)) return std::nullopt;
    return TInput{.kind = pair->input, .key = item.key, .button = MouseButtonOf(item.code), .x = item.x,
                  .y = item.y};
}
