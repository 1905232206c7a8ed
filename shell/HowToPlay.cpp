/*
 * Shows the tutorial one page at a time from a fixed table. PageFor picks the page that suits a
 * level, and the buttons step from the current one. Both lead to ShowPage, which alone sets the
 * page index and refreshes the widgets, so text, picture, counter and buttons stay in step.
 */
#include "shell/HowToPlay.h"

#include <algorithm>

#include "rules/Level.h"
#include "rules/TileType.h"

#include "engine/Layout.h"
#include "shell/SoundController.h"

namespace layout = engine::layout;

namespace {

// Silent when no sound controller exists, so the panel also works without one.
void PlayButton() {
    if (SoundController::instance) SoundController::instance->PlaySound(TypeSound::button);
}

}  // namespace

const std::vector<HowToPlay::Page>& HowToPlay::Pages() {
    // The order is a contract: PageOfKind returns these positions as plain numbers, so a page
    // inserted or moved here needs the same change there.
    static const std::vector<Page> pages = {
        {"Numbered Blocks", "howto_numbered",
         "Swipe a block: <color=#ffd75e>N</color> fills N free cells, sliding over ice.\nPlay every block to clear the board."},
        {"Stop Blocks", "howto_stop", "A stop block slides over ice and rests on the first empty cell."},
        {"Fire Blocks", "howto_fire",
         "Fire runs straight over ice and melts it. It rests on the first empty cell, or on the last ice."},
        {"Bonsai", "howto_bonsai", "A bonsai counts as a cell to fill, but once it grows, nothing gets past it."},
        {"Direction Tiles", "howto_direction", "Arrows turn whatever slides into them. Head-on, they block the way."},
        {"Keyboard", "howto_keys",
         "Arrows move the cursor; Enter or Space takes a block, an arrow swipes it. U or Ctrl+Z undo, R restart, H hint."},
    };
    return pages;
}

namespace {

// Page indices of Pages(), by the kinds a board record names (blocks and their resting tiles).
int PageOfKind(TileType kind) {
    if (kind == TileType::block_stop || kind == TileType::tile_stop) return 1;
    if (kind == TileType::block_fire || kind == TileType::tile_fire) return 2;
    if (kind == TileType::block_bonsai || kind == TileType::tile_bonsai) return 3;
    if (IsDirectionTile(kind)) return 4;
    // Page 0 also stands for "no special kind", which PageFor relies on to skip numbered blocks.
    return 0;
}

}  // namespace

// Scans the board for a single special kind. With items stop, stop, fire: found becomes 1, the
// second stop is skipped, then fire gives 2, which differs from 1, so the result is 0, the general
// page.
int HowToPlay::PageFor(const Level& level) {
    int found = 0;
    for (const ItemIfo& item : level.listItem) {
        const int page = PageOfKind(BoardKind(item.id));
        if (page == 0 || page == found) continue;
        // A second, different kind settles the answer, so the rest of the board need not be read.
        if (found != 0) return 0;
        found = page;
    }
    return found;
}

// The widgets become children of the panel, not of the HowToPlay node, which only keeps pointers
// to them and receives the button clicks.
HowToPlay* HowToPlay::Create(engine::RectNode& panel) {
    auto* pages = panel.CreateChild<HowToPlay>("HowToPlay");
    pages->txtTitleHelp = layout::AddText(panel, "txtTitleHelp", "", {.size = 40, .bold = true}, {0, 345}, {560, 56});
    pages->imgHowTo = layout::AddPicture(panel, "imgHowTo", "", {0, 70}, {440, 480}, layout::Presses::Take);
    pages->txtHowTo = layout::AddText(panel, "txtHowTo", "", {.size = 26}, {0, -242}, {560, 100});
    pages->txtPage = layout::AddText(panel, "txtPage", "", {.size = 24}, {0, -318}, {200, 36});
    pages->btnPrevious = layout::AddButton(panel, "BtnPrevious", "btn_previous", {-215, -380}, {96, 96},
                                           [pages] { pages->BtnPrevious(); });
    pages->btnNext =
        layout::AddButton(panel, "BtnNext", "btn_next", {215, -380}, {96, 96}, [pages] { pages->BtnNext(); });
    // Must come last: ShowPage uses every widget pointer set above without a null check.
    pages->ShowPage(0);
    return pages;
}

void HowToPlay::ShowPage(int index) {
    const int last = static_cast<int>(Pages().size()) - 1;
    // Any index is accepted and pulled into range. With six pages last is 5, so an index of 6
    // shows page 5 with the counter "6 / 6" and BtnNext hidden.
    page = std::clamp(index, 0, last);
    const Page& p = Pages()[page];
    txtTitleHelp->SetText(p.title);
    imgHowTo->SetPicture(p.picture);
    txtHowTo->SetText(p.text);
    txtPage->SetText(std::to_string(page + 1) + " / " + std::to_string(last + 1));
    btnPrevious->SetActive(page > 0);
    btnNext->SetActive(page < last);
}

void HowToPlay::BtnPrevious() {
    PlayButton();
    ShowPage(page - 1);
}

void HowToPlay::BtnNext() {
    PlayButton();
    ShowPage(page + 1);
}
