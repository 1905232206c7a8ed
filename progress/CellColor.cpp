/*
 * Passes a square's colour to the image in img, which is the square itself by default.
 */
#include "progress/CellColor.h"

CellColor::CellColor() { raycastTarget = false; }

void CellColor::SetColor(engine::Color color) { img->SetColor(color); }
