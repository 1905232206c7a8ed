/*
 * Draws a cell from two sprites, a floor shown only while the id is non-zero and a picture that is
 * set separately from the id.
 */
#include "editor/Grid.h"

namespace {

// A small gap between cells keeps the grid readable.
constexpr float kCellSize = 0.94f;

}  // namespace

Grid::Grid() {
    floor = CreateChild<engine::Sprite>("floor", kFloor);
    floor->SetSize({kCellSize, kCellSize});
    floor->SetActive(false);
    render = CreateChild<engine::Sprite>("render");
    render->SetSize({kCellSize, kCellSize});
    // The box fills the whole unit, so the strip around the 0.94 sprites still hits the cell.
    SetBox({1, 1});
}

void Grid::SetId(int newId) {
    id = newId;
    floor->SetActive(id != 0);
}

void Grid::SetPosition(int r, int c) {
    row = r;
    column = c;
    SetName("Grid:" + std::to_string(r) + ":" + std::to_string(c));
}

void Grid::SetRender(const std::string& sprite) { render->SetPicture(sprite); }

void Grid::SetDefault(const std::string& sprite) {
    SetId(0);
    SetRender(sprite);
}
