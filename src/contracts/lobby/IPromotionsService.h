#pragma once

namespace Quorvex {

/// The promotion step of the launch. It ends with PromotionCycleOverSignal.
class IPromotionsService {
public:
    virtual ~IPromotionsService() = default;

    bool promotionShown = false; ///< Since the last models reset.

    virtual void LoadPromotion() = 0;
};

} // namespace Quorvex
