// Haptic presets: the switches, the per-key throttle and the smart impact.
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

// The config switch is on before launch, and the tests judge the manager by the list of presets
// that reached the haptics service.
class Vibration : public ServicesFixture {
protected:
    Vibration() { config.Vibration = true; }
    // The list grows over the whole test until ClearPlayed, so expected sizes and sequences count
    // from the first vibration, not from the last call.
    const std::vector<HapticPreset>& Played() const { return services.haptics.Played(); }
};

// The first argument is the shortest gap in seconds. Two calls in one frame give one vibration;
// three frames of 0.0167 s make 0.0501 s, more than 0.03 s, so the third call plays.
TEST_F(Vibration, OneKeyVibratesOncePerDelta) {
    Launch();
    Tick();
    vibration->LightImpact(0.03f, "");
    vibration->LightImpact(0.03f, "");
    EXPECT_EQ(Played().size(), 1u);
    Ticks(3, 0.0167f);  // 0.05 s of game time
    vibration->LightImpact(0.03f, "");
    EXPECT_EQ(Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact}));
}

// The throttle belongs to the pair of preset and key. No time passes between the four calls, so
// only the last, which repeats LightImpact with "a", is dropped and three presets remain.
TEST_F(Vibration, KeysAndPresetsThrottleApart) {
    Launch();
    Tick();
    vibration->LightImpact(1, "a");
    vibration->LightImpact(1, "b");
    vibration->MediumImpact(1, "a");
    vibration->LightImpact(1, "a");
    EXPECT_EQ(Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact,
                                                   HapticPreset::MediumImpact}));
}

TEST_F(Vibration, EveryNamedOperationPlaysItsPreset) {
    Launch();
    using Op = void (*)(VibrationManager&);
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // table. The delta of 0 asks for no throttling, since all run without a tick in between.
    const std::pair<Op, HapticPreset> ops[] = {
        {[](VibrationManager& v) { v.SoftImpact(0, ""); }, HapticPreset::SoftImpact},
        {[](VibrationManager& v) { v.LightImpact(0, ""); }, HapticPreset::LightImpact},
        {[](VibrationManager& v) { v.MediumImpact(0, ""); }, HapticPreset::MediumImpact},
        {[](VibrationManager& v) { v.HeavyImpact(0, ""); }, HapticPreset::HeavyImpact},
        {[](VibrationManager& v) { v.RigidImpact(0, ""); }, HapticPreset::RigidImpact},
        {[](VibrationManager& v) { v.Failure(0, ""); }, HapticPreset::Failure},
        {[](VibrationManager& v) { v.Selection(0, ""); }, HapticPreset::Selection},
        {[](VibrationManager& v) { v.Success(0, ""); }, HapticPreset::Success},
        {[](VibrationManager& v) { v.Warning(0, ""); }, HapticPreset::Warning},
    };
    for (const auto& [op, preset] : ops) {
        op(*vibration);
        // Calling back() on an empty vector is undefined, so an operation that played nothing must
        // end the test here.
        ASSERT_FALSE(Played().empty());
        EXPECT_EQ(Played().back(), preset);
    }
}

TEST_F(Vibration, SmartImpactPicksByStrength) {
    Launch();
    // The values sit on both sides of each boundary: light up to 0.33, medium from 0.34 to 0.66,
    // heavy from 0.67.
    const std::pair<float, HapticPreset> cases[] = {
        {0.f, HapticPreset::LightImpact},  {0.33f, HapticPreset::LightImpact}, {0.34f, HapticPreset::MediumImpact},
        {0.66f, HapticPreset::MediumImpact}, {0.67f, HapticPreset::HeavyImpact}, {1.f, HapticPreset::HeavyImpact},
    };
    for (const auto& [impact, preset] : cases) {
        vibration->SmartImpact(impact, 0, "");
        ASSERT_FALSE(Played().empty());
        EXPECT_EQ(Played().back(), preset) << impact;
    }
}

// Two switches must both be on: the one in the config (offered) and the player's stored one
// (stored). Each round turns off just one of them.
TEST_F(Vibration, SwitchedOffNothingPlaysAndTheThrottleIsUntouched) {
    struct Case {
        bool offered;
        bool stored;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        // Both rounds run in one fixture, so the stored setting and the recorded vibrations of the
        // first must be cleared before the second launch.
        store.DeleteAll();
        services.haptics.ClearPlayed();
        config.Vibration = c.offered;
        Launch();
        Tick();
        // The setting is on in an emptied store, so one toggle switches it off and the second one
        // below switches it on again.
        if (!c.stored) data->ToggleVibration();
        vibration->LightImpact(10, "");
        EXPECT_TRUE(Played().empty());
        // Switched back on in the same frame: the silent call left no throttle behind.
        config.Vibration = true;
        if (!c.stored) data->ToggleVibration();
        // Had the silent call recorded its time, this one would fall inside the 10 s gap and the
        // list would stay empty. It also shows that both switches take effect without a new
        // launch.
        vibration->LightImpact(10, "");
        EXPECT_EQ(Played().size(), 1u);
        // Drops this round's scene before the next round launches another.
        scene.reset();
    }
}

}  // namespace
}  // namespace evo::test
