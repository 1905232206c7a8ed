// `cmake --install` into a scratch root: the game runs from it on the data under its share folder,
// the menu entries and the AppStream metainfo validate, the scalable icons match the painted ones.
#include <gtest/gtest.h>

#include <regex>

#include "install_tree.h"

namespace {

using namespace installtest;

class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = new TempFolder;
        root = scratch->path / "root";
        const programtest::ProgramRun install = programtest::RunCommand(
            "DESTDIR=" + Quote(root) + " cmake --install " + Quote(FL_BUILD_DIR) + " --prefix /usr");
        ASSERT_EQ(install.status, 0) << install.output;
    }
    static void TearDownTestSuite() { delete scratch; }

    static inline TempFolder* scratch = nullptr;
    static inline fs::path root;
};

TEST_F(InstallTree, GameRunsOnTheDataUnderItsShareFolder) {
    const fs::path data = root / "usr/share/frostline/Resources";
    ASSERT_FALSE(fs::exists(root / "usr/bin/Resources"));
    EXPECT_TRUE(fs::is_regular_file(data / "Files/levels.json"));
    EXPECT_TRUE(fs::is_regular_file(data / "Files/help.json"));
    EXPECT_TRUE(fs::is_regular_file(data / "Sprites/manifest.json"));
    EXPECT_FALSE(fs::is_empty(data / "Sounds"));
    EXPECT_FALSE(fs::is_empty(data / "Music"));
    // A changed setting in the installed config shows that this copy of the data is the one read.
    nlohmann::json config = nlohmann::json::parse(ReadAll(data / "config.json"));
    config["coin"] = 77;
    WriteAll(data / "config.json", config.dump());
    TempFolder run;
    const nlohmann::json state = RunInstalledGame(root, run.path);
    EXPECT_EQ(state["prefs"]["int"].value("coin_current", 0), 77) << state.dump();
}

TEST_F(InstallTree, MenuEntriesAndMetainfoValidate) {
    ExpectMenuEntries(root);
    const programtest::ProgramRun tree =
        programtest::RunCommand("appstreamcli validate-tree --no-net --strict " + Quote(root));
    EXPECT_EQ(tree.status, 0) << tree.output;
    // The newest release listed is the version being installed, with its three screenshots.
    const std::string metainfo = ReadAll(root / "usr/share/metainfo/org.frostline.game.metainfo.xml");
    std::smatch release;
    ASSERT_TRUE(std::regex_search(metainfo, release, std::regex("<release version=\"([^\"]+)\"")));
    EXPECT_EQ(release[1], FL_VERSION);
    for (const char* shot : {"gameplay.png", "home.png", "level-select.png"})
        EXPECT_NE(metainfo.find(std::string("/") + shot + "</image>"), std::string::npos) << shot;
}

// Drawn by the renderer desktops use for SVG icons, the scalable icon shows what the 256 px one does.
TEST_F(InstallTree, ScalableIconsDrawWhatTheirPicturesShow) {
    for (const char* icon : {"frostline", "frostline-editor"}) {
        const fs::path hicolor = root / "usr/share/icons/hicolor";
        const fs::path drawn = scratch->path / (std::string(icon) + "-drawn.png");
        const programtest::ProgramRun draw = programtest::RunCommand(
            "rsvg-convert -w 256 -h 256 -o " + Quote(drawn) + " " +
            Quote(hicolor / "scalable/apps" / (std::string(icon) + ".svg")));
        ASSERT_EQ(draw.status, 0) << draw.output;
        const double difference = MeanDifference(drawn, hicolor / "256x256/apps" / (std::string(icon) + ".png"));
        EXPECT_GE(difference, 0) << icon;
        EXPECT_LT(difference, 2.0) << icon;
    }
}

}  // namespace
