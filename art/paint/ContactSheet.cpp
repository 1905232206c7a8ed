/*
 * Lays the catalog's pictures out in rows and paints them, below a strip of sample scenes, into
 * one PNG. Write runs Layout first, because the height it returns is needed to create the cairo
 * surface. SheetPainter then draws from the scale, box and position that Layout stored in the
 * items. Items hold pointers into the catalog, so the catalog must stay unchanged until the sheet
 * is written.
 */
#include "art/paint/ContactSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/paint/Draw.h"
#include "art/paint/Painter.h"
#include "art/paint/Palette.h"
#include "art/paint/SampleScenes.h"

namespace art {

namespace {

constexpr double kSheetWidth = 2600;
constexpr double kPad = 14;
constexpr double kLabel = 40;
constexpr double kGap = 18;
constexpr double kHeading = 56;
constexpr double kMaxScreenHeight = 420;

struct Item {
    const Picture* picture = nullptr;
    double scale = 1;   // sheet pixels per picture pixel
    double x = 0, y = 0;
    double boxW = 0, boxH = 0;
    double centreY = 0; // the picture's centre, from the top of its box
};

// Board pictures keep one sheet pixel per picture pixel. Others go to layout size and shrink
// further if still too tall: 2560 px at 2 pixels per unit would be 1280 high, so the scale drops
// from 0.5 to 420 / 2560, about 0.164.
double DisplayScale(const Picture& p)
{
    if (p.board)
        return 1;
    double s = 1.0 / p.pixelsPerUnit; // screen pictures at their layout size
    if (p.HeightPx() * s > kMaxScreenHeight)
        s = kMaxScreenHeight / p.HeightPx();
    return s;
}

class SheetPainter {
public:
    // The cell layers are rendered once here and reused behind the cell pictures, floor over
    // background. A name the catalog lacks is skipped, which leaves that layer out.
    SheetPainter(const Catalog& catalog, cairo_t* cr) : catalog(catalog), cr(cr)
    {
        for (const char* name : {"cell_bg", "grid_floor"})
            if (const art::Picture* p = catalog.Find(name))
                cellLayers.push_back(Painter::Render(*p));
    }

    void PaintBackdrop(const Item& it)
    {
        const art::Picture& p = *it.picture;
        const Rgba bg = p.backdrop == Backdrop::Screen ? palette::screen : palette::night;
        Fill(cr, RoundRect(it.x, it.y, it.boxW, it.boxH - kLabel, 10), bg);
        if (p.backdrop != Backdrop::Cell)
            return;
        // The cell the picture belongs to, where the game puts it (offset is world units, y up).
        const double cx = it.x + it.boxW / 2 - p.offset.x * kBoardPixelsPerUnit;
        // Sheet y grows downwards while offset.y grows upwards, hence the plus: a picture with
        // offset.y 0.5 sits half a cell above its cell, so the cell is drawn half a cell below the
        // picture's centre.
        const double cy = it.y + it.centreY + p.offset.y * kBoardPixelsPerUnit;
        for (const Surface& layer : cellLayers)
            DrawSurface(cr, layer.get(), cx - kBoardPixelsPerUnit / 2.0, cy - kBoardPixelsPerUnit / 2.0, 1);
    }

