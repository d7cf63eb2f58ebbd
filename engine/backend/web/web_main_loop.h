#pragma once
// StartWebMainLoop: plays a built scene in the page's canvas. The browser's
// animation frames drive it: each one runs one scene.Tick with the real time
// since the last, then draws. Nothing blocks and no thread is started.
//
//   - the canvas fills the page; its drawing buffer follows it at the device
//     pixel ratio, capped at options.maxPixelRatio;
//   - fingers and the mouse are the pointers of the scene's input system (added
//     if missing), see WebPointers;
//   - the page being hidden pauses the scene and showing it resumes, see
//     WebVisibility; the time away is no frame time;
//   - the browser's back and Escape press the scene's BackButton (added if
//     missing), see WebBackKey;
//   - a full-screen simulated ad on screen is covered by its placeholder.
//
// The loop runs for the page's life, so the scene and what it refers to must too.

#include <functional>
#include <string>

namespace evo {

struct FrameStats;
class Scene;

struct WebRunOptions {
    // Device pixels per CSS pixel at most.
    float maxPixelRatio = 2;
    // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are in the page's file system.
    std::string fontsDirectory = "/content/Fonts";
    // Called after each drawn frame, with its number from 1.
    std::function<void(long frame, const FrameStats& stats)> onFrame;
};

// Starts the frames and returns at once; false, with a log line, when the page
// has no WebGL2 or the renderer cannot start.
bool StartWebMainLoop(Scene& scene, WebRunOptions options);

}  // namespace evo
