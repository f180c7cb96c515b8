/*
 * Checks the containers where their storage and their contents can differ: vectors with more
 * capacity than elements, a bit array that holds one bit back in a cache, and intrusive chains
 * whose nodes live on the test's stack. The expected results depend on the order of calls, since
 * each test keeps changing the same object.
 */
#include <gmock/gmock.h>

#include "core/bit_array.h"
#include "core/chain_link.h"
#include "core/vector.h"

namespace {

using testing::ElementsAre;

std::vector<int> Listed(const GrowableVector<int>& list) {
    return {list.begin(), list.end()};
}

TEST(GrowableVector, GrowsByTenAndKeepsItsOrder) {
    GrowableVector<int> list;
    for (int value = 0; value < 10; ++value) list.Add(value);
    EXPECT_EQ(list.Capacity(), 10);

    // The value lies in the storage that the growth releases.
    list.AddHead(list[9]);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_TRUE(list.DeleteValue(4));
    // Eleven values less the 4 leave ten, so index 9 is the last one, the 9 that was copied to the
    // head.
    EXPECT_TRUE(list.DeleteAt(9));
    EXPECT_THAT(Listed(list), ElementsAre(9, 0, 1, 2, 3, 5, 6, 7, 8));

    EXPECT_FALSE(list.DeleteAt(9));
    EXPECT_FALSE(list.DeleteAt(-1));
    EXPECT_FALSE(list.DeleteValue(4));
}

TEST(GrowableVector, ShrinksCopiesAndFindsOnlyWhatIsInUse) {
    GrowableVector<int> list;
    for (int value = 1; value <= 5; ++value) list.Add(value);
    list.Resize(3);
    list.DeleteAt(2);
    EXPECT_EQ(list.Find(3), -1);
    // The deleted 3 still lies in the storage. A plain Vector made from the list searches the
    // whole capacity and finds it, while the list's own Find stops at its count.
    EXPECT_EQ(Vector<int>(list).Find(3), 2);

    const GrowableVector<int> copy = list;
    EXPECT_TRUE(copy.IsEqual(list));
    list.Resize(0);
    EXPECT_EQ(list.Count() + list.Capacity(), 0);
    EXPECT_THAT(Listed(copy), ElementsAre(1, 2));
}

TEST(GrowableVector, NeverOutgrowsOrClearsABufferThatItWasHanded) {
    int buffer[2] = {};
    GrowableVector<int> list(2, buffer);
    EXPECT_TRUE(list.Add(7) && list.Add(8));
    EXPECT_FALSE(list.Add(9));
    // Clear lets go of the handed buffer without touching its values, and the list has to allocate
    // for a later Add.
    list.Clear();
    EXPECT_THAT(buffer, ElementsAre(7, 8));

    list.SetGrowthStep(0);
    // With a growth step of 0 there is no way to get room.
    EXPECT_FALSE(list.Add(1));
}

TEST(Vector, FindsElementsWithoutEqualityByTheirAddress) {
    struct Cell {
        int Land = 0;
    };
    const Vector<Cell> cells(4);
    EXPECT_EQ(cells.Find(cells[2]), 2);
    // An equal but separate Cell is not found, because the address decides.
    EXPECT_EQ(cells.Find(Cell()), -1);
}

TEST(BitArray, WritesTheSelectedBitBackOnlyWhenAnotherIsSelected) {
    uint8_t storage[2] = {};
    BitArray bits(12, storage);
    bits.Select(11);
    bits.CachedValue = true;
    EXPECT_TRUE(bits.Test(11));
    // Bit 11 is 0x08 of the second byte. Until another bit is selected, its new value is held in
    // CachedValue alone.
    EXPECT_THAT(storage, ElementsAre(0, 0));

    // Index 12 is out of range. Selecting it leaves no bit selected but still writes bit 11 back.
    bits.Set(12);
    EXPECT_EQ(bits.SelectedIndex(), BitArray::NoBit);
    EXPECT_THAT(storage, ElementsAre(0, 0x08));

    bits.Set(5);
    // ResetAll has to drop the cached bit 5 as well, or Flush would write it back.
    bits.ResetAll();
    bits.Flush();
    EXPECT_THAT(storage, ElementsAre(0, 0));
}

TEST(BitArray, GrowingKeepsOldBitsAndClearsNewOnes) {
    BitArray bits(10);
    bits.SetAll();
    ASSERT_TRUE(bits.Resize(40));
    // Bits 10 to 15 share a byte with old bits 8 and 9 and must still come out clear.
    for (int index = 0; index < 40; ++index) EXPECT_EQ(bits.Test(index), index < 10) << index;
    bits.Resize(0);
    EXPECT_TRUE(bits.Storage().empty());
}

struct Letter : ChainLink {
    explicit Letter(char name) : Name(name) {}
    char Name;
};

// The chain forward, then backward.
std::string Spelt(ChainLink& any) {
    std::string names;
    for (ChainLink* node = &any.First(); node; node = node->Next()) names += static_cast<Letter*>(node)->Name;
    names += ' ';
    for (ChainLink* node = &any.Last(); node; node = node->Prev()) names += static_cast<Letter*>(node)->Name;
    return names;
}

TEST(ChainLink, LinksAndUnlinksAnywhereAndAnswersWithTheHead) {
    Letter a('a'), b('b'), c('c'), x('x');
    EXPECT_EQ(&c.AppendTo(a), &a);
    EXPECT_EQ(&b.InsertAfter(a), &a);
    EXPECT_EQ(&x.InsertAtHead(c), &x);
    EXPECT_EQ(Spelt(b), "xabc cbax");
    {
        // The destructor takes the node out of the chain; otherwise a and b would keep links to a
        // dead object.
        Letter passing('p');
        passing.InsertAfter(a);
    }
    EXPECT_EQ(b.Remove(), &x);
    // Remove answers with the head of what remains, here a, since x was the head itself. A node
    // without neighbours gives null.
    EXPECT_EQ(x.Remove(), &a);
    EXPECT_EQ(Spelt(c), "ac ca");
    EXPECT_EQ(x.Remove(), nullptr);
}

TEST(ChainLink, ARingEndsWhereTheWalkBegan) {
    Letter a('a'), b('b');
    // Inserting a node after itself closes a ring. The walk from b passes a and stops on meeting b
    // again.
    a.InsertAfter(a);
    b.InsertAfter(a);
    EXPECT_EQ(&b.FindTail(), &b);
    a.ClearLinks();
    b.ClearLinks();
}

}  // namespace
