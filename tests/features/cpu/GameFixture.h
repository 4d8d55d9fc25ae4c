#pragma once

#include "backend-client/Veltria.h"
#include "contracts/chess/IChessService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/navigation/NavigatorEvent.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "support/ScriptedComputer.h"
#include "support/ServicesFixture.h"

namespace Quorvex::CPU {

/// The game's logic over the real rules and models, with a scripted opponent and a screen that only takes its time.
class GameFixture : public ServicesFixture {
public:
    /// What the backend, the analytics and the ads were asked, in order.
    std::vector<std::string> calls;
    /// The names of the backend calls that fail.
    std::set<std::string> failing;

protected:
    GameFixture();
    ~GameFixture() override;

    /// Starts new games until the player has that colour.
    void Start(ChessColor color, std::deque<std::string> replies = {});
    /// Loads the lobby with this game saved, and resumes it.
    void Resume(ChessColor color, std::vector<std::string> moves, std::deque<std::string> replies = {});
    void Click(std::string_view square);
    void Move(std::string_view move);
    /// Makes each move and waits for the reply.
    void Play(const std::vector<std::string>& moves);
    void AwaitReply() { Clock::Advance(1.5); }
    void WinAsWhite();

    template <class S, class... Values>
    void Send(Values... values) {
        Get<S>().Dispatch(values...);
    }
    /// Collects the first value of every dispatch of the signal.
    template <class S>
    auto& Record() {
        const auto values = std::make_shared<std::deque<std::tuple_element_t<0, typename S::Payload>>>();
        listener.Listen(Get<S>(), [values](const auto& first, const auto&...) { values->push_back(first); });
        return *values;
    }
    /// Counts the dispatches of the signal.
    template <class S>
    int& Count() {
        const auto count = std::make_shared<int>();
        listener.Listen(Get<S>(), [count] { ++*count; });
        return *count;
    }

    IChessboardModel& Board() { return Get<IChessboardModel>(); }
    ICPUGameModel& Game() { return Get<ICPUGameModel>(); }
    std::optional<VeltriaSDK::CPUStatsModel>& Progress();
    std::string Fen() { return Get<IChessService>().GetFen(); }
    /// The game so far, as "e2e4 e7e5".
    std::string Moves();
    auto Calls(const std::string& call) const { return std::ranges::count(calls, call); }

    ScriptedComputer opponent;
    std::vector<NavigatorEvent> navigation;
    /// The moves that the screen was told to draw.
    std::vector<std::string> drawn;

private:
    void SignIn();
    void PlayScreen();

    struct Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace Quorvex::CPU
