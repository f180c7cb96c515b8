// Where a machine is on the network.
#pragma once

#include "core/bytes.h"
#include "platform/ipx.h"

// The default address is that of everyone.
struct IpxAddress {
    static constexpr size_t Size = 10;

    platform::IpxNetworkNumber Network = platform::IpxEveryNetwork;
    platform::IpxNode Node = platform::IpxEveryNode;

    bool IsBroadcast() const {
        return Network == platform::IpxEveryNetwork && Node == platform::IpxEveryNode;
    }

    // Network 0 is "the one I am on" and matches any other, which is why this is no operator==.
    bool Equals(const IpxAddress& other) const;

    static IpxAddress Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;
};
