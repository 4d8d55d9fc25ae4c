#pragma once

#include "contracts/app/ModelSignals.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "core/Injector.h"

namespace Quorvex {

/// The script of the first game: 1. e4 a6 2. Bc4 Nc6 3. Qf3 h6 4. Qxf7#.
class OnboardingModel : public IOnboardingModel, public Owner {
public:
    void PostConstruct();

    std::optional<FileRank> GetPlayerFileRank(OnboardingStep step) const override;
    ChessMove GetAIMove(OnboardingStep step) const override;
    void SetOnboardingComplete() override;

private:
    Inject<ModelsResetSignal> modelsResetSignal;
};

} // namespace Quorvex
