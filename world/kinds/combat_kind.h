// What the kinds of owned, fighting, buildable things add: infantry, vehicles, aircraft and structures.
#pragma once

#include "world/kinds/entity_kind.h"
#include "world/kinds/weapons.h"

inline constexpr int UnlimitedAmmo = -1;

struct CombatTraits {
    int ListedCost = 0;  // ask Cost for the price
    uint8_t BuildLevel = 0;
    uint8_t MultiBuildLevel = 0;
    StructureSet Prerequisites;
    HouseSet Owners;

    uint8_t TopSpeed = 0;
    int SightRadius = 0;  // cells
    int TargetBonus = 0;  // added to an object's worth as a target
    WeaponId PrimaryWeapon = WeaponId::None;
    WeaponId SecondaryWeapon = WeaponId::None;
    int AmmoCapacity = UnlimitedAmmo;

    bool Buildable = false;
    bool Repairable = false;
    bool LeadsSelection = false;  // goes to the front of the selection list
    bool HasTurret = false;
    bool DoubleShot = false;  // fires two shots in quick succession
    bool DetectsCloaked = false;
    bool Transporter = false;
    bool Crewed = false;              // a destroyed vehicle may leave a survivor
    bool MarkedWhenReleased = false;  // gets the survivor mark when a sold structure puts it out
};

class CombatKind : public EntityKind, public CombatTraits {
public:
    int WeaponThreat;
    mutable Bytes BuildIconData;

    HouseSet OwnerMask() const override { return Owners; }
    Bytes BuildIcon() const override { return BuildIconData; }
    int Cost() const override { return ListedCost; }
    int BuildTime(bool forLocalPlayer) const override;

    // The cost without whatever comes free with the object.
    virtual int RawCost() const { return ListedCost; }

    int PassengerLimit() const { return Transporter ? 5 : 0; }

    // What one step of a repair costs and restores.
    virtual int RepairStepCost() const { return 0; }
    virtual int RepairStepStrength() const { return 0; }

protected:
    constexpr CombatKind(KindName name, Text fullName, const EntityTraits& entity, const CombatTraits& combat)
        : EntityKind(name, fullName, entity),
          CombatTraits(combat),
          WeaponThreat(ThreatOf(combat.PrimaryWeapon)) {
        Thinks = true;
    }
    ~CombatKind() = default;

    // Repairing costs two fifths of what building the same strength does.
    static int RepairShareOf(int credits);

private:
    static constexpr int ThreatOf(WeaponId id) {
        if (id == WeaponId::None) return 0;
        const Weapon& weapon = WeaponTable[id];
        return (weapon.Range >> 4) * weapon.Damage / weapon.Rate;
    }
};

// The infantry, vehicle, aircraft or structure kind, by the class of the kind or of its objects; null for
// any other class and for an index that names no kind.
const CombatKind* KindFromIdAndIndex(ClassId classId, int index);
