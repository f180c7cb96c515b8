// The two formats of all compressed graphics: LZ-style for whole frames, and XOR-delta for the
// difference between two. The decoders stop at the end of the source and of the destination.
#pragma once

#include "core/bytes.h"

// Returns the bytes written. The source may lie at the end of the destination.
size_t LzUnpack(Bytes source, MutableBytes destination);

// Applies a delta to the frame before it. False when the stream is cut short or leaves the frame.
bool XorDeltaPatch(MutableBytes destination, Bytes stream);

enum class DeltaMode : bool { Xor, Copy };

// The same for a rectangle whose rows start `rowStep` bytes apart.
bool XorDeltaToRows(MutableBytes destination, Bytes stream, int rowWidth, int rowStep, DeltaMode mode);
