#include "Shortlist.h"

#include <algorithm>

namespace breaker {

std::vector<FoundKey> Shortlist::of(const LayoutScorers& scorers,
                                    const std::vector<FoundKey>& found, std::size_t top) {
    std::vector<FoundKey> keys;
    auto add = [&](const FoundKey& key) {
        if (std::none_of(keys.begin(), keys.end(), [&](const FoundKey& k) {
                return k.layout == key.layout && k.key == key.key;
            })) {
            keys.push_back(key);
        }
    };
    std::vector<std::uint16_t> order;
    for (std::size_t i = 0; i < std::min(kTurnedKeys, found.size()); ++i) {
        const std::size_t shape = scorers.layout(found[i].layout).shape;
        for (std::size_t layout = 0; layout < scorers.size(); ++layout) {
            if (scorers.layout(layout).shape != shape) {
                continue;
            }
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Key key = GrilleLayout::turned(found[i].key, quarter);
                add(scorers.found(layout, {scorers.joined(layout).cost(key, order), key}));
            }
        }
    }
    for (std::size_t i = kTurnedKeys; i < found.size() && keys.size() < top; ++i) {
        add(found[i]);
    }
    return keys;
}

} // namespace breaker
