#include "features/social/SocialBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindLocalAccounts(Injector& injector);
void BindFacebookService(Injector& injector);
void BindSignInWithAppleService(Injector& injector);
void BindProfilePic(Context& context);
void BindProfilePanel(Context& context);
void BindInviteDlg(Context& context);
void BindProfilePictures(Injector& injector);
void BindFriendLists(Injector& injector);
void BindFriendOperations(Injector& injector);

void BindSocial(Context& context) {
    BindLocalAccounts(context);
    BindFacebookService(context);
    BindSignInWithAppleService(context);
    BindProfilePic(context);
    BindProfilePanel(context);
    BindInviteDlg(context);
    BindProfilePictures(context);
    BindFriendLists(context);
    BindFriendOperations(context);
}

} // namespace Quorvex
