#include "contracts/lobby/LobbySignals.h"
#include "journeys/Journey.h"

namespace Quorvex {
namespace {

class LobbyJourney : public Journey {};

TEST_F(LobbyJourney, EveryCardAndDialogIsReachedInEveryWindowShape) {
    LaunchToLobby();
    const Vec2 originalSize = Automation::WindowSize();
    for (const auto& [shape, width] : {std::pair("9x16", 576), {"9x21", 439}, {"3x4", 768}}) {
        const std::string prefix = std::string("lobby-") + shape + "-";
        Automation::Resize(width, 1024);
        Wait(0.5);
        for (const char* card : {"SpeedChessCardView", "CareerCardView", "CPUCardView", "LessonCardView",
                                 "VIPClubCardView", "CrossPromoCardView"}) {
            SwipeToCard(card);
            Look(prefix + card);
        }
        for (const auto& [card, dialog] : {std::pair("VIPClubCardView", NavigatorViewId::INVITE_DLG),
                                           {"CPUCardView", NavigatorViewId::CPU_POWER_MODE},
                                           {"CareerCardView", NavigatorViewId::SELECT_TIME_MODE},
                                           {"SpeedChessCardView", NavigatorViewId::SELECT_TIME_MODE}}) {
            SwipeToCard(card);
            Tap(std::string(card) + "/playButton");
            Until(dialog);
            Wait(0.5);
            Look(prefix + card + "-dialog");
            Tap("closeButton");
            Until(NavigatorViewId::LOBBY);
            Wait(0.5);
        }
    }
    Automation::Resize(static_cast<int>(originalSize.x), static_cast<int>(originalSize.y));
}

} // namespace
} // namespace Quorvex
