// The real serial settings dialog, played by script.
#include <gmock/gmock.h>

#include "netplay/dialogs/serial_settings_dialog.h"
#include "netplay/session/multiplayer_settings.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using testing::ElementsAreArray;

// Where the dialog's controls are, for a click.
const std::string ToTheInitStringField = "click 100 97\nwait 5\nkey end\n";
const std::string Add = "click 190 85\nwait 5\n";
const std::string Delete = "click 245 85\nwait 5\n";
const std::string Confirm = "click 100 188\n";
const std::string Cancel = "click 200 188\n";

std::string ChooseInitString(int item) {
    constexpr int FirstItemY = 109;
    constexpr int ItemHeight = 6;
    return Formatted("click 60 %d\nwait 5\n", FirstItemY + item * ItemHeight);
}

// In place of what the field held.
std::string Typed(std::string_view text) {
    std::string script = ToTheInitStringField;
    for (int left = MaxInitStringLength; left > 0; --left) script += "key backspace\n";
    return script + "type " + std::string(text) + "\nwait 5\n";
}

class SerialSettingsDialogTest : public MapScreenTest {
protected:
    // With its own port, the entry does not fall back on the defaults.
    static SerialSettings UsableSettings(int initStringIndex) {
        return {.PortAddress = 0x3F8, .Irq = 4, .Baud = 19200, .InitStringIndex = initStringIndex};
    }

    // The text that an index names, as the modem would be sent it.
    static std::string Named(int index) {
        if (index == SerialSettings::NotSet) return "(none)";
        if (index < 0 || index >= std::ssize(InitStringList)) return Formatted("(%d, past the end)", index);
        return InitStringList[index];
    }

    static int IndexOf(const std::string& text) {
        return static_cast<int>(std::ranges::find(InitStringList, text) - InitStringList.begin());
    }

    PseudoTerminal port_;  // where confirmed settings are tried
};

// The list is sorted when the dialog opens and edited in place, and its changes stand when the dialog is
// cancelled. The strings that the defaults and the phone book's entry chose stay theirs, and so does the
// one of the settings that the dialog edits: the defaults, from the serial menu, or a copy of an entry's
// own, from the phone book.
TEST_F(SerialSettingsDialogTest, EveryChosenInitStringStaysChosenWhenTheListChanges) {
    struct Chosen {
        std::vector<std::string> List;
        std::string ByDefaults, ByEntry;
    };
    const struct {
        std::string_view what;
        Chosen before;
        std::string script;
        Chosen after;
    } cases[] = {
        {"sorted when opened",
         {{"ATZ", "AT&F", "ATH"}, "ATZ", "ATH"},
         Cancel,
         {{"AT&F", "ATH", "ATZ"}, "ATZ", "ATH"}},
        {"sorted and confirmed", {{"ATZ", "AT&F"}, "ATZ", "AT&F"}, Confirm, {{"AT&F", "ATZ"}, "ATZ", "AT&F"}},
        {"one added ahead",
         {{"AT&F", "ATZ"}, "ATZ", "AT&F"},
         Typed("at&c") + Add + Cancel,
         {{"AT&C", "AT&F", "ATZ"}, "ATZ", "AT&F"}},
        {"one ahead deleted",
         {{"AT&C", "AT&F", "ATZ"}, "ATZ", "AT&F"},
         ChooseInitString(0) + Delete + Cancel,
         {{"AT&F", "ATZ"}, "ATZ", "AT&F"}},
        // As an index past the end, the deleted one's stands for the first.
        {"the chosen one deleted",
         {{"AT&C", "AT&F", "ATZ"}, "AT&F", "ATZ"},
         ChooseInitString(1) + Delete + Cancel,
         {{"AT&C", "ATZ"}, "AT&C", "ATZ"}},
        {"the last one deleted",
         {{"ATZ"}, "ATZ", "ATZ"},
         ChooseInitString(0) + Delete + Cancel,
         {{}, "(none)", "(none)"}},
    };
    port_.PlugInto(1);
    for (const bool fromThePhoneBook : {false, true}) {
        for (const auto& test : cases) {
            const std::string what = Formatted("%s, from the %s", test.what.data(),
                                               fromThePhoneBook ? "phone book" : "serial menu");
            const ScopedValue list(InitStringList, test.before.List);
            const ScopedValue defaults(DefaultSerialSettings,
                                       UsableSettings(IndexOf(test.before.ByDefaults)));
            const ScopedValue phoneBook(
                PhoneBookList,
                {{.Settings = UsableSettings(IndexOf(test.before.ByEntry)), .Name = "ANN", .Number = "1"}});
            SerialSettings copy = PhoneBookList[0].Settings;
            SerialSettings& edited = fromThePhoneBook ? copy : DefaultSerialSettings;

            game_.Machine.Feed(test.script);
            EXPECT_EQ(SerialSettingsDialog(edited), test.script.ends_with(Confirm)) << what;

            EXPECT_THAT(InitStringList, ElementsAreArray(test.after.List)) << what;
            EXPECT_EQ(Named(DefaultSerialSettings.InitStringIndex), test.after.ByDefaults) << what;
            EXPECT_EQ(Named(PhoneBookList[0].Settings.InitStringIndex), test.after.ByEntry) << what;
            EXPECT_EQ(Named(edited.InitStringIndex),
                      fromThePhoneBook ? test.after.ByEntry : test.after.ByDefaults)
                << what;
        }
    }
}

}  // namespace
