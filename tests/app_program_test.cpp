// The real program, run as a subprocess: flags, scripts, dumps and the headless screenshot.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the command could not be started or did not exit normally.
struct Result {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Gives a test a scratch folder named after the process id and the test, so test processes running
// side by side do not collide. Runs within one test share the save folder inside it, which lets a
// second run continue from the first.
class AppProgram : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("fl-app-" + std::to_string(getpid()) + "-" + info->name());
        // Clears what an interrupted earlier process with the same id may have left, so the test
        // starts without a save.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs frostline with args (already quoted where needed) and a save folder of its own, under
    // `env` (an env(1) command line changing the environment) when given.
    Result Run(const std::string& args, const std::string& env = "") const {
        // The shell sees env first, so an env(1) prefix applies to the program alone. args is
        // pasted in unescaped, which is why callers put single quotes around paths. popen reads
        // standard output only, hence the 2>&1 to catch error messages as well.
        std::string command = env + " " + FL_BIN_DIR + "/frostline --save-dir '" + (dir / "save").string() + "' " +
                              args + " 2>&1";
        Result r;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        // Reads to end of file before pclose, so a program with much output does not block on a
        // full pipe. The buffer has no terminator, so the length is passed along.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
        int raw = pclose(pipe);
        // pclose returns a wait status, not the exit code; an exit code of 2 has to be unpacked
        // before it can be compared.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return r;
    }

    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to a run.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    // A file that cannot be opened gives an empty string, which then fails the caller's log search
    // or JSON check.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static std::string TestData() { return std::string(FL_TEST_DATA_DIR) + "/app"; }
};

struct Rgb {
    int r, g, b;
};

// There is no bounds check: x and y must lie inside the surface. The copy takes BytesPerPixel
// bytes, so 24-bit and 32-bit images both work.
Rgb Pixel(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    std::memcpy(&value, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

bool Near(Rgb p, Rgb want, int tolerance = 40) {
    // The limit is inclusive: with the default 40, a wanted 255 accepts 215 to 255 and a wanted 0
    // accepts 0 to 40.
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

// How many pixels of the box (x0, y0)-(x1, y1) are near the colour.
int Count(SDL_Surface* s, int x0, int y0, int x1, int y1, Rgb want, int tolerance = 40) {
    int n = 0;
    // x1 and y1 are excluded, so a box from 0 to 1000 covers rows 0 to 999.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Near(Pixel(s, x, y), want, tolerance) ? 1 : 0;
    return n;
}

// The launch doors at 720 × 1280 (the fixture's door pictures: left blue, right green, each
// stretched over its half), and the white caption centred at layout y 1060.
TEST_F(AppProgram, HeadlessScreenshotShowsPictureTextAndButtonWhereTheSceneSaysSo) {
    fs::path shot = dir / "out.png";
    Result r = Run("--headless --frames 60 --data-dir '" + TestData() + "' --screenshot '" + shot.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    EXPECT_TRUE(Near(Pixel(s, 180, 300), {0, 0, 255}));
    // x 350 and 370 lie ten pixels either side of the seam at 720 / 2 = 360, so a door that is too
    // narrow or too wide shows up here.
    EXPECT_TRUE(Near(Pixel(s, 350, 640), {0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(s, 370, 640), {0, 255, 0}));
    EXPECT_TRUE(Near(Pixel(s, 540, 300), {0, 255, 0}));
    // The box is 400 × 80 around (360, 1060). The count is a low floor, so the exact shape of the
    // glyphs does not matter, and the next check makes sure that no white lies above row 1000.
    EXPECT_GT(Count(s, 160, 1020, 560, 1100, {255, 255, 255}), 300);
    EXPECT_EQ(Count(s, 0, 0, 720, 1000, {255, 255, 255}), 0);
    SDL_FreeSurface(s);
}

TEST_F(AppProgram, MissingPictureIsAMagentaBoxLoggedOnce) {
    fs::path shot = dir / "out.png";
    // The data folder has its Resources folder but no pictures in it.
    fs::create_directories(dir / "empty" / "Resources");
    // Three frames, so that a message logged again on a later frame would be found by the second
    // search below.
    Result r = Run("--headless --frames 3 --data-dir '" + (dir / "empty").string() + "' --screenshot '" +
                   shot.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_GT(Count(s, 0, 0, 360, 1280, {255, 0, 255}, 10), 1000);  // the border of the left door's box
    SDL_FreeSurface(s);
    std::string log = Read(dir / "save" / "frostline.log");
    size_t first = log.find("picture 'door_left' missing");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("picture 'door_left' missing", first + 1), std::string::npos);
}

TEST_F(AppProgram, BadFlagsAndScriptsExitTwoWithOneLine) {
    std::string bad = Write("bad.txt", "frames 2\n# fine so far\nswipe 1 2 sideways\n");
    std::string shot = (dir / "never.png").string();
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--window 12", "WIDTHxHEIGHT"},
        {"--headless --frames 0", "--frames"},
        {"--headless --script '" + bad + "' --screenshot '" + shot + "'",
         "frostline: " + bad + ":3: unknown direction 'sideways'"},
        {"--headless --frames 1 --level 1000000000 --level-file '" + TestData() + "/../levels/two_solutions.json'",
         "--level (with --level-file)"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // The text ends at its first newline, so neither a usage text nor a second message may
        // follow.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line:\n" << r.output;
    }
    // The script's first line asks for two valid frames, so the missing screenshot shows that the
    // whole script is checked before it starts to run.
    EXPECT_FALSE(fs::exists(shot)) << "a bad script must fail before any frame";
}

// The second run of a save: the doors open on the home screen after the 2 s caption, whose Play
// button opens the game-play screen behind the loading overlay.
TEST_F(AppProgram, ScriptSetsTheStoreClicksAButtonAndDumpsTheState) {
    fs::path dump = dir / "state.json";
    // The wait of 2.5 s outlasts the 2 s caption, so the first dump sees the home screen. The two
    // frames after the click give the next screen time to open before the second dump.
    std::string script = Write("run.txt",
                               "setint coin_current 5\n"
                               "setstr sound ON\n"
                               "wait 2.5\n"
                               "dump " + (dir / "home.json").string() + "\n"
                               "click BtnPlay\n"
                               "frames 2\n"
                               "dump " + dump.string() + "\n");
    // This run makes the save that the scripted run below picks up, as both use the same save
    // folder.
    Result first = Run("--headless --frames 1 --data-dir '" + TestData() + "'");
    ASSERT_EQ(first.status, 0) << first.output;
    Result r = Run("--headless --script '" + script + "' --data-dir '" + TestData() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    // With exceptions turned off, bad JSON comes back as a discarded value, so the assertion can
    // print the text that failed to parse.
    auto home = nlohmann::json::parse(Read(dir / "home.json"), nullptr, false);
    ASSERT_FALSE(home.is_discarded()) << Read(dir / "home.json");
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["prefs"]["int"]["coin_current"], 5);
    EXPECT_EQ(home["prefs"]["string"]["sound"], "ON");
    // The script never sets hint, so the value does not come from its commands.
    EXPECT_EQ(home["prefs"]["int"]["hint"], 5) << "kept from the first run";
    auto j = nlohmann::json::parse(Read(dump), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << Read(dump);
    EXPECT_EQ(j["scene"], "GamePlay");
    EXPECT_TRUE(j.contains("gameplay"));
}

// Without a display SDL would run the window on a driver that draws nowhere, for ever. --frames 1
// ends the run should a display answer after all.
TEST_F(AppProgram, WithoutADisplayTheWindowIsRefusedInOneLineButFlagsHelpAndHeadlessWork) {
    // SDL_VIDEODRIVER is removed too, because it would otherwise choose the driver and bypass the
    // search for a display.
    const std::string none = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    const std::string unreachable = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:8765 XDG_RUNTIME_DIR='" +
                                    dir.string() + "'";  // no socket there, so the display library stays quiet
    // Status 1 is a run refused for want of a display and 2 is bad usage. The --bogus case has
    // both problems and expects 2, so flags have to be checked before the display.
    const struct {
        std::string env, args;
        int status;
        std::string says;
    } cases[] = {
        {none, "--frames 1",  1,
         "frostline: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless, "
         "or under a virtual display\n"},
        {unreachable, "--frames 1", 1, "frostline: no display to open the window on (cannot reach DISPLAY=:8765)"},
        {none, "--frames 1 --bogus", 2, "frostline: The following argument was not expected: --bogus\n"},
        {none, "--help", 0, "Usage: frostline"},
        {none, "--version", 0, "frostline "},
        {none, "--headless --frames 1 --data-dir '" + TestData() + "'", 0, ""},
    };
    for (const auto& c : cases) {
        Result r = Run(c.args, c.env);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        if (c.status == 0) continue;
        // An rfind from position 0 can match only at the start, so the message must begin with
        // this text.
        EXPECT_EQ(r.output.rfind(c.says, 0), 0u) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line:\n" << r.output;
    }
}

// Damaged level data is named in the log and the game still starts: a packed list that does not
// read gives way to the level files, a help text file that does not read to no help texts.
TEST_F(AppProgram, DamagedLevelDataIsNamedAndTheGameStarts) {
    const fs::path data = dir / "data";
    // Works on a copy, so the damaged files never touch the shared test data.
    fs::copy(TestData(), data, fs::copy_options::recursive);
    fs::create_directories(data / "Resources/Files/Pack1");
    // Writes the level files that the game is to fall back on: 383 of them, numbered from 1, each
    // a board of one row and two columns with a single item.
    for (int n = 1; n <= 383; ++n) {
        std::ofstream(data / ("Resources/Files/Pack1/Level_" + std::to_string(n) + ".json"))
            << R"({"level":)" << n << R"(,"row":1,"column":2,"listItem":[{"id":1,"index":{"row":0,"column":0}}]})";
    }
    // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so the damage lies
    // in the value and not in the syntax.
    std::ofstream(data / "Resources/Files/levels.json") << R"({"levels": [{"level": 1e400}]})";
    std::ofstream(data / "Resources/Files/help.json") << R"({"levelHelp": [{"level": 0, "textHelp": 1e400}]})";
    Result r = Run("--headless --frames 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string log = Read(dir / "save" / "frostline.log");
    for (const char* line : {"levels.json: levels[0].level: the number 1e400 is out of range; the levels are read "
                             "from the level files",
                             "help.json: levelHelp[0].textHelp: the number 1e400 is out of range"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// These scripts parse, and fail only once a command is carried out. That is why the status is 1
// here, against 2 for a script that does not parse.
TEST_F(AppProgram, CommandsThatCannotBeDoneNameTheLine) {
    struct Case {
        const char* script;
        const char* says;
    };
    // The number after the colon is the script line: tap follows one frames command, so it is
    // reported at 2.
    const Case cases[] = {
        {"frames 1\ntap 0 0\n", ":2: no board on this screen"},
        {"click Nothing\n", ":1: click: no shown node named 'Nothing'"},
        {"type hello\n", ":1: type: no text input has the focus"},
    };
    for (const Case& c : cases) {
        // Write replaces s.txt for each case, so nothing of the previous script remains.
        Result r = Run("--headless --script '" + Write("s.txt", c.script) + "'");
        EXPECT_EQ(r.status, 1) << c.script << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line:\n" << r.output;
    }
}

}  // namespace
