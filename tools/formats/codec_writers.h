// Writes LZ-style and XOR-delta streams, each with its end code.
#pragma once

#include "core/bytes.h"

namespace formats {

ByteBuffer LzPack(Bytes data);

// The stream that turns `before` into `after`. Where `before` is the shorter, it counts as zeros.
ByteBuffer XorDelta(Bytes before, Bytes after);

}  // namespace formats
