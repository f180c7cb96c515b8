#include "simulation/paths/path_search.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "core/direction.h"
#include "simulation/teams/team.h"
#include "world/entities/mobile_unit.h"
#include "world/map/cell_map.h"

namespace {

constexpr int LongestTrail = 302;
constexpr int TraceStepLimit = 100;
constexpr int ObstaclePasses = 5;

// Within so many cells of the destination, no threat keeps a team away.
constexpr int ThreatFreeRadius = 5;

// The senses in which an outline is traced, as eighths of a turn.
constexpr int Clockwise = 1;
constexpr int CounterClockwise = -1;

static_assert(std::tuple_size_v<decltype(CellPath::Steps)> > LongestTrail);

constexpr CellNumber CellBefore(CellNumber cell, CompassDirection step) {
    return NeighbourCell(cell, Turned(step, AboutTurn));
}

CompassDirection StepToward(CellNumber from, CellNumber to) {
    return NearestDirection(CellDirection(from, to));
}

// What it costs a unit to step into a cell, threats apart; 0 when it can't.
class StepCosts {
public:
    StepCosts(const CellEntries& entries, EntryResult worstAccepted)
        : entries_(entries), worstAccepted_(worstAccepted) {}

    int CellMoveCost(CellNumber cell) const {
        constexpr int CostByEntry[] = {1, 1, 3, 8, 10, 0};
        const EntryResult entry = entries_.At(cell);
        return Accepts(entry, cell) ? CostByEntry[ToInt(entry)] : 0;
    }

private:
    // A cloaked enemy goes unnoticed until the unit stands next to it.
    bool Accepts(EntryResult entry, CellNumber cell) const {
        if (entry <= worstAccepted_) return true;
        return entry == EntryResult::CloakedEnemy &&
               CellDistance(entries_.Unit.MidpointCoord().Cell(), cell) > 1;
    }

    const CellEntries& entries_;
    EntryResult worstAccepted_;
};

struct Step {
    CellNumber Cell = NoCell;  // that it leads into
    CompassDirection Direction = CompassDirection::None;

    bool operator==(const Step&) const = default;
};

constexpr Step StepFrom(CellNumber cell, CompassDirection direction) {
    return {.Cell = NeighbourCell(cell, direction), .Direction = direction};
}

struct Line {
    CellNumber From;
    CellNumber To;

    // 0 on the line; otherwise the sign tells the side.
    int SideOfLine(CellNumber cell) const {
        return (ColumnOf(cell) - ColumnOf(To)) * (RowOf(From) - RowOf(To)) -
               (RowOf(cell) - RowOf(To)) * (ColumnOf(From) - ColumnOf(To));
    }
};

// The steps found so far. It never passes through a cell twice: loops are cut out as they arise.
class Trail {
public:
    explicit Trail(CellNumber start) : start_(start) { SetVisited(start, true); }

    int Length() const { return length_; }
    void Limit(int length) { length_ = std::min(length_, length); }
    void ForgetCuts() { loopCut_ = unwindStop_ = NoCell; }

    bool WouldReverse(CompassDirection direction) const {
        return length_ > 0 && steps_[length_ - 1] == Turned(direction, AboutTurn);
    }

    // Refuses to close a loop at the same cell twice running.
    bool AddPathStep(Step step) {
        if (!IsVisited(step.Cell)) {
            steps_[length_++] = step.Direction;
            SetVisited(step.Cell, true);
        } else if (WouldReverse(step.Direction)) {
            SetVisited(CellBefore(step.Cell, step.Direction), false);
            --length_;
        } else {
            if (step.Cell == loopCut_) return false;
            loopCut_ = step.Cell;
            CutLoopAt(step.Cell);
        }
        return true;
    }

    // Backs up from a refused step to where the trail left the line. Gives the cell at which the trail
    // now ends, with the heading that it had ahead of its last step.
    std::optional<Step> UnwindToLine(Step refused, Line line) {
        CellNumber end = CellBefore(refused.Cell, refused.Direction);
        CompassDirection leftBy = refused.Direction;
        bool justOnLine = false;
        for (; length_ > 0; --length_) {
            if (line.SideOfLine(end) == 0 || justOnLine) {
                if (IsDiagonal(leftBy) && end != unwindStop_) {
                    unwindStop_ = end;
                    return Step{.Cell = end, .Direction = steps_[std::max(length_ - 2, 0)]};
                }
                justOnLine = !justOnLine;
            }
            SetVisited(end, false);
            leftBy = steps_[length_ - 1];
            end = CellBefore(end, leftBy);
        }
        return std::nullopt;
    }

