// What the map tool accepts as a number, a size and a pack folder, and its settings file.
#include <regex>

#include <gtest/gtest.h>

#include "editor/EditorConfig.h"
#include "editor/EditorText.h"

namespace {

// The expected answer is computed from the regex and not written by hand, so a text added to the
// list needs no second edit. The pattern wants a digit at the end and lets the digits before the
// dot go missing: ".5" is a number, "5." is not.
TEST(EditorText, IsNumberMatchesTheLevelInputsPattern) {
    const std::regex pattern("^[-+]?[0-9]*\\.?[0-9]+$");
    for (const char* text : {"7", "07", "+7", "-7", "2.5", ".5", "-.5", "5.", "", "+", "-", ".", "1.2.3", "1e3",
                             " 7", "7 ", "0x10", "١", "12a", "--1", "+-1", "99999999999999999999"}) {
        EXPECT_EQ(EditorText::IsNumber(text), std::regex_match(std::string(text), pattern)) << '"' << text << '"';
    }
    // Checked without the regex, since common std::regex implementations recurse for each
    // character and could run out of stack on a text this long.
    EXPECT_TRUE(EditorText::IsNumber(std::string(100000, '9'))) << "a long text is no problem";
}

TEST(EditorText, WholeNumberTakesOnlyIntegersThatFit32Bits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The smallest int is written -2147483647 - 1 because 2147483648 does not fit an int literal,
    // and the minus is applied after the literal has its type. The neighbours one step past each
    // end must give no value, so wrapping or clamping would show.
    const Case cases[] = {{"7", 7},          {"07", 7},       {"+7", 7},       {"-3", -3},
                          {"2147483647", 2147483647},         {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},       {"-2147483649", std::nullopt},
                          {"2.5", std::nullopt},              {"2.0", std::nullopt},
                          {".5", std::nullopt},               {"abc", std::nullopt},
                          {"", std::nullopt},                 {"99999999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(EditorText::WholeNumber(c.text), c.value) << c.text;
}

TEST(EditorText, PlainFolderNamesCannotLeaveTheirFolder) {
    for (const char* good : {"Pack1", "Pack_2", "pack-3", "v1.2"}) EXPECT_TRUE(EditorText::IsPlainFolderName(good)) << good;
    // Besides the texts that climb or change folder, a leading dot, a blank and a line break are
    // refused too, so "v1.2" passes and ".hidden" does not.
    for (const char* bad : {"", ".", "..", "../Pack1", "Pack1/..", "a/b", "/abs", "a\\b", ".hidden", "Pack 1",
                            "Pack1\n", "~"}) {
        EXPECT_FALSE(EditorText::IsPlainFolderName(bad)) << bad;
    }
    EXPECT_FALSE(EditorText::IsPlainFolderName(std::string(65, 'a')));
}

TEST(EditorConfig, ReadsItsFieldsAndRefusesABadFileWhole) {
    EditorConfigLoad good = EditorConfig::Parse(R"({"packs": "Pack2", "numberLevel": 12})", "editor.json");
    EXPECT_TRUE(good.error.empty()) << good.error;
    EXPECT_EQ(good.config.packs, "Pack2");
    EXPECT_EQ(good.config.numberLevel, 12);

    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"packs": "../../etc"})", "\"packs\" must be a plain folder name"},
        {R"({"packs": 3})", "\"packs\" must be a plain folder name"},
        {R"({"numberLevel": 0})", "\"numberLevel\" must be a whole number from 1 to 383"},
        {R"({"numberLevel": 2.5})", "\"numberLevel\" must be a whole number"},
        {R"({"pack": "Pack1"})", "unknown field \"pack\""},
        {R"({"packs": "Pack1")", "not JSON"},
        {R"({"numberLevel": 1e400})", "numberLevel: the number 1e400 is out of range"},
        {"[]", "not a JSON object"},
    };
    // The error must start with the file name handed to Parse and then tell what is wrong. packs
    // still reads "Pack1" after each of these, the default, so a caller has usable values even
    // when error is set.
    for (const Case& c : cases) {
        EditorConfigLoad load = EditorConfig::Parse(c.text, "editor.json");
        EXPECT_EQ(load.error.rfind("editor.json: ", 0), 0u) << c.text;
        EXPECT_NE(load.error.find(c.fault), std::string::npos) << load.error;
        EXPECT_EQ(load.config.packs, "Pack1") << c.text;
    }
}

TEST(EditorConfig, AMissingFileKeepsTheDefaults) {
    EditorConfigLoad load = EditorConfig::Load("/nonexistent/editor.json");
    EXPECT_TRUE(load.error.empty());
    EXPECT_EQ(load.config.packs, "Pack1");
    EXPECT_EQ(load.config.numberLevel, 383);
}

}  // namespace
