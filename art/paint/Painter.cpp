/*
 * Turns a catalog into PNG files and a manifest that describes them. Worker threads take pictures
 * from a shared counter, and each renders into its own surface, so only the counter and the error
 * text are shared. Once they have finished without error, files left over from the previous
 * manifest are deleted and the new manifest is written. That order matters, because the old
 * manifest is the only record of what may be deleted.
 */
#include "art/paint/Painter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace art {

Surface Painter::Render(const Picture& picture)
{
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.WidthPx(), picture.HeightPx()));
    Context cr(cairo_create(s.get()));
    // Scaling before translating keeps the shift in layout units. Board pictures then paint around
    // an origin in the middle, the others from the top left corner.
    cairo_scale(cr.get(), picture.pixelsPerUnit, picture.pixelsPerUnit);
    if (picture.board)
        cairo_translate(cr.get(), picture.width / 2, picture.height / 2);
    picture.paint(cr.get(), picture.width, picture.height);
    cairo_surface_flush(s.get());
    return s;
}

std::string Painter::PaintAll(const Catalog& catalog, const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return dir.string() + ": cannot create the folder: " + ec.message();

    const std::vector<Picture>& all = catalog.All();
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto work = [&] {
        // next++ hands out each index once, so no picture is painted twice, and a thread stops
        // when its index passes the end.
        for (size_t i = next++; i < all.size(); i = next++) {
            const std::filesystem::path file = dir / (all[i].name + ".png");
            Surface s = Render(all[i]);
            const cairo_status_t status = cairo_surface_write_to_png(s.get(), file.c_str());
            if (status != CAIRO_STATUS_SUCCESS) {
                // A failure does not stop the other pictures; if several fail, the last one
                // recorded is reported.
                std::lock_guard<std::mutex> lock(errorLock);
                error = file.string() + ": cannot write the picture: " + cairo_status_to_string(status);
            }
        }
    };
    // hardware_concurrency may return 0 when unknown, so at least one thread is forced.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(work);
    // After the joins no worker is left, so error can be read without the lock.
    for (std::thread& t : threads)
        t.join();
    if (!error.empty())
        return error;

    const std::filesystem::path manifest = dir / "manifest.json";
    // Must come before the stream is opened, which empties the old manifest that this reads.
    RemoveDropped(catalog, dir);
    std::ofstream out(manifest);
    out << ManifestJson(catalog) << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails late, as on a
    // full disk.
    out.close();
    if (!out)
        return manifest.string() + ": cannot write the manifest";
    return {};
}

// Pictures an earlier manifest in the folder listed that the catalog no longer paints would be
// shipped again by whatever copies the folder; only files that manifest named are touched.
void Painter::RemoveDropped(const Catalog& catalog, const std::filesystem::path& dir)
{
    std::ifstream in(dir / "manifest.json");
    // With exceptions turned off, a missing or broken manifest yields a discarded value, which is
    // not an object, so nothing is removed.
    const nlohmann::json before = nlohmann::json::parse(in, nullptr, false);
    if (!before.is_object() || !before.contains("pictures") || !before["pictures"].is_array())
        return;
    std::set<std::string> painted;
    for (const Picture& p : catalog.All())
        painted.insert(p.name + ".png");
    for (const nlohmann::json& entry : before["pictures"]) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
            continue;
        const std::string file = entry["file"].get<std::string>();
        // A plain file name of this folder, never a path that leads out of it.
        if (painted.count(file) || std::filesystem::path(file).filename() != file)
            continue;
        // The result is ignored: a file that is already gone or cannot be deleted does not fail
        // the run.
        std::error_code ec;
        std::filesystem::remove(dir / file, ec);
    }
}

std::string Painter::ManifestJson(const Catalog& catalog)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Picture& p : catalog.All()) {
        nlohmann::json entry = {{"name", p.name},
                                {"file", p.name + ".png"},
                                {"group", p.group},
                                {"width", p.WidthPx()},
                                {"height", p.HeightPx()},
                                {"pixelsPerUnit", p.pixelsPerUnit},
                                {"board", p.board}};
        // The optional keys are left out rather than written with a filler value. An id counts
        // from 1 and an index from 0, hence the different tests.
        if (p.board)
            entry["offset"] = {p.offset.x, p.offset.y};
        if (p.tileId > 0)
            entry["tileId"] = p.tileId;
        if (p.activedIndex >= 0)
            entry["activedIndex"] = p.activedIndex;
        list.push_back(std::move(entry));
    }
    return nlohmann::json{{"boardPixelsPerUnit", kBoardPixelsPerUnit},
                          {"screenPixelsPerUnit", kScreenPixelsPerUnit},
                          {"pictures", std::move(list)}}
        .dump(1);
}

} // namespace art
