#include "journeys/Journey.h"

namespace Quorvex {
namespace {

using Bindings = Journey;

TEST_F(Bindings, EveryDependencyOfEveryServiceCommandAndMediatorIsBound) {
    LaunchToLobby();
    EXPECT_THAT(CurrentContext().FindMissingBindings(), testing::IsEmpty());
}

} // namespace
} // namespace Quorvex
