#pragma once

#include "platform/scene/View.h"

namespace Quorvex {

/// The first picture of the game: its emblem over a loading bar.
class SplashLoaderView : public View {
public:
    void ShowProgress(float fraction) {
        loadingSlider.SetFill(fraction);
        loadingPercentageTxt.SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
    }

    Label versionTxt{this, "versionTxt"};
    Node waitinngForInternet{this, "waitinngForInternet"};

private:
    Node loadingSlider{this, "loadingSlider"};
    Label loadingPercentageTxt{this, "loadingPercentageTxt"};
};

} // namespace Quorvex
