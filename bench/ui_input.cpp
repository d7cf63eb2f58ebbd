// The input phase of a frame with a full menu on screen: a steering drag must
// cost no allocation, and a tap's hit test stays linear in the widgets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/pan_gesture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

// Plays one event a frame from a fixed loop, without allocating.
class LoopSource : public evo::PointerSource {
public:
    std::vector<evo::PointerEvent> loop;
    void Poll(std::vector<evo::PointerEvent>& out) override {
        out.push_back(loop[next_]);
        next_ = (next_ + 1) % loop.size();
    }

private:
    std::size_t next_ = 0;
};

// A canvas with `buttons` labelled buttons in a grid, and a pan that steers.
struct Menu {
    evo::Scene scene;
    LoopSource* source = nullptr;
    float turned = 0;
    int clicks = 0;

    explicit Menu(int buttons) {
        auto owned = std::make_unique<LoopSource>();
        source = owned.get();
        auto& input = scene.AddSystem<evo::InputSystem>(std::move(owned));
        scene.AddSystem<evo::UiSystem>(scene);
        input.Gestures().AddGesture<evo::PanGesture>().AddListener([this](evo::PanGesture& g) { turned += g.DeltaX(); });

        evo::SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<evo::RectTransform>();
        root.AddComponent<evo::Canvas>();
        for (int i = 0; i < buttons; ++i) {
            evo::SceneObject& b = scene.CreateObject("Button" + std::to_string(i), &root);
            auto& rt = b.AddComponent<evo::RectTransform>();
            rt.SetAnchorMin({0, 0});
            rt.SetAnchorMax({0, 0});
            rt.SetAnchoredPosition({60.f + static_cast<float>(i % 10) * 120, 60.f + static_cast<float>(i / 10) * 120});
            auto& image = b.AddComponent<evo::Image>();
            auto& button = b.AddComponent<evo::Button>();
            button.SetTargetGraphic(&image);
            button.OnClick().AddListener([this] { ++clicks; });
            evo::SceneObject& label = scene.CreateObject("Label", &b);
            label.AddComponent<evo::RectTransform>();
            label.AddComponent<evo::Text>().SetText("GO");
        }
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(evo::bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// A finger held on the 3D view, moving every frame: the steering path.
void BM_SteeringDragFrame(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    menu.source->loop = {{0, evo::PointerPhase::Down, {600, 2500}}};
    menu.scene.Tick(1 / 60.f);
    menu.source->loop = {{0, evo::PointerPhase::Move, {640, 2500}}, {0, evo::PointerPhase::Move, {600, 2500}}};
    for (int i = 0; i < 4; ++i) menu.scene.Tick(1 / 60.f);
    const auto before = evo::bench::AllocationCount();
    for (auto _ : state) menu.scene.Tick(1 / 60.f);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(menu.turned);
}
BENCHMARK(BM_SteeringDragFrame)->Arg(20)->Arg(200);

// Press and release on the last button, half a tap a frame: two hit tests per tap.
void BM_TapOnButton(benchmark::State& state) {
    const int buttons = static_cast<int>(state.range(0));
    Menu menu(buttons);
    const float x = 60.f + static_cast<float>((buttons - 1) % 10) * 120;
    const float y = 60.f + static_cast<float>((buttons - 1) / 10) * 120;
    menu.source->loop = {{0, evo::PointerPhase::Down, {x, y}}, {0, evo::PointerPhase::Up, {x, y}}};
    for (int i = 0; i < 4; ++i) menu.scene.Tick(1 / 60.f);
    const auto before = evo::bench::AllocationCount();
    for (auto _ : state) menu.scene.Tick(1 / 60.f);
    ReportAllocations(state, before);
    if (menu.clicks == 0) state.SkipWithError("the tap never clicked");
}
BENCHMARK(BM_TapOnButton)->Arg(20)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
