#include "contracts/economy/IPaydayOffer.h"
#include "core/Injector.h"

// What the start-up calls and no feature binds yet. Each goes when its feature arrives, and this file with the last.
namespace Quorvex {
namespace {

struct NoPayday : IPaydayOffer {
    bool IsDue() const override { return false; }
    void Show() override {}
};

} // namespace

void BindStandIns(Injector& injector) {
    if (!injector.IsBound<IPaydayOffer>()) injector.Bind<IPaydayOffer, NoPayday>();
}

} // namespace Quorvex
