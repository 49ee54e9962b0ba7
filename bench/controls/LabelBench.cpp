#include <benchmark/benchmark.h>

#include "engine/controls/Canvas.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/InterfaceLayout.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/TextShaper.h"
#include "engine/input/Screen.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

// Shaping and rasterising one line that was never shaped before: what a label costs when its text changes.
void shapeNewLine(benchmark::State& state) {
    int serial = 0;
    TextStyle style;
    style.size = 26;
    for (auto _ : state) {
        TextRequest request{parseColorTags(fmt::format("무기 강화 <color=#ffb020>Lv.{}</color> — Улучшить", serial++)),
                            style,
                            {600, 40},
                            1};
        benchmark::DoNotOptimize(TextShaper::shape(request));
    }
}
BENCHMARK(shapeNewLine);

// A frame's interface work for a screen of 200 labels that did not change: layout and the labels' text lookups.
void unchangedLabels(benchmark::State& state) {
    Screen::setSize({1280, 720});
    Object& root = createObject("Canvas");
    root.addComponent<Canvas>();
    std::vector<Label*> labels;
    for (int i = 0; i < 200; ++i) {
        Object& object = createObject(fmt::format("Label{}", i), &root.transform());
        object.addComponent<RectTransform>().setLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40}});
        auto& label = object.addComponent<Label>();
        label.setText(fmt::format("Row {} — 행 {}", i, i));
        labels.push_back(&label);
    }
    int64_t before = TextShaper::shapeCount();
    for (Label* label : labels)
        label->shaped(1);
    for (auto _ : state) {
        layoutInterface();
        for (Label* label : labels)
            benchmark::DoNotOptimize(label->shaped(1));
    }
    state.counters["shaped"] = double(TextShaper::shapeCount() - before);
    destroy(root);
}
BENCHMARK(unchangedLabels)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorthane
