// The Debian package, made from this build by CPack into a scratch folder and unpacked with dpkg -x
// into a scratch root (no container, nothing installed): its control fields, its menu entries, and
// the game and the map tool run from the root on the data it carries.
#include <gtest/gtest.h>

#include "install_tree.h"

namespace {

using namespace installtest;

fs::path MakePackage(const fs::path& into) {
    // Compressed lightly: what is checked is the content, not the archive's size.
    const programtest::ProgramRun pack = programtest::RunCommand(
        "cpack --config " + Quote(fs::path(FL_BUILD_DIR) / "CPackConfig.cmake") + " -B " + Quote(into) +
        " -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip");
    EXPECT_EQ(pack.status, 0) << pack.output;
    for (const auto& entry : fs::directory_iterator(into))
        if (entry.path().filename().string().rfind("frostline_", 0) == 0 && entry.path().extension() == ".deb")
            return entry.path();
    return {};
}

std::string Field(const fs::path& deb, const std::string& name) {
    programtest::ProgramRun field = programtest::RunCommand("dpkg-deb -f " + Quote(deb) + " " + name);
    EXPECT_EQ(field.status, 0) << field.output;
    while (!field.output.empty() && field.output.back() == '\n') field.output.pop_back();
    return field.output;
}

TEST(InstallPackage, UnpackedPackageRunsFromItsOwnRoot) {
    TempFolder scratch;
    const fs::path deb = MakePackage(scratch / "packages");
    ASSERT_FALSE(deb.empty()) << "no frostline_*.deb made";
    EXPECT_EQ(Field(deb, "Package"), "frostline");
    EXPECT_EQ(Field(deb, "Version"), FL_VERSION);
    const std::string depends = Field(deb, "Depends");
    for (const char* library : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0",
                                "libstdc++6", "libc6", "fonts-dejavu-core"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " missing from " << depends;

    const fs::path root = scratch / "root";
    const programtest::ProgramRun unpack = programtest::RunCommand("dpkg -x " + Quote(deb) + " " + Quote(root));
    ASSERT_EQ(unpack.status, 0) << unpack.output;
    ExpectMenuEntries(root);
    RunInstalledGame(root, scratch.path);

    const fs::path dump = scratch / "editor.json";
    const programtest::ProgramRun editor = programtest::RunCommand(
        Quote(root / "usr/bin/frostline-editor") + " --headless --frames 2 --save-dir " + Quote(scratch / "save") +
        " --dump-state " + Quote(dump));
    EXPECT_EQ(editor.status, 0) << editor.output;
    EXPECT_EQ(nlohmann::json::parse(ReadAll(dump), nullptr, false).value("scene", ""), "ToolMap");
}

}  // namespace
