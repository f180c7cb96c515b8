/*
 * Picks an infantry kind's name text, giving marked kinds outside a short exempt list one shared
 * civilian name unless true names are shown.
 */
#include "world/kinds/infantry_kind.h"

#include "world/options.h"

Text InfantryKind::GetFullNameTextId() const {
    constexpr InfantrySet KnownByName = {InfantryId::C10, InfantryId::Vandrek, InfantryId::Orsane};
    const bool anonymous = MarkedWhenReleased && !KnownByName.Has(Index);
    return anonymous && !AreTrueNamesShown() ? Text::Civilian : FullNameTextId;
}
