/*
 * Paints the whole picture catalogue once into a temporary folder, then checks the PNG files and
 * the manifest written beside them. The fixture holds the folder and the parsed manifest as static
 * members, so its tests read the same painted set and must not change it. Sizes, names and ids are
 * checked against the manifest; placement is checked by loading the pictures and weighing their
 * alpha. Two further tests stand outside the fixture and paint into paths of their own, because
 * they need a repeated run and a failing one.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

#include "art/paint/Catalog.h"
#include "art/paint/Painter.h"

namespace fs = std::filesystem;

namespace {

struct Centroid {
    double x = 0, y = 0, mass = 0;
};

// Finds the alpha-weighted centre in pixels. Pixel centres lie at +0.5, so two opaque pixels side
// by side (0.5 and 1.5) average to 1.0, exactly half of a width of 2. The mass is the drawn area
// counted in fully opaque pixels; a wholly transparent picture returns mass 0 and centre 0, 0.
Centroid AlphaCentroid(cairo_surface_t* s)
{
    // Cairo requires a flush before its pixel memory is read directly, so this comes ahead of
    // fetching the data pointer.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Centroid c;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // An ARGB32 pixel is a native-endian 32-bit word, so shifting by 24 gives alpha on
            // either byte order. Rows are stride bytes apart, which cairo may make larger than w *
            // 4.
            const auto px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const double a = (px >> 24) / 255.0;
            c.x += a * (x + 0.5);
            c.y += a * (y + 0.5);
            c.mass += a;
        }
    if (c.mass > 0) {
        c.x /= c.mass;
        c.y /= c.mass;
    }
    return c;
}

class ArtPaint : public ::testing::Test {
protected:
    // Runs once for the suite, since painting the full catalogue for each test would repeat the
    // same work. The process id in the folder name keeps test processes running at the same time
    // out of each other's files.
    static void SetUpTestSuite()
    {
        dir = fs::temp_directory_path() / ("frostline_art_" + std::to_string(::getpid()));
        const std::string error = art::Painter::PaintAll(art::Catalog::Full(), dir);
        ASSERT_EQ(error, "");
        std::ifstream in(dir / "manifest.json");
        // With exceptions turned off, a missing or malformed manifest becomes a discarded value
        // instead of a throw; the first test asserts on that.
        manifest = nlohmann::json::parse(in, nullptr, false);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    // The caller owns the returned surface and must destroy it. A failed load still returns a
    // surface, whose status tells the failure.
    static cairo_surface_t* Load(const nlohmann::json& entry)
    {
        return cairo_image_surface_create_from_png((dir / entry["file"].get<std::string>()).c_str());
    }

    // Returns a pointer into the shared manifest, valid as long as the manifest is left alone, or
    // null when no picture has that name.
    static const nlohmann::json* Entry(const std::string& name)
    {
        for (const auto& e : manifest["pictures"])
            if (e["name"] == name)
                return &e;
        return nullptr;
    }

    static inline fs::path dir;
    static inline nlohmann::json manifest;
};

TEST_F(ArtPaint, EveryManifestEntryIsAVisiblePngOfItsStatedSize)
{
    ASSERT_FALSE(manifest.is_discarded());
    ASSERT_GT(manifest["pictures"].size(), 90u);
    std::set<std::string> names;
    const std::regex snake("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    for (const auto& e : manifest["pictures"]) {
        const std::string name = e["name"];
        SCOPED_TRACE(name);
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(names.insert(name).second) << "named twice";
        EXPECT_TRUE(std::regex_match(name, snake));
        const int ppu = e["pixelsPerUnit"];
        // Board pictures 128 px a unit; screen pictures 2 px a layout unit, but those that cover the
        // whole screen (and the app icon) 1 px, to keep their textures small.
        const bool onePixel = name == "app_icon" || e["height"].get<int>() == 1280;
        // The board flag is tested first, so a board picture must state 128 whatever its height.
        EXPECT_EQ(ppu, e["board"].get<bool>() ? 128 : (onePixel ? 1 : 2));
        cairo_surface_t* s = Load(e);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), e["width"].get<int>());
        EXPECT_EQ(cairo_image_surface_get_height(s), e["height"].get<int>());
        // Not blank: a real share of the picture is drawn.
        const Centroid c = AlphaCentroid(s);
        // The threshold is 2% of the area: a 128 by 128 picture has 16384 pixels and needs a mass
        // above about 328.
        EXPECT_GT(c.mass, 0.02 * e["width"].get<int>() * e["height"].get<int>());
        cairo_surface_destroy(s);
    }
}

TEST_F(ArtPaint, PictureTableCoversEveryTileIdAndPlayedBlock)
{
    // Multisets keep duplicates, so the counts below catch an id claimed by two pictures as well
    // as one claimed by none.
    std::multiset<int> tiles, actived;
    for (const auto& e : manifest["pictures"]) {
        if (e.contains("tileId"))
            tiles.insert(e["tileId"].get<int>());
        if (e.contains("activedIndex"))
            actived.insert(e["activedIndex"].get<int>());
    }
    for (int id = 1; id <= 17; ++id)
        EXPECT_EQ(tiles.count(id), id == 13 ? 0u : 1u) << "tile id " << id; // plain floor has no picture
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(actived.count(i), 1u) << "played block " << i;
}

TEST_F(ArtPaint, NamedPicturesOfEveryScreenExist)
{
    for (const char* name :
         {"grid_floor", "cell_bg", "tile_fill", "obj_miss", "obj_wall", "obj_tree", "obj_ice", "obj_stop_block",
          "obj_fire_block", "ice_piece_top", "ice_piece_bottom", "fire_piece", "stop_piece", "undo_flash", "smoke_0",
          "hint_marker", "dir_arrow", "key_cursor", "tutorial_hand", "btn_undo", "btn_restart", "btn_hint", "btn_hint_empty",
          "icon_coin", "btn_sound_on", "btn_sound_off", "btn_music_on", "btn_music_off", "btn_back", "btn_next",
          "btn_previous", "btn_play", "btn_tutorial", "btn_rate", "btn_exit", "btn_home",
          "icon_lock", "mark_completed", "mark_claimed", "reward_coin", "reward_hint", "reward_video",
          "btn_bg_blue", "btn_bg_green", "popup_panel", "panel_dim", "door_left", "door_right", "level_thumb_bg",
          "level_thumb_square", "level_thumb_block", "menu_btn_bg", "quest_row", "quest_board", "btn_motion_full", "btn_motion_reduced", "howto_numbered", "howto_stop",
          "howto_fire", "howto_bonsai", "howto_direction", "howto_keys", "app_icon"})
        EXPECT_NE(Entry(name), nullptr) << name;
    const nlohmann::json* banner = Entry("ad_banner_comet_hopper");
    // Stops the test here if the banner is missing, because the next lines dereference the
    // pointer.
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ((*banner)["width"], 1440);
    EXPECT_EQ((*banner)["height"], 224);
    EXPECT_EQ((*Entry("door_left"))["height"], 1280);
    EXPECT_EQ((*Entry("screen_bg"))["width"], 720);
}

TEST_F(ArtPaint, WallHangsFlushUnderItsCell)
{
    const nlohmann::json& wall = *Entry("obj_wall");
    // Pixels become board units at 128 a unit, and half the height reaches from the picture's
    // centre to its edge. A wall 64 px high has a half height of 0.25, so its offset must be -0.75
    // to put its top edge at -0.5, the cell's lower edge.
    const double halfHeight = wall["height"].get<double>() / 128 / 2;
    EXPECT_DOUBLE_EQ(wall["offset"][0].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(wall["offset"][1].get<double>() + halfHeight, -0.5);
}

// Board pictures are drawn centred on their cell; the hand is placed by its fingertip instead, and a
// picture with an offset (the wall) by that offset.
TEST_F(ArtPaint, BoardPicturesAreCentredOnTheirCell)
{
    for (const auto& e : manifest["pictures"]) {
        const std::string name = e["name"];
        // An offset written out as 0, 0 counts as none, so such a picture is still checked.
        const bool offset = e.contains("offset") && (e["offset"][0] != 0.0 || e["offset"][1] != 0.0);
        // The ice pieces are skipped because each is only a part of a slab and off centre by
        // itself; the next test checks them together.
        if (!e["board"].get<bool>() || offset || name == "tutorial_hand" || name.rfind("ice_piece_", 0) == 0)
            continue;
        SCOPED_TRACE(name);
        cairo_surface_t* s = Load(e);
        const Centroid c = AlphaCentroid(s);
        const double w = e["width"], h = e["height"];
        // The tolerance grows with the picture: at 128 px wide the centre may lie up to 7.68 px
        // from 64.
        EXPECT_NEAR(c.x, w / 2, 0.06 * w);
        EXPECT_NEAR(c.y, h / 2, 0.06 * h);
        cairo_surface_destroy(s);
    }
}

// The two parts of an ice piece make one centred slab and never overlap, so either may draw first.
TEST_F(ArtPaint, IcePiecePartsMakeOneCentredSlab)
{
    cairo_surface_t* top = Load(*Entry("ice_piece_top"));
    cairo_surface_t* bottom = Load(*Entry("ice_piece_bottom"));
    const Centroid ct = AlphaCentroid(top), cb = AlphaCentroid(bottom);
    EXPECT_LT(ct.y, cb.y) << "the top part sits above the bottom part";
    // Weighting each centre by its mass gives the centre of both parts together. Masses 3 and 1 at
    // heights 40 and 88 would give (120 + 88) / 4 = 52, not the plain mean of 64.
    const double y = (ct.y * ct.mass + cb.y * cb.mass) / (ct.mass + cb.mass);
    const double x = (ct.x * ct.mass + cb.x * cb.mass) / (ct.mass + cb.mass);
    EXPECT_NEAR(x, 64, 4);
    EXPECT_NEAR(y, 64, 8);

    // One stride serves both parts, which relies on both being 128 px wide in the same pixel
    // format. AlphaCentroid has already flushed both surfaces, so their data can be read here.
    const int stride = cairo_image_surface_get_stride(top);
    const unsigned char* a = cairo_image_surface_get_data(top);
    const unsigned char* b = cairo_image_surface_get_data(bottom);
    int solidOverlap = 0;
    for (int yy = 0; yy < 128; ++yy)
        for (int xx = 0; xx < 128; ++xx) {
            const auto pa = *reinterpret_cast<const uint32_t*>(a + yy * stride + xx * 4) >> 24;
            const auto pb = *reinterpret_cast<const uint32_t*>(b + yy * stride + xx * 4) >> 24;
            // Only pixels nearly opaque in both parts count, so soft antialiased edges along the
            // join are not taken for overlap. Fewer than 20 of the 16384 pixels may be solid in
            // both.
            solidOverlap += (pa > 200 && pb > 200);
        }
    EXPECT_LT(solidOverlap, 20);
    cairo_surface_destroy(top);
    cairo_surface_destroy(bottom);
}

// Painting into a folder that holds an earlier set removes the pictures that set had and this one
// dropped, and nothing the earlier manifest did not name.
TEST(ArtPaintFolder, PicturesNoLongerPaintedAreRemoved)
{
    const fs::path dir = fs::temp_directory_path() / ("frostline_art_again_" + std::to_string(::getpid()));
    auto picture = [](const std::string& name) {
        art::Picture p;
        p.name = name;
        p.width = p.height = 4;
        p.paint = [](cairo_t* cr, double w, double h) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
        };
        return p;
    };
    art::Catalog before, after;
    before.Add(picture("kept"));
    before.Add(picture("dropped"));
    after.Add(picture("kept"));
    ASSERT_EQ(art::Painter::PaintAll(before, dir), "");
    // Written between the two runs, so the folder holds a file that neither manifest lists. The
    // temporary stream closes at the end of the statement, before the second run starts.
    std::ofstream(dir / "authors_own.png") << "x";
    ASSERT_EQ(art::Painter::PaintAll(after, dir), "");
    EXPECT_TRUE(fs::exists(dir / "kept.png"));
    EXPECT_FALSE(fs::exists(dir / "dropped.png"));
    EXPECT_TRUE(fs::exists(dir / "authors_own.png"));
    fs::remove_all(dir);
}

TEST(ArtPaintErrors, UnwritableFolderIsNamedInTheError)
{
    // A regular file stands where the parent folder should be, so creating the folder fails even
    // for a user whom permissions would not stop.
    const fs::path file = fs::temp_directory_path() / ("frostline_art_file_" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    const std::string error = art::Painter::PaintAll(art::Catalog::Full(), file / "Sprites");
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    fs::remove(file);
}

} // namespace
