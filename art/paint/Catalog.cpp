/*
 * Builds the picture list by running one adder per family in display order, with board and panel
 * before how-to, and finds pictures by linear name search.
 */
#include "art/paint/Catalog.h"

#include <utility>

namespace art {

Catalog Catalog::Full()
{
    Catalog c;
    AddBoardArt(c);
    AddPieceArt(c);
    AddEffectArt(c);
    AddCursorArt(c);
    AddIconArt(c);
    AddPanelArt(c);
    AddHowToArt(c);
    AddDoorAdArt(c);
    return c;
}

void Catalog::Add(Picture picture) { pictures.push_back(std::move(picture)); }

const Picture* Catalog::Find(const std::string& name) const
{
    for (const Picture& p : pictures)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace art
