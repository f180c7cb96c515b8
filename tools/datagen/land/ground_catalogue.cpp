/*
 * Turns a template icon, or a cell of a plan, into a TileLook, so that the two can be compared.
 * LookAmong does this for any three by three block of ground. LookOf builds such a block from the
 * piece's own land classes, as if the piece were endless, and then uses the Joins from the
 * Catalogue to cut it off on the sides where it really stops. Because both paths go through
 * LookAmong, a change to its rules shifts catalogue and map together.
 */
#include "tools/datagen/land/ground_catalogue.h"

namespace datagen {
namespace {

using namespace join;
using enum TileSetId;

// The list behind Pieces lives as long as the Catalogue only because both are set up together at
// namespace scope. A Use that copied a list from elsewhere could outlive it.
struct Use {
    Joins Form;
    std::initializer_list<TileSetId> Pieces;
};

// A piece that is not named here stands alone: a boulder, a pond, a patch of bare earth.
// clang-format off
const Use Catalogue[] = {
    // Water and beaches
    {Everywhere,      {W1, W2, Sh17, Sh18, Sh47, Sh48, Rv13}},
    {NorthEdge,       {Sh1, Sh5, Sh49, Sh56}},
    {SouthEdge,       {Sh13, Sh51, Sh57}},
    {WestEdge,        {Sh11, Sh58}},
    {EastEdge,        {Sh12, Sh52}},
    {NorthWestCorner, {Sh6, Sh7, Sh40, Sh46, Sh53, Sh54, Sh59}},
    {NorthEastCorner, {Sh9, Sh10, Sh55, Sh61}},
    {SouthWestCorner, {Sh60}},
    {SouthEastCorner, {Sh41, Sh50}},
    {NorthWestNook,   {Rv08, Rv22}},
    {NorthEastNook,   {Rv09, Rv23}},
    {SouthWestNook,   {Rv10, Rv24}},
    {SouthEastNook,   {Rv11, Rv25}},

    // Rivers, fords and bridges
    {E | W,           {Rv01, Rv02, Rv14, Rv15, Ford2, Falls2}},
    {N | S,           {Rv06, Rv20, Ford1, Falls1}},
    {E | S,           {Rv03, Rv16}},
    {W | S,           {Rv04, Rv17}},
    {N | E,           {Rv05, Rv18}},
    {N | W,           {Rv07, Rv19}},
    {NW | NE | SW | SE, {Rv12, Rv21}},
    {NorthWestCorner | SouthEastCorner, {Bridge1, Bridge1d, Bridge3, Bridge3d}},
    {NorthEastCorner | SouthWestCorner, {Bridge2, Bridge2d, Bridge4, Bridge4d}},

    // Cliffs
    {Everywhere,      {S03, S04, S05, S16}},
    {NorthEdge,       {S07, S10}},
    {SouthEdge,       {S11, S12}},
    {WestEdge,        {S17, S18}},
    {EastEdge,        {S19, S24}},
    {NorthWestCorner, {S25, S06}},
    {NorthEastCorner, {S26, S02}},
    {SouthWestCorner, {S28, S09}},
    {SouthEastCorner, {S29, S13}},
    {NorthWestNook,   {S30}},
    {NorthEastNook,   {S31}},
    {SouthWestNook,   {S32}},
    {SouthEastNook,   {S33}},
    {NW | SE,         {S34}},
    {NE | SW,         {S35}},
    {E | W,           {S36}},
    {N | S,           {S37}},

    // Roads
    {E | W,           {D07, D08, D09, D10, D17, D21}},
    {N | S,           {D03, D05, D06, D11, D13}},
    {E | S,           {D14, D26, D27, D28}},
    {W | S,           {D15, D29, D30, D31}},
    {N | E,           {D16, D32, D33, D36}},
    {N | W,           {D18, D37, D38, D39}},
    {N | E | S,       {D19, D40}},
    {E | S | W,       {D20, D41}},
    {S | W | N,       {D22, D42}},
    {W | N | E,       {D23, D34}},
    {N | E | S | W,   {D24, D25, D35}},
    {N,               {D01}},
    {E,               {D02}},
    {S,               {D04}},
    {W,               {D12}},
};
// clang-format on

constexpr Bridge Bridges[] = {
    {.Whole = Bridge1, .Broken = Bridge1d, .From = 3, .To = 12},
    {.Whole = Bridge2, .Broken = Bridge2d, .From = 0, .To = 24},
    {.Whole = Bridge3, .Broken = Bridge3d, .From = 4, .To = 24},
    {.Whole = Bridge4, .Broken = Bridge4d, .From = 1, .To = 22},
};

// By row and column, as in a Neighbourhood.
constexpr Joins Ways[3][3] = {{NW, N, NE}, {W, Nowhere, E}, {SW, S, SE}};

// A road's arms meet in the middle of its piece.
bool IsOnRoad(const TileSetKind& piece, int column, int row) {
    // The halves round down, so an even size has its middle just past the centre line: in a piece
    // two wide the middle column is 1, and column 0 belongs to the western arm.
    const int across = column - piece.Width / 2;
    const int down = row - piece.Height / 2;
    if (across != 0) return down == 0 && (JoinsOf(piece.Index) & (across < 0 ? W : E));
    return down == 0 || (JoinsOf(piece.Index) & (down < 0 ? N : S));
}

Ground GroundWithin(const TileSetKind& piece, int column, int row) {
    const Bridge* bridge = BridgeOf(piece.Index);
    // A whole bridge is read as its broken twin, so both give the same ground. The twins must have
    // the same width, since the index below is worked out from `piece`.
    const TileSetKind& beneath = bridge ? TileSetKinds[bridge->Broken] : piece;
    switch (beneath.LandAt(row * piece.Width + column)) {
        case LandClass::Water: return Ground::Water;
        case LandClass::Stone: return Ground::Rock;
        case LandClass::Shore: return Ground::Beach;
        default: break;
    }
    // The land class has been asked first, so water beside a ford stays Water and only the cells
    // left over become Ford.
    if (piece.Index == Ford1 || piece.Index == Ford2) return Ground::Ford;
    // Relies on the ids from D01 to D43 standing in one unbroken run.
    if (piece.Index >= D01 && piece.Index <= D43) {
        return IsOnRoad(piece, column, row) ? Ground::Road : Ground::Open;
    }
    const bool allOpen = piece.Land == LandClass::Open && piece.AlternativeLand == LandClass::Open;
    return allOpen && piece.Index != Clear1 ? Ground::Patch : Ground::Open;
}

int Depth(Ground around, Ground centre) {
    // Rock and patches count only their own kind. For the rest a ford is as deep as water, so a
    // river's outline does not close where a ford crosses it.
    if (centre == Ground::Rock || centre == Ground::Patch) return around == centre ? Deep : Dry;
    if (around == Ground::Water || around == Ground::Ford) return Deep;
    return around == Ground::Beach ? Sandy : Dry;
}

// Which third of a Neighbourhood a place is in, when the middle third is `size` long.
int Third(int place, int size) {
    // A piece one cell across has a size of 0 and so no middle: place -1 gives 0, and place 0
    // gives 2.
    return place < 0 ? 0 : place < size ? 1 : 2;
}

}  // namespace

Joins JoinsOf(TileSetId piece) {
    for (const Use& use : Catalogue) {
        // The first row that names a piece wins, so a piece listed twice would keep its earlier
        // form.
        if (std::find(use.Pieces.begin(), use.Pieces.end(), piece) != use.Pieces.end()) return use.Form;
    }
    return Nowhere;
}

const Bridge* BridgeOf(TileSetId piece) {
    for (const Bridge& bridge : Bridges) {
        if (bridge.Whole == piece || bridge.Broken == piece) return &bridge;
    }
    return nullptr;
}

TileLook LookAmong(const Neighbourhood& cells) {
    TileLook look{.Kind = cells[1][1]};
    if (look.Kind == Ground::Open) return look;
    if (look.Kind == Ground::Road) {
        for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
            const Ground next = cells[row][column];
            // A ford counts as road here, so that a road does not stop short at the bank.
            if (next == Ground::Road || next == Ground::Ford) look.Links |= Ways[row][column];
        }
        return look;
    }
    for (int corner = 0; corner < 4; ++corner) {
        const auto depth = [&](int down, int across) {
            return Depth(cells[corner / 2 + down][corner % 2 + across], look.Kind);
        };
        // The shallowest of the four cells that meet at the corner decides. The centre is one of
        // them, so a beach never gets above Sandy: with water in the other three it is min(60,
        // 256, 256, 256) = 60.
        look.Corners[corner] = std::min({depth(0, 0), depth(0, 1), depth(1, 0), depth(1, 1)});
    }
    return look;
}