    CellPath ToPath() const {
        CellPath path{.Start = start_, .Length = length_};
        std::copy_n(steps_.begin(), length_, path.Steps.begin());
        return path;
    }

private:
    bool IsVisited(CellNumber cell) const { return IsCellOnMap(cell) && visited_[cell]; }

    void SetVisited(CellNumber cell, bool visited) {
        if (IsCellOnMap(cell)) visited_[cell] = visited;
    }

    void CutLoopAt(CellNumber cut) {
        CellNumber cell = start_;
        int kept = 0;
        while (kept < length_ && cell != cut) cell = NeighbourCell(cell, steps_[kept++]);
        for (int i = kept; i < length_; ++i) {
            cell = NeighbourCell(cell, steps_[i]);
            SetVisited(cell, false);
        }
        length_ = kept;
    }

    CellNumber start_;
    int length_ = 0;
    std::array<CompassDirection, LongestTrail> steps_{};
    std::bitset<MapCellCount> visited_;
    CellNumber loopCut_ = NoCell;
    CellNumber unwindStop_ = NoCell;
};

// How dangerous a cell may be. A wary team first accepts no threat at all, and then ever more.
class ThreatRule {
public:
    explicit ThreatRule(const MobileUnit& unit) : house_(unit.OwningHouse()) {
        if (!unit.Team || !unit.Team->Kind->AvoidsThreats) return;
        limit_ = 0;
        teamStrength_ = unit.Team->Strength;
    }

    bool Forbids(CellNumber cell, CellNumber destination) const {
        return limit_ && !IsMultiplayer() && CellDistance(cell, destination) > ThreatFreeRadius &&
               WorldMap.HouseZoneValue(house_, cell) > *limit_;
    }

    // False when there is nothing left to relax.
    bool Relax() {
        if (!limit_) return false;
        switch (relaxations_++) {
            case 0: limit_ = teamStrength_ >> 1; break;
            case 1: *limit_ += teamStrength_; break;
            default: limit_.reset(); break;
        }
        return true;
    }

private:
    HouseId house_;
    std::optional<int64_t> limit_;
    int teamStrength_ = 0;
    int relaxations_ = 0;
};

class Search {
public:
    Search(const CellEntries& entries, CellNumber destination, int maxSteps, EntryResult worstAccepted)
        : costs_(entries, worstAccepted),
          threats_(entries.Unit),
          destination_(destination),
          maxSteps_(maxSteps),
          here_(entries.Unit.Coord.Cell()),
          trail_(here_) {}

    CellPath Run() {
        while (trail_.Length() < maxSteps_ && here_ != destination_) {
            const Step ahead = StraightOn(here_);
            if (CanTake(ahead)) {
                trail_.AddPathStep(ahead);
                here_ = ahead.Cell;
            } else if (ahead.Cell == destination_ || !PassObstacle(ahead)) {
                break;
            }
        }
        return trail_.ToPath();
    }

private:
    // The state of one trace along an obstacle's outline.
    struct Trace {
        Trail Steps;
        Line Course;
        int Rotation;
        CellNumber Here;
        CompassDirection Heading;
        int Side = 0;  // of the course
    };

    Step StraightOn(CellNumber cell) const { return StepFrom(cell, StepToward(cell, destination_)); }

    bool CanTake(Step step) const {
        return costs_.CellMoveCost(step.Cell) != 0 && !threats_.Forbids(step.Cell, destination_);
    }

    // False when the search is over.
    bool PassObstacle(Step blocked) {
        CellNumber probe = blocked.Cell;
        for (int pass = 0; pass < ObstaclePasses; ++pass) {
            probe = CellBehindObstacle(probe);
            if (const std::optional<Trail> detour = ShorterDetour(probe, blocked.Direction)) {
                return TakeDetour(*detour, probe);
            }
            const std::optional<CellNumber> next = NextObstacle(probe);
            if (!next) return threats_.Relax();
            probe = *next;
        }
        return false;
    }

