// All that the machines of a linked game must agree on: every object's whole record but for its local
// marks, the houses' books, the ground, the order of thinking, and the random generators.
#pragma once

#include <string>
#include <vector>

#include "core/bytes.h"

class SharedState {
public:
    // Of the world as it is now.
    SharedState();

    uint32_t Digest() const;

    // Names the things, and the bytes of their records, in which the two differ.
    std::string DifferenceFrom(const SharedState& other) const;

private:
    struct Thing {
        const char* Class;
        int Number;
        ByteBuffer Record;
    };

    template <class Write> void Add(const char* thingClass, int number, Write write);
    template <class Pool> void AddPool(const char* thingClass, const Pool& pool);

    std::vector<Thing> things_;
};
