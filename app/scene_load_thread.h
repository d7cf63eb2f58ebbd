#pragma once
// SceneLoadThread: builds the scene on a thread of its own while the window
// opens on the main one (the window library must stay there). The two are the
// longest parts of a windowed start and need nothing of each other; the frame
// loop touches the scene only after Wait.

#include <exception>
#include <functional>
#include <thread>

namespace evo {

class SceneLoadThread {
public:
    // Starts `build` at once.
    explicit SceneLoadThread(std::function<void()> build);
    // Waits for the build; what it threw and no one asked for is dropped.
    ~SceneLoadThread();
    SceneLoadThread(const SceneLoadThread&) = delete;
    SceneLoadThread& operator=(const SceneLoadThread&) = delete;

    // Blocks until the build has ended; rethrows what it threw, once.
    void Wait();

private:
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace evo
