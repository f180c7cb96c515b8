// Every kind of mark on the ground.
#include "world/kinds/smudge_kind.h"

// clang-format off
constinit const EnumArray<SmudgeId, SmudgeKind> SmudgeKinds = {{{
    {SmudgeId::Cr1, "CR1", Text::Crater, {.Crater = true}},
    {SmudgeId::Cr2, "CR2", Text::Crater, {.Crater = true}},
    {SmudgeId::Cr3, "CR3", Text::Crater, {.Crater = true}},
    {SmudgeId::Cr4, "CR4", Text::Crater, {.Crater = true}},
    {SmudgeId::Cr5, "CR5", Text::Crater, {.Crater = true}},
    {SmudgeId::Cr6, "CR6", Text::Crater, {.Crater = true}},
    {SmudgeId::Sc1, "SC1", Text::ScorchMark, {}},
    {SmudgeId::Sc2, "SC2", Text::ScorchMark, {}},
    {SmudgeId::Sc3, "SC3", Text::ScorchMark, {}},
    {SmudgeId::Sc4, "SC4", Text::ScorchMark, {}},
    {SmudgeId::Sc5, "SC5", Text::ScorchMark, {}},
    {SmudgeId::Sc6, "SC6", Text::ScorchMark, {}},
    {SmudgeId::Bib1, "BIB1", Text::Bib, {.Width = 4, .Height = 2, .Bib = true}},
    {SmudgeId::Bib2, "BIB2", Text::Bib, {.Width = 3, .Height = 2, .Bib = true}},
    {SmudgeId::Bib3, "BIB3", Text::Bib, {.Width = 2, .Height = 2, .Bib = true}},
}}};
// clang-format on
