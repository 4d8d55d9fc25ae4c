/*
 * Binds the social features in one call: BindSocial passes its context to one Bind function after
 * another. Those functions are declared here by hand and defined elsewhere.
 */
#include "features/social/SocialBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

// The parameter types must match the definitions. A mismatch still compiles, since it declares
// another overload, and shows up when the program is linked.
void BindLocalAccounts(Injector& injector);
void BindFacebookService(Injector& injector);
void BindSignInWithAppleService(Injector& injector);
void BindProfilePic(Context& context);
void BindProfilePanel(Context& context);
void BindInviteDlg(Context& context);
void BindFriends(Context& context);
void BindFriendDialogs(Context& context);
void BindManageBlockedFriends(Context& context);
void BindSocialStarsLevelUpDlg(Context& context);
void BindShareServices(Injector& injector);
void BindShareDialog(Context& context);
void BindProfilePictures(Injector& injector);
void BindFriendLists(Injector& injector);
void BindFriendOperations(Injector& injector);
void BindPhotoPicker(Injector& injector);
void BindChatCommands(Injector& injector);
void BindShowProfileDialog(Injector& injector);
void BindSignInCommands(Injector& injector);
void BindChat(Context& context);
void BindProfileDialog(Context& context);
void BindSelectMoodDlg(Context& context);
void BindLaunchDialogs(Context& context);
void BindSocialConnectionDlg(Context& context);

void BindSocial(Context& context) {
    // A Context is accepted where a function asks for an Injector, so one object serves both
    // kinds. A new feature needs its declaration above and its call here; with the declaration
    // alone the program builds, but BindSocial leaves the feature unbound.
    BindLocalAccounts(context);
    BindFacebookService(context);
    BindSignInWithAppleService(context);
    BindProfilePic(context);
    BindProfilePanel(context);
    BindInviteDlg(context);
    BindFriends(context);
    BindFriendDialogs(context);
    BindManageBlockedFriends(context);
    BindSocialStarsLevelUpDlg(context);
    BindShareServices(context);
    BindShareDialog(context);
    BindProfilePictures(context);
    BindFriendLists(context);
    BindFriendOperations(context);
    BindPhotoPicker(context);
    BindChatCommands(context);
    BindShowProfileDialog(context);
    BindSignInCommands(context);
    BindChat(context);
    BindProfileDialog(context);
    BindSelectMoodDlg(context);
    BindLaunchDialogs(context);
    BindSocialConnectionDlg(context);
}

} // namespace Quorvex
