/*
 * Runs the dialog for choosing a backend. Open fills the picker and resets the controls, the
 * picker's signal switches the confirm button, and confirming only dispatches the choice. Saving
 * it is up to the listener, which can then call ShowSaved to replace the picker with a message.
 */
#include "features/settings/settings-screen/ChooseBackendDlg.h"

#include "core/Log.h"
#include "widgets/OnTap.h"

namespace Quorvex {

ChooseBackendDlg::ChooseBackendDlg(View* parent, std::string_view name) : DialogView(parent, name) {
    Listen(picker.picked, [this](int index) {
        Log::Info("okBtnClicked and set to : {}", index);
        // Picking the current backend again disables the button, so a confirmed choice is a
        // change.
        confirmButton.SetEnabled(index != static_cast<int>(current));
    });
    OnTap(*this, confirmButton, [this] { confirmed.Dispatch(static_cast<BackendEnvironment>(picker.Selected())); });
    OnTap(*this, closeButton, [this] { Hide(); });
}

// Developer backends share one text that takes their number. Unassigned and any value outside the
// enum end at the last line.
LocalizedText ChooseBackendDlg::NameOf(BackendEnvironment environment) {
    using enum BackendEnvironment;
    switch (environment) {
    case Development: return Tr("SettingsTable", "backendDevelopment");
    case LivePreview: return Tr("SettingsTable", "backendLivePreview");
    case Live: return Tr("SettingsTable", "backendLive");
    case URLBased: return Tr("SettingsTable", "backendURLBased");
    case Developer1: return Tr("SettingsTable", "backendDeveloper", 1);
    case Developer2: return Tr("SettingsTable", "backendDeveloper", 2);
    case Developer3: return Tr("SettingsTable", "backendDeveloper", 3);
    case Developer4: return Tr("SettingsTable", "backendDeveloper", 4);
    case Unassigned: break;
    }
    return Tr("SettingsTable", "backendUnassigned");
}

void ChooseBackendDlg::Open(BackendEnvironment environment) {
    current = environment;
    std::vector<std::string> names;
    // The picker's index doubles as the enum value, here and when confirming. That needs values
    // without gaps from 0 and Unassigned as the last.
    for (int i = 0; i <= static_cast<int>(BackendEnvironment::Unassigned); ++i)
        names.push_back(NameOf(static_cast<BackendEnvironment>(i)).Text());
    picker.SetOptions(std::move(names), static_cast<int>(current));

    picker.Show();
    confirmText.SetActive(false);
    // The current backend is preselected, so there is nothing to confirm until another is picked.
    confirmButton.SetEnabled(false);
    closeButton.SetEnabled(true);
    Show();
}

// Both buttons are disabled, so the choice can be neither sent again nor dismissed with them; Open
// enables the close button again.
void ChooseBackendDlg::ShowSaved(BackendEnvironment environment) {
    picker.Hide();
    confirmButton.SetEnabled(false);
    closeButton.SetEnabled(false);
    confirmText.SetText(Tr("SettingsTable", "backendChanged", NameOf(environment)));
    confirmText.SetActive(true);
}

} // namespace Quorvex