TileLook LookOf(const TileSetKind& piece, int icon) {
    const int column = icon % piece.Width;
    const int row = icon / piece.Width;
    const Joins joins = JoinsOf(piece.Index);

    // First as though the piece ran on in every direction.
    Neighbourhood cells;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Clamping repeats the rim outwards, so a road cell on the rim sees itself beyond the
            // edge and gets a link there, which the mask below may take back.
            cells[y][x] = GroundWithin(piece, std::clamp(column + x - 1, 0, piece.Width - 1),
                                       std::clamp(row + y - 1, 0, piece.Height - 1));
        }
    }
    TileLook look = LookAmong(cells);

    const Joins rim = (row == 0 ? N : 0) | (column == 0 ? W : 0) | (row == piece.Height - 1 ? S : 0) |
                      (column == piece.Width - 1 ? E : 0);
    // A link across the rim survives only where the piece joins on that side; links within the
    // piece are left alone. A single cell of E | W starts with all four links, 15, and its rim is
    // 15 too, so 15 & (10 | ~15) leaves 10.
    look.Links &= static_cast<Joins>(joins | ~rim);
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 lies between this cell and the one up and to the left, hence the - 1. Nowhere
        // stands for a corner inside the piece, which keeps its depth. In a NorthWestNook only the
        // outermost north-west corner is dried, as NW is the one bit it lacks.
        const Joins way = Ways[Third(row + corner / 2 - 1, piece.Height - 1)]
                              [Third(column + corner % 2 - 1, piece.Width - 1)];
        if (way != Nowhere && !(joins & way)) look.Corners[corner] = Dry;
    }
    return look;
}

}  // namespace datagen
