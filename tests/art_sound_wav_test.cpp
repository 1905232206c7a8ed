// Reading and writing the game's WAV form, and the faults a damaged file reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "art/sound/WavFile.h"

namespace {

// Each test gets a fresh fixture object, and its folder is made in SetUp and removed in TearDown,
// so no file carries over between tests. The process id in the folder name keeps test processes
// running at the same time out of each other's files.
class WavFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("fl_wav_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Returns the path so that a call can sit directly inside ReadWav. The stream closes as the
    // function returns, so the bytes are on disk before the caller opens the file. An empty vector
    // still creates a file, of length zero.
    std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return Path(name);
    }

    std::filesystem::path dir;
};

// A canonical 44-byte header followed by `dataBytes` bytes of samples.
std::vector<unsigned char> Header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                                  std::uint32_t dataBytes) {
    std::vector<unsigned char> b;
    // Lowest byte first, as RIFF stores numbers, whatever the host's own order: 44100 is 0xAC44
    // and goes out as 44 AC 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(v & 0xff);
        b.push_back(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(44100);
    // Bytes per second, then bytes per frame: 16-bit stereo gives 176400 and 4.
    u32(44100u * channels * bits / 8);
    u16(std::uint16_t(channels * bits / 8));
    u16(bits);
    tag("data");
    // Just the length is declared here. The caller appends the sample bytes, and can append fewer
    // than declared to make a damaged file.
    u32(dataBytes);
    return b;
}

TEST_F(WavFileTest, StereoRoundTripKeepsFramesAndValues) {
    synth::AudioBuffer a(2, 3);
    const std::vector<float> values = {0.0f, 0.5f, -0.5f, 0.25f, 0.999f, -1.0f};
    a.Samples() = values;
    ASSERT_EQ(synth::WriteWav(Path("a.wav"), a), "");
    const synth::WavRead r = synth::ReadWav(Path("a.wav"));
    ASSERT_TRUE(r.audio) << r.error;
    EXPECT_EQ(r.sampleRate, 44100);
    EXPECT_EQ(r.audio->Channels(), 2);
    ASSERT_EQ(r.audio->Frames(), 3u);
    // The tolerance is two steps of a 16-bit sample (2 / 32768), enough for rounding in both
    // directions.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(r.audio->Samples()[i], values[i], 1.0 / 16384);
    EXPECT_FALSE(std::filesystem::exists(Path("a.wav.part")));
}

// At 16 bits 1.5 scales to about 49150, which would wrap round to about -16386 and come back near
// -0.5. The bounds therefore catch a wrong sign as well as a wrong size.
TEST_F(WavFileTest, OutOfRangeSamplesAreClampedNotWrapped) {
    synth::AudioBuffer a(1, 2);
    a.Samples() = {1.5f, -1.5f};
    ASSERT_EQ(synth::WriteWav(Path("loud.wav"), a), "");
    const synth::WavRead r = synth::ReadWav(Path("loud.wav"));
    ASSERT_TRUE(r.audio) << r.error;
    EXPECT_GT(r.audio->Samples()[0], 0.99f);
    EXPECT_LT(r.audio->Samples()[1], -0.99f);
}

TEST_F(WavFileTest, ExtraChunksBeforeTheSamplesAreSkipped) {
    std::vector<unsigned char> b = Header(1, 1, 16, 2);
    // Slip a LIST chunk of odd length (padded to even) between the format and the data.
    const std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of the format chunk: 12 bytes of RIFF/WAVE, 8 of chunk header, 16 of
    // body. The chunk declares 3 bytes but takes 4 with its padding, so a reader that skips just 3
    // looks for the data tag one byte early.
    b.insert(b.begin() + 36, list.begin(), list.end());
    b.push_back(0x00);
    b.push_back(0x40);  // 16384 = 0.5
    const synth::WavRead r = synth::ReadWav(WriteBytes("list.wav", b));
    ASSERT_TRUE(r.audio) << r.error;
    ASSERT_EQ(r.audio->Frames(), 1u);
    EXPECT_FLOAT_EQ(r.audio->Samples()[0], 0.5f);
}

// The name serves both as the file to write and as text the error must contain; the fault is a
// fragment of the message, not the whole of it.
struct BadCase {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* fault;
};

TEST_F(WavFileTest, DamagedFilesNameTheFileAndTheFault) {
    // Declares 100 bytes of samples and holds 10.
    std::vector<unsigned char> truncated = Header(1, 1, 16, 100);
    truncated.resize(truncated.size() + 10);
    // Both declared bytes are present, but a 16-bit stereo frame takes four, so the data ends half
    // way through a frame.
    std::vector<unsigned char> oddFrames = Header(1, 2, 16, 2);
    oddFrames.resize(oddFrames.size() + 2);
    std::vector<unsigned char> noData = Header(1, 1, 16, 0);
    // Cutting at 36 drops the data chunk's tag and length and leaves the format chunk whole.
    noData.resize(36);
    const std::vector<BadCase> cases = {
        {"empty.wav", {}, "not a RIFF/WAVE file"},
        {"text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"truncated.wav", truncated, "truncated"},
        {"float.wav", Header(3, 1, 32, 0), "not PCM"},
        {"eightbit.wav", Header(1, 1, 8, 0), "not 16-bit"},
        {"surround.wav", Header(1, 6, 16, 0), "channel count"},
        {"oddframes.wav", oddFrames, "whole frames"},
        {"nodata.wav", noData, "no data chunk"},
    };
    for (const BadCase& c : cases) {
        const synth::WavRead r = synth::ReadWav(WriteBytes(c.name, c.bytes));
        EXPECT_FALSE(r.audio) << c.name;
        EXPECT_NE(r.error.find(c.name), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.fault), std::string::npos) << r.error;
    }
}

// The parent folders of the second path do not exist, so the write has to come back with an error
// that names the file.
TEST_F(WavFileTest, MissingFileAndUnwritableFolderAreReported) {
    const synth::WavRead r = synth::ReadWav(Path("absent.wav"));
    EXPECT_FALSE(r.audio);
    EXPECT_NE(r.error.find("absent.wav: cannot open"), std::string::npos) << r.error;
    const std::string error = synth::WriteWav(Path("no/such/folder/x.wav"), synth::AudioBuffer(1, 4));
    EXPECT_NE(error.find("x.wav"), std::string::npos) << error;
}

}  // namespace
