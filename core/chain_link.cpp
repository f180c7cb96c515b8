/*
 * Joining, removal and destruction change the links on both sides of a node, so that its
 * neighbours always agree. No head or tail is stored: EndAlong finds either by walking, which
 * takes longer the longer the chain is.
 */
#include "core/chain_link.h"

ChainLink::~ChainLink() {
    Unlink();
}

ChainLink& ChainLink::InsertAfter(ChainLink& node) {
    // The old successor has to be read before node.next_ is overwritten below.
    next_ = node.next_;
    prev_ = &node;
    node.next_ = this;
    if (next_) next_->prev_ = this;
    return First();
}

ChainLink& ChainLink::AppendTo(ChainLink& chain) {
    ChainLink& tail = chain.Last();
    tail.next_ = this;
    prev_ = &tail;
    next_ = nullptr;
    return First();
}

ChainLink& ChainLink::InsertAtHead(ChainLink& chain) {
    ChainLink& head = chain.First();
    head.prev_ = this;
    next_ = &head;
    prev_ = nullptr;
    return *this;
}

ChainLink& ChainLink::FindHead() {
    return EndAlong(&ChainLink::prev_);
}

ChainLink& ChainLink::FindTail() {
    return EndAlong(&ChainLink::next_);
}

ChainLink& ChainLink::ClearLinks() {
    next_ = prev_ = nullptr;
    return *this;
}

ChainLink* ChainLink::Remove() {
    // Both ends are found first, because Unlink clears the links that lead to them. When A leaves
    // A-B-C, the tail C is still known, and its First() walks back to B.
    ChainLink& head = First();
    ChainLink& tail = Last();
    Unlink();
    if (&head != this) return &head;
    return &tail == this ? nullptr : &tail.First();
}

void ChainLink::Unlink() {
    if (prev_) prev_->next_ = next_;
    if (next_) next_->prev_ = prev_;
    next_ = prev_ = nullptr;
}

ChainLink& ChainLink::EndAlong(ChainLink* ChainLink::*link) {
    ChainLink* node = this;
    while (node->*link) {
        node = node->*link;
        // Without this, a walk round a ring would not end.
        if (node == this) break;
    }
    return *node;
}
