/*
 * Collects advances per face, sorts them in Seal(), then answers Advance() by binary search, which
 * needs that sorted order.
 */
#include "engine/ui/font_metrics.h"

#include <algorithm>

namespace evo {

void FontMetrics::AddAdvance(char32_t code, bool bold, float advance) { faces_[bold].push_back({code, advance}); }

void FontMetrics::Seal() {
    for (auto& face : faces_) {
        std::sort(face.begin(), face.end(), [](const Entry& a, const Entry& b) { return a.code < b.code; });
    }
}

const FontMetrics::Entry* FontMetrics::Find(char32_t code, bool bold) const {
    const auto& face = faces_[bold];
    const auto it = std::lower_bound(face.begin(), face.end(), code, [](const Entry& e, char32_t c) { return e.code < c; });
    // lower_bound yields the first code not below the wanted one, so a missing character can land
    // on its higher neighbour.
    return it != face.end() && it->code == code ? &*it : nullptr;
}

float FontMetrics::Advance(char32_t code, bool bold) const {
    if (const Entry* e = Find(code, bold)) return e->advance;
    const Entry* fallback = Find(U'?', bold);
    return fallback ? fallback->advance : 0;
}

}  // namespace evo
