#include "game/business/visitors/VisitorChance.h"

#include "engine/World.h"

namespace game {

namespace {

struct Stream {
    /// A copy of the world's generator gives the seed, and the world's own stream is left as it was.
    RandomSource source{RandomSource(World::Current().Single<RandomSource>()).Range(0, 1 << 30) *
                        2654435761u};
};

RandomSource& Source() {
    return World::Current().Single<Stream>().source;
}

}  // namespace

int VisitorChance::Range(int min, int max) {
    return Source().Range(min, max);
}

float VisitorChance::Range(float min, float max) {
    return Source().Range(min, max);
}

int VisitorChance::Weighted(std::span<const int> weights) {
    std::int64_t total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    if (total <= 0) return 0;
    std::int64_t drawn = Source().Range(0, static_cast<int>(std::min<std::int64_t>(total, 1 << 30)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        drawn -= std::max(weights[i], 0);
        if (drawn < 0) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace game
