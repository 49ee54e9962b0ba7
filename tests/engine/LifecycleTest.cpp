#include <gtest/gtest.h>

#include "engine/core/Environment.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

std::vector<std::string> gLog;

class Probe : public Component {
public:
    std::string label = "p";
    void onCreate() override { gLog.push_back(label + ".create"); }
    void onEnable() override { gLog.push_back(label + ".enable"); }
    void onDisable() override { gLog.push_back(label + ".disable"); }
    void onStart() override { gLog.push_back(label + ".start"); }
    void onFrame() override { gLog.push_back(label + ".frame"); }
    void onDestroy() override { gLog.push_back(label + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        environment().scriptedTime = std::chrono::microseconds(0);
    }
    void TearDown() override { Engine::instance().shutdown(); }
};

TEST_F(LifecycleTest, HandlersRunInOrder) {
    Object& object = createObject("A");
    object.addComponent<Probe>();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.create", "p.enable"}));
    Engine::instance().runFrame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.frame"}));
    gLog.clear();
    Handle<Object> handle = object.handle();
    destroy(object);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.name(), "A");
    EXPECT_TRUE(gLog.empty());
    Engine::instance().runFrame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.disable", "p.destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
}

} // namespace
} // namespace vorthane
