#pragma once
// The game-play screen's video offer, its hint video item and the coin counter's "+", made for the
// screen's layout and bound to its services: they pay into whichever game-play screen is open when
// the video ends. In a run without ads the offer is a plain picture, the item is not made and the
// "+" only points to the quest board.
class AppServices;
namespace engine {
class Node;
}

class VideoOffers {
public:
    VideoOffers() = delete;
    // Each a child of parent, not yet live; MakeVideoItem gives nullptr without ads.
    static engine::Node* MakeVideoOffer(engine::Node& parent, AppServices& services);
    static engine::Node* MakeVideoItem(engine::Node& parent, AppServices& services);
    static engine::Node* MakeCoinButton(engine::Node& parent, AppServices& services);
};
