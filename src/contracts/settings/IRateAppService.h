#pragma once

namespace Quorvex {

/// Decides when to ask for a rating, and shows the store's prompt.
class IRateAppService {
public:
    virtual ~IRateAppService() = default;

    virtual void Init() = 0;
    virtual void RateApp(bool goRate) = 0;
    virtual bool CanShowRateDialogue() = 0;
    /// The store's sheet is up, or being asked for: nothing else may open under it.
    virtual bool IsPrompting() const = 0;
};

} // namespace Quorvex
