// frostline-sounds: synthesizes every sound effect and music track of the game into Ogg Vorbis files.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "art/sound/Catalog.h"
#include "art/sound/Levels.h"
#include "art/sound/OggFile.h"

namespace {

// An empty list means no filter, so every recipe is wanted; otherwise the name must match one
// entry exactly, case included.
bool Wanted(const synth::ClipRecipe& recipe, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    for (const std::string& n : only)
        if (n == recipe.name) return true;
    return false;
}

// One clip's work and its result. The recipe is pointed to, not copied, so the catalogue's entries
// must outlive the jobs.
struct Job {
    const synth::ClipRecipe* recipe;
    synth::Rendered clip;
    double ms = 0.0;
};

// Renders and encodes one clip into `out`; a failure is left in the job's error.
void Make(Job& job, const std::filesystem::path& out) {
    const auto t0 = std::chrono::steady_clock::now();
    job.clip = synth::RenderClip(*job.recipe);
    // Encoding is skipped after a failed render, so the render's own message is the one that gets
    // reported.
    if (job.clip.error.empty())
        job.clip.error = synth::WriteOgg((out / job.recipe->RelativePath()).string(), job.clip.audio,
                                         job.recipe->Encoding());
    job.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Makes the clips on a few threads; each depends on nothing but its own code, so the output is
// the same whatever the order.
void MakeAll(std::vector<Job>& jobs, const std::filesystem::path& out) {
    // Each fetch of the counter hands out a different index, so no two threads touch the same job
    // and the vector needs no lock as long as it is not resized meanwhile. With 3 jobs, a thread
    // that draws 3 or more stops.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) Make(jobs[i], out);
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 thread; 16
    // cores give 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    // The workers use this function's locals by reference, and Run reads the results next, so all
    // must end before returning.
    for (std::thread& w : workers) w.join();
}

int Run(const std::filesystem::path& out, const std::vector<std::string>& only, bool quiet) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    for (const auto& recipe : synth::Catalog())
        if (Wanted(recipe, only)) jobs.push_back({&recipe, {}});
    // A misspelt name stops the run here, before any folder or file is made. A name given twice
    // still makes one job, as jobs come from walking the catalogue.
    for (const std::string& n : only) {
        if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.recipe->name == n; })) {
            std::fprintf(stderr, "frostline-sounds: unknown clip \"%s\"\n", n.c_str());
            return 2;
        }
    }
    // Longest first, so the tracks do not wait behind the effects.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        // Only music against effect is compared; the stable sort keeps catalogue order within each
        // group.
        return a.recipe->IsMusic() && !b.recipe->IsMusic();
    });
    for (const Job& job : jobs) {
        std::error_code ec;
        std::filesystem::create_directories(out / job.recipe->folder, ec);
    }
    MakeAll(jobs, out);
    std::error_code ec;
    for (const Job& job : jobs) {
        // The report stops at the first failed job in sorted order, though the other clips have
        // been through MakeAll by then.
        if (!job.clip.error.empty()) {
            std::fprintf(stderr, "frostline-sounds: %s\n", job.clip.error.c_str());
            return 1;
        }
        if (!quiet)
            std::printf("%-26s %7.3f s %7.1f kB  peak %6.1f dBFS  rms %6.1f dBFS  %6.0f ms\n",
                        job.recipe->RelativePath().c_str(), job.clip.audio.Seconds(),
                        double(std::filesystem::file_size(out / job.recipe->RelativePath(), ec)) / 1000,
                        synth::ToDb(synth::Peak(job.clip.audio)), synth::ToDb(synth::Rms(job.clip.audio)), job.ms);
    }
    if (!quiet)
        std::printf("total %.0f ms\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesizes the game's sound effects (Sounds/) and music (Music/) as Ogg Vorbis files."};
    std::string out;
    std::vector<std::string> only;
    bool quiet = false;
    app.add_option("--out", out, "Resources folder to write into")->required();
    app.add_option("--only", only, "Render only these clips (by name)");
    app.add_flag("--quiet", quiet, "Print nothing but errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help, where exit prints the text and returns 0. Every other
        // parse error becomes 2, the code Run uses for an unknown clip.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return Run(out, only, quiet);
}
