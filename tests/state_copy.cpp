// A copy of the whole game state, taken and put back field by field through the state's lists.
#include "state_copy.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "game/state_fields.h"

namespace {

// Hands visit(name, field) every field of the state, the same order at every call; `name` makes
// the field's name on demand, since most calls do not want it.
template <class TVisit>
void ForEachStateField(TVisit&& visit) {
    const auto scalar = [&](std::string_view name, auto& field, auto&&...) {
        visit([name] { return std::string(name); }, field);
    };
    ForEachPlayerField(scalar);
    ForEachCounter(scalar);
    ForEachClock(scalar);
    ForEachFlag(scalar);
    const auto pool = [&](std::string_view poolName, auto& slots) {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            ForEachField(slots[k], [&](std::string_view name, auto& field) {
                const auto fieldName = [=] {
                    return std::string(poolName) + "[" + std::to_string(k) + "]." + std::string(name);
                };
                visit(fieldName, field);
            });
        }
    };
    pool("bullets", bullets);
    pool("monsters", monsters);
}

}  // namespace

TStateCopy TStateCopy::Take() {
    TStateCopy copy;
    ForEachStateField([&](auto, const auto& field) { copy.values_.push_back(static_cast<double>(field)); });
    return copy;
}

void TStateCopy::Restore() const {
    std::size_t i = 0;
    ForEachStateField([&](auto, auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(values_[i++]);
    });
}

std::string TStateCopy::FirstDifference(const TStateCopy& other) const {
    std::size_t i = 0;
    std::string first;
    ForEachStateField([&](auto name, auto&) {
        if (first.empty() && values_[i] != other.values_[i]) first = name();
        ++i;
    });
    return first;
}
