#pragma once
// RunDesktop: plays a built scene in a desktop window, or renders it offscreen
// into a PNG (--screenshot). It owns the frame loop:
//
//   - the window is portrait, options.width x options.height, resizable; the
//     mouse is pointer 0 of the scene's input system (added if missing),
//     unless options.keepPointerSource leaves the scene's own source playing;
//   - a screenshot run (offscreen) reads no mouse: the scene keeps its own
//     pointer source, so whatever scripts it (a test, the autoplay bot) plays
//     the frames before the picture;
//   - Escape is the back button: a BackButton system (added if missing) raises
//     its event in the next input phase;
//   - F12 writes "evorun-<frame>.png" into options.screenshotDirectory;
//   - vsync is on; options.fpsCap > 0 caps the frame rate below it;
//   - losing focus pauses the scene (its pause hooks run) and stops its frames;
//     regaining focus resumes it;
//   - the run ends when the window closes, after options.frames, or as soon as
//     options.shouldStop says so (a stop signal, the bot's last level);
//   - a full-screen simulated ad on screen is covered by its placeholder.
//
// Sound: build the scene's AudioSystem with MakeDesktopAudio() before the scene
// (sources join the first audio system), so the run plays through OpenAL.
// The caller quits the scene (its quit hooks at least) after RunDesktop returns.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace evo {

struct FrameStats;
class Scene;

struct DesktopOptions {
    int width = 540;
    int height = 1170;
    // Frames per second at most (0: vsync only).
    int fpsCap = 0;
    // Renders offscreen at the window size and writes this PNG after `frames` frames.
    std::string screenshot;
    // Frames to run (0: until the window closes; 30 for a screenshot).
    long frames = 0;
    // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are.
    std::string fontsDirectory = "content/Fonts";
    // Where F12 screenshots go.
    std::string screenshotDirectory = ".";
    // Leaves the scene's own pointer source in place of the mouse (the autoplay bot's finger).
    bool keepPointerSource = false;
    // Called after each frame is presented (or drawn offscreen), with its number from 1.
    std::function<void(long frame, const FrameStats& stats)> onFrame;
    // Asked before each frame; true ends the run (none: only the window or `frames` end it).
    std::function<bool()> shouldStop;
    // Called once the window and renderer are up, before the scene is first
    // touched: the scene may still be loading on another thread till it returns.
    std::function<void()> awaitScene;
    // The process ends soon after the run: the window and renderer are left
    // open for the exit to take back (the display server closes the window as
    // the process goes), which is quicker than closing them one by one.
    bool leaveToExit = false;
};

// Exit codes of RunDesktop.
inline constexpr int kDesktopOk = 0;
inline constexpr int kDesktopFailed = 1;
// No display to open a window on (the caller suggests the headless run).
inline constexpr int kDesktopNoDisplay = 3;

// Plays `scene` as `options` say and returns one of the exit codes above.
int RunDesktop(Scene& scene, const DesktopOptions& options);
// One line for the player about `code` (empty for kDesktopOk).
std::string_view DesktopExitText(int code);
// The desktop's sound backend (OpenAL, or a silent one with a warning).
std::unique_ptr<AudioBackend> MakeDesktopAudio();

}  // namespace evo
