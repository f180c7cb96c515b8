/*
 * Fills, frees and refills a pool of three slots to show that slot numbers and walking order are
 * separate: the lowest free slot is reused, while a walk follows the order of creation.
 */
#include "world/pool.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using testing::ElementsAre;

struct Token {
    Token() = default;
    explicit Token(int value) : Value(value) {}

    int Value = 0;
    bool Active = false;
};

class Pool : public testing::Test {
protected:
    Pool() { pool.SetCapacity(3); }

    std::vector<int> SlotsInOrder() const {
        std::vector<int> slots;
        for (const Token& token : pool) slots.push_back(pool.IndexOf(&token));
        return slots;
    }

    IndexedObjectPool<Token> pool;
};

TEST_F(Pool, ReusesTheLowestSlotButKeepsTheOrderOfCreation) {
    pool.Allocate(10);
    Token* second = pool.Allocate(11);
    pool.Allocate(12);
    EXPECT_EQ(pool.Allocate(13), nullptr);

    pool.Free(*second);
    // Freeing the same object twice must count once: three less one leaves 2.
    pool.Free(*second);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(second->Value, 0);
    // Slot 1 was given out again last, so it now follows slot 2.
    EXPECT_THAT(SlotsInOrder(), ElementsAre(0, 2, 1));
}

TEST_F(Pool, AFreedObjectStaysReadableUntilThePoolIsEmptied) {
    Token* token = pool.Allocate(10);
    pool.Free(*token);
    EXPECT_FALSE(token->Active);
    EXPECT_EQ(pool.At(0)->Value, 10);
    // One slot lies below the range, one is within it but not yet used, and one is just past the
    // end.
    for (const int slot : {-1, 1, 3}) EXPECT_EQ(pool.At(slot), nullptr) << slot;

    pool.FreeAll();
    EXPECT_EQ(pool.At(0), nullptr);
}

TEST_F(Pool, ACapacityBelowZeroLeavesNoRoom) {
    pool.Allocate(10);
    pool.SetCapacity(-1);
    EXPECT_EQ(pool.Capacity(), 0);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Allocate(11), nullptr);
}

TEST_F(Pool, ASavedSlotMustExistAndBeFree) {
    EXPECT_NE(pool.AllocateAt(2), nullptr);
    EXPECT_NE(pool.AllocateAt(0), nullptr);
    // Slot 2 is taken by now; -1 and 3 lie outside the capacity.
    for (const int slot : {-1, 2, 3}) EXPECT_EQ(pool.AllocateAt(slot), nullptr) << slot;
    EXPECT_THAT(SlotsInOrder(), ElementsAre(2, 0));
}

}  // namespace
