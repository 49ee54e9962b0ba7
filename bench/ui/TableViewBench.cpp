// Scrolling a recycled-cell list up and down, a frame at a time, with 100 rows and with 10,000: the objects alive
// and the time a frame takes should not depend on the length of the list.

#include <benchmark/benchmark.h>

#include "engine/controls/Canvas.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/InterfaceSystem.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/RegisterControls.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Environment.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "ui/table/TableViewController.h"

namespace vorthane {
namespace {

struct Row {
    int value = 0;
};

// A cell as a list screen has one: a frame and a text that shows its record.
class RowCell : public TableViewCell<Row> {
public:
    // Finds the text by its name, which must match the child that scrollList builds; without such
    // a child the cell is left as it is.
    void UpdateContent(const Row& row) override {
        if (Object* text = object().findChild("Text"))
            text->getComponent<Label>()->setPlainText(std::to_string(row.value));
    }
};

// Each row has the same template and size, so the index is ignored. The template must be set
// before the list builds its cells.
class RowList : public TableViewController<Row> {
public:
    Object* getCellObject(int) override { return cellTemplate.get(); }
    float CellWidthAtIndex(int) override { return 600; }
    float CellHeightAtIndex(int) override { return 96; }
    Handle<Object> cellTemplate;
};

// Returns the new object so that callers can chain further components onto it.
Object& rect(std::string name, Transform* parent, RectLayout layout) {
    Object& object = createObject(std::move(name), parent);
    object.addComponent<RectTransform>().setLayout(layout);
    return object;
}

void scrollList(benchmark::State& state) {
    environment().scriptedTime = std::chrono::microseconds(0);
    Screen::setSize({1280, 720});
    Input::instance().reset();
    registerControlComponents();
    // The benchmark library may run this function several times in one process, while the rest of
    // the scene is rebuilt on each run, so the two names are registered only if they are not there
    // yet.
    if (!Registry::find("RowCell")) {
        Registry::component<RowCell>("RowCell");
        Registry::component<RowList>("RowList");
    }
    Engine& engine = Engine::instance();
    engine.setDrawing(false);
    engine.install(std::make_unique<InterfaceSystem>(false));
    Object& canvasObject = createObject("Canvas");
    canvasObject.addComponent<Canvas>().setReferenceResolution({1280, 720});
    Object& view =
        rect("List", &canvasObject.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}});
    view.addComponent<ImageView>();
    auto& scroll = view.addComponent<ScrollView>();
    Object& content = rect("Content", &view.transform(), {{0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}});
    scroll.setContent(content.getComponent<RectTransform>());
    Object& cell = rect("Cell", &content.transform(), {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 96}});
    cell.addComponent<ImageView>();
    cell.addComponent<RowCell>();
    rect("Text", &cell.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).addComponent<Label>();
    // The template serves only as a pattern and must not show up as a row itself.
    cell.setActive(false);
    auto& list = view.addComponent<RowList>();
    list.cellTemplate = cell.handle();
    list.spacingY = 8;
    // The records are put straight into tableData, so UpdateContents has to be called before the
    // content's height is read below.
    for (int i = 0; i < state.range(0); ++i)
        list.tableData.push_back({i});
    engine.runFrame();
    list.UpdateContents();
    engine.runFrame();

    // Down the first 80 rows and back over 200 frames, the same distance for both lengths.
    float range = content.getComponent<RectTransform>()->size().y - 600;
    // A row takes 96 plus 8 of spacing, so the way is 8,320 units, or 83.2 a frame: less than one
    // row at a time. Even the list of 100 rows is long enough for this and the view's own height.
    float travel = 80 * 104;
    int frame = 0;
    int most = 0;
    for (auto _ : state) {
        // Goes from 0 up to 1 and back: frame 50 is at 4,160 units, frame 100 at 8,320 and frame
        // 150 at 4,160 again.
        float along = float(frame % 200) / 200.0f;
        float distance = (along < 0.5f ? along * 2 : 2 - along * 2) * travel;
        // Position 1 is the top. Dividing by the scrollable range turns the same distance into a
        // smaller fraction for a longer list: 4,160 units are over two fifths of the way with 100
        // rows, but under a hundredth with 10,000.
        scroll.setVerticalNormalizedPosition(1 - distance / range);
        engine.runFrame();
        // Keeps the peak, since a count taken after the loop would miss objects that lived only
        // for some frames.
        most = std::max(most, liveObjectCount());
        ++frame;
    }
    state.counters["objects"] = most;
    // Read before the shutdown, because list refers to a component of the running scene.
    state.counters["cells"] = double(list.liveCells().size());
    engine.shutdown();
}
BENCHMARK(scrollList)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorthane
