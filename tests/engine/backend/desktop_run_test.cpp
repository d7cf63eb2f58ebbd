/*
 * Runs RunDesktop in full and checks its exit code and what it leaves behind. One case renders a
 * fixture scene offscreen, reads the PNG back and compares a pixel of a button with its colour;
 * the others provoke failures through the environment or the options. The cases that need a
 * display skip themselves when DISPLAY is missing, while the no-display case clears the variables
 * and puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/desktop_run.h"
#include "engine/backend/back_button.h"
#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/content/png_decoder.h"
#include "engine/platform/log.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/backend/fixture_scene.h"

namespace evo {
namespace {

using test::PresentScene;

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

TEST(DesktopRun, AScreenshotRunRendersOffscreenAndWritesThePicture) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display for GL tests; install xvfb with tools/setup.sh";
    PresentScene f({540, 1170});
    f.BuildShowcase();
    const auto path = std::filesystem::temp_directory_path() / "evo_desktop_run_test.png";
    DesktopOptions options;
    options.screenshot = path.string();
    options.frames = 5;
    options.fontsDirectory = EVO_SOURCE_DIR "/content/Fonts";
    long frames = 0;
    int drawCalls = 0;
    options.onFrame = [&](long frame, const FrameStats& stats) {
        frames = frame;
        drawCalls = stats.drawCalls;
    };
    ASSERT_EQ(RunDesktop(f.scene, options), kDesktopOk);
    EXPECT_EQ(frames, 5);
    EXPECT_GT(drawCalls, 0);
    EXPECT_NE(f.scene.FindSystem<BackButton>(), nullptr);

    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first argument matter: without them this line would declare
    // a function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto picture = DecodePng(path.string(), bytes);
    ASSERT_EQ(picture->Width(), 540);
    ASSERT_EQ(picture->Height(), 1170);
    const Rect button = f.buttonImage->Owner().GetComponent<RectTransform>()->ScreenRect({540, 1170});
    // Screen coordinates count up from the bottom, picture rows down from the top, so a point at
    // height 108 is read from row 1061. The 8 pixels step inside the button's corner.
    const Color c = picture->PixelAt(static_cast<int>(button.min.x + 8), 1169 - static_cast<int>(button.min.y + 8));
    EXPECT_NEAR(c.b, PresentScene::kButtonBlue.b, 0.02f);
    EXPECT_NEAR(c.r, PresentScene::kButtonBlue.r, 0.02f);
    std::filesystem::remove(path);
}

TEST(DesktopRun, WithoutADisplayItSaysSoAndSuggestsTheHeadlessRun) {
    const char* saved = std::getenv("DISPLAY");
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    const std::string display = saved ? saved : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    Scene scene;
    const int code = RunDesktop(scene, {});
    // Restored before the checks, so later tests in the same process find the display again.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    EXPECT_EQ(code, kDesktopNoDisplay);
    EXPECT_NE(DesktopExitText(code).find("./play --headless --autoplay"), std::string_view::npos);
}

TEST(DesktopRun, ABadWindowSizeOrAMissingFontFailsWithAnError) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display for GL tests; install xvfb with tools/setup.sh";
    LogCapture log;
    Scene scene;
    DesktopOptions options;
    options.width = 0;
    EXPECT_EQ(RunDesktop(scene, options), kDesktopFailed);
    // Resets the zero width as well, so this second run fails for the missing font and not for the
    // window size.
    options = {};
    options.screenshot = "/tmp/evo_never_written.png";
    options.fontsDirectory = "/nonexistent/Fonts";
    EXPECT_EQ(RunDesktop(scene, options), kDesktopFailed);
    EXPECT_TRUE(log.Contains("/nonexistent/Fonts/DejaVuSans.ttf"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/evo_never_written.png"));
}

}  // namespace
}  // namespace evo