    CellNumber CellBehindObstacle(CellNumber cell) const {
        while (cell != destination_) {
            cell = StraightOn(cell).Cell;
            if (CanTake({.Cell = cell})) break;
        }
        return cell;
    }

    std::optional<CellNumber> NextObstacle(CellNumber cell) const {
        while (cell != destination_) {
            const Step step = StraightOn(cell);
            if (!CanTake(step)) return step.Cell;
            cell = step.Cell;
        }
        return std::nullopt;
    }

    std::optional<Trail> ShorterDetour(CellNumber goal, CompassDirection heading) const {
        const std::optional<Trail> counter = FollowEdge(goal, CounterClockwise, heading);
        const std::optional<Trail> clockwise = FollowEdge(goal, Clockwise, heading);
        return counter && (!clockwise || counter->Length() < clockwise->Length()) ? counter : clockwise;
    }

    bool TakeDetour(const Trail& detour, CellNumber end) {
        if (detour.Length() == 0) return false;
        trail_ = detour;
        trail_.Limit(maxSteps_);
        trail_.ForgetCuts();
        here_ = end;
        return true;
    }

    std::optional<Trail> FollowEdge(CellNumber goal, int rotation, CompassDirection heading) const {
        Trace trace{.Steps = trail_,
                    .Course = {.From = here_, .To = goal},
                    .Rotation = rotation,
                    .Here = here_,
                    .Heading = heading};
        trace.Steps.ForgetCuts();
        std::optional<Step> first;
        for (int taken = 1; trace.Steps.Length() < LongestTrail; ++taken) {
            std::optional<Step> step = ScanForStep(trace);
            if (!step) break;
            if (step->Cell == goal && !CanTake(*step)) return trace.Steps;

            step = TakeStep(trace, *step);
            if (!step || taken == TraceStepLimit) break;
            if (step->Cell == goal) return trace.Steps;
            if (step == first) break;  // it has gone all the way round
            if (!first) first = step;
        }
        return std::nullopt;
    }

    // Turns away from the obstacle until a step can be taken, or would lead into the goal.
    std::optional<Step> ScanForStep(const Trace& trace) const {
        for (CompassDirection direction = Turned(trace.Heading, trace.Rotation);;
             direction = Turned(direction, trace.Rotation)) {
            if (IsDiagonal(direction)) {
                const Step beside = StepFrom(trace.Here, Turned(direction, trace.Rotation));
                if (beside.Cell == trace.Course.To && CanTake(beside)) return beside;
            }
            if (direction == trace.Heading) return std::nullopt;

            const Step step = StepFrom(trace.Here, direction);
            if (step.Cell == trace.Course.To) return step;
            if (!JumpsTheLine(trace, step) && CanTake(step)) return step;
        }
    }

    // A diagonal step could slip across the course without touching it, and so miss the goal.
    static bool JumpsTheLine(const Trace& trace, Step step) {
        if (!IsDiagonal(step.Direction) || trace.Side == 0) return false;
        const int side = trace.Course.SideOfLine(step.Cell);
        return side != 0 && (side < 0) != (trace.Side < 0) && !trace.Steps.WouldReverse(step.Direction);
    }

    // Gives the step that the trace has really ended on, which differs when it had to unwind.
    static std::optional<Step> TakeStep(Trace& trace, Step step) {
        if (!trace.Steps.AddPathStep(step)) {
            const std::optional<Step> unwound = trace.Steps.UnwindToLine(step, trace.Course);
            if (!unwound) return std::nullopt;
            step = {.Cell = unwound->Cell, .Direction = Turned(unwound->Direction, 2 * trace.Rotation)};
        }
        trace.Here = step.Cell;
        trace.Side = trace.Course.SideOfLine(step.Cell);

        // The next scan begins a quarter turn back toward the obstacle.
        trace.Heading = Turned(step.Direction, -3 * trace.Rotation);
        return step;
    }

    StepCosts costs_;
    ThreatRule threats_;
    CellNumber destination_;
    int maxSteps_;
    CellNumber here_;
    Trail trail_;
};

// Rewrites a path in place: each step is weighed against the last one that was kept.
class Optimiser {
public:
    Optimiser(CellPath& path, const StepCosts& costs) : path_(path), costs_(costs), end_(path.Start) {}

    int KeptCount() const { return kept_; }

