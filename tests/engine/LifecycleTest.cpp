/*
 * Checks the life of objects and components by the journal their handlers write: each test builds
 * objects, runs frames of 1/60 s and compares the lines that take() hands over and clears. Adding
 * a component to an active object calls its create and enable handlers at once, while start waits
 * for the next frame. Destruction has two halves: the object drops out of handles, lookups and the
 * live count immediately, and its disable and destroy handlers run at the end of the frame.
 * Because take() empties the journal, its place between calls decides which lines a check covers.
 */
#include "EngineTest.h"

#include "engine/scene/System.h"

namespace vorthane::test {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

// On an active object the probe writes its create and enable lines before this returns, so many
// tests call take() right after it to drop them.
Probe& probe(Object& object, std::string label) {
    return object.addComponent<Probe>(std::move(label));
}

TEST_F(LifecycleTest, CreateStartFrameAndDestroyAtTheEndOfTheFrame) {
    Object& object = createObject("A");
    probe(object, "a");
    EXPECT_EQ(take(), (Lines{"a.create", "a.enable"}));
    frames(1);
    // The first frame of 1/60 s runs no step; start comes before the first frame handler.
    EXPECT_EQ(take(), (Lines{"a.start", "a.frame", "a.late"}));

    Handle<Object> handle = object.handle();
    Handle<Probe> component = object.getComponent<Probe>()->handleAs<Probe>();
    // Only marks the object. The memory stays until the end of the frame, so the reference can
    // still be used in the checks below and getDestroyed() still gives the pointer; after the
    // frame it gives null.
    destroy(object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(handle.getDestroyed(), &object);
    EXPECT_EQ(findObject("A"), nullptr);
    EXPECT_EQ(object.getComponent<Probe>(), nullptr);
    EXPECT_EQ(liveObjectCount(), 0);
    EXPECT_TRUE(take().empty());
    frames(1);
    // No frame handler after destruction; disable and destroy handlers at the end of the frame.
    EXPECT_EQ(take(), (Lines{"a.disable", "a.destroy"}));
    EXPECT_EQ(handle.getDestroyed(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedWhenFirstActivated) {
    // From the second frame on, a frame can run a step and add step lines. Turning steps off
    // leaves only the frame calls to compare.
    withoutSteps();
    Object& parent = createObject("Parent");
    parent.setActive(false);
    // The child's own flag is never touched; it is inactive only through its parent. So the probe
    // added next is held back without even a create call.
    Object& child = createObject("Child", &parent.transform());
    probe(child, "c");
    frames(2);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_EQ(take(), (Lines{"c.create", "c.enable"}));
    frames(1);
    EXPECT_EQ(take(), (Lines{"c.start", "c.frame", "c.late"}));
    // Both switches happen with no frame between them, yet each gives its own call: disable and
    // enable are not merged away, and neither waits for a frame.
    parent.setActive(false);
    parent.setActive(true);
    frames(1);
    // Created and started once only.
    EXPECT_EQ(take(), (Lines{"c.disable", "c.enable", "c.frame", "c.late"}));
}

TEST_F(LifecycleTest, DisabledComponentsGetNoFrameCalls) {
    withoutSteps();
    Object& object = createObject("A");
    Probe& component = probe(object, "a");
    frames(1);
    take();
    component.setEnabled(false);
    frames(3);
    EXPECT_EQ(take(), (Lines{"a.disable"}));
    component.setEnabled(true);
    frames(1);
    EXPECT_EQ(take(), (Lines{"a.enable", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstStep) {
    frames(1); // leaves 1/60 s in the step accumulator: the next frame runs a step
    probe(createObject("A"), "a");
    take();
    // Two frames make 2/60 s, about 0.0333 s, which holds one step of 0.02 s but not two, hence
    // the single step line.
    frames(1);
    EXPECT_EQ(take(), (Lines{"a.start", "a.step", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, ComponentsAreCalledInCreationOrder) {
    // The components are made in the order b, a, c, with c on the same object as b. Since a comes
    // between them in each pass, the order follows the components and not their objects, and every
    // start comes before the first frame handler.
    Object& second = createObject("B");
    Object& first = createObject("A");
    probe(second, "b");
    probe(first, "a");
    probe(second, "c");
    take();
    frames(1);
    EXPECT_EQ(take(),
              (Lines{"b.start", "a.start", "c.start", "b.frame", "a.frame", "c.frame", "b.late", "a.late", "c.late"}));
}

/// Destroys another object in its frame handler.
class Killer : public Component {
public:
    Handle<Object> victim;
    void onFrame() override {
        // The handle turns false once the victim is destroyed, so this handler does nothing in
        // later frames.
        if (victim)
            destroy(*victim);
    }
};

TEST_F(LifecycleTest, DestroyedInTheFrameGetsNoLaterCallThatFrame) {
    Object& killer = createObject("Killer");
    Object& victim = createObject("Victim");
    // The killer's component is made before the probe, so its frame handler comes first and the
    // probe loses its frame and late calls. Its start line remains because all starts run before
    // the frame handlers.
    killer.addComponent<Killer>().victim = victim.handle();
    probe(victim, "v");
    take();
    frames(1);
    EXPECT_EQ(take(), (Lines{"v.start", "v.disable", "v.destroy"}));
}

TEST_F(LifecycleTest, AWindowMayDestroyItselfInsideItsOwnHandler) {
    Object& window = createObject("Window");
    Object& button = createObject("Button", &window.transform());
    Probe& probeOnButton = probe(button, "b");
    // The first argument names the owner, whose destruction turns the handler into a no-op. The
    // captured reference stays good during the click because the probe is kept in memory until the
    // end of the frame.
    probeOnButton.onClick = Handler(probeOnButton, [&probeOnButton] { probeOnButton.closeWindow(); });
    Handle<Object> handle = window.handle();
    take();
    probeOnButton.onClick();
    EXPECT_FALSE(handle);
    EXPECT_EQ(take(), (Lines{"b.closed Button"}));
    // Calling it again does nothing: its owner is destroyed.
    probeOnButton.onClick();
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(take(), (Lines{"b.disable", "b.destroy"}));
    // Only the window was destroyed by the handler, but its child button went with it.
    EXPECT_EQ(liveObjectCount(), 0);
}

/// Destroys its own object in its creation handler, as a second copy of a scene singleton does.
class Single : public Component {
public:
    void onCreate() override { destroy(object()); }
    void onStart() override { journal().push_back("single.start"); }
    void onDestroy() override { journal().push_back("single.destroy"); }
};

TEST_F(LifecycleTest, ASecondSingletonDestroysItselfWhenCreated) {
    Object& object = createObject("Single");
    object.addComponent<Single>();
    // The creation handler has already destroyed the object, so this probe never gets a create
    // call, and therefore no disable or destroy call at the end of the frame either.
    probe(object, "p");
    frames(1);
    EXPECT_EQ(take(), (Lines{"single.destroy"}));
}

TEST_F(LifecycleTest, DestroyingAChildThenItsParentCountsEachOnce) {
    Object& parent = createObject("Parent");
    Object& child = createObject("Child", &parent.transform());
    createObject("Grandchild", &child.transform());
    createObject("Other");
    EXPECT_EQ(liveObjectCount(), 4);
    // Takes the grandchild along, so the count falls from 4 to 2. The repeated call changes
    // nothing, and the parent then takes off just one more, since its child was already counted
    // out.
    destroy(child);
    destroy(child);
    EXPECT_EQ(liveObjectCount(), 2);
    destroy(parent);
    EXPECT_EQ(liveObjectCount(), 1);
    frames(1);
    EXPECT_EQ(liveObjectCount(), 1);
    EXPECT_EQ(SceneManager::instance().active().roots().size(), 1u);
}

TEST_F(LifecycleTest, DelayedAndComponentDestruction) {
    withoutSteps();
    Object& object = createObject("A");
    Probe& first = probe(object, "a");
    probe(object, "b");
    frames(1);
    take();
    // Destroying one component leaves its object and the other probe running. The destroyed one
    // misses this frame's calls and is disabled, destroyed and taken off the component list at its
    // end.
    destroy(first);
    frames(1);
    EXPECT_EQ(take(), (Lines{"b.frame", "b.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(object.components().size(), 1u);

    // 0.5 s is 30 frames of 1/60 s: the object still stands after 29 and goes in the 30th, where
    // it gets its frame and late calls before the disable and destroy.
    destroy(object, 0.5f);
    frames(29);
    EXPECT_FALSE(object.destroyed());
    take();
    frames(1);
    EXPECT_EQ(take(), (Lines{"b.frame", "b.late", "b.disable", "b.destroy"}));
}

/// Writes the phases of the frame into the journal.
class PhaseSystem : public System {
public:
    void input() override { journal().push_back("input"); }
    void simulate(float) override { journal().push_back("simulate"); }
    void animate(float) override { journal().push_back("animate"); }
    void draw() override { journal().push_back("draw"); }
};

// The wait comes before the note, so starting the routine writes nothing; it then writes one line
// a frame. The loop has no end of its own.
Routine marker(Probe& owner) {
    for (;;) {
        co_await nextFrame();
        owner.note("routine");
    }
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    Engine::instance().install(std::make_unique<PhaseSystem>());
    Object& object = createObject("A");
    Probe& component = probe(object, "a");
    component.startRoutine(marker(component));
    // Lasts 60 frames, far more than the three run here, so it writes a line in each of them.
    component.tween(TweenSpec{.from = 0, .to = 1, .duration = 1, .onUpdate = [&](float) { component.note("tween"); }});
    // The first frame holds the start call and no step, so its lines are dropped. The second and
    // third each hold exactly one step.
    frames(1);
    take();
    frames(1);
    EXPECT_EQ(take(),
              (Lines{"input", "a.step", "simulate", "a.frame", "a.routine", "a.tween", "animate", "a.late", "draw"}));
    Engine::instance().setDrawing(false);
    frames(1);
    EXPECT_EQ(take(), (Lines{"input", "a.step", "simulate", "a.frame", "a.routine", "a.tween", "animate", "a.late"}));
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachActiveComponents) {
    Object& object = createObject("A");
    probe(object, "a");
    Object& sleeping = createObject("B");
    // Made inactive before its probe is added, so none of the focus, pause or quit calls below
    // reach "b".
    sleeping.setActive(false);
    probe(sleeping, "b");
    take();
    Engine& engine = Engine::instance();
    // With the default setting, losing focus also pauses: the blur call comes first, then the
    // pause call, and regaining focus mirrors that order.
    engine.setFocused(false);
    EXPECT_TRUE(engine.paused());
    engine.setFocused(true);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(take(), (Lines{"a.blur", "a.pause", "a.focus", "a.resume"}));

    engine.pauseOnFocusLoss = false;
    engine.setFocused(false);
    EXPECT_FALSE(engine.paused());
    // The quit handlers run inside this call, with no frame needed. Otherwise it only raises a
    // flag; the component is not destroyed here.
    engine.requestQuit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(take(), (Lines{"a.blur", "a.quit"}));
}

} // namespace
} // namespace vorthane::test
