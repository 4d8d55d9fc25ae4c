/*
 * Checks which chess set is drawn as the player's choice, a download and an opponent's set
 * compete. The tests dispatch the skin signals directly from the lobby and then read the current
 * set's name and the names of single piece images. Upper-case letters stand for White's pieces and
 * lower-case ones for Black's, as in a FEN.
 */
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "journeys/ChessJourney.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex {
namespace {

class ChessSets : public ChessJourney {
protected:
    void SetUp() override { LaunchToLobby(); }
    void TearDown() override {
        // `Meet` leaves a match in the model that was never really started, so it is taken out
        // before the common teardown runs.
        Get<IMatchInfoModel>().activeMatch.reset();
        ChessJourney::TearDown();
    }

    void Choose(const std::string& key) { Get<SetSkinSignal>().Dispatch(key); }
    void Meet(const std::string& opponentKey, const MatchInfo& match) {
        Get<IMatchInfoModel>().activeMatch = std::make_shared<MatchInfo>(match);
        Get<LoadOpponentSkinRefsSignal>().Dispatch({opponentKey});
    }
    std::string Shown() { return Get<SkinRefs>().Current().skinName; }
    std::string PieceName(char letter) { return Get<SkinRefs>().Piece(letter).Name(); }
};

TEST_F(ChessSets, ASetThatIsNotBuiltInShowsOnceItIsDownloaded) {
    Choose("SkinRoyal");
    EXPECT_EQ(Shown(), "SkinWood");
    Until([this] { return Shown() == "SkinRoyal"; });
    EXPECT_THAT(PieceName('K'), testing::Not(testing::StartsWith("skins/")));

    StartComputerGame(ChessColor::WHITE);
    Look("set-royal");
}

TEST_F(ChessSets, ALaterChoiceOutlivesADownloadAndAFailedOneGivesWood) {
    Choose("SkinRoyal");
    Choose("SkinDark");
    // Long enough for the first set's download to end, which must not replace the later choice.
    Wait(5);
    EXPECT_EQ(Shown(), "SkinDark");

    Choose("SkinOfTomorrow");
    Wait(5);
    EXPECT_EQ(Shown(), "SkinWood");
    // The wooden set is a stand-by for drawing; the player's choice itself stays recorded.
    EXPECT_EQ(Get<IPlayerModel>().activeSkinId, "SkinOfTomorrow");
}

TEST_F(ChessSets, TheOpponentBringsOnlyAKnownSetAndOnlyForTheirPieces) {
    Choose("SkinDark");
    Meet("SkinMarble", {.playerColor = ChessColor::BLACK});
    EXPECT_EQ(PieceName('Q'), "skins/SkinMarble/wQ");
    EXPECT_EQ(PieceName('q'), "skins/SkinDark/bQ");
    EXPECT_EQ(Shown(), "SkinDark");

    // This key names no known set, so the opponent's pieces, black this time, fall back to wood.
    Meet("../kings", {.playerColor = ChessColor::WHITE});
    EXPECT_EQ(PieceName('q'), "skins/SkinWood/bQ");

    // Speed chess overrides both sides, whatever the player chose or the opponent brought.
    Meet("SkinMarble", {.playerColor = ChessColor::WHITE, .isSpeedChess = true});
    EXPECT_EQ(PieceName('Q'), "skins/SkinBlitz/wQ");
    EXPECT_EQ(PieceName('q'), "skins/SkinBlitz/bQ");

    Get<IMatchInfoModel>().activeMatch.reset();
    // With the match gone, choosing the recorded set again brings it back for both colours.
    Choose(Get<IPlayerModel>().activeSkinId);
    EXPECT_EQ(PieceName('q'), "skins/SkinDark/bQ");
}

} // namespace
} // namespace Quorvex
