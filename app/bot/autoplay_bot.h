#pragma once
// AutoplayBot: plays the game as a player would, through the screen only. Each
// frame, after the game's updates, it looks at what is on screen and decides
// what its finger does in the next frame:
//
//   - home screen: the good bot takes a booster offer (a rewarded video),
//     the poor one declines it; then press play;
//   - running: read the track ahead (TrackView), pick a lane (LanePlanner) and
//     slide the finger to steer there (Steer); after the fight, head for the
//     nearer end portal;
//   - arena: tap while the power bar is up;
//   - defeat menu: retry, and after kRetries lost attempts at one level, skip it;
//   - a full-screen ad: the good bot closes an interstitial, the poor one
//     waits for its end; both watch a rewarded video to its end. Every ad
//     that comes up is counted on the next report line.
//
// It prints one line per attempt (LevelLine), once the store has committed
// the attempt's end (HeldReport), and is done once `levels` levels
// are finished: won or skipped, and back on the home screen of the next one
// with the transition closed, so the progress is stored. 0 levels: never done.
// An attempt that never ends (the game is stuck) makes it give up.

#include <cstdint>
#include <ostream>
#include <vector>

#include "app/bot/bot_skill.h"
#include "app/bot/held_report.h"
#include "app/bot/lane_planner.h"
#include "app/bot/level_report.h"
#include "app/bot/track_view.h"
#include "core/shared_types.h"
#include "engine/core/scene_system.h"

namespace evo {

class AdView;
class BotFinger;
class Button;
class Game;
class InputSystem;

class AutoplayBot : public SceneSystem {
public:
    // Lost attempts at one level before the bot skips it.
    static constexpr int kRetries = 2;

    // Plays with `finger` (the input system's pointer source) and reports to `out`.
    AutoplayBot(BotFinger& finger, BotSkill skill, int levels, std::ostream& out);

    // The levels are played, or the game is stuck.
    bool Done() const { return done_; }
    // The game made no progress for too long (a level never ended); the bot gave up.
    bool Stuck() const { return stuck_; }
    // Levels won or skipped so far.
    int LevelsFinished() const { return finished_; }
    // Every attempt so far, in order.
    const std::vector<LevelRecord>& Records() const { return records_; }

    void OnAfterUpdate(Scene& scene) override;
    // A line still held back is printed.
    void OnQuit(Scene& scene) override;

private:
    // Handles the full-screen ad on screen; false when none is up.
    bool OnAd(Scene& scene);
    // One frame of play; OnAfterUpdate reports what it throws.
    void Play(Scene& scene);
    void OnHome(Game& game);
    void OnPlaying(Scene& scene, Game& game);
    void OnResult(bool won);
    void StartAttempt(Game& game);
    // Taps the middle of `button` when the player can press it; false when it is not on screen.
    bool Press(const Button* button);
    void Tap(Vec2 at);

    BotFinger& finger_;
    BotSkill skill_;
    int levels_;
    HeldReport report_;
    InputSystem* input_ = nullptr;
    Ref<AdView> adView_;
    bool adUp_ = false;          // an ad view was up at the last look
    int adsSeen_ = 0;            // ads come up since the last report line
    bool offerTaken_ = false;    // this home screen's booster offer was pressed
    TrackView view_;
    LanePlanner planner_;
    std::vector<LevelRecord> records_;
    LevelRecord attempt_;
    bool listening_ = false;
    States result_ = States::None;  // the result raised since the last look
    States seenState_ = States::None;  // the game's state at the last look
    bool newHome_ = false;             // a home screen came up and is not yet counted from
    long winFrames_ = 0;
    bool attemptOpen_ = false;
    bool awaitingHome_ = false;  // a level was won or skipped; it ends when the next home screen is ready
    bool releaseNext_ = false;   // a tap lifts on the next frame
    int wait_ = 0;               // frames to keep still after a button press
    int lostHere_ = 0;           // lost attempts at the current level
    int planCountdown_ = 0;
    float targetX_ = 0;
    long frames_ = 0;
    int finished_ = 0;
    bool done_ = false;
    bool stuck_ = false;
};

}  // namespace evo
