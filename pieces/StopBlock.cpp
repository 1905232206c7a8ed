#include "pieces/StopBlock.h"

#include "pieces/PiecePicture.h"

StopBlock::StopBlock() {
    SetName("StopBlock");
    spriteRender = MakePiecePicture(*this, "spriteRender", "stop_piece");
}
