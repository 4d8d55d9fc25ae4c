#pragma once

namespace Quorvex {

/// The daily gift of gems for a video, which the promotion step offers.
class IPaydayOffer {
public:
    virtual ~IPaydayOffer() = default;

    virtual bool IsDue() const = 0;
    /// Counts as today's offer, and opens its dialog two frames later.
    virtual void Show() = 0;
};

} // namespace Quorvex
