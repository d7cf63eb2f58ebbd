/*
 * Runs each ad unit through a state machine, from Empty through Loading, Ready, Opening and
 * Showing back to Empty, with time taken from Tick alone. Calls change a unit's state or flags, or
 * queue a failure. Tick counts down the start, advances the units and then raises what was queued,
 * so listeners run after the units have moved. Units are created on first use, keyed by format and
 * id, and stay in the list. A filled banner rests in Ready, since Show serves the full-screen
 * formats.
 */
#include "engine/services/simulated_ad_mediation.h"

namespace evo {

namespace {

constexpr int kNoFill = 204;
constexpr int kNotReady = -1;
constexpr int kNotStarted = -2;
constexpr int kScreenBusy = -3;
constexpr int kDisplayFailure = -4;

}  // namespace

SimulatedAdMediation::SimulatedAdMediation() {
    const char* names[] = {"SimulatedBanner", "SimulatedInterstitial", "SimulatedRewarded"};
    // The index follows the order of AdFormat, which is cast to an index for settings_ and
    // displays_; a new format needs a larger size there and an entry here.
    for (int i = 0; i < 3; ++i) {
        settings_[i].info.networkName = "Simulated";
        settings_[i].info.networkPlacement = names[i];
        settings_[i].info.creativeId = names[i];
        settings_[i].info.revenue = 0.01;
    }
}

SimulatedAdSettings& SimulatedAdMediation::Settings(AdFormat format) { return settings_[static_cast<int>(format)]; }

void SimulatedAdMediation::Initialize() {
    // A repeated call, while starting or afterwards, changes nothing, so `initialized` is queued
    // once. The delay is copied below, so SetStartSeconds does not alter a start already under
    // way.
    if (starting_ || initialized_) return;
    starting_ = true;
    startTimer_ = startSeconds_;
}

void SimulatedAdMediation::CloseEarly() {
    for (Unit& unit : units_) {
        // Only leaves a flag for Advance. An ad closed while still Opening is displayed and paid
        // first, unless its display fails, and is hidden on the Tick after that.
        if (unit.state == UnitState::Opening || unit.state == UnitState::Showing) unit.closeEarly = true;
    }
}

void SimulatedAdMediation::Click(AdFormat format) {
    for (Unit& unit : units_) {
        // Marks units on screen or not; the next Advance reports or drops the mark, so a tap never
        // waits for a later ad.
        if (unit.format == format) unit.clicked = true;
    }
}

bool SimulatedAdMediation::PlaceholderOnScreen() const {
    for (const Unit& unit : units_) {
        // Opening does not count here: the ad appears on the Tick that queues Displayed.
        if (unit.state == UnitState::Showing) return true;
    }
    return false;
}

AdFormat SimulatedAdMediation::PlaceholderFormat() const {
    for (const Unit& unit : units_) {
        if (unit.state == UnitState::Showing) return unit.format;
    }
    return AdFormat::Interstitial;
}

std::optional<FullScreenAdState> SimulatedAdMediation::FullScreenAd() const {
    for (const Unit& unit : units_) {
        if (unit.state == UnitState::Showing) return FullScreenAdState{unit.format, unit.closeEarly ? 0 : unit.timer};
    }
    return std::nullopt;
}

bool SimulatedAdMediation::IsBannerOnScreen(const std::string& adUnitId) const {
    const Unit* banner = FindUnit(AdFormat::Banner, adUnitId);
    return banner && banner->bannerVisible && banner->state == UnitState::Ready;
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    Load(AdFormat::Banner, adUnitId);
}

void SimulatedAdMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    UnitFor(AdFormat::Banner, adUnitId).placement = placement;
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
    // Creates the unit if needed, so a show that comes before CreateBanner is remembered and takes
    // effect once the load fills.
    UnitFor(AdFormat::Banner, adUnitId).bannerVisible = true;
}

void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
    UnitFor(AdFormat::Banner, adUnitId).bannerVisible = false;
}

bool SimulatedAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Interstitial, adUnitId);
}

bool SimulatedAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Rewarded, adUnitId);
}

