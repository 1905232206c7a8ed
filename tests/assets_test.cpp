// Every clip the sound controller plays and every picture of the painted set must be on disk as a
// usable file. The sets are made at build time; where a whole folder is missing the tree simply does
// not build that set yet, and the test says so instead of failing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art/sound/OggFile.h"
#include "shell/SoundController.h"

namespace fs = std::filesystem;

namespace {

// A relative path, so it depends on the folder the tests are started from. Started elsewhere, the
// two Assets tests find no set and skip.
const fs::path kResources = "Resources";

// A file that cannot be opened gives an empty vector, the same as a file of length zero.
std::vector<unsigned char> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a big-endian number, the order PNG uses: 00 00 01 00 is 256. The first byte is widened to
// unsigned before the shift, because 0x80 or more shifted by 24 does not fit a signed int. The
// caller must have checked that four bytes exist at the offset.
uint32_t Be32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Compares exactly four bytes with no bounds check, so the caller tests the size first.
bool Tag(const std::vector<unsigned char>& b, size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Empty when the file decodes as an Ogg Vorbis clip with samples at 44100 Hz; otherwise what is wrong
// with it.
std::string OggFault(const fs::path& file) {
    // These two checks come before decoding so that an absent or empty file is reported in plain
    // words rather than in the decoder's. A folder of that name also counts as missing.
    if (!fs::is_regular_file(file)) return "missing";
    if (fs::file_size(file) == 0) return "empty file";
    const synth::OggRead read = synth::ReadOgg(file.string());
    if (read.audio) return read.sampleRate == 44100 ? "" : "not at 44100 Hz";
    // The callers put the path in front of the fault themselves, so a leading path in the reader's
    // message is cut off to keep it from appearing twice.
    const std::string prefix = file.string() + ": ";
    return read.error.starts_with(prefix) ? read.error.substr(prefix.size()) : read.error;
}

// Empty when the file is a PNG with a picture of some size; otherwise what is wrong with it.
std::string PngFault(const fs::path& file) {
    if (!fs::is_regular_file(file)) return "missing";
    const std::vector<unsigned char> b = ReadBytes(file);
    if (b.empty()) return "empty file";
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || !std::equal(signature, signature + 8, b.begin())) return "not a PNG file";
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: length 4, type 4, body 13,
    // checksum 4. The type therefore sits at 12, the width at 16 and the height at 20. Passing
    // this check is what makes the two Be32 reads below stay in bounds. The pixel data is not
    // decoded.
    if (b.size() < 33 || !Tag(b, 12, "IHDR")) return "truncated";
    if (Be32(b, 16) == 0 || Be32(b, 20) == 0) return "zero-sized picture";
    return "";
}

std::string Report(const std::vector<std::string>& faults, size_t checked) {
    std::string text = std::to_string(faults.size()) + " of " + std::to_string(checked) + " files unusable:";
    for (const std::string& f : faults) text += "\n  " + f;
    return text;
}

// The function pointer lets one table drive both checkers; an empty fault means the file must
// pass.
struct FileCase {
    const char* file;
    std::string (*check)(const fs::path&);
    const char* fault;
};

// Runs the checkers on small prepared files, so that a pass in the Assets tests below means
// something. The texts are compared whole, so rewording a fault means changing this table too.
TEST(AssetChecks, NameTheFaultOfABadFile) {
    const fs::path data = fs::path(FL_TEST_DATA_DIR) / "assets";
    const std::vector<FileCase> cases = {
        {"good.ogg", OggFault, ""},
        {"absent.ogg", OggFault, "missing"},
        {"empty.ogg", OggFault, "empty file"},
        {"text.ogg", OggFault, "not an Ogg Vorbis file"},
        {"no_samples.ogg", OggFault, "no samples"},
        {"truncated.ogg", OggFault, "damaged or truncated Vorbis headers"},
        {"good.png", PngFault, ""},
        {"absent.png", PngFault, "missing"},
        {"empty.png", PngFault, "empty file"},
        {"text.png", PngFault, "not a PNG file"},
        {"zero_size.png", PngFault, "zero-sized picture"},
    };
    for (const FileCase& c : cases) EXPECT_EQ(c.check(data / c.file), c.fault) << c.file;
}

TEST(Assets, EveryClipTheSoundControllerNamesIsAnOggWithSamples) {
    if (!fs::is_directory(kResources / "Sounds"))
        GTEST_SKIP() << fs::absolute(kResources / "Sounds") << " is absent: this tree does not synthesize the sounds";
    // The list comes from the controller itself, so a clip added there is checked here without
    // touching the test. The names are joined to Resources, not to Resources/Sounds.
    const std::vector<std::string> files = SoundController().Files();
    std::vector<std::string> faults;
    for (const std::string& name : files) {
        const fs::path file = kResources / name;
        if (std::string fault = OggFault(file); !fault.empty()) faults.push_back(file.string() + ": " + fault);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults, files.size());
}

TEST(Assets, EveryPictureOfTheManifestIsAPng) {
    const fs::path sprites = kResources / "Sprites";
    if (!fs::is_directory(sprites))
        GTEST_SKIP() << fs::absolute(sprites) << " is absent: this tree does not paint the pictures";
    const fs::path manifestFile = sprites / "manifest.json";
    std::ifstream in(manifestFile);
    ASSERT_TRUE(in) << manifestFile << ": missing";
    // With exceptions turned off, bad JSON gives a discarded value, which the next line turns into
    // a readable failure.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(manifest.is_discarded()) << manifestFile << ": not JSON";
    // The order matters: reading an absent key of a const JSON object with [] is undefined, so
    // contains has to come first.
    ASSERT_TRUE(manifest.contains("pictures") && manifest["pictures"].is_array())
        << manifestFile << ": no \"pictures\" list";
    const nlohmann::json& pictures = manifest["pictures"];
    // An empty list would pass the loop below without checking a single picture.
    ASSERT_FALSE(pictures.empty()) << manifestFile << ": lists no pictures";
    std::vector<std::string> faults;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const nlohmann::json& entry = pictures[i];
        // Faults are gathered instead of asserted, so one run lists all the bad pictures. An entry
        // without a file name is reported by its position, counted from 0.
        if (!entry.contains("file") || !entry["file"].is_string()) {
            faults.push_back(manifestFile.string() + ": picture " + std::to_string(i) + " has no \"file\"");
            continue;
        }
        const fs::path file = sprites / entry["file"].get<std::string>();
        if (std::string fault = PngFault(file); !fault.empty()) faults.push_back(file.string() + ": " + fault);
    }
    EXPECT_TRUE(faults.empty()) << Report(faults, pictures.size());
}

}  // namespace
