/*
 * Checks the resource store, which finds files under one root folder, and the JSON values read
 * from them. The root is shared by the whole process, so each store test sets its own first.
 */
#include "EngineTest.h"

namespace vorthane::test {
namespace {

TEST(ResourcesTest, TheFolderIsFoundBesideTheExecutable) {
    // Tests start in their source folder; the store still finds ../share/vorthane of the executable's folder.
    Resources::setRoot({});
    // The root is worked out from the program's real path, not the working folder: /x/bin/tests
    // gives /x/share/vorthane.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::root(), (executable.parent_path().parent_path() / "share" / "vorthane").lexically_normal());
}

TEST(ResourcesTest, FilesListsAndDocuments) {
    Resources::setRoot(FIXTURES);
    EXPECT_TRUE(Resources::exists("Templates/Window", {".png", ".json"}));
    EXPECT_FALSE(Resources::exists("Templates/Window", {".png"}));
    // Paths never leave the folder.
    EXPECT_FALSE(Resources::exists("../fixtures/Templates/Window", {".json"}));
    EXPECT_FALSE(Resources::exists("/etc/passwd", {""}));
    EXPECT_THROW(Resources::bytes("../CMakeLists.txt"), ResourceError);
    EXPECT_THROW(Resources::json("Templates/Absent"), ResourceError);

    const std::vector<std::string> parts = Resources::list("Templates/Parts", ".json");
    EXPECT_EQ(parts, (std::vector<std::string>{"Templates/Parts/Button"}));

    std::shared_ptr<const Value> first = Resources::json("Templates/Window");
    // Equal pointers, not just equal contents: the second read returns the document already held.
    EXPECT_EQ(first, Resources::json("Templates/Window"));
    EXPECT_EQ((*first)["children"][0]["name"].asString(), "Ok");
    try {
        Resources::json("Templates/Broken/BadJson");
        ADD_FAILURE();
    } catch (const ValueError& error) {
        // Searching at position 0 only makes this a starts-with test; 2:18 is the row and column
        // of the error.
        EXPECT_EQ(std::string(error.what()).rfind("Templates/Broken/BadJson.json:2:18: ", 0), 0u) << error.what();
    }
}

TEST(ValueTest, KeepsOrderAndReadsMissingMembersAsNull) {
    Value value = Value::parse(R"({"b": 1, "a": [true, "x", 2.5], /* a comment */ "c": null})");
    ASSERT_EQ(value.members().size(), 3u);
    EXPECT_EQ(value.members()[0].first, "b");
    EXPECT_TRUE(value["a"][0].asBool());
    EXPECT_EQ(value["a"][1].asString(), "x");
    EXPECT_EQ(value["a"][2].asNumber(), 2.5);
    EXPECT_FALSE(value["a"][2].isWhole());
    // A missing member or index reads as null, and null can be indexed again, so a chain needs no
    // checks; asInt then returns the default it is given.
    EXPECT_TRUE(value["missing"]["deeper"][3].isNull());
    EXPECT_EQ(value["a"][9].asInt(7), 7);
    value.set("b", Value("two"));
    value.find("a")->push(Value(1));
    // The value is an object, and only arrays take a push.
    EXPECT_THROW(value.push(Value(1)), std::logic_error);
    EXPECT_EQ(value.dump(), R"({"b":"two","a":[true,"x",2.5,1],"c":null})");
    EXPECT_EQ(Value::parse(value.dump()), value);
    EXPECT_THROW(Value::parse("[1e999999]", "Big.json"), ValueError);
    EXPECT_TRUE(value.erase("c"));
    EXPECT_FALSE(value.erase("c"));
}

} // namespace
} // namespace vorthane::test
