// Apart from the rest, since the dialogs' tests answer this one for themselves.
#include "world/needs.h"

void PollNetwork() {}
