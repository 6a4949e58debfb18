#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

bool Same(const Gradient& a, const Gradient& b) {
    return a.enabled == b.enabled &&
           (!a.enabled || (a.start == b.start && a.end == b.end && a.angle == b.angle));
}

bool Same(const ShapeStyle& a, const ShapeStyle& b) {
    return a.kind == b.kind && a.cornerRadius == b.cornerRadius && a.thickness == b.thickness &&
           a.softness == b.softness && Same(a.gradient, b.gradient) &&
           a.fillMethod == b.fillMethod && a.fillAmount == b.fillAmount;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

long long Area(const IRect& r) {
    return r.empty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

IRect Union(const IRect& a, const IRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Near enough to draw as one: overlapping or less than a few pixels apart.
bool Near(const IRect& a, const IRect& b) {
    constexpr int kGap = 4;
    return a.x0 <= b.x1 + kGap && b.x0 <= a.x1 + kGap && a.y0 <= b.y1 + kGap && b.y0 <= a.y1 + kGap;
}

}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    if (image != o.image || rect != o.rect || clip != o.clip || tint != o.tint || grey != o.grey)
        return false;
    return image ? stamp == o.stamp : Same(style, o.style);
}

std::uint64_t DrawCommand::Hash() const {
    std::uint64_t h = image ? stamp : 0x5A17u + static_cast<std::uint64_t>(style.kind);
    h = Mix(h, Bits(rect.x) | Bits(rect.y) << 32);
    h = Mix(h, Bits(rect.w) | Bits(rect.h) << 32);
    h = Mix(h, Bits(tint.r) | Bits(tint.a) << 32);
    if (!image) h = Mix(h, Bits(style.fillAmount));
    return h;
}

void AddMerged(std::vector<IRect>& rects, IRect r, std::size_t max) {
    if (r.empty()) return;
    // Swallow every rectangle the new one meets, growing it, until none is left to meet.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (Near(rects[i], r)) {
                r = Union(r, rects[i]);
                rects[i] = rects.back();
                rects.pop_back();
                merged = true;
                break;
            }
    }
    rects.push_back(r);
    while (rects.size() > max) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                long long growth =
                    Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        IRect joined = Union(rects[bi], rects[bj]);
        rects[bj] = rects.back();
        rects.pop_back();
        rects[bi] = rects.back();
        rects.pop_back();
        AddMerged(rects, joined, max);
    }
}

void DrawList::Changed(const DrawList& previous, const DrawList& next, std::vector<IRect>& out) {
    const auto& old = previous._commands;
    const auto& now = next._commands;
    // The old draws by hash, so a draw of the new frame finds its old self at once; built at
    // the first draw that is not the old one in its place (a frame like the last needs none).
    auto& index = previous._index;
    bool indexed = false;
    // The first old draw at or after `from` equal to `c`, or old.size().
    auto find = [&](const DrawCommand& c, std::size_t from) -> std::size_t {
        if (!indexed) {
            index.clear();
            for (std::uint32_t i = 0; i < old.size(); ++i)
                index.emplace_back(old[i].Hash(), i);
            std::sort(index.begin(), index.end());
            indexed = true;
        }
        std::uint64_t h = c.Hash();
        auto it = std::lower_bound(index.begin(), index.end(),
                                   std::pair{h, static_cast<std::uint32_t>(from)});
        for (; it != index.end() && it->first == h; ++it)
            if (old[it->second] == c) return it->second;
        return old.size();
    };
    // Matched draws keep their order in both lists (a common subsequence, found greedily);
    // a match further ahead is taken only when the draws after it match too, so one draw
    // moved to the front does not unmatch everything it jumped over.
    constexpr std::size_t kRun = 4;
    std::size_t j = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        std::size_t k = j < old.size() && old[j] == now[i] ? j : find(now[i], j);
        bool take = k < old.size();
        if (take && k > j) {
            std::size_t run = 1;
            while (run < kRun && i + run < now.size() && k + run < old.size() &&
                   old[k + run] == now[i + run])
                ++run;
            take = run == kRun || i + run == now.size() || k + run == old.size();
            if (take && k - j > 8 * run && run < kRun) take = false;
        }
        if (!take) {
            AddMerged(out, now[i].bounds, kMaxRects);
            continue;
        }
        for (; j < k; ++j)
            AddMerged(out, old[j].bounds, kMaxRects);
        j = k + 1;
    }
    for (; j < old.size(); ++j)
        AddMerged(out, old[j].bounds, kMaxRects);
}

}  // namespace engine
