/*
 * Compares network addresses and stores them as bytes, the network first and then the node, in the
 * same order for reading and writing.
 */
#include "netplay/link/ipx_address.h"

bool IpxAddress::Equals(const IpxAddress& other) const {
    const bool eitherIsLocal =
        Network == platform::IpxLocalNetwork || other.Network == platform::IpxLocalNetwork;
    // Not transitive: networks 1 and 2 both match 0, but not each other.
    return Node == other.Node && (eitherIsLocal || Network == other.Network);
}

IpxAddress IpxAddress::Read(ByteReader& reader) {
    IpxAddress address;
    for (uint8_t& byte : address.Network) byte = reader.U8();
    for (uint8_t& byte : address.Node) byte = reader.U8();
    return address;
}

void IpxAddress::Write(ByteWriter& writer) const {
    writer.Append(Network);
    writer.Append(Node);
}
