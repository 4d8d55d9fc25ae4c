#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "features/lobby/LobbyRecords.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Quorvex {
namespace {

using CPU::CPUSettings::MAX_STRENGTH;
using CPU::CPUSettings::MIN_STRENGTH;

constexpr int CPU_CARD_BEGUN_AFTER_LOBBY_MS = 100;
constexpr int CPU_CARD_MADE_AFTER_LOBBY_MS = 250;

/// Long enough for the lobby to have settled once it shows.
constexpr double LEVELS_AFTER_SECONDS = 1;

/// By best result: not won, won with help, won unaided.
constexpr std::array PROGRESS_STARS{"StarEmpty", "StarSilver", "Star"};

LocalizedText LevelNumber(int level) {
    return Tr("DynamicTable", "lobbyNamedNumber", Tr("ComputerTable", "computerBoardLevel"), level);
}

/// Moves the level of the next game by one.
class AdjustStrengthCommand : public Command {
public:
    void Execute(bool increase) {
        int& strength = cpuGameModel->cpuStrength;
        strength = std::clamp(strength + (increase ? 1 : -1), MIN_STRENGTH, MAX_STRENGTH);
        updateStrengthSignal->Dispatch(MakeLobbyVO(*cpuGameModel, *playerModel, *appInfoModel));
    }

private:
    Inject<UpdateStrengthSignal> updateStrengthSignal;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
};

/// The ten levels of the computer with the player's results, and the button that starts or resumes a game.
class CPUCardView : public View {
public:
    CPUCardView() {
        // The levels' tiles are made when more of the card than its edge may first be in sight, or a while after the
        // card first shows, so that a swipe seldom has to make them: at the start the card waits beside the one in
        // the middle, with its tiles out of sight.
        Listen(Event("seenChanged"), [this] { MakeLevels(); });
        if (GetBool("seen")) MakeLevels();
    }

    void UpdateView(const PerformanceSet& stats, int levelInUse, int unlockedLevel, bool inProgress) {
        shown = {stats, levelInUse, unlockedLevel};
        ShowLevels();
        Set("art", Sprites::CPUAvatar(levelInUse));
        Set("subtitle", Tr("DynamicTable", "lobbyComputerOpponent", ICPUStatsModel::GetKingName(levelInUse)));
        playButton.SetText(inProgress ? Tr("MultiplayerTable", "menuBtnResume") : Tr("GlobalTable", "btnPlay"));
    }

    Button playButton{this, "playButton"};

private:
    struct Levels {
        PerformanceSet stats;
        int inUse = MIN_STRENGTH;
        int unlocked = MIN_STRENGTH;
    };

    void OnEnable() override {
        if (progressStats.empty()) Delay(LEVELS_AFTER_SECONDS, [this] { MakeLevels(); });
    }

    void MakeLevels() {
        if (!progressStats.empty()) return;
        for (int level = MIN_STRENGTH; level <= MAX_STRENGTH; ++level) {
            const Node stat = progressStats.emplace_back(Find("progressStats").Spawn("CPUProgressStat"));
            stat.Set("source", Sprites::CPUAvatar(level));
            stat.Set("kingName", ICPUStatsModel::GetKingName(level));
        }
        ShowLevels();
    }

    void ShowLevels() const {
        if (progressStats.empty() || !shown) return;
        for (int level = MIN_STRENGTH; level <= MAX_STRENGTH; ++level) {
            const Node& stat = progressStats[level - 1];
            stat.Set("text", LevelNumber(level));
            stat.Set("star", std::string(PROGRESS_STARS.at(shown->stats.performance[level - 1])));
            stat.Set("current", level == shown->inUse);
            stat.Set("locked", level > shown->unlocked);
        }
    }

    std::vector<Node> progressStats;
    std::optional<Levels> shown;
};

class CPUCardMediator : public Mediator<CPUCardView> {
    void OnRegister() override {
        // Made after the lobby shows, it takes the computer's games from the models, and then each change of them.
        ListenFromNow(updateMenuViewSignal, &CPUCardMediator::OnUpdateView);
        OnUpdateView(MakeLobbyVO(*cpuGameModel, *playerModel, *appInfoModel));
        OnTap(*this, view.playButton, &CPUCardMediator::OnPlay);
    }

    void OnUpdateView(const LobbyVO& lobby) {
        const int level = lobby.inProgress ? cpuGameModel->cpuStrength : cpuGameModel->unlockedLevel;
        view.UpdateView(cpuStatsModel->stats, std::clamp(level, MIN_STRENGTH, MAX_STRENGTH),
                        cpuGameModel->unlockedLevel, lobby.inProgress);
    }

    void OnPlay() {
        onboardingModel->SetOnboardingComplete();
        if (cpuGameModel->inProgress)
            preGameAdsService->ShowPreGameAd().Then(*this, [this] { startCPUGameSignal->Dispatch(false); });
        else
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU_POWER_MODE);
    }

    Inject<UpdateMenuViewSignal> updateMenuViewSignal;
    Inject<CPU::StartCPUGameSignal> startCPUGameSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<ICPUStatsModel> cpuStatsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<IPreGameAdsService> preGameAdsService;
};

} // namespace

void BindCPUCard(Context& context) {
    context.BindCommand<AdjustStrengthSignal, AdjustStrengthCommand>();
    // Beside the card in the middle at a later start, where only its edge shows, which its place draws until it comes:
    // it is made while the lobby idles, before a swipe can bring it in. The first launch's lobby opens on it.
    context.AddViewOnDemand<CPUCardView, CPUCardMediator>(
        "computerCardPlace",
        {&BeforeFirstLaunchLobby, &AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, CPU_CARD_MADE_AFTER_LOBBY_MS>});
    context.PrepareAt<CPUCardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, CPU_CARD_BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
