/*
 * Drives four small per-tick state machines one step at a time and compares each run of answers
 * with a written-out list, so an event one step early or late fails the test.
 */
#include "world/motion.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;

TEST(BlinkCounter, AlternatesAndEndsUnlit) {
    BlinkCounter blink;
    blink.Start(3);
    std::vector<bool> lit;
    while (blink.Step()) lit.push_back(blink.IsLit());
    EXPECT_THAT(lit, ElementsAre(false, true, false));
}

TEST(FlightMotion, CarriesTheRemainderAndStopsAtTheEdge) {
    FlightMotion flight;
    EXPECT_EQ(flight.SetSpeed(14, 128), 7);

    using enum FlightMotion::Result;
    Coordinate position = Coordinate::At(500, 25);
    std::vector<FlightMotion::Result> results;
    for (int frame = 0; frame < 5; ++frame) results.push_back(flight.Step(position, FacingNorth));
    // The results fit 7 a frame against a stride of 10: 7 waits, 14 moves and leaves 4, 11 moves
    // and leaves 1, 8 waits, and 15 would lead from row 7 past the edge.
    EXPECT_THAT(results, ElementsAre(Still, Moved, Moved, Still, HitEdge));
    EXPECT_EQ(position, Coordinate::At(500, 7));  // a stride of 10 is 9 by the sine table
}

TEST(ProximityFuse, FiresOnceArmedAtTheTargetPastItOrOnTime) {
    const auto at = [](int distance) { return Coordinate::At(1000 + distance, 1000); };
    // Moving away from 400 to 500 does not fire, but from 100 to 101 does. In the last row the
    // arming count of 2 holds the fuse back at the target itself.
    const struct {
        int timer, arming;
        std::vector<int> distances;  // it fires at the last, and not before
    } cases[] = {
        {99, 0, {300, 16, 15}},
        {99, 0, {400, 500, 100, 101}},
        {3, 0, {500, 500, 500}},
        {1, 2, {0, 0, 500}},
    };
    for (const auto& [timer, arming, distances] : cases) {
        ProximityFuse fuse;
        fuse.Arm(at(600), at(0), timer, arming);
        // This must stay a reference: the address tells the last entry from equal ones before it,
        // as in 500, 500, 500.
        for (const int& distance : distances) {
            EXPECT_EQ(fuse.Tick(at(distance)), &distance == &distances.back()) << timer << ", " << distance;
        }
    }
}

TEST(DoorAnimator, ShowsItsFramesForwardThenBackward) {
    DoorAnimator door;
    const auto framesUntil = [&door](DoorAnimator::State end) {
        std::vector<int> frames;
        for (; !door.Is(end); door.Tick()) frames.push_back(door.Frame());
        return frames;
    };
    EXPECT_FALSE(door.Close(5, 2));
    EXPECT_TRUE(door.Open(5, 2));
    EXPECT_THAT(framesUntil(DoorAnimator::State::Open), ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));
    EXPECT_EQ(door.Frame(), 3);
    EXPECT_FALSE(door.Open(5, 2));
    EXPECT_TRUE(door.Close(5, 1));
    EXPECT_THAT(framesUntil(DoorAnimator::State::Closed), ElementsAre(3, 2, 1, 0));
}

}  // namespace
