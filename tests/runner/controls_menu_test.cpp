// The controls panel, loaded from the game's content over the runner's world
// (real camera, player and stored data), pressed through the UI's pointer routing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "runner/cam.h"
#include "runner/controls_menu.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// The slider ranges of the content panel.
constexpr float kCamMax = 10;
// Both limits repeat the maxima authored in the ControlsPanel content, so a change to either
// slider's range there has to be made here too.
constexpr float kSensMax = 0.5f;

// Nothing is built in SetUp, because each test seeds the store differently. A test calls Make
// first, may then adjust the closed panel, and calls Open when the panel should read its values.
class ControlsPanel : public ::testing::Test {
protected:
    // The world with the panel closed under a canvas; `stored` seeds the store.
    void Make(const std::function<void(MemoryStore&)>& stored = {}) {
        // The seed goes through the rig's constructor, which runs it before any game object
        // exists. Values written to the store after this line would come too late for the
        // components that load at start-up.
        rig = std::make_unique<RunnerRig>(HeroType::HeroHulk, stored);
        SceneObject& canvas = rig->h.scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        panel = rig->h.Spawn("Boosters/ControlsPanel", &canvas).GetComponent<ControlsMenu>();
        ASSERT_NE(panel, nullptr);
        rig->Start();
        // Runs a little past the length of a camera snap, so that one begun during start-up is
        // over and rotationSpeed holds the player's setting again, not kSnapRotationSpeed.
        rig->h.StepSeconds(Cam::kSnapDuration + 0.1f);
    }
    void Open() {
        panel->Owner().SetActive(true);
        rig->h.Step();
    }
    void Click(const Button& button) {
        // Tap only scripts the press at the centre of the button's rectangle. The PlayPointer call
        // after it feeds the script through the input system.
        rig->h.Pointer().Tap(button.Owner().GetComponent<RectTransform>()->ScreenRect(kReferenceScreenSize).Center());
        rig->h.PlayPointer();
    }
    // A missing key reads as 0, so a nonzero expectation also proves that the value was written.
    float StoredFloat(std::string_view key) const { return rig->h.store.GetFloat(StoredKey(key), 0); }
    static std::function<void(MemoryStore&)> Seed(float cam, float sens) {
        // The floats are captured by value because the returned function runs after Seed has
        // returned.
        return [cam, sens](MemoryStore& store) {
            store.SetFloat(StoredKey("CAMROT"), cam);
            store.SetFloat(StoredKey("SENSIVITY"), sens);
        };
    }

    std::unique_ptr<RunnerRig> rig;
    // Points into the scene that rig owns, so it is valid only as long as the rig is.
    ControlsMenu* panel = nullptr;
};

TEST_F(ControlsPanel, OpeningShowsTheValuesLoadedFromStorage) {
    Make(Seed(5, 0.3f));
    Open();
    EXPECT_FLOAT_EQ(panel->sCamRotation->Value(), 5);
    EXPECT_FLOAT_EQ(panel->sPlayerRotSpeed->Value(), 0.3f);
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, 5);
    EXPECT_FLOAT_EQ(rig->player->turn_Sensivity, 0.3f);
    EXPECT_EQ(rig->h.Errors(), 0);
}

TEST_F(ControlsPanel, OpeningWhileTheCameraSnapsKeepsThePlayersSpeed) {
    Make(Seed(3, 0.2f));
    // Puts the snap speed into rotationSpeed. If the panel filled its slider from that live value,
    // it would show the snap speed and could store it over the player's 3.
    rig->cam->ResetCam();
    ASSERT_FLOAT_EQ(rig->cam->rotationSpeed, Cam::kSnapRotationSpeed);
    Open();
    EXPECT_FLOAT_EQ(panel->sCamRotation->Value(), 3);
    EXPECT_FLOAT_EQ(StoredFloat("CAMROT"), 3);
    // When the snap ends, the camera must fall back to the stored 3, which shows that opening the
    // panel left the base speed alone.
    rig->h.StepSeconds(Cam::kSnapDuration + 0.1f);
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, 3);
}

