// Encoding and decoding the game's Ogg Vorbis form, and the faults a damaged file reports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "art/sound/Levels.h"
#include "art/sound/OggFile.h"

namespace {

// Gives each test an empty folder of its own. The name depends only on the process, so successive
// tests reuse it, and the removal in TearDown is what keeps one test's files from reaching the
// next.
class OggFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("fl_ogg_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
    // vector, so two missing files would compare equal; the callers assert that writing succeeded
    // first.
    std::vector<char> Bytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The stream closes when the function returns, so the file is complete by the time the caller
    // uses the path.
    std::string WriteBytes(const std::string& name, const std::vector<char>& bytes) const {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(bytes.data(), long(bytes.size()));
        return Path(name);
    }

    std::filesystem::path dir;
};

// Half a second of a soft tone per channel, a different pitch on each.
synth::AudioBuffer Tones(int channels) {
    synth::AudioBuffer a(channels, synth::kSampleRate / 2);
    // Channel 0 gets 440 Hz and channel 1 gets 660 Hz, so channels swapped or mixed together in
    // the round trip would show up as a large error.
    for (std::size_t i = 0; i < a.Frames(); ++i)
        for (int c = 0; c < channels; ++c)
            a.At(i, c) = 0.4f * float(std::sin(2 * std::numbers::pi * (440.0 + 220.0 * c) * double(i) / synth::kSampleRate));
    return a;
}

// Signal to error, in dB, of `decoded` against `original`.
double Snr(const synth::AudioBuffer& original, const synth::AudioBuffer& decoded) {
    double signal = 0, error = 0;
    // Walks the original's length and indexes both buffers, so the decoded one must be at least as
    // long.
    for (std::size_t i = 0; i < original.Samples().size(); ++i) {
        const double d = decoded.Samples()[i] - original.Samples()[i];
        signal += double(original.Samples()[i]) * original.Samples()[i];
        error += d * d;
    }
    // These are power sums, hence 10 and not 20 times the logarithm. The 30 dB asked for below
    // means error power under a thousandth of the signal's.
    return 10 * std::log10(signal / error);
}

TEST_F(OggFileTest, MonoAndStereoComeBackWithEveryFrameAndTheirSound) {
    for (int channels : {1, 2}) {
        const synth::AudioBuffer a = Tones(channels);
        const std::string name = "tone" + std::to_string(channels) + ".ogg";
        ASSERT_EQ(synth::WriteOgg(Path(name), a, {}), "");
        const synth::OggRead r = synth::ReadOgg(Path(name));
        ASSERT_TRUE(r.audio) << r.error;
        EXPECT_EQ(r.sampleRate, 44100);
        EXPECT_EQ(r.audio->Channels(), channels);
        // Must be an assertion that stops the test, because Snr reads the decoded samples at the
        // original's indexes.
        ASSERT_EQ(r.audio->Frames(), a.Frames());
        EXPECT_GT(Snr(a, *r.audio), 30.0) << channels << " channels";
        EXPECT_NEAR(synth::Peak(*r.audio), 0.4, 0.02);
        // No ".part" file may be left beside the finished one after a successful write.
        EXPECT_FALSE(std::filesystem::exists(Path(name + ".part")));
    }
}

TEST_F(OggFileTest, TheSameSamplesGiveTheSameBytesAndQualityBuysSize) {
    const synth::AudioBuffer a = Tones(2);
    // The second setting stays at 7 in the three files, so the difference in size can come only
    // from the quality.
    ASSERT_EQ(synth::WriteOgg(Path("a.ogg"), a, {0.2f, 7}), "");
    ASSERT_EQ(synth::WriteOgg(Path("b.ogg"), a, {0.2f, 7}), "");
    ASSERT_EQ(synth::WriteOgg(Path("fine.ogg"), a, {0.8f, 7}), "");
    EXPECT_EQ(Bytes("a.ogg"), Bytes("b.ogg"));
    EXPECT_GT(Bytes("fine.ogg").size(), Bytes("a.ogg").size());
}

TEST_F(OggFileTest, DamagedFilesNameTheFileAndTheFault) {
    ASSERT_EQ(synth::WriteOgg(Path("good.ogg"), Tones(1), {}), "");
    // Writing a clip of zero frames succeeds; it is the reader that must refuse it, with "no
    // samples".
    ASSERT_EQ(synth::WriteOgg(Path("silent.ogg"), synth::AudioBuffer(1, 0), {}), "");
    const std::vector<char> good = Bytes("good.ogg");
    // The first 200 bytes still begin like a valid file, so this fails later than notOgg, whose
    // changed first byte breaks the "OggS" mark that opens an Ogg page.
    const std::vector<char> headersCut(good.begin(), good.begin() + 200);
    std::vector<char> notOgg = good;
    notOgg[0] = 'X';
    // Building the table also writes the damaged files. absent.ogg is deliberately not written.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {WriteBytes("empty.ogg", {}), "not an Ogg Vorbis file"},
        {WriteBytes("text.ogg", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}), "not an Ogg Vorbis file"},
        {WriteBytes("renamed.ogg", notOgg), "not an Ogg Vorbis file"},
        {WriteBytes("cut.ogg", headersCut), "damaged or truncated Vorbis headers"},
        {Path("silent.ogg"), "no samples"},
        {Path("absent.ogg"), "cannot open"},
    };
    for (const auto& [path, fault] : cases) {
        const synth::OggRead r = synth::ReadOgg(path);
        EXPECT_FALSE(r.audio) << path;
        // The whole message is compared, so the path, the separator and the fault are all fixed by
        // this line.
        EXPECT_EQ(r.error, path + ": " + fault);
    }
}

TEST_F(OggFileTest, UnwritableFolderAndRefusedSettingsAreReported) {
    const std::string error = synth::WriteOgg(Path("no/such/folder/x.ogg"), Tones(1), {});
    EXPECT_EQ(error, Path("no/such/folder/x.ogg") + ": cannot open for writing");
    // Vorbis quality runs from -0.1 to 1, so 5 is refused. The last check makes sure the refusal
    // leaves no q.ogg behind.
    EXPECT_NE(synth::WriteOgg(Path("q.ogg"), Tones(1), {5.0f, 1}).find("refuses quality"), std::string::npos);
    EXPECT_NE(synth::WriteOgg(Path("six.ogg"), synth::AudioBuffer(6, 10), {}).find("channel count"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("q.ogg")));
}

}  // namespace
