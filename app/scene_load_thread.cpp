/*
 * Runs the build on its own thread and carries its exception to the caller: the thread stores it
 * in failure_, which Wait reads only after the join.
 */
#include "app/scene_load_thread.h"

#include <utility>

namespace evo {

SceneLoadThread::SceneLoadThread(std::function<void()> build)
    : thread_([this, build = std::move(build)] {
          // An exception that left the thread's function would end the process.
          try {
              build();
          } catch (...) {
              failure_ = std::current_exception();
          }
      }) {}

SceneLoadThread::~SceneLoadThread() {
    if (thread_.joinable()) thread_.join();
}

void SceneLoadThread::Wait() {
    if (thread_.joinable()) thread_.join();
    // The exchange empties failure_, so a second Wait throws nothing.
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
}

}  // namespace evo
