// The base of whatever lives in a doubly linked chain with no list object: any node stands for its
// whole chain.
#pragma once

class ChainLink {
public:
    constexpr ChainLink() = default;
    explicit ChainLink(ChainLink* predecessor) { ChainLink::InsertAfter(*predecessor); }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

    // Leaves the neighbours linked to each other.
    virtual ~ChainLink();

    virtual ChainLink* Next() const { return next_; }
    virtual ChainLink* Prev() const { return prev_; }

    // These three link a node that is in no chain yet, and return the chain's head.
    virtual ChainLink& InsertAfter(ChainLink& node);
    virtual ChainLink& AppendTo(ChainLink& chain);
    virtual ChainLink& InsertAtHead(ChainLink& chain);

    // In a ring, both are the node itself.
    virtual ChainLink& FindHead();
    virtual ChainLink& FindTail();
    virtual ChainLink& First() { return FindHead(); }
    virtual ChainLink& Last() { return FindTail(); }

    // Forgets the neighbours without telling them.
    virtual ChainLink& ClearLinks();

    // Returns the head of what remains, null when nothing does.
    virtual ChainLink* Remove();

private:
    void Unlink();
    ChainLink& EndAlong(ChainLink* ChainLink::*link);

    ChainLink* next_ = nullptr;
    ChainLink* prev_ = nullptr;
};
