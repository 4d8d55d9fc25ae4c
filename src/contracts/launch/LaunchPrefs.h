#pragma once

/// The launch bookkeeping in the device's preferences store.
namespace Quorvex::LaunchPrefs {

/// Launches and resumed receptions so far.
int LaunchCounter();
void IncrementLaunchCounter();

/// The installation began without saved preferences; cleared at the third launch.
bool IsNewUser();
void SetIsNewUser(bool isNewUser);
bool IsFirstSession();

/// The signed-in account has a social-network identity.
bool IsFBLinked();
void SetIsFBLinked(bool isLinked);

/// How often the launch step has shown the login dialog.
int ShowFBLinkedCount();
void SetShowFBLinkedCount(int count);

bool IsTermsAndConditionsAccepted();
void SetTermsAndConditionsAccepted(bool isAccepted);

} // namespace Quorvex::LaunchPrefs
