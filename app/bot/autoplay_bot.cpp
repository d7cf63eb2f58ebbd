#include "app/bot/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/bot/bot_finger.h"
#include "app/bot/steering.h"
#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "core/qz_behaviour.h"
#include "core/required.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/enemy.h"
#include "fight/fight_box.h"
#include "fight/power_bar.h"
#include "kit/ads/ad_view.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"
#include "progression/bm_reward.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

namespace {

// Frames to keep still after pressing a button, so the press lands before the next look.
constexpr int kPressPause = 20;
// Frames between two fresh lane choices (the view changes slowly).
constexpr int kPlanEvery = 3;
// Frames between two taps on the power bar: every other frame for a good player.
constexpr int kGoodTapEvery = 2;
constexpr int kPoorTapEvery = 8;
// Frames the victory menu may stay up before the bot presses its button.
constexpr long kWinMenuPatience = 240;
// An attempt that takes this many frames (over five minutes of play) is stuck.
constexpr long kStuckFrames = 20000;
// Room kept from the ground's edges, in scene units.
constexpr float kEdgeMargin = 1.0f;
// How far under the runner's feet at the start a floor may lie and still be the track's ground.
constexpr float kFloorDepth = 2.0f;
// The transition bubble counts as closed below this scale.
constexpr float kBubbleClosed = 0.01f;
// Where taps on the power bar land: the middle of the screen, a little up, away from buttons.
constexpr Vec2 kTapPoint{0.5f, 0.6f};

bool OnScreen(const Button* button) {
    return button != nullptr && button->Owner().ActiveInHierarchy() && button->AcceptsPointers();
}

// The x range of the ground the runner runs on: every solid floor of the map
// whose top lies at or a little under the runner's feet at the start (not the
// side rails, walls or platforms that stand higher), joined across holes;
// `colliders` are all of the map's.
void GroundEdges(const Map& map, const std::vector<Collider*>& colliders, float& left, float& right) {
    const float feet = Required(map.playerStartPos, map, "playerStartPos").Position().y;
    left = std::numeric_limits<float>::max();
    right = -std::numeric_limits<float>::max();
    for (const Collider* floor : colliders) {
        if (floor->IsTrigger()) continue;
        const Bounds box = floor->WorldBounds();
        if (box.max.y > feet || box.max.y < feet - kFloorDepth) continue;
        left = std::min(left, box.min.x + kEdgeMargin);
        right = std::max(right, box.max.x - kEdgeMargin);
    }
    if (left > right) left = right = 0;
}

}  // namespace

AutoplayBot::AutoplayBot(BotFinger& finger, BotSkill skill, int levels, std::ostream& out)
    : finger_(finger), skill_(skill), levels_(levels), report_(out), planner_(skill) {
    records_.reserve(static_cast<std::size_t>(std::max(levels, 1)) * 4);
}

void AutoplayBot::Tap(Vec2 at) {
    finger_.Press(at);
    releaseNext_ = true;
}

bool AutoplayBot::Press(const Button* button) {
    if (!OnScreen(button)) return false;
    const RectTransform* rect = button->Owner().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    Tap(rect->ScreenRect(input_->ScreenSize()).Center());
    wait_ = kPressPause;
    return true;
}

void AutoplayBot::OnAfterUpdate(Scene& scene) {
    // The frame that made the line has ended, and its writes are committed.
    report_.PrintHeld();
    // A system's hook runs outside the guards of the scripts' callbacks: a map
    // missing what the bot reads is reported like a script's error, and the bot
    // tries again next frame until it gives up on the level as stuck.
    try {
        Play(scene);
    } catch (const std::exception& e) {
        scene.ReportError(nullptr, "the autoplay bot's frame", e.what());
    }
}

