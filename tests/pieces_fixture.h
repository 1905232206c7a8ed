#pragma once
// The board fixture with what the piece and undo tests look at: where a piece stands over a cell,
// which frames played a sound, the smoke effects on screen, whether the pictures say the kinds once
// every piece has arrived.
#include <map>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "cell_pictures.h"
#include "engine/Sprite.h"
#include "pieces/Ice.h"

namespace piecestest {

class PiecesTest : public boardtest::BoardTest {
protected:
    // Frame (1 = the first after the move) at which each sound played, over n frames.
    std::map<std::string, std::vector<int>> SoundFrames(int n) {
        std::map<std::string, std::vector<int>> out;
        TakeSounds();
        for (int f = 1; f <= n; ++f) {
            Frames(1);
            for (const std::string& clip : TakeSounds()) out[clip].push_back(f);
        }
        return out;
    }

    // Height of a piece over a cell's centre, in world units.
    static float HeightOver(const engine::Node& piece, const Cell& cell) {
        return piece.Position().y - cell.Position().y;
    }

    int SmokesAt(engine::Vec3 at) const {
        int n = 0;
        app->ForEachNode([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->picture.rfind("smoke_", 0) == 0 && !sprite->IsDestroying() &&
                engine::Vec2::Distance(sprite->Position().XY(), at.XY()) < 1e-4f) {
                ++n;
            }
            return true;
        });
        return n;
    }

    // Every piece a move sent has reached its cell.
    bool AllArrived() const { return cellpictures::AllArrived(*board); }
    // Plays frames until every piece has arrived; false if that takes more than a minute.
    bool Settle() {
        for (int waited = 0; !AllArrived(); waited += 10) {
            if (waited >= 3600) return false;
            Frames(10);
        }
        return true;
    }

    // The cells whose pictures do not say their kind, or that still flash the miss marker.
    std::string Mismatches() const { return cellpictures::Mismatches(*board, true); }

    static bool Shown(const engine::Node* node) { return cellpictures::Shown(node); }
};

}  // namespace piecestest
