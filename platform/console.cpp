/*
 * Prints code page 437 text on a UTF-8 console, and reads single keys from it. Both print
 * functions convert the text through UpperHalf and flush at once. WaitForConsoleKey changes the
 * terminal's mode for one read and puts the old one back before it returns.
 */
#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The character for code 0x80 + n stands at index n, so the order matters.
constexpr std::u16string_view UpperHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(UpperHalf.size() == 128);

void AppendUtf8(std::string& text, char16_t code) {
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        // Code 0xC4 is U+2500 and becomes E2 94 80, while 0x80 is U+00C7 and needs only C3 87.
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

bool SomebodyCanPressAKey() {
    // The terminal would stop a background program that reads from it or changes its mode.
    return !std::getenv("KORVANE_SCRIPT") && ::isatty(STDOUT_FILENO) &&
           ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

void PrintOn(std::FILE* stream, std::string_view text) {
    const std::string utf8 = Utf8FromCodePage437(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

}  // namespace

std::string Utf8FromCodePage437(std::string_view text) {
    std::string utf8;
    for (const char character : text) {
        // A plain char may be signed, and the upper half would then be negative.
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x80) {
            utf8 += character;
        } else {
            AppendUtf8(utf8, UpperHalf[code - 0x80]);
        }
    }
    return utf8;
}

void ConsolePrint(std::string_view text) {
    PrintOn(stdout, text);
}

void ConsolePrintError(std::string_view text) {
    PrintOn(stderr, text);
}

std::optional<char> WaitForConsoleKey() {
    termios usual{};
    if (!SomebodyCanPressAKey() || ::tcgetattr(STDIN_FILENO, &usual) < 0) return std::nullopt;

    // Ctrl+C counts as Escape: as a signal it could end the program with the echo still off.
    termios singleKeys = usual;
    singleKeys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    singleKeys.c_cc[VMIN] = 1;
    singleKeys.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &singleKeys);
    char key = 0;
    const bool pressed = ::read(STDIN_FILENO, &key, 1) == 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);

    if (!pressed) return std::nullopt;
    // The interrupt key can be bound to another key, so the terminal's own setting is compared.
    return key == static_cast<char>(usual.c_cc[VINTR]) ? ConsoleEscape : key;
}

}  // namespace platform
