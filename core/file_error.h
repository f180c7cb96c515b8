// The prompt that tells the player of a failed file operation.
#pragma once

#include <string_view>

#include "core/retry_file.h"

std::string_view FileErrorText(FileError error);

// Returns when a retry was offered and the player took it; otherwise ends the program.
void PromptForFileError(FileError error, Retry retry, std::string_view name);
