#include "features/settings/settings-screen/ChooseBackendDlg.h"

#include "core/Log.h"

namespace Quorvex {

ChooseBackendDlg::ChooseBackendDlg(View* parent, std::string_view name) : DialogView(parent, name) {
    Listen(picker.picked, [this](int index) {
        Log::Info("okBtnClicked and set to : {}", index);
        confirmButton.SetEnabled(index != static_cast<int>(current));
    });
    Listen(confirmButton.clicked, [this] { confirmed.Dispatch(static_cast<BackendEnvironment>(picker.Selected())); });
    Listen(closeButton.clicked, [this] { Hide(); });
}

void ChooseBackendDlg::Open(BackendEnvironment environment) {
    current = environment;
    std::vector<std::string> names;
    for (int i = 0; i <= static_cast<int>(BackendEnvironment::Unassigned); ++i)
        names.push_back(ToString(static_cast<BackendEnvironment>(i)));
    picker.SetOptions(std::move(names), static_cast<int>(current));

    picker.Show();
    confirmText.SetActive(false);
    confirmButton.SetEnabled(false);
    closeButton.SetEnabled(true);
    Show();
}

void ChooseBackendDlg::ShowSaved(BackendEnvironment environment) {
    picker.Hide();
    confirmButton.SetEnabled(false);
    closeButton.SetEnabled(false);
    confirmText.SetText("Backend successfully changed to \n\n" + ToString(environment) +
                        "\n\n\nPlease restart your game");
    confirmText.SetActive(true);
}

} // namespace Quorvex
