// Full-screen pictures, one byte to a pixel: the packed format (.CPS), and IFF ILBM and PBM.
//
// A packed picture: u16 size of the rest of the file, u8 method, a spare byte, u32 unpacked size,
// u16 palette size, the palette (6 bits to a channel), the data.
#pragma once

#include <string_view>

#include "core/bytes.h"

inline constexpr size_t PictureWidth = 320;
inline constexpr size_t PictureHeight = 200;

// Any other value means Stored.
enum class PictureMethod : uint8_t { Stored = 0, NoData = 3, Lz = 4 };

// `picture` is a packed picture from its method byte on. Returns the unpacked size, cut to the
// destination's; 0 when the header is damaged.
size_t UnpackPicture(Bytes picture, MutableBytes destination);

// The same from a file; the palette, if one is given and the file has one, is filled too.
size_t LoadPackedPicture(std::string_view name, MutableBytes destination, MutableBytes palette = {});

// Loads an IFF or a packed picture; its palette only while the display uses one.
bool LoadIffPicture(std::string_view name, MutableBytes destination, MutableBytes palette = {});

// Turns rows of interleaved bit planes, 40 bytes to a plane, into pixels.
void PlanesToPixels(Bytes planes, MutableBytes destination, int planeCount);
