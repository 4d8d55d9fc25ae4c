#pragma once

#include "platform/Strings.h"
#include "platform/scene/View.h"
#include "utils/FormatUtil.h"

#include <optional>

namespace Quorvex {

/// The first picture of the game: its emblem over a loading bar.
class SplashLoaderView : public View {
public:
    void ShowProgress(float fraction) {
        loadingSlider.SetFill(fraction);
        loadingPercentageTxt.SetText(FormatUtil::Percent(static_cast<int>(fraction * 100)));
    }

    /// The sign-in failed on a working network. The embedded server has no address to name.
    void ShowServerUnreachable(const std::optional<std::string>& address) {
        serverUnreachableTxt.SetText(address ? Tr("StartingScreen", "serverUnreachable", *address)
                                             : Tr("StartingScreen", "gameServerUnreachable"));
        serverUnreachableTxt.SetActive(true);
    }

    Label versionTxt{this, "versionTxt"};
    Node waitinngForInternet{this, "waitinngForInternet"};

private:
    Node loadingSlider{this, "loadingSlider"};
    Label loadingPercentageTxt{this, "loadingPercentageTxt"};
    Label serverUnreachableTxt{this, "serverUnreachableTxt"};
};

} // namespace Quorvex
