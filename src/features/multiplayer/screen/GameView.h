#pragma once

#include "features/multiplayer/screen/AidsBar.h"
#include "features/multiplayer/screen/ChatStrip.h"
#include "features/multiplayer/screen/ClockPanel.h"
#include "features/multiplayer/screen/DrawOfferPanel.h"
#include "features/multiplayer/screen/OpponentProfileView.h"
#include "widgets/board/GameScreen.h"

namespace Quorvex::Multiplayer {

/// The shared board, as a class of its own so that it gets the online game's mediator.
class BoardSection : public GameBoard {
public:
    using GameBoard::GameBoard;
};

/// The screen of an online game. Each section has a mediator of its own.
class GameView : public GameScreen {
public:
    GameView() : GameScreen("OnlineGameView") {}

    /// While an opponent is sought, there is only the empty board.
    void ShowGame(bool isGame) const { Set("isGame", isGame); }

    BoardSection board{this, "gameBoard"};
    OpponentProfileView opponentProfile{this, board.opponentBar};
    ClockPanel clocks{this};
    AidsBar aids{this, board};
    ChatStrip chat{this};
    DrawOfferPanel drawOffer{this, "offerDrawDialog"};
    SocialStars playerStars{this, "playerStars"};

    Button sendStarBtn{this, "sendStarBtn"};
    Button shareScreenButton{this, "shareScreenButton"};
    Button viewBoardResultPanel{this, "viewBoardResultPanel"};
};

} // namespace Quorvex::Multiplayer
