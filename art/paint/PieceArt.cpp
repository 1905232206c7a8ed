// The pieces a block sends out: ice (in two parts so a stack reads as a stack), fire and stop.
#include "art/paint/Catalog.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;

// One ice piece is a slab HEIGHT_ICE (0.17) thick: the top part is its lit upper face, the bottom
// part its front side. A piece stacked 0.17 higher covers all of the lower one but its side, so a
// stack shows one side band per piece under the top face. Together they sit centred on the cell.
constexpr double kPieceW = 0.62, kSide = 0.17, kFace = 0.38, kRadius = 0.12;
constexpr double kTop = -(kSide + kFace) / 2, kFaceBottom = kTop + kFace;

const Shape kBody = RoundRect(-kPieceW / 2, kTop, kPieceW, kFace + kSide, kRadius);
const Shape kFaceShape = RoundRect(-kPieceW / 2, kTop, kPieceW, kFace, kRadius);

void IceTop(cairo_t* cr)
{
    FillLinear(cr, kFaceShape, {0, kTop}, {0, kFaceBottom}, {{0, p::iceWhite}, {0.5, p::ice}, {1, p::iceMid}});
    Clipped(cr, kFaceShape, [&] {
        Fill(cr, Polygon({{-0.2, kFaceBottom}, {0.02, kTop}, {0.12, kTop}, {-0.1, kFaceBottom}}), p::white.WithAlpha(0.25));
    });
    Gloss(cr, kFaceShape, 0.5, 0.6);
    Clipped(cr, kFaceShape, [&] { Stroke(cr, kFaceShape, 0.04, p::iceWhite.WithAlpha(0.9)); });
    Sparkle(cr, -0.17, kTop + 0.09, 0.08, p::white);
}

void IceBottom(cairo_t* cr)
{
    // The body less the face, so the two parts never overlap whichever is drawn first.
    const Shape side = EvenOdd({kBody, kFaceShape});
    Shadow(cr, RoundRect(-kPieceW / 2, kFaceBottom, kPieceW, kSide, kRadius), 0.03, 0, 0.03, Rgba{0, 0, 0.1, 0.35});
    FillLinear(cr, side, {0, kFaceBottom}, {0, kFaceBottom + kSide}, {{0, p::iceMid}, {1, p::iceShadow}});
    Fill(cr, RoundRect(-kPieceW / 2 + 0.05, kFaceBottom + 0.025, kPieceW - 0.1, 0.025, 0.012), p::iceLight.WithAlpha(0.5));
}

void FirePiece(cairo_t* cr)
{
    Glow(cr, Circle(0, 0.05, 0.3), 0.12, p::fireOrange.WithAlpha(0.6));
    motif::Flame(cr, 0, 0, 0.74);
    for (auto [x, y, r] : {std::tuple{-0.27, -0.16, 0.03}, {0.25, -0.26, 0.025}, {0.3, 0.05, 0.02}, {-0.3, 0.12, 0.02}})
        Fill(cr, Circle(x, y, r), p::fireYellow.WithAlpha(0.85));
}

void StopPiece(cairo_t* cr)
{
    Glow(cr, Circle(0, 0, 0.3), 0.08, p::stop.WithAlpha(0.7));
    motif::StopSign(cr, 0, 0, 0.32);
}

Picture Piece(std::string name, PaintFn paint)
{
    return BoardPicture(std::move(name), "pieces", 1, 1, Backdrop::Cell, std::move(paint));
}

} // namespace

void AddPieceArt(Catalog& c)
{
    c.Add(Piece("ice_piece_top", [](cairo_t* cr, double, double) { IceTop(cr); }));
    c.Add(Piece("ice_piece_bottom", [](cairo_t* cr, double, double) { IceBottom(cr); }));
    c.Add(Piece("fire_piece", [](cairo_t* cr, double, double) { FirePiece(cr); }));
    c.Add(Piece("stop_piece", [](cairo_t* cr, double, double) { StopPiece(cr); }));
}

} // namespace art
