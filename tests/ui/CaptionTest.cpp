/*
 * Loads the shipped layouts and checks their captions in two ways: by reading labels after a
 * language change, and by walking the layout files for lines that English lacks. The language
 * lives in GlobalData and the texts in caches, both shared by the whole process, so the fixture
 * clears them before and after each test. Changing the language alone leaves shown labels as they
 * are; Caption::refreshAll rewrites them.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/controls/Label.h"
#include "engine/core/Value.h"
#include "engine/scene/Objects.h"
#include "ui/text/Caption.h"

namespace vorthane::test {
namespace {

constexpr int KOREAN = 1, JAPANESE = 3, THAI = 12, RUSSIAN = 16;

// The captions of the shipped layouts, read from the baked texts.
class CaptionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Resources::setRoot(VORTHANE_RESOURCES);
        Resources::clearCache();
        MenuString::clearCache();
        GlobalData::reset();
    }
    // The language set by a test and the texts it cached would otherwise carry over into the next
    // test.
    void TearDown() override {
        GlobalData::reset();
        MenuString::clearCache();
        UiTest::TearDown();
    }
    // Only stores the language. Labels already on screen keep their text until Caption::refreshAll
    // runs.
    static void speak(int language) { GlobalData::getOptionData().getOptionData().setLanguage(language); }
    // "Parent/Label": the first descendant of that name, then its child.
    static std::string text(Object& root, std::string_view path) {
        // The path needs a slash: "LevelBar/Caption" looks for LevelBar at any depth, then asks it
        // for Caption. A missing object is recorded as a failure and reads as an empty string, so
        // the test goes on.
        const size_t slash = path.find('/');
        Object* parent = root.findDescendant(path.substr(0, slash), true);
        Object* found = parent ? parent->findChild(path.substr(slash + 1)) : nullptr;
        EXPECT_TRUE(found) << path;
        return found ? found->getComponent<Label>()->text() : std::string();
    }

    struct Found {
        std::string file;
        std::string category;
        int line;
    };
    // Every Caption that a layout file writes, on its own objects and on the kit pieces it includes.
    static void gather(const Value& node, const std::string& file, std::vector<Found>& out) {
        // Walks the raw JSON, so no component has to be registered or created. A Caption entry
        // must hold both category and line, as both lookups are dereferenced directly.
        if (const Value* components = node.find("components"); components && components->isArray())
            for (const Value& component : components->items())
                if (const Value* type = component.find("type"); type && type->asString() == "Caption")
                    out.push_back({file, component.find("category")->asString(), component.find("line")->asInt(-1)});
        // Nested objects can sit under either key, so both are followed.
        for (const char* key : {"children", "objects"})
            if (const Value* list = node.find(key); list && list->isArray())
                for (const Value& child : list->items())
                    gather(child, file, out);
    }
};

TEST_F(CaptionTest, CaptionsAreWrittenInThePlayersLanguageAndFollowItsChange) {
    speak(RUSSIAN);
    Object& top = instantiate("Templates/TopMenu", &canvasObject->transform());
    Object& wait = instantiate("Templates/Window/WaitWindow", &canvasObject->transform());
    // The top bar's caption sits on its own label; the wait window's is on a kit button, whose label is below it.
    EXPECT_EQ(text(top, "LevelBar/Caption"), "УРОВЕНЬ");
    EXPECT_EQ(text(wait, "CancelButton/Label"), "ОТМЕНА");

    speak(JAPANESE);
    EXPECT_EQ(text(top, "LevelBar/Caption"), "УРОВЕНЬ") << "nothing changes before the language window closes";
    Caption::refreshAll();
    EXPECT_EQ(text(top, "LevelBar/Caption"), "レベル");
    EXPECT_EQ(text(wait, "CancelButton/Label"), "キャンセル");

    // The frame lets the destruction finish, so the next refreshAll runs without this window's
    // caption.
    destroy(wait);
    frame();
    speak(KOREAN);
    Caption::refreshAll();
    EXPECT_EQ(text(top, "LevelBar/Caption"), "레벨") << "a freed window's caption leaves the others working";

    speak(THAI);
    Caption::refreshAll();
    EXPECT_EQ(text(top, "LevelBar/Caption"), "LEVEL") << "a language without texts of its own reads English";
    destroy(top);
    frame();
}

TEST_F(CaptionTest, EveryCaptionOfTheLayoutsNamesALineThatEnglishHas) {
    std::vector<Found> captions;
    for (const char* folder : {"Templates", "Scenes"})
        for (const std::string& path : Resources::list(folder, ".json"))
            gather(*Resources::json(path), path, captions);
    // Guards against an empty listing, with which the loop below would pass without checking a
    // thing.
    ASSERT_GT(captions.size(), 100u);
    for (const Found& caption : captions) {
        const int category = MenuString::categoryOf(caption.category);
        // An unknown category name gives 0, and there is no text to look up for it.
        ASSERT_NE(category, 0) << caption.file << ": " << caption.category;
        EXPECT_TRUE(MenuString::loadText(category, MenuString::ENGLISH, caption.line))
            << caption.file << ": " << caption.category << " line " << caption.line;
    }
}

} // namespace
} // namespace vorthane::test
