// Everything that a house owns and that can fight or be fought: infantry, vehicles, aircraft and
// structures.
#pragma once

#include "core/bytes.h"
#include "world/entities/cargo_hold.h"
#include "world/entities/radio_entity.h"
#include "world/kinds/combat_kind.h"
#include "world/motion.h"

class Projectile;

// What a scan for targets looks for. With neither Guard nor Area it covers the whole map.
enum class Scan : uint16_t {
    Guard = 1 << 0,  // as far as the weapons reach
    Area = 1 << 1,   // twice as far
    Aircraft = 1 << 2,
    Infantry = 1 << 3,
    Vehicles = 1 << 4,
    Structures = 1 << 5,
    Economy = 1 << 6,
    Water = 1 << 7,
    Civilians = 1 << 8,
    Special = 1 << 9,  // what can be captured
};

enum class ScanReach { Unlimited = -1, Weapons, Area };

enum class Cloaking : uint8_t { Visible, FadingOut, Cloaked, FadingIn, Count };

// How much of a cloaking object is drawn.
enum class CloakLook { Normal, Hazy, Darkened, Shadow, Ripple, Invisible };

// Where a passenger leaves or boards, and how the carrier turns for it.
struct ExitChoice {
    CellNumber Cell = 0;  // 0 when there is none
    Facing Turn = FacingNorth;
};

class CombatObject : public RadioEntity {
public:
    CombatObject();  // blank, for a saved game to fill
    explicit CombatObject(HouseId house);

    void Think() override;

    // What it is.
    const CombatKind& Kind() const override = 0;
    HouseId OwningHouse() const override;
    int TargetWorth() const override;
    virtual int Value() const;  // what selling it brings
    virtual bool IsArmed() const;
    virtual int ThreatValue() const;
    virtual int LoadRatio() const { return 0; }
    virtual InfantryId SurvivorKind() const;

    // Coming, moving and going.
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool FlagFootprint(Footprint mode) override;
    void ForgetTarget(TargetRef gone, bool all) override;
    virtual void ExitGame();
    virtual bool Capture(PlayerHouse& house);
    virtual void SetDestination(TargetRef destination);
    virtual void EnteredCell(bool final);
    virtual CellNumber ArrivalCell(const CombatObject* object) const;
    virtual ExitChoice PickExitCell(const MapEntity* passenger) const;
    virtual Structure* FindOwnBuilding(StructureId kind, bool allowAllied);
    CellNumber NearestFreeCell() const;     // 0 when there is none
    bool LooksFree(CellNumber cell) const;  // to enter, leaving cloaked enemies aside

    // Missions.
    void PushMission(MissionId mission, TargetRef target, TargetRef destination) override;
    bool PopMission() override;
    virtual void BecomeIdle(bool initial);
    virtual void Fidget() {}
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;

    // Finding a target.
    virtual void SetTarget(TargetRef target);
    virtual bool SeekTarget(Flags<Scan> mode);
    virtual TargetRef ScanForTarget(Flags<Scan> flags);
    virtual int ScanRadius(ScanReach reach) const;
    int RangeToTarget(TargetRef target) const;
    void CallForHelp(CombatObject& attacker);

    // Firing.
    const Weapon* WeaponIn(WeaponSlot slot) const;  // null when it has none there
    bool CanHitAircraft(WeaponSlot slot) const;
    int LongestReach() const;
    int WeaponReach(WeaponSlot weapon) const override;
    bool CanReachCoord(Coordinate where, WeaponSlot weapon) const override;
    virtual bool CanReachTarget(TargetRef target, WeaponSlot weapon) const;
    virtual bool CanReachObject(const MapEntity& object, WeaponSlot weapon) const;
    virtual FireResult ReadyToFire(TargetRef target, WeaponSlot weapon);
    virtual Projectile* Fire(TargetRef target, WeaponSlot weapon);
    virtual Facing FireFacing() const { return BodyFacing.Current; }
    virtual int ReloadTime(bool full) const;

    // Being hit.
    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    void RecordDeath(CombatObject* killer) override;
    virtual void AnnounceDeath(const CombatObject* killer) const;
    void KillCargo(CombatObject* killer);

    // Cloaking. With `asOthersSee`, the owner's better view is left out.
    virtual void Cloak();
    virtual void Uncloak();
    void Flicker() override;
    CloakLook CloakDrawMode(bool asOthersSee) const;

    // Being seen.
    bool RevealTo(PlayerHouse* house) override;
    void ClearDiscovered() override;
    void Flash(int count) override;
    void DrawBody(int x, int y) override;  // health bar, corners and pips
    virtual void DrawPips(int x, int y) const;
    virtual int PipTotal() const { return 0; }
    virtual Bytes ColourRemap() const;
    void DrawWithEffects(Bytes shapes, int frame, int x, int y) const;

    // The player's hand.
    bool IsLocalPlayers() const override;
    bool CanAttack() const override;
    bool AllowsRepair() const override;
    bool AddToSelection() override;
    CursorAction ActionOnObject(MapEntity& object) override;
    CursorAction ActionOnCell(CellNumber cell) override;
    virtual void OrderFromPlayer(MissionId mission, TargetRef target, TargetRef destination);
    virtual void VoiceSelect() {}
    virtual void VoiceMove() {}
    virtual void VoiceAttack() {}

    void Fields(SavedRecord& record) override;

    BlinkCounter Blink;
    StageCounter AnimCounter;
    CargoHold Cargo;
    DoorAnimator Door;
    uint16_t Kills = 0;

    bool Attacked = false;  // by someone who is no ally
    bool Cloakable = false;
    bool Primary = false;     // the factory of its kind that delivers
    bool Delivering = false;  // a transport of reinforcements, which its owner can't select
    bool InsideMap = false;   // it has been inside the map window
    bool Firing = false;
    bool Tethered = false;
    bool PlayerOwned = false;   // by the local player
    bool SeenByPlayer = false;  // by the local player
    bool SeenByOther = false;
    bool FullReload = false;  // the next shot is followed by the long wait

    PlayerHouse* Owner = nullptr;
    Cloaking CloakState = Cloaking::Visible;
    StageCounter CloakCounter{.Stage = 1};
    TargetRef Target = TargetRef::None;
    TargetRef SavedTarget = TargetRef::None;
    HeadingPair BodyFacing;
    uint8_t ReloadCountdown = 0;
    int32_t AmmoLeft = UnlimitedAmmo;
    int32_t PricePaid = 0;  // 0 for what the scenario placed

protected:
    // One of the two civilians who may walk out of what is lost, by the toss of a coin.
    static InfantryId CivilianSurvivor();

private:
    // Forgetting is asked of every object each time anything ends, and seldom finds anything, so what
    // it does on a find is kept out of that pass.
    [[gnu::cold]] void DropTarget();
    [[gnu::cold]] void SignOffContact();

    bool BuyRepairStep();

    bool Reaches(Coordinate where, int allowance, WeaponSlot weapon) const;
    bool Launch(Projectile& shot, TargetRef target, WeaponSlot slot);
    void ShowMuzzleFlash(EffectId flash, WeaponSlot slot);
    void GiveAwayPosition(TargetRef target) const;

    void ThinkCloak();
    void FlagShimmerSurroundings() const;
    void FlagRadarOfCells() const;
    void Vanish();
};

// How much nearer than its centre a building counts as being; 0 for no building.
int SizeAllowance(const Structure* target);

extern Bytes SelectionShapes;
extern Bytes PipShapes;

// Fetches both, once.
void LoadSelectionShapes();
