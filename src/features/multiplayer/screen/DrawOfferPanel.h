/*
 * Shows the stages of a draw offer in one panel, as a question or as a plain notice; Open sets the
 * text and the asking flag together, so that neither is left over from an earlier stage.
 */
#pragma once

#include "platform/scene/View.h"

namespace Quorvex::Multiplayer {

/// Tells of a draw offer while play goes on.
class DrawOfferPanel : public View {
public:
    using View::View;

    void Ask() { Open("multiplayerBoardOfferedDraw", true); }
    void ShowSent() { Open("multiplayerBoardDrawOfferSent", false); }

    // Hides the panel after 8 seconds, whatever it shows by then, so a caller must stop this
    // routine before opening another text.
    Routine ShowRejected() {
        constexpr double REJECTION_SECONDS = 8;
        Open("multiplayerBoardDrawOfferRejected", false);
        co_await Seconds(REJECTION_SECONDS);
        Hide();
    }

    Button acceptButton{this, "drawOfferAcceptButton"};
    Button rejectButton{this, "drawOfferRejectButton"};

private:
    void Open(std::string_view key, bool asking) {
        Set("text", Tr("MultiplayerTable", key));
        Set("asking", asking);
        Show();
    }
};

} // namespace Quorvex::Multiplayer
