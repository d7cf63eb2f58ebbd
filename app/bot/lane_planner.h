#pragma once
// LanePlanner: where the runner should be. It splits what is in view into rows
// (things side by side at about the same depth), and for every lane across the
// track works out what running through each row would do to the runner: the
// level after gates and pickups, a trip on a saw, or the end of the run (a saw
// on the bubble, a wall it cannot break, water it cannot cross). A pass over
// the rows, lane by lane, keeps for each lane the best way to reach it that
// the runner can steer in time, and the bot heads for the first row's lane of
// the best way through all of them.
//
// A good bot reads every label and looks far ahead; a poor one gets the gates
// and pickups the wrong way round and sees everything late. Storage is reserved once.

#include <array>
#include <span>
#include <vector>

#include "app/bot/bot_skill.h"
#include "app/bot/track_view.h"
#include "core/shared_types.h"

namespace evo {

// What the bot knows of its runner: where it is and what the badge and the body show.
struct RunnerSight {
    float x = 0, z = 0;
    int level = 1;
    // The hero kind of the run (the body it turns into), and whether it shows now.
    HeroType hero = HeroType::HeroGhost;
    // The level thresholds of the bodies (bubble, first, second and third hero form).
    std::array<int, 4> thresholds{10, 20, 30, 40};
};

class LanePlanner {
public:
    // Lanes across the track, this far apart.
    static constexpr float kLaneStep = 0.5f;
    // Half the runner's width: what it touches on either side of its lane.
    static constexpr float kRunnerHalfWidth = 0.6f;
    // Sideways distance the runner can make per unit forward, with room to spare.
    static constexpr float kSideSlope = 0.5f;

    explicit LanePlanner(BotSkill skill);

    // Sets the track's side limits (the ground's edges), in world x.
    void SetTrackEdges(float left, float right);
    // The lane x to head for now, from what is in view.
    float Choose(const RunnerSight& runner, std::span<const Sighting> seen);

    // What running into `thing` does to a runner at `level`: the new level, or false when the run ends.
    static bool Apply(const Sighting& thing, const RunnerSight& runner, int& level);

private:
    struct Row {
        float zMin, zMax;
        std::size_t first, count;  // into the sightings
    };
    struct Way {
        bool alive;
        int level;
        float score;  // the level, plus small rewards for gems, less the steering
        int firstLane;
    };

    void SplitRows(std::span<const Sighting> seen, float horizon);
    // Runs lane `lane` through row `row` from `from`; dead when the run ends there.
    Way Through(const Way& from, const Row& row, std::size_t lane, std::span<const Sighting> seen,
                const RunnerSight& runner) const;

    BotSkill skill_;
    float left_ = -4, right_ = 4;
    std::vector<float> lanes_;
    std::vector<Row> rows_;
    std::vector<Way> ways_, next_;
};

}  // namespace evo
