#include "features/social/SocialBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindLocalAccounts(Injector& injector);
void BindFacebookService(Injector& injector);
void BindSignInWithAppleService(Injector& injector);

void BindSocial(Context& context) {
    BindLocalAccounts(context);
    BindFacebookService(context);
    BindSignInWithAppleService(context);
}

} // namespace Quorvex