    void Add(CompassDirection step) {
        while (kept_ > 0) {
            const CompassDirection last = path_.Steps[kept_ - 1];
            const int bend = FacingDifference(FacingOf(last), FacingOf(step)) / FacingNorthEast;
            if (std::abs(bend) <= 1) break;

            DropLast();
            if (std::abs(bend) == AboutTurn) return;

            const int sense = bend > 0 ? Clockwise : CounterClockwise;
            if (IsDiagonal(last) && IsDiagonal(step)) return KeepZigZag(last, step, Turned(last, sense));

            // One step reaches the same cell. Merges cascade, so it is weighed again.
            step = Turned(last, IsDiagonal(last) ? sense : bend - sense);
        }
        Keep(step);
    }

private:
    void KeepZigZag(CompassDirection zig, CompassDirection zag, CompassDirection straight) {
        const bool open = costs_.CellMoveCost(NeighbourCell(end_, straight)) != 0;
        Keep(open ? straight : zig);
        Keep(open ? straight : zag);
    }

    void Keep(CompassDirection step) {
        path_.Steps[kept_++] = step;
        end_ = NeighbourCell(end_, step);
    }

    void DropLast() { end_ = CellBefore(end_, path_.Steps[--kept_]); }

    CellPath& path_;
    const StepCosts& costs_;
    CellNumber end_;
    int kept_ = 0;
};

// Walks on from `cell`, which is not tested itself, and stops on the first free cell.
bool WalkToFreeCell(const MobileUnit& unit, CellNumber& cell, CompassDirection direction, int count) {
    for (int i = 0; i < count; ++i) {
        cell = NeighbourCell(cell, direction);
        if (unit.CheckCellEntry(cell) == EntryResult::Free) return true;
    }
    return false;
}

}  // namespace

EntryResult CellEntries::At(CellNumber cell) const {
    if (!IsCellOnMap(cell)) return Unit.CheckCellEntry(cell);
    uint8_t& answer = answers_[cell];
    if (answer == 0) answer = static_cast<uint8_t>(ToInt(Unit.CheckCellEntry(cell)) + 1);
    return static_cast<EntryResult>(answer - 1);
}

CellPath SearchPath(const CellEntries& entries, CellNumber destination, int maxLength,
                    EntryResult worstAccepted) {
    const int maxSteps = std::min(maxLength - 1, LongestTrail);
    CellPath path = Search(entries, destination, maxSteps, worstAccepted).Run();
    OptimizePath(entries, path, worstAccepted);
    return path;
}

int OptimizePath(const CellEntries& entries, CellPath& path, EntryResult worstAccepted) {
    const StepCosts costs(entries, worstAccepted);
    Optimiser optimiser(path, costs);
    const int listed = std::min(path.Length, static_cast<int>(path.Steps.size()) - 1);
    for (int i = 0; i < listed && path.Steps[i] != CompassDirection::None; ++i) optimiser.Add(path.Steps[i]);

    const int count = optimiser.KeptCount();
    path.Cost = 0;
    CellNumber cell = path.Start;
    for (int i = 0; i < count; ++i) {
        cell = NeighbourCell(cell, path.Steps[i]);
        path.Cost += costs.CellMoveCost(cell);
    }
    path.Steps[count] = CompassDirection::None;
    path.Length = count + 1;
    return path.Length;
}

Facing CellDirection(CellNumber from, CellNumber to) {
    return OctantFacing(ColumnOf(from), RowOf(from), ColumnOf(to), RowOf(to));
}

CellNumber FindFreeCellFacing(const MobileUnit& unit, CellNumber from, CellNumber centre, int firstRing,
                              int endRing) {
    // Each ring is walked clockwise, from an eighth of a turn ahead of the side that faces `from`.
    const CompassDirection corner = Turned(StepToward(from, centre), AboutTurn + CounterClockwise);
    const CompassDirection firstLeg = Turned(corner, IsDiagonal(corner) ? 3 : 2);
    const CompassDirection secondLeg = Turned(corner, IsDiagonal(corner) ? 3 : 4);
    for (int ring = firstRing; ring < endRing; ++ring) {
        CellNumber cell = OffsetCell(centre, ring * NeighbourOffsets[ToInt(corner)]);
        if (WalkToFreeCell(unit, cell, firstLeg, ring) || WalkToFreeCell(unit, cell, secondLeg, ring)) {
            return cell;
        }
    }
    return NoCell;
}
