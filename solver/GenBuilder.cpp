/*
 * Draws a random open board, plays random moves on it, and turns the result back into a starting
 * position with its solution. Run settles the flavour first, since OpenBoard and Weight read it,
 * then calls PlaceOne until the target is met or no move is left. PlaceOne picks a block family,
 * Options lists its weighted moves, and Play commits one to the board and the bookkeeping fields.
 * Record rebuilds the start from base_ and placed_, because board_ has been played on by then. All
 * draws come from one GenRandom, so changing their order changes the level a seed gives.
 */
#include "solver/GenBuilder.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "rules/MoveKinds.h"
#include "rules/PathTrace.h"
#include "solver/CompactBoard.h"
#include "solver/GenEffect.h"

namespace {

using Cell = CompactBoard::CellRef;

enum class Family { numbered, stop, fire };

// A legal move that could come next; dir is the swipe itself, not the heading after a turn.
struct Option {
    Cell cell;
    TileType kind;
    Direction dir;
    double weight;
};

// Good for one Run: used_ and steps_ start empty and are not reset. The plan and the random source
// are held by reference and must outlive the object.
class Build {
public:
    Build(const LevelPlan& plan, GenRandom& random) : plan_(plan), random_(random) {}

    std::optional<GenBuilder::Candidate> Run();

private:
    Level OpenBoard();
    unsigned PickFlavour();
    double Weight(TileType kind, const GenEffect& e) const;
    void Options(Family family, std::vector<Option>& out);
    bool PlaceOne();
    void Play(const Option& option);
    std::vector<bool> Shown();
    void Frame(int& low, int& high, int size) const;
    GenBuilder::Candidate Record();

