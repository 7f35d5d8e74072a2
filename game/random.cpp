// The program's pseudo-random generator: a clock-seeded Mersenne Twister unless replaced.
#include "game/random.h"

#include <chrono>
#include <random>

namespace {

class TClockSeededRandom final : public TRandomSource {
public:
    std::int32_t Next(std::int32_t n) override {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
    }
    void Randomize() override {
        auto now = std::chrono::system_clock::now().time_since_epoch().count();
        engine_.seed(static_cast<std::mt19937::result_type>(now));
    }

private:
    std::mt19937 engine_;
};

TClockSeededRandom builtInSource;
TRandomSource* source = &builtInSource;

}  // namespace

std::int32_t RandomInt(std::int32_t n) { return n <= 0 ? 0 : source->Next(n); }

void Randomize() { source->Randomize(); }

void SetRandomSource(TRandomSource* replacement) {
    source = replacement != nullptr ? replacement : &builtInSource;
}
