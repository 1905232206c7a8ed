#include "pieces/Ice.h"

#include "pieces/PiecePicture.h"

Ice::Ice() {
    SetName("Ice");
    spriteRenderBottom = MakePiecePicture(*this, "spriteRenderBottom", "ice_piece_bottom");
    spriteRenderTop = MakePiecePicture(*this, "spriteRenderTop", "ice_piece_top");
}

void Ice::SetSortingOrder(int order) {
    spriteRenderTop->sortingOrder = order;
    spriteRenderBottom->sortingOrder = order;
}

void Ice::Move(const std::vector<Cell*>& path, Direction dir) {
    listCell = path;
    dirMove = dir;
}