void AutoplayBot::Play(Scene& scene) {
    if (done_) return;
    if (input_ == nullptr) input_ = scene.FindSystem<InputSystem>();
    Game* game = QZBehaviour::GAME.Get();
    if (game == nullptr || input_ == nullptr) return;
    if (game->state() == States::Home && seenState_ != States::Home) newHome_ = true;
    seenState_ = game->state();
    if (++frames_ > kStuckFrames) {
        report_.Print("level " + std::to_string(QZBehaviour::DATAMANAGER->GetLevel()) + "  stuck after " +
                      std::to_string(frames_) + " frames");
        stuck_ = done_ = true;
        return;
    }
    if (releaseNext_) {
        finger_.Release();
        releaseNext_ = false;
        return;
    }
    if (OnAd(scene)) return;
    // Game time stopped otherwise (an ad the game does not draw): wait.
    if (scene.Clock().TimeScale() == 0) {
        finger_.Release();
        return;
    }
    if (!listening_) {
        // The result shows on screen (the defeat menu, the level number going up);
        // the state event says it without reading the screen's every widget.
        game->onStateChanged.AddListener([this](States s) {
            if (s == States::Win || s == States::Lose) result_ = s;
        });
        listening_ = true;
    }
    if (attemptOpen_ && result_ != States::None) OnResult(result_ == States::Win);
    result_ = States::None;
    // The count starts over when a home screen comes up, not on every home
    // frame, so a home screen whose Play press changes nothing gets stuck too.
    if (newHome_ && !attemptOpen_) {
        newHome_ = false;
        frames_ = 0;
        offerTaken_ = false;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    switch (game->state()) {
        case States::Home: OnHome(*game); break;
        case States::Playing:
            if (!attemptOpen_) StartAttempt(*game);
            OnPlaying(scene, *game);
            break;
        case States::Lose:
            finger_.Release();
            Press(lostHere_ <= kRetries ? game->menuLose->bRetry.Get() : game->menuLose->bSkip.Get());
            break;
        case States::Win:
            finger_.Release();
            // The transition moves on by itself; a victory menu left up gets its button pressed.
            if (++winFrames_ > kWinMenuPatience) Press(game->menuWin->bNext.Get());
            break;
        case States::None: break;
    }
    if (game->state() != States::Win) winFrames_ = 0;
}

bool AutoplayBot::OnAd(Scene& scene) {
    if (adView_ == nullptr) {
        SceneObject* kit = scene.Find("Kit");
        if (kit != nullptr) adView_ = kit->GetComponentInChildren<AdView>(true);
    }
    const SceneObject* view = adView_ ? adView_->view.Get() : nullptr;
    const bool up = view != nullptr && view->ActiveInHierarchy();
    if (up && !adUp_) ++adsSeen_;
    adUp_ = up;
    if (!up) return false;
    finger_.Release();
    const SceneObject* hint = adView_->rewardHint.Get();
    const bool rewarded = hint != nullptr && hint->ActiveSelf();
    if (!rewarded && skill_ == BotSkill::Good) Press(adView_->bClose.Get());
    return true;
}

void AutoplayBot::OnHome(Game& game) {
    finger_.Release();
    const FullGameController& flow = *game.fullGameController;
    const Image* bubble = flow.iTransition.Get();
    // The end-of-level bubble covers the screen until it has closed again.
    if (bubble != nullptr && bubble->Owner().GetTransform().LocalScale().x > kBubbleClosed) return;
    if (awaitingHome_) {
        awaitingHome_ = false;
        ++finished_;
        lostHere_ = 0;
        if (levels_ > 0 && finished_ >= levels_) {
            done_ = true;
            return;
        }
    }
    const MenuHome& home = *game.menuHome;
    if (Press(home.bPlay.Get())) return;
    const BMReward* offer = home.bonusMenu.Get();
    if (offer == nullptr) return;
    if (skill_ == BotSkill::Good && !offerTaken_) {
        for (const Ref<BonusButton>& button : offer->bonusBtn()) {
            if (button && Press(button->bActivate.Get())) {
                offerTaken_ = true;
                return;
            }
        }
    }
    Press(offer->bNoThanks.Get());
}

void AutoplayBot::StartAttempt(Game& game) {
    attemptOpen_ = true;
    Map& map = *game.map;
    attempt_ = LevelRecord{};
    attempt_.level = QZBehaviour::DATAMANAGER->GetLevel();
    attempt_.map = map.Owner().Name();
    attempt_.hero = map.heroType;
    if (const Enemy* boss = map.enemy.Get()) {
        attempt_.bossLevel = boss->enemyLevel;
        attempt_.bossName = boss->nameIndex;
    }
    view_.Watch(map);
    float left = 0, right = 0;
    GroundEdges(map, view_.Colliders(), left, right);
    planner_.SetTrackEdges(left, right);
    planCountdown_ = 0;
}

void AutoplayBot::OnPlaying(Scene& scene, Game& game) {
    Character& runner = *QZBehaviour::PLAYER->character;
    Map& map = Required(game.map, game, "map");
    const FightBox& arena = Required(map.fightBox, map, "fightBox");
    if (!attempt_.reachedArena && arena.isTriggered()) {
        attempt_.reachedArena = true;
        attempt_.arenaLevel = runner.characterLevel;
    }

    const PowerBar& bar = *game.menuGame->powerBar;
    const SceneObject* barShown = game.menuGame->powerBarGm.Get();
    if (bar.canTap && barShown != nullptr && barShown->ActiveInHierarchy()) {
        const int every = skill_ == BotSkill::Good ? kGoodTapEvery : kPoorTapEvery;
        if (scene.Clock().FrameCount() % static_cast<std::uint64_t>(every) == 0) {
            Tap(input_->ScreenSize() * kTapPoint);
        } else {
            finger_.Release();
        }
        return;
    }
    if (!runner.isMoving || !runner.canRotate) {
        finger_.Release();
        return;
    }
    const Transform& body = runner.Owner().GetTransform();
    const Vec3 at = body.Position();
    RunnerSight sight;
    sight.x = at.x;
    sight.z = at.z;
    sight.level = runner.characterLevel;
    sight.hero = map.heroType;
    const std::vector<int>& palier = game.fullGameController->levelUpPalier;
    for (std::size_t i = 0; i < sight.thresholds.size() && i + 1 < palier.size(); ++i) sight.thresholds[i] = palier[i + 1];

    if (--planCountdown_ <= 0) {
        planCountdown_ = kPlanEvery;
        const std::vector<Sighting>& seen = view_.Look(at);
        // After the fight the end portals are the way on: the nearer one.
        const Sighting* portal = nullptr;
        for (const Sighting& s : seen) {
            if (s.kind != SightKind::HeroPortal) continue;
            const float x = (s.xMin + s.xMax) * 0.5f;
            if (portal == nullptr || std::abs(x - at.x) < std::abs((portal->xMin + portal->xMax) * 0.5f - at.x)) portal = &s;
        }
        targetX_ = portal != nullptr && arena.isTriggered() ? (portal->xMin + portal->xMax) * 0.5f
                                                                      : planner_.Choose(sight, seen);
    }
    Steer(finger_, input_->ScreenSize(), at.x, HeadingOf(body.Forward()), targetX_,
          QZBehaviour::PLAYER->turn_Sensivity);
}

void AutoplayBot::OnResult(bool won) {
    attemptOpen_ = false;
    attempt_.won = won;
    attempt_.gems = QZBehaviour::PLAYER->gems;
    attempt_.frames = frames_;
    attempt_.ads = adsSeen_;
    adsSeen_ = 0;
    report_.Hold(LevelLine(attempt_));
    records_.push_back(attempt_);
    if (won) {
        awaitingHome_ = true;
    } else {
        ++lostHere_;
        // A skip from the defeat menu finishes the level like a win.
        if (lostHere_ > kRetries) awaitingHome_ = true;
    }
}

void AutoplayBot::OnQuit(Scene&) { report_.PrintHeld(); }

}  // namespace evo


