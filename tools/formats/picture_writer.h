// Writes packed pictures (.CPS).
#pragma once

#include "core/bytes.h"
#include "core/picture.h"

namespace formats {

// The palette may be empty. Pixels that will not compress are stored, whatever the method asked for.
// The result is empty when the picture is too large for the format.
ByteBuffer PackPicture(Bytes pixels, Bytes palette = {}, PictureMethod method = PictureMethod::Lz);

}  // namespace formats
