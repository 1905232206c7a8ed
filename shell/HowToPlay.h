#pragma once
// The pages of the tutorial panel, one per kind (numbered blocks, stop, fire, bonsai, direction
// tiles): a title, a picture of a small board before and after a swipe, and a line of help; then
// the keys of keyboard play.
// BtnPrevious and BtnNext turn the pages; each hides on the first or last page. Settings open the
// panel on the first page, the game-play screen's help text on the page of its level's kind.
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

struct Level;

class HowToPlay : public engine::Node {
public:
    struct Page {
        std::string title;
        std::string picture;
        std::string text;
    };
    static const std::vector<Page>& Pages();
    // The page of the one special kind (stop, fire, bonsai, direction tiles) on the level's board;
    // the first page for a board of numbered blocks alone or of several special kinds.
    static int PageFor(const Level& level);

    engine::Text* txtTitleHelp = nullptr;
    engine::Image* imgHowTo = nullptr;
    engine::Text* txtHowTo = nullptr;
    engine::Text* txtPage = nullptr;
    engine::Button* btnPrevious = nullptr;
    engine::Button* btnNext = nullptr;

    // Builds the pages' widgets on the panel, showing the first page.
    static HowToPlay* Create(engine::RectNode& panel);
    void ShowPage(int index);
    void BtnPrevious();
    void BtnNext();
    int PageIndex() const { return page; }

private:
    int page = 0;
};
