#pragma once

#include <string>
#include <vector>

#include "art/paint/Picture.h"

namespace art {

// Every picture of the game, in the order the contact sheet shows them.
class Catalog {
public:
    static Catalog Full();

    void Add(Picture picture);
    const std::vector<Picture>& All() const { return pictures; }
    const Picture* Find(const std::string& name) const;

private:
    std::vector<Picture> pictures;
};

// One function per picture family, each in its own file.
void AddBoardArt(Catalog& catalog);
void AddPieceArt(Catalog& catalog);
void AddEffectArt(Catalog& catalog);
void AddCursorArt(Catalog& catalog);
void AddIconArt(Catalog& catalog);
void AddPanelArt(Catalog& catalog);
void AddDoorAdArt(Catalog& catalog);
// After the board and panel art, whose pictures it draws with.
void AddHowToArt(Catalog& catalog);

} // namespace art
