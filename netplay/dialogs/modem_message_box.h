// The box that says what a cable or modem link is waiting for.
#pragma once

#include <optional>

#include "netplay/dialogs/serial_dialogs.h"
#include "netplay/link/modem_box.h"
#include "shell/ui/buttons.h"
#include "shell/ui/dialog.h"

class ModemMessageBox final : public ModemBox {
public:
    enum class Cancel { None, Offered };

    explicit ModemMessageBox(CallTime time) : time_(time) {}

    void Show(ModemNotice notice) override;
    void ShowText(Text text, Cancel cancel);

    // Also idles.
    bool ModemAbortCheck() override;

private:
    CallTime time_;
    std::optional<CaptionButton> cancel_;
    std::optional<Dialog> dialog_;
};
