#include "app/bot/lane_planner.h"

#include <algorithm>
#include <cmath>

namespace evo {

namespace {

// Look-ahead of each skill, in scene units.
constexpr float kGoodHorizon = TrackView::kViewDistance;
constexpr float kPoorHorizon = 12;
// Things closer than this in depth belong to one row.
constexpr float kRowGap = 0.5f;
// What ending the run costs; large enough to outweigh any level, small enough
// that an unavoidable end still ranks the lanes by what else they give.
constexpr float kEndCost = 1000;
// Small preferences: gems and magnets are worth having; needless steering and
// hugging the edges are not.
constexpr float kGemWorth = 0.2f;
constexpr float kMagnetWorth = 0.3f;
constexpr float kSteerCost = 0.02f;
constexpr float kEdgeCost = 0.01f;
// How far off its lane the runner may end up, in scene units.
constexpr float kSureMargin = 0.25f;

// The body stage of `level`: 0 ghost, 1 bubble, 2..4 the hero's forms.
int StageOf(int level, const std::array<int, 4>& thresholds) {
    int stage = 0;
    for (int t : thresholds) stage += level >= t ? 1 : 0;
    return stage;
}

bool Smashes(HeroType hero) { return hero == HeroType::HeroHulk || hero == HeroType::HeroSharkMan; }

bool CrossesWater(HeroType hero) {
    return hero == HeroType::HeroIceGirl || hero == HeroType::HeroSharkMan || hero == HeroType::HeroSilverSurfer;
}

bool Better(const auto& a, const auto& b) { return a.score > b.score; }

}  // namespace

LanePlanner::LanePlanner(BotSkill skill) : skill_(skill) {
    SetTrackEdges(left_, right_);
}

void LanePlanner::SetTrackEdges(float left, float right) {
    left_ = left;
    right_ = right;
    lanes_.clear();
    for (float x = std::ceil(left / kLaneStep) * kLaneStep; x <= right + 1e-4f; x += kLaneStep) lanes_.push_back(x);
    if (lanes_.empty()) lanes_.push_back((left + right) * 0.5f);
    ways_.assign(lanes_.size(), Way{});
    next_.assign(lanes_.size(), Way{});
    rows_.reserve(64);
}

bool LanePlanner::Apply(const Sighting& thing, const RunnerSight& runner, int& level) {
    const int stage = StageOf(level, runner.thresholds);
    const bool heroBody = stage >= 2;
    switch (thing.kind) {
        case SightKind::Gate:
            switch (thing.op) {
                case LevelPortalType::Addition: level += thing.value; break;
                case LevelPortalType::Subtraction: level -= thing.value; break;
                case LevelPortalType::Multiplication: level *= thing.value; break;
                case LevelPortalType::Division:
                    if (thing.value != 0) level /= thing.value;
                    break;
            }
            return true;
        case SightKind::Pickup: level += 1; return true;
        case SightKind::Saw:
        case SightKind::Spike:
            if (stage == 1) return false;
            if (heroBody && Smashes(runner.hero)) {
                if (thing.kind == SightKind::Saw) level += 1;
            } else if (level >= 11) {
                level -= 1;
            }
            return true;
        case SightKind::Wall: return heroBody && runner.hero == HeroType::HeroHarley && level >= runner.thresholds[3];
        case SightKind::BigWall:
            if (!heroBody || !Smashes(runner.hero)) return false;
            level += 1;
            return true;
        case SightKind::Deadly: return CrossesWater(runner.hero) && level > 10;
        case SightKind::Gem:
        case SightKind::Magnet:
        case SightKind::HeroPortal: return true;
    }
    return true;
}

void LanePlanner::SplitRows(std::span<const Sighting> seen, float horizon) {
    rows_.clear();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Sighting& s = seen[i];
        if (s.zMin > horizon) break;
        if (!rows_.empty() && s.zMin <= rows_.back().zMax + kRowGap) {
            Row& row = rows_.back();
            row.zMax = std::max(row.zMax, s.zMax);
            ++row.count;
        } else {
            rows_.push_back(Row{s.zMin, s.zMax, i, 1});
        }
    }
}

LanePlanner::Way LanePlanner::Through(const Way& from, const Row& row, std::size_t lane,
                                      std::span<const Sighting> seen, const RunnerSight& runner) const {
    Way way = from;
    const float x = lanes_[lane];
    for (std::size_t i = row.first; i < row.first + row.count; ++i) {
        const Sighting& s = seen[i];
        // Counted on only when well inside the lane; feared as soon as it comes near.
        const bool inside = s.xMax >= x - kRunnerHalfWidth + kSureMargin && s.xMin <= x + kRunnerHalfWidth - kSureMargin;
        const bool near = s.xMax >= x - kRunnerHalfWidth - kSureMargin && s.xMin <= x + kRunnerHalfWidth + kSureMargin;
        if (!near) continue;
        int after = way.level;
        const bool survives = Apply(s, runner, after);
        if (!inside && survives && after >= way.level) continue;
        const int before = way.level;
        way.level = after;
        if (!survives) {
            way.alive = false;
            way.score -= kEndCost;
            continue;
        }
        // A poor player gets the gates and pickups the wrong way round: it runs for what costs it levels.
        const bool misread = skill_ == BotSkill::Poor && (s.kind == SightKind::Gate || s.kind == SightKind::Pickup);
        way.score += static_cast<float>(misread ? before - way.level : way.level - before);
        if (s.kind == SightKind::Gem) way.score += kGemWorth;
        if (s.kind == SightKind::Magnet) way.score += kMagnetWorth;
    }
    return way;
}

float LanePlanner::Choose(const RunnerSight& runner, std::span<const Sighting> seen) {
    const float horizon = runner.z + (skill_ == BotSkill::Good ? kGoodHorizon : kPoorHorizon);
    SplitRows(seen, horizon);
    if (rows_.empty()) return std::clamp(runner.x, left_, right_);

    const float slack = kLaneStep;
    // Into the first row: from where the runner is, as far as it can steer before it.
    const float reach0 = kSideSlope * std::max(0.f, rows_[0].zMin - runner.z) + slack;
    for (std::size_t j = 0; j < lanes_.size(); ++j) {
        const float dx = std::abs(lanes_[j] - runner.x);
        Way start{true, runner.level, -kSteerCost * dx - kEdgeCost * std::abs(lanes_[j]), static_cast<int>(j)};
        if (dx > reach0) start.score -= kEndCost * 2;  // out of reach: worse than any end
        ways_[j] = Through(start, rows_[0], j, seen, runner);
    }
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        const float reach = kSideSlope * std::max(0.f, rows_[r].zMin - rows_[r - 1].zMax) + slack;
        for (std::size_t j = 0; j < lanes_.size(); ++j) {
            Way best{false, 0, -1e9f, -1};
            for (std::size_t i = 0; i < lanes_.size(); ++i) {
                const float dx = std::abs(lanes_[j] - lanes_[i]);
                if (dx > reach) continue;
                Way moved = ways_[i];
                moved.score -= kSteerCost * dx;
                const Way way = Through(moved, rows_[r], j, seen, runner);
                if (best.firstLane < 0 || Better(way, best)) best = way;
            }
            next_[j] = best;
        }
        ways_.swap(next_);
    }
    const Way* best = nullptr;
    for (const Way& way : ways_) {
        if (way.firstLane >= 0 && (best == nullptr || Better(way, *best))) best = &way;
    }
    return best != nullptr ? lanes_[static_cast<std::size_t>(best->firstLane)] : runner.x;
}

}  // namespace evo