TEST_F(ControlsPanel, MovingASliderAppliesAndStoresItsSetting) {
    Make();
    Open();
    // SetValue notifies the slider's listeners, which is what applies and stores the setting. The
    // values 4 and 0.25 differ from the defaults of 2 and 0.1, so an ignored change would fail the
    // checks.
    panel->sCamRotation->SetValue(4);
    panel->sPlayerRotSpeed->SetValue(0.25f);
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, 4);
    EXPECT_FLOAT_EQ(rig->cam->baseRotationSpeed(), 4);
    EXPECT_FLOAT_EQ(StoredFloat("CAMROT"), 4);
    EXPECT_FLOAT_EQ(rig->player->turn_Sensivity, 0.25f);
    EXPECT_FLOAT_EQ(StoredFloat("SENSIVITY"), 0.25f);

    Click(*panel->bClose);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, 4) << "closing changes nothing";
    EXPECT_FLOAT_EQ(StoredFloat("SENSIVITY"), 0.25f);
}

TEST_F(ControlsPanel, ResetRestoresTheDefaultsStoresThemAndMovesBothSliders) {
    // Both seeds lie inside the slider ranges and away from the defaults, so the live settings,
    // the store and the sliders all have to change for the checks to pass.
    Make(Seed(7, 0.4f));
    Open();
    Click(*panel->bResetAll);
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, 2);
    EXPECT_FLOAT_EQ(rig->player->turn_Sensivity, 0.1f);
    EXPECT_FLOAT_EQ(StoredFloat("CAMROT"), 2);
    EXPECT_FLOAT_EQ(StoredFloat("SENSIVITY"), 0.1f);
    EXPECT_FLOAT_EQ(panel->sCamRotation->Value(), 2);
    EXPECT_FLOAT_EQ(panel->sPlayerRotSpeed->Value(), 0.1f);
    EXPECT_EQ(rig->h.Errors(), 0);
}

// A stored value beyond a slider's range is clamped when the panel opens, and
// the clamped value is applied and stored, whether or not the slider moved.
struct ClampCase {
    const char* name;
    float storedCam;
    float storedSens;
    // Where the sliders sit before the panel opens (nullopt: as authored).
    std::optional<float> camSliderBefore;
    std::optional<float> sensSliderBefore;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages in
// place of a raw dump of the struct.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

// ControlsPanel already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class Clamp : public ControlsPanel, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamp, ClampedValueIsStored) {
    const ClampCase& c = GetParam();
    Make(Seed(c.storedCam, c.storedSens));
    // Moves the slider without telling its listeners, so nothing is applied or stored before the
    // panel opens.
    if (c.camSliderBefore) panel->sCamRotation->SetValueWithoutNotify(*c.camSliderBefore);
    if (c.sensSliderBefore) panel->sPlayerRotSpeed->SetValueWithoutNotify(*c.sensSliderBefore);
    Open();
    EXPECT_FLOAT_EQ(panel->sCamRotation->Value(), kCamMax);
    EXPECT_FLOAT_EQ(rig->cam->rotationSpeed, kCamMax);
    EXPECT_FLOAT_EQ(StoredFloat("CAMROT"), kCamMax);
    EXPECT_FLOAT_EQ(panel->sPlayerRotSpeed->Value(), kSensMax);
    EXPECT_FLOAT_EQ(rig->player->turn_Sensivity, kSensMax);
    EXPECT_FLOAT_EQ(StoredFloat("SENSIVITY"), kSensMax);
}

// Opening clamps 20 to 10 and 0.9 to 0.5. In the first case the sliders move there from their
// authored positions. In the second they already sit at 10 and 0.5, so no change of value can
// trigger the storing and the panel has to do it by itself.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Clamp,
    ::testing::Values(ClampCase{"SliderMovesToTheLimit", 20, 0.9f, std::nullopt, std::nullopt},
                      ClampCase{"SliderAlreadyAtTheLimitStaysSilent", 20, 0.9f, kCamMax, kSensMax}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace evo::test
