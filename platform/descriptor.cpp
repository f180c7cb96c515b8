/*
 * Closes the descriptor on destruction, unless none is held.
 */
#include "platform/descriptor.h"

#include <unistd.h>

namespace platform {

Descriptor::~Descriptor() {
    if (IsOpen()) close(number_);
}

}  // namespace platform