// The same id under two formats gives two units. The returned reference is good only until another
// unit is added, as units_ may then reallocate.
SimulatedAdMediation::Unit& SimulatedAdMediation::UnitFor(AdFormat format, const std::string& adUnitId) {
    for (Unit& unit : units_) {
        if (unit.format == format && unit.id == adUnitId) return unit;
    }
    Unit& unit = units_.emplace_back();
    unit.format = format;
    unit.id = adUnitId;
    // Copied once, so a later change of the placement in Settings does not reach this unit.
    unit.placement = Settings(format).info.placement;
    return unit;
}

const SimulatedAdMediation::Unit* SimulatedAdMediation::FindUnit(AdFormat format, const std::string& adUnitId) const {
    for (const Unit& unit : units_) {
        if (unit.format == format && unit.id == adUnitId) return &unit;
    }
    return nullptr;
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit* unit = FindUnit(format, adUnitId);
    return unit && unit->state == UnitState::Ready;
}

bool SimulatedAdMediation::FullScreenOnScreen() const {
    for (const Unit& unit : units_) {
        // Opening counts as busy, so a second show in the same frame is refused before the first
        // ad has appeared.
        if (unit.state == UnitState::Opening || unit.state == UnitState::Showing) return true;
    }
    return false;
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitFor(format, adUnitId);
    if (!initialized_) {
        Queue(unit, Kind::LoadFailed, {kNotStarted, "SDK not initialised"});
        return;
    }
    // A unit that is loading, loaded or showing ignores the request without any event; a caller
    // should not expect a second `loaded`.
    if (unit.state != UnitState::Empty) return;
    unit.state = UnitState::Loading;
    unit.timer = Settings(format).loadSeconds;
    unit.impressionPaid = false;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitFor(format, adUnitId);
    // Checked before readiness, so a busy screen wins over an unloaded ad. Neither refusal touches
    // the unit's state: a Ready ad stays loaded for another try.
    if (FullScreenOnScreen()) {
        Queue(unit, Kind::DisplayFailed, {kScreenBusy, "Another ad is on screen"});
    } else if (unit.state != UnitState::Ready) {
        Queue(unit, Kind::DisplayFailed, {kNotReady, "Ad not ready"});
    } else {
        unit.state = UnitState::Opening;
        unit.closeEarly = false;
        unit.clicked = false;
    }
}

void SimulatedAdMediation::Advance(Unit& unit, float realDelta) {
    const SimulatedAdSettings& settings = Settings(unit.format);
    switch (unit.state) {
    case UnitState::Empty:
        break;
    case UnitState::Loading:
        unit.timer -= realDelta;
        if (unit.timer > 0) break;
        // Read when the wait ends, not when the load was asked for. With no fill the unit returns
        // to Empty, so it can be loaded again.
        if (settings.fill) {
            unit.state = UnitState::Ready;
            Queue(unit, Kind::Loaded);
        } else {
            unit.state = UnitState::Empty;
            Queue(unit, Kind::LoadFailed, {kNoFill, "No fill"});
        }
        break;
    case UnitState::Ready:
        // A banner is paid once per loaded ad, when it is first on screen.
        if (unit.format == AdFormat::Banner && unit.bannerVisible && !unit.impressionPaid) {
            // Cleared only when a new load begins, so hiding and showing the same banner does not
            // pay twice.
            unit.impressionPaid = true;
            Queue(unit, Kind::RevenuePaid);
        }
        break;
    case UnitState::Opening:
        // A failed display uses up the ad, with no revenue and no display count; the unit must be
        // loaded again.
        if (settings.failDisplay) {
            unit.state = UnitState::Empty;
            Queue(unit, Kind::DisplayFailed, {kDisplayFailure, "Display failed"});
            break;
        }
        unit.state = UnitState::Showing;
        // The countdown starts on the next Tick. With 5 seconds and ticks of 0.5, the ad ends on
        // the tenth Tick after this one, when the timer reaches 0.
        unit.timer = settings.showSeconds;
        ++displays_[static_cast<int>(unit.format)];
        Queue(unit, Kind::Displayed);
        Queue(unit, Kind::RevenuePaid);
        break;
    case UnitState::Showing:
        // An early close skips both the countdown and the reward. Otherwise RewardReceived is
        // queued ahead of Hidden, so a listener to `hidden` already knows whether the reward came.
        if (!unit.closeEarly) {
            unit.timer -= realDelta;
            if (unit.timer > 0) break;
            if (unit.format == AdFormat::Rewarded && settings.grantReward) Queue(unit, Kind::RewardReceived);
        }
        unit.state = UnitState::Empty;
        Queue(unit, Kind::Hidden);
        break;
    }
    // Tested after the state change, so a tap made while Opening is reported behind Displayed, and
    // a tap on an ad that ends in this Tick is dropped.
    const bool onScreen = unit.state == UnitState::Showing ||
                          (unit.format == AdFormat::Banner && unit.bannerVisible && unit.state == UnitState::Ready);
    if (unit.clicked && onScreen) Queue(unit, Kind::Clicked);
    unit.clicked = false;
}

