#pragma once

#include "features/multiplayer/screen/AidsBar.h"
#include "features/multiplayer/screen/ChatStrip.h"
#include "features/multiplayer/screen/ClockPanel.h"
#include "features/multiplayer/screen/DrawOfferPanel.h"
#include "features/multiplayer/screen/OpponentProfileView.h"
#include "widgets/board/PromotionPicker.h"

namespace Quorvex::Multiplayer {

/// The shared board, as a class of its own so that it gets the online game's mediator.
class BoardSection : public GameBoard {
public:
    using GameBoard::GameBoard;
};

/// The screen of an online game. Each section has a mediator of its own.
class GameView : public View {
public:
    GameView() : View("OnlineGameView") {}

    /// While an opponent is sought, there is only the empty board.
    void ShowGame(bool isGame) const { Set("isGame", isGame); }

    ModalBlocker uiBlocker{this, "uiBlocker"};
    BoardSection board{this, "gameBoard"};
    OpponentProfileView opponentProfile{this, board.opponentBar};
    ClockPanel clocks{this};
    AidsBar aids{this, board, uiBlocker};
    ChatStrip chat{this};
    DrawOfferPanel drawOffer{this, "offerDrawDialog"};
    PromotionPicker promotionPicker{this, "promotionPicker"};
    SocialStars playerStars{this, "playerStars"};

    Button menuButton{this, "menuButton"};
    Button infoButton{this, "infoButton"};
    Button sendStarBtn{this, "sendStarBtn"};
    Button shareScreenButton{this, "shareScreenButton"};
    Button viewBoardResultPanel{this, "viewBoardResultPanel"};
    Node adCover{this, "adCover"};
};

} // namespace Quorvex::Multiplayer