    const LevelPlan& plan_;
    GenRandom& random_;
    // The board before any block was placed; Record takes the ids of cells without a block from
    // it.
    Level base_;
    CompactBoard board_;
    unsigned flavour_ = 0;  // mechanics this board is about
    unsigned used_ = 0;
    // kept_ marks cells a move started on or traced, which may take no further block; melted_
    // marks ice that a fire has cleared.
    std::vector<bool> kept_, melted_;
    std::vector<TileType> placed_;  // block kind per cell, none elsewhere
    std::vector<IndexHelp> steps_;
    // Scratch for the latest trace; Options overwrites it with each move it tries.
    CompactBoard::Path path_;
};

Level Build::OpenBoard() {
    Level level;
    level.row = random_.Between(plan_.minSide, plan_.maxSide);
    level.column = random_.Between(plan_.minSide, plan_.maxSide);
    const int area = level.row * level.column;
    std::vector<int> ids(static_cast<std::size_t>(area), static_cast<int>(TileType::grid));
    for (int& id : ids) {
        if (random_.Below(100) < plan_.holeChancePercent) id = 0;
    }
    auto sprinkle = [&](int count, auto idOf) {
        // Cells can be drawn twice and holes are not skipped, so fewer than count may show and a
        // hole may become a tile again.
        for (int k = 0; k < count; ++k) ids[static_cast<std::size_t>(random_.Below(area))] = idOf();
    };
    // On 25 cells, 1 + 25 / 16 is 2, so this asks for one or two.
    if (flavour_ & kMechBonsai) sprinkle(random_.Between(1, 1 + area / 16), [] { return 8; });
    if (flavour_ & kMechDirection) {
        sprinkle(random_.Between(1, 1 + area / 14), [&] { return 9 + random_.Below(4); });
    }
    for (int c = 0; c < area; ++c) {
        if (ids[static_cast<std::size_t>(c)] != 0) {
            level.listItem.push_back({ids[static_cast<std::size_t>(c)], Index(c / level.column, c % level.column)});
        }
    }
    return level;
}

// Mixed packs pick a few of their mechanics per board, so boards differ in character.
unsigned Build::PickFlavour() {
    unsigned flavour = plan_.required;
    // With one required mechanic and requiredAny at 3, want is 3 or 4. Ice added below does not
    // count against it, so the flavour can end up one larger.
    const int want = std::max(plan_.requiredAny, std::popcount(plan_.required)) + random_.Below(2);
    std::vector<unsigned> rest;
    for (unsigned bit = 1; bit <= kMechFire; bit <<= 1) {
        if ((plan_.allowed & bit) && !(flavour & bit)) rest.push_back(bit);
    }
    while (std::popcount(flavour) < want && !rest.empty()) {
        const int k = random_.Below(static_cast<int>(rest.size()));
        flavour |= rest[static_cast<std::size_t>(k)];
        rest.erase(rest.begin() + k);
    }
    // Ice crossing comes with every later mechanic: it is what makes order matter.
    if (plan_.allowed & kMechIce) flavour |= kMechIce;
    return flavour;
}

// A mechanic outside the flavour earns nothing, and one no move has shown yet earns triple. A
// numbered block that fills 3 cells and crosses ice weighs 1 + 1.5 + 6 = 8.5 while ice is unused,
// and 4.5 afterwards.
double Build::Weight(TileType kind, const GenEffect& e) const {
    auto bonus = [&](unsigned mech, double amount) {
        if (!(flavour_ & mech)) return 0.0;
        return (used_ & mech) ? amount : 3 * amount;
    };
    double w = 1 + 0.5 * e.fills;
    if (IsNumberedBlock(kind)) {
        // Options drops moves of weight 0, so without ice in the plan no numbered block crosses it
        // in the solution.
        if (e.iceCrossed > 0 && !(plan_.allowed & kMechIce)) return 0;
        w += bonus(kMechIce, e.iceCrossed > 0 ? 2.0 : 0.0);
    } else if (kind == TileType::block_stop) {
        w = e.iceCrossed > 0 ? w + bonus(kMechStop, 1.0 + e.iceCrossed) : 0.2;
    } else {
        w = e.melts > 0 ? w + bonus(kMechFire, 1.0 + e.melts) : 0.1;
    }
    w += bonus(kMechDirection, 3.0 * e.turns) + bonus(kMechBonsai, 3.0 * e.bonsai) +
         bonus(kMechFire, 4.0 * e.refills);
    return w;
}

void Build::Options(Family family, std::vector<Option>& out) {
    static constexpr TileType kNumbered[] = {TileType::block_one, TileType::block_two, TileType::block_three,
                                             TileType::block_four, TileType::block_five};
    std::vector<TileType> kinds;
    if (family == Family::numbered) kinds.assign(std::begin(kNumbered), std::end(kNumbered));
    if (family == Family::stop) kinds.push_back(TileType::block_stop);
    if (family == Family::fire) kinds.push_back(TileType::block_fire);
    const int cells = board_.Rows() * board_.Columns();
    for (Cell c = 0; c < cells; ++c) {
        // An empty tile is not enough: a cell that fire melted is empty again, yet an earlier move
        // has read it, and only kept_ tells.
        if (board_.TypeCell(c) != GridType::normal || board_.TypeTile(c) != TileType::none ||
            kept_[static_cast<std::size_t>(c)]) {
            continue;
        }
        for (TileType kind : kinds) {
            // The trace and Measure read the block from the board, so each kind is really put
            // there; the cell must be emptied again before the next one is tried.
            board_.SetTypeTile(c, kind);
            for (Direction d : kDirections) {
                // The trace works on a copy, so Measure and the stored option keep the swipe
                // direction.
                Direction dir = d;
                if (!PathTrace::CheckDirectionMove(board_, c, dir, path_)) continue;
                const double w = Weight(kind, GenEffect::Measure(board_, c, d, path_, melted_));
                if (w > 0) out.push_back({c, kind, d, w});
            }
        }
        board_.SetTypeTile(c, TileType::none);
    }
}

bool Build::PlaceOne() {
    std::vector<Family> families{Family::numbered};
    if (flavour_ & kMechStop) families.push_back(Family::stop);
    if (flavour_ & kMechFire) families.push_back(Family::fire);
    // Numbered blocks carry most boards; the special blocks come now and then.
    std::vector<double> odds{1.0};
    // With both special families in play, a numbered block is drawn first with odds 1 / 1.1, about
    // 91%, and on later moves with 1 / 1.6, about 63%.
    for (std::size_t i = 1; i < families.size(); ++i) odds.push_back(steps_.empty() ? 0.05 : 0.3);
    std::vector<Option> options;
    // A family without a legal move is struck out and the draw repeated among the rest, so
    // PlaceOne fails only when no family has a move.
    while (options.empty() && !families.empty()) {
        double total = 0;
        for (double o : odds) total += o;
        double pick = random_.Unit() * total;
        std::size_t f = 0;
        while (f + 1 < families.size() && pick >= odds[f]) pick -= odds[f++];
        Options(families[f], options);
        families.erase(families.begin() + static_cast<long>(f));
        odds.erase(odds.begin() + static_cast<long>(f));
    }
    if (options.empty()) return false;
    // Squared weights: the moves that show the board's mechanics win clearly, yet not always.
    double total = 0;
    // Weights 2.5 and 8.5 become 6.25 and 72.25, so the better move wins about 92% of the time
    // instead of 77%.
    for (const Option& o : options) total += o.weight * o.weight;
    double pick = random_.Unit() * total;
    std::size_t k = 0;
    while (k + 1 < options.size() && pick >= options[k].weight * options[k].weight) {
        pick -= options[k].weight * options[k].weight;
        ++k;
    }
    Play(options[k]);
    return true;
}

// The path is traced again because path_ still holds the last move Options tried. Measure and
// MarkMelted need the tiles as they are before the move, so both come before Apply.
void Build::Play(const Option& o) {
    board_.SetTypeTile(o.cell, o.kind);
    Direction dir = o.dir;
    PathTrace::CheckDirectionMove(board_, o.cell, dir, path_);
    used_ |= GenEffect::Measure(board_, o.cell, o.dir, path_, melted_).Mechanics(o.kind);
    GenEffect::MarkMelted(board_, o.kind, path_, melted_);
    kept_[static_cast<std::size_t>(o.cell)] = true;
    placed_[static_cast<std::size_t>(o.cell)] = o.kind;
    // Cells merely crossed are marked too: a block put on one later would change this move's trace
    // in the finished board.
    for (std::size_t i = 0; i < path_.size(); ++i) kept_[static_cast<std::size_t>(path_[i])] = true;
    MoveKinds::Apply(board_, o.cell, path_);
    steps_.emplace_back(board_.IndexOf(o.cell), o.dir);
}

// Untouched cells next to the moves' cells stay now and then as decoys: no move of the solution
// reads them, so they cannot spoil it, but a careless swipe can waste pieces on them.
std::vector<bool> Build::Shown() {
    std::vector<bool> shown = kept_;
    for (std::size_t c = 0; c < kept_.size(); ++c) {
        if (kept_[c] || board_.TypeCell(static_cast<Cell>(c)) != GridType::normal) continue;
        bool touches = false;
        for (Direction d : kDirections) {
            const Cell n = board_.GetCellDirection(static_cast<Cell>(c), d);
            // This tests kept_ rather than shown, so decoys lie directly beside a move's cell and
            // do not spread from one another.
            touches = touches || (board_.IsCell(n) && kept_[static_cast<std::size_t>(n)]);
        }
        if (touches && random_.Below(100) < plan_.decoyPercent) shown[c] = true;
    }
    return shown;
}

// Keeps the board at least three cells each way (holes fill the rest) where the open board allowed.
void Build::Frame(int& low, int& high, int size) const {
    // Grows towards the far edge first. In a size of 5, a span of 4 to 4 cannot grow there and
    // becomes 2 to 4. Capping the goal at size is what lets the loop end on small boards.
    while (high - low + 1 < std::min(3, size)) {
        if (high + 1 < size) ++high;
        else --low;
    }
}

GenBuilder::Candidate Build::Record() {
    const std::vector<bool> shown = Shown();
    int top = board_.Rows(), left = board_.Columns(), bottom = -1, right = -1;
    for (std::size_t c = 0; c < shown.size(); ++c) {
        if (!shown[c]) continue;
        const Index at = board_.IndexOf(static_cast<Cell>(c));
        top = std::min(top, at.row);
        bottom = std::max(bottom, at.row);
        left = std::min(left, at.column);
        right = std::max(right, at.column);
    }
    Frame(top, bottom, board_.Rows());
    Frame(left, right, board_.Columns());
    GenBuilder::Candidate out;
    out.used = used_;
    out.level.row = bottom - top + 1;
    out.level.column = right - left + 1;
    std::vector<int> initial(shown.size(), 0);
    for (const ItemIfo& item : base_.listItem) {
        // Read back below as initial[c], so this row-major position must agree with the board's
        // own cell numbering.
        initial[static_cast<std::size_t>(item.index.row * base_.column + item.index.column)] = item.id;
    }
    for (std::size_t c = 0; c < shown.size(); ++c) {
        if (!shown[c]) continue;
        const Index at = board_.IndexOf(static_cast<Cell>(c));
        // A block goes back to the cell it was placed on; other shown cells get their opening
        // tile, whatever the moves have since made of them.
        const int id = placed_[c] != TileType::none ? static_cast<int>(placed_[c]) : initial[c];
        out.level.listItem.push_back({id, Index(at.row - top, at.column - left)});
    }
    for (const IndexHelp& step : steps_) {
        // Moves shift by the same offset as the cells, or the solution would point at the wrong
        // blocks.
        out.level.listHelp.emplace_back(Index(step.index.row - top, step.index.column - left), step.dir);
    }
    return out;
}

std::optional<GenBuilder::Candidate> Build::Run() {
    flavour_ = PickFlavour();
    base_ = OpenBoard();
    auto board = CompactBoard::FromLevel(base_);
    if (!board) return std::nullopt;
    board_ = std::move(board).Value();
    const std::size_t cells = static_cast<std::size_t>(board_.Rows() * board_.Columns());
    kept_.assign(cells, false);
    melted_.assign(cells, false);
    placed_.assign(cells, TileType::none);
    const int target = random_.Between(plan_.minBlocks, plan_.maxBlocks);
    // Running out of moves early is fine as long as minBlocks is reached.
    while (static_cast<int>(steps_.size()) < target && PlaceOne()) {
    }
    if (static_cast<int>(steps_.size()) < plan_.minBlocks) return std::nullopt;
    // The flavour only steers the weights, so the mechanics the moves really used are checked
    // here. Bits in required also count towards requiredAny.
    if ((used_ & plan_.required) != plan_.required) return std::nullopt;
    if (std::popcount(used_) < plan_.requiredAny) return std::nullopt;
    return Record();
}

}  // namespace

std::optional<GenBuilder::Candidate> GenBuilder::Build(const LevelPlan& plan, GenRandom& random) {
    // The leading :: is needed: inside this function, plain Build names the member function and
    // not the class above.
    return ::Build(plan, random).Run();
}
