/*
 * Tells the player about a file error and either returns for another try or stops the program.
 * PrepareFileErrorPrompt runs first, because the place it returns decides the wording, the line
 * breaks and whether a retry can be offered at all. Message then adds the choice of keys to what
 * Reason says.
 */
#include "core/file_error.h"

#include <iterator>

#include "core/edition.h"
#include "core/needs.h"
#include "platform/console.h"

namespace {

// The error code is the index, so the order must not change.
constexpr std::string_view ErrorTexts[] = {
    "Error 0",
    "No such file or directory",
    "Argument list too big",
    "Exec format error",
    "Bad file number",
    "Not enough memory",
    "Permission denied",
    "File exists",
    "Cross-device link",
    "Invalid argument",
    "File table overflow",
    "Too many open files",
    "No space left on device",
    "Argument too large",
    "Result too large",
    "Resource deadlock would occur",
};

// What failed, without what the player may do about it.
std::string Reason(FileError error, std::string_view name) {
    std::string reason(ThisEdition.FileErrorHeading);
    if (!name.empty()) reason.append("(").append(name).append(")");
    // For the name X and code 7 this gives the heading, then "(X): File exists."
    return reason.append(": ").append(FileErrorText(error)).append(".");
}

std::string Message(FileError error, Retry retry, std::string_view name, std::string_view lineBreak) {
    std::string message = Reason(error, name).append(" ").append(lineBreak);

    if (retry == Retry::Offered) {
        message.append(ThisEdition.PressKeyToRetry).append(lineBreak).append(ThisEdition.PressEscapeToQuit);
    } else {
        message.append(ThisEdition.PressKeyToQuit);
    }
    return message.append(lineBreak);
}

// False for Escape, and when there is nobody to press a key.
bool ShowOnConsole(std::string_view message) {
    platform::ConsolePrint(message);
    // No key counts as Escape, so a retry is not repeated for ever with nobody there.
    return platform::WaitForConsoleKey().value_or(platform::ConsoleEscape) != platform::ConsoleEscape;
}

}  // namespace

std::string_view FileErrorText(FileError error) {
    // A negative code would become a huge size_t, so the one comparison catches both ends.
    const auto code = static_cast<size_t>(error);
    return code < std::size(ErrorTexts) ? ErrorTexts[code] : "unknown error";
}

void PromptForFileError(FileError error, Retry retry, std::string_view name) {
    const PromptPlace place = PrepareFileErrorPrompt();
    // This must come before Message, which would otherwise offer a retry that is not to be had.
    if (place == PromptPlace::ConsoleNoRetry) retry = Retry::Refused;

    const bool wantsRetry = place == PromptPlace::Window
                                ? ShowFileErrorWindow(Message(error, retry, name, ""))
                                : ShowOnConsole(Message(error, retry, name, "\n"));
    // When retry is refused, any key leads here. The reason is passed on without the key prompts.
    if (!wantsRetry || retry == Retry::Refused) StopProgram(Reason(error, name), FatalExitCode);
}
