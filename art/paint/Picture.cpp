/*
 * Builders that fill in a Picture without painting anything: each stores the paint function with
 * the size and the pixel density that WidthPx and HeightPx multiply.
 */
#include "art/paint/Picture.h"

#include <utility>

namespace art {

Picture BoardPicture(std::string name, std::string group, double w, double h, Backdrop backdrop, PaintFn paint)
{
    Picture p;
    p.name = std::move(name);
    p.group = std::move(group);
    p.board = true;
    p.width = w;
    p.height = h;
    p.pixelsPerUnit = kBoardPixelsPerUnit;
    p.backdrop = backdrop;
    p.paint = std::move(paint);
    return p;
}

Picture FullScreenPicture(std::string name, std::string group, double w, double h, PaintFn paint)
{
    Picture p = ScreenPicture(std::move(name), std::move(group), w, h, std::move(paint));
    // Lowered after ScreenPicture has set it to 2, so a 720 x 1280 picture stays 720 x 1280 px
    // instead of 1440 x 2560.
    p.pixelsPerUnit = 1;
    return p;
}

Picture ScreenPicture(std::string name, std::string group, double w, double h, PaintFn paint)
{
    Picture p;
    p.name = std::move(name);
    p.group = std::move(group);
    p.width = w;
    p.height = h;
    p.pixelsPerUnit = kScreenPixelsPerUnit;
    p.backdrop = Backdrop::Screen;
    p.paint = std::move(paint);
    return p;
}

} // namespace art
