/*
 * Drives the interface through the tutorial and through computer games, so that tests can speak of
 * moves rather than of taps and waits. The tutorial runs from welcome to steps to gift to lobby,
 * and each part first waits for the state in which the part before it ends. A computer game gets
 * its colour by way of the random seed, and moves go in as taps or drags. `DrawnPosition` reads
 * the pieces back from the view, so a test can hold the picture against the rules.
 */
#include "journeys/ChessJourney.h"

#include "core/Random.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/GameView.h"
#include "features/multiplayer/screen/GameView.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void ChessJourney::BeginTutorial() {
    UntilVisible("acceptButton");
    Wait(0.5);
    Look("consent");
    Tap("acceptButton");
    UntilVisible("tapToContinue");
    Wait(0.4);
    Look("tutorial-welcome");
    Tap("tapToContinue");
}

void ChessJourney::AwaitStep(OnboardingStep step) {
    // The model may already name the step while the blocker is still shown, so both conditions are
    // awaited.
    Until([&] { return Get<IOnboardingModel>().onboardingProgress == step && !IsVisible("tutorialBlocker"); }, 30,
          ToString(step));
    Wait(0.4);
    Look("tutorial-" + ToString(step));
}

void ChessJourney::PlayTutorial(const std::function<void()>& beforeTap) {
    using enum OnboardingStep;
    constexpr std::pair<OnboardingStep, const char*> TAPS[] = {
        {TapToSelect, "e2"},          {TapToMove, "e4"},  {MoveBishop1, "f1"},
        {MoveBishop2, "c4"},          {MoveQueen1, "d1"}, {MoveQueen2, "f3"},
        {Hints, "specialHintButton"}, {Checkmate1, "f3"}, {Checkmate2, "f7"}};
    for (const auto& [step, name] : TAPS) {
        AwaitStep(step);
        beforeTap();
        Tap(name);
    }
}

void ChessJourney::TakeTutorialGift(const std::string& card) {
    Until(NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    Until([this] { return IsTappable("tapToOpenButton"); });
    Wait(1);
    Look("tutorial-results");
    ChooseTutorialSet(card);
}

void ChessJourney::ChooseTutorialSet(const std::string& card) {
    Until(NavigatorViewId::ONBOARDING_REWARD_DLG);
    Wait(2.5);
    Look("tutorial-gift");
    Tap(card);
    // Either button may turn up or not, so the condition itself taps whatever is tappable and is
    // asked again until the lobby is current.
    Until([this] {
        for (const char* button : {"DailyRewardDlgView/collectButton", "RewardDlgV2View/continueButton"})
            if (IsTappable(button)) Tap(button);
        return CurrentView() == NavigatorViewId::LOBBY;
    });
}

void ChessJourney::FinishTutorial() {
    BeginTutorial();
    PlayTutorial();
    TakeTutorialGift();
}

void ChessJourney::ScriptComputer(std::deque<std::string> moves) {
    computer.moves = std::move(moves);
    CurrentContext().BindInstance<IChessAiService>(computer);
}

void ChessJourney::StartComputerGame(ChessColor playerColor, bool powerMode) {
    // The colour is the first thing that a new game leaves to chance.
    std::uint64_t seed = 0;
    // Tries seeds 1, 2, 3 and on until the first draw is 1 for White or 0 for Black.
    do
        Random::Seed(++seed);
    while (Random::Range(0, 2) != (playerColor == ChessColor::WHITE));
    // The search has used up that first draw. Setting the same seed again leaves it for the game
    // to make.
    Random::Seed(seed);
    Get<CPU::StartCPUGameSignal>().Dispatch(powerMode);
    Wait(0.5);
}

void ChessJourney::TapMove(const std::string& move) {
    TapOver(move.substr(0, 2));
    TapOver(move.substr(2, 2));
    ChoosePromotion(move);
}

void ChessJourney::DragMove(const std::string& move) {
    Drag(move.substr(0, 2), move.substr(2, 2));
    ChoosePromotion(move);
}

void ChessJourney::ChoosePromotion(const std::string& move) {
    static const std::map<char, std::string> BUTTONS{
        {'q', "queenButton"}, {'r', "rookButton"}, {'b', "bishopButton"}, {'n', "knightButton"}};
    // "e2e4" has four characters and no choice to make; the fifth of "e7e8n" picks the button, and
    // a letter outside the table makes `at` throw.
    if (move.size() < 5) return;
    Wait(0.3);
    Look("promotion");
    Tap(BUTTONS.at(move[4]));
}

void ChessJourney::AwaitComputer() {
    const auto& board = Get<CPU::IChessboardModel>();
    Until(
        [&] {
            return board.gameEndReason != GameEndReason::NONE ||
                   (board.currentState == CPU::CCS::PlayerTurn && board.opponentMoveRenderComplete);
        },
        60, "the computer's move");
}

std::string ChessJourney::DrawnPosition() {
    const auto& online = CurrentContext().ViewOf<Multiplayer::GameView>();
    const auto& board =
        online.IsShown() ? online.board.chessboard : CurrentContext().ViewOf<CPU::GameView>().board.chessboard;
    std::string text;
    for (int rank = BOARD_SIZE - 1; rank >= 0; --rank) {
        for (int file = 0; file < BOARD_SIZE; ++file) {
            // A trailing digit counts the run of empty squares: "1" grows to "4", a pawn adds "P",
            // three more squares make "4P3". The slash after a rank keeps runs from joining across
            // ranks.
            if (const auto letter = board.PieceAt({file, rank}))
                text += *letter;
            else if (!text.empty() && std::isdigit(text.back()))
                ++text.back();
            else
                text += '1';
        }
        if (rank > 0) text += '/';
    }
    return text;
}

} // namespace Quorvex
