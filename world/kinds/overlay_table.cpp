// Every kind of overlay.
#include "world/kinds/overlay_kind.h"

namespace {

// Shared by the twelve rows XN1 to XN12, which differ only in id and name, so a change here
// reaches all of them. Fields left out keep the defaults of OverlayTraits: Wall stays false and
// DamageLevels 0. It has to stay constexpr, because the table is constinit and must be a constant
// expression. The rows of the table must stand in the order of OverlayId, since RowAt picks a row
// by its position and RowNamed returns the id of that position, not the row's own Index.
constexpr OverlayTraits Xeronite = {
    .Land = LandClass::Xeronite, .Resource = true, .TheaterImage = true, .OnRadar = true};
// Shared by V12 to V18. Land is given because the default, Open, would leave the cell with the
// land of the ground beneath. Resource and OnRadar stay false, unlike in the Xeronite rows.
// Crushable belongs to EntityTraits, so each row sets it in the argument before this one; a new
// row with empty braces there would get the entity defaults instead.
constexpr OverlayTraits Field = {.Land = LandClass::Stone, .TheaterImage = true};

}  // namespace

// clang-format off
constinit const EnumArray<OverlayId, OverlayKind> OverlayKinds = {{{
    {OverlayId::Conc, "CONC", Text::Concrete, {}, {.Land = LandClass::Paved, .OnRadar = true}},
    {OverlayId::Sbag, "SBAG", Text::Sandbags, {.Targetable = true},
     {.Land = LandClass::Walled, .DamageLevels = 1, .DamagePoints = 20, .Wall = true, .OnRadar = true}},
    {OverlayId::Cycl, "CYCL", Text::ChainFence, {.Targetable = true, .Crushable = true},
     {.Land = LandClass::Walled, .DamageLevels = 2, .DamagePoints = 10, .Wall = true, .OnRadar = true}},
    {OverlayId::Brik, "BRIK", Text::ConcreteWall, {.Targetable = true},
     {.Land = LandClass::Walled, .DamageLevels = 3, .DamagePoints = 70, .Wall = true, .High = true,
      .OnRadar = true}},
    {OverlayId::Barb, "BARB", Text::BarbedWire, {.Targetable = true, .Crushable = true},
     {.Land = LandClass::Walled, .DamageLevels = 1, .DamagePoints = 2, .Wall = true, .OnRadar = true}},
    {OverlayId::Wood, "WOOD", Text::WoodenFence, {.Targetable = true, .Crushable = true},
     {.Land = LandClass::Walled, .DamageLevels = 1, .DamagePoints = 2, .Wall = true, .Wooden = true,
      .OnRadar = true}},
    {OverlayId::Xn1, "XN1", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn2, "XN2", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn3, "XN3", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn4, "XN4", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn5, "XN5", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn6, "XN6", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn7, "XN7", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn8, "XN8", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn9, "XN9", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn10, "XN10", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn11, "XN11", Text::Xeronite, {}, Xeronite},
    {OverlayId::Xn12, "XN12", Text::Xeronite, {}, Xeronite},
    {OverlayId::Road, "ROAD", Text::Concrete, {}, {.Land = LandClass::Paved, .OnRadar = true}},
    {OverlayId::Squish, "SQUISH", Text::SquishMark, {}, {}},
    {OverlayId::V12, "V12", Text::Village12, {.Crushable = true}, Field},
    {OverlayId::V13, "V13", Text::Village13, {.Crushable = true}, Field},
    {OverlayId::V14, "V14", Text::Village14, {.Crushable = true}, Field},
    {OverlayId::V15, "V15", Text::Village15, {.Crushable = true}, Field},
    {OverlayId::V16, "V16", Text::Village16, {.Crushable = true}, Field},
    {OverlayId::V17, "V17", Text::Village17, {.Crushable = true}, Field},
    {OverlayId::V18, "V18", Text::Village18, {.Crushable = true}, Field},
    {OverlayId::Fpls, "FPLS", Text::FlagSpot, {}, {.OnRadar = true}},
    {OverlayId::Wcrate, "WCRATE", Text::WoodenCrate, {}, {.Crate = true}},
    {OverlayId::Scrate, "SCRATE", Text::SteelCrate, {}, {.Crate = true}},
}}};
// clang-format on