// Takes a snapshot of the ad's details, so later changes to the unit or Settings do not alter a
// queued event. Each field is assigned, the default error included, so a reused slot keeps nothing
// of its previous event.
void SimulatedAdMediation::Queue(const Unit& unit, Kind kind, const AdError& error) {
    Pending& event = queue_.PushSlot();
    event.format = unit.format;
    event.kind = kind;
    event.adUnitId = unit.id;
    FillInfo(unit, event.info);
    event.error = error;
}

void SimulatedAdMediation::FillInfo(const Unit& unit, AdInfo& info) const {
    info = settings_[static_cast<int>(unit.format)].info;
    info.adUnitId = unit.id;
    info.placement = unit.placement;
}

AdEvents& SimulatedAdMediation::EventsOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return bannerEvents;
    case AdFormat::Interstitial:
        return interstitialEvents;
    case AdFormat::Rewarded:
        break;
    }
    return rewardedEvents;
}

void SimulatedAdMediation::Raise(const Pending& event) {
    // For Initialized the format is a mere filler and this reference goes unused.
    AdEvents& events = EventsOf(event.format);
    switch (event.kind) {
    case Kind::Initialized:
        initialized.Invoke(configuration_);
        break;
    case Kind::Loaded:
        events.loaded.Invoke(event.adUnitId, event.info);
        break;
    case Kind::LoadFailed:
        events.loadFailed.Invoke(event.adUnitId, event.error);
        break;
    case Kind::DisplayFailed:
        events.displayFailed.Invoke(event.adUnitId, event.error, event.info);
        break;
    case Kind::Displayed:
        events.displayed.Invoke(event.adUnitId, event.info);
        break;
    case Kind::Hidden:
        events.hidden.Invoke(event.adUnitId, event.info);
        break;
    case Kind::Clicked:
        events.clicked.Invoke(event.adUnitId, event.info);
        break;
    case Kind::RevenuePaid:
        events.revenuePaid.Invoke(event.adUnitId, event.info);
        break;
    case Kind::RewardReceived:
        // Goes to rewardedEvents directly because AdEvents, the type EventsOf returns, has no such
        // event.
        rewardedEvents.rewardReceived.Invoke(event.adUnitId, event.info);
        break;
    }
}

void SimulatedAdMediation::Tick(float realDelta) {
    if (starting_) {
        startTimer_ -= realDelta;
        if (startTimer_ <= 0) {
            starting_ = false;
            initialized_ = true;
            Pending& event = queue_.PushSlot();
            event.format = AdFormat::Interstitial;
            event.kind = Kind::Initialized;
            event.adUnitId.clear();
            // Copied from a kept empty value rather than moved, so the slot keeps its room.
            static const AdInfo kNoInfo;
            event.info = kNoInfo;
            event.error = {};
        }
    }
    // Advance queues and calls no listener, so units_ cannot grow during this loop.
    for (Unit& unit : units_) Advance(unit, realDelta);

    // Events queued by listeners wait for the next frame; each is taken off the
    // queue before it is raised, so a listener that throws loses only itself.
    for (std::size_t due = queue_.Size(); due > 0 && !queue_.Empty(); --due) {
        // The event is held outside the queue while it is raised, so a listener may load or show
        // ads, and thereby queue more, without disturbing the strings it was handed.
        queue_.PopInto(raising_);
        Raise(raising_);
    }
}

}  // namespace evo
