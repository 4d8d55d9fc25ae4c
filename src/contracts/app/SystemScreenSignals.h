#pragma once

#include "core/Signal.h"

#include <functional>
#include <string>

namespace Quorvex {

/// Fills the generic confirm dialog.
struct ConfirmDlgVO {
    std::string title;
    std::string desc;
    std::string yesButtonText;
    std::function<void()> onClickYesButton;
};

struct SplashWifiIsHealthySignal : Signal<> {};
struct ShowSplashContentSignal : Signal<bool> {};
struct ShowMaintenanceViewSignal : Signal<int> {}; ///< The maintenance counter.
struct AppUpdateSignal : Signal<bool> {};          ///< An update is available.
struct AccountBannedSignal : Signal<> {};          ///< The backend refuses the account for good.
struct UpdateConfirmDlgSignal : Signal<ConfirmDlgVO> {};
struct ShowGenericProcessingSignal : Signal<bool> {};
struct DisableModalBlockersSignal : Signal<> {};
struct EnableModalBlockersSignal : Signal<> {};

} // namespace Quorvex