    void PaintItem(const Item& it)
    {
        const art::Picture& p = *it.picture;
        PaintBackdrop(it);
        Surface s = Painter::Render(p);
        const double w = p.WidthPx() * it.scale, h = p.HeightPx() * it.scale;
        DrawSurface(cr, s.get(), it.x + (it.boxW - w) / 2, it.y + it.centreY - h / 2, it.scale);
        const std::string size = std::to_string(p.WidthPx()) + "x" + std::to_string(p.HeightPx()) + " @" +
                                 std::to_string(p.pixelsPerUnit);
        Text(cr, p.name, it.x + it.boxW / 2, it.y + it.boxH - kLabel + 12, 14, {palette::iceLight, {}, 0, {}, 0, true});
        Text(cr, size, it.x + it.boxW / 2, it.y + it.boxH - kLabel + 31, 12, {palette::grey, {}, 0, {}, 0, false});
    }

private:
    const Catalog& catalog;
    cairo_t* cr;
    std::vector<Surface> cellLayers;
};

// Flows the pictures into rows, a heading before each group; returns the sheet height.
double Layout(std::vector<Item>& items, std::vector<std::pair<std::string, double>>& headings, double top)
{
    double x = kGap, y = top, rowH = 0;
    std::string group;
    for (Item& it : items) {
        const Picture& p = *it.picture;
        it.scale = DisplayScale(p);
        it.boxW = std::max(p.WidthPx() * it.scale + 2 * kPad, 215.0);
        // A cell backdrop needs room for the cell as well as the picture.
        double top = -p.HeightPx() * it.scale / 2, bottom = -top;
        if (p.backdrop == Backdrop::Cell) {
            const double cellY = p.offset.y * kBoardPixelsPerUnit;
            top = std::min(top, cellY - kBoardPixelsPerUnit / 2.0);
            bottom = std::max(bottom, cellY + kBoardPixelsPerUnit / 2.0);
        }
        // top and bottom are measured from the picture's centre, top being negative. A picture
        // shown 100 high without a cell gives -50 and 50, so centreY is 64 and boxH is 100 + 28 +
        // 40 = 168.
        it.centreY = kPad - top;
        it.boxH = bottom - top + 2 * kPad + kLabel;
        // Only the previous item's group is compared, so pictures of one group must be neighbours
        // in the catalog or their heading appears again.
        if (p.group != group) {
            group = p.group;
            // rowH is 0 before the first row, so the first heading lands exactly at the top passed
            // in.
            y += rowH + (rowH > 0 ? kGap : 0);
            x = kGap;
            rowH = 0;
            headings.emplace_back(group, y);
            y += kHeading;
        }
        if (x + it.boxW > kSheetWidth - kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        it.x = x;
        it.y = y;
        x += it.boxW + kGap;
        rowH = std::max(rowH, it.boxH);
    }
    // y is still the top of the last row here, so that row's height has to be added.
    return y + rowH + kGap;
}

} // namespace

std::string ContactSheet::Write(const Catalog& catalog, const std::filesystem::path& file)
{
    std::vector<Item> items;
    for (const art::Picture& p : catalog.All())
        items.push_back({&p});
    std::vector<std::pair<std::string, double>> headings;
    // Samples first: a board at full size, then the play screen and a popup at half layout size.
    const double sampleTop = kGap + kHeading, screenScale = 0.5;
    const double boardCell = kBoardPixelsPerUnit, screenW = 720 * screenScale, screenH = 1280 * screenScale;
    // The groups start below the samples: 74 + 640 + 36 puts the first heading at y = 750.
    const double height = Layout(items, headings, sampleTop + screenH + 2 * kGap);

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kSheetWidth),
                                             static_cast<int>(height)));
    Context cr(cairo_create(sheet.get()));
    Fill(cr.get(), RoundRect(0, 0, kSheetWidth, height, 0), palette::nightDeep);
    for (const auto& [group, y] : headings) {
        cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr.get(), 30);
        cairo_move_to(cr.get(), kGap, y + 38);
        SetColour(cr.get(), palette::gold);
        cairo_show_text(cr.get(), group.c_str());
    }
    Text(cr.get(), "samples", kGap + 62, kGap + 24, 30, {palette::gold});
    SampleScenes samples(catalog, cr.get());
    Fill(cr.get(), RoundRect(kGap, sampleTop, SampleScenes::kColumns * boardCell + 2 * kGap, screenH, 12), palette::screen);
    samples.Board(2 * kGap, sampleTop + kGap, boardCell);
    const double screensX = SampleScenes::kColumns * boardCell + 4 * kGap;
    samples.PlayScreen(screensX, sampleTop, screenScale);
    samples.PopupScreen(screensX + screenW + 2 * kGap, sampleTop, screenScale);
    SheetPainter painter(catalog, cr.get());
    for (const Item& it : items)
        painter.PaintItem(it);
    cairo_surface_flush(sheet.get());
    const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        return file.string() + ": cannot write the contact sheet: " + cairo_status_to_string(status);
    return {};
}

} // namespace art
