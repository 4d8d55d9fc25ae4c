#pragma once

#include "contracts/launch/BackendEnvironment.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"

namespace Quorvex {

/// Lets a tester choose the backend of the next start.
class ChooseBackendDlg : public DialogView {
public:
    ChooseBackendDlg(View* parent, std::string_view name);

    /// In words, as a tester reads it.
    static LocalizedText NameOf(BackendEnvironment environment);

    void Open(BackendEnvironment environment);
    void ShowSaved(BackendEnvironment environment);

    Signal<BackendEnvironment> confirmed;

private:
    Picker picker{this, "backendPicker"};
    Label confirmText{this, "backendConfirmText"};
    Button confirmButton{this, "backendConfirmButton"};
    Button closeButton{this, "closeButton"};
    BackendEnvironment current = BackendEnvironment::Unassigned;
};

} // namespace Quorvex
