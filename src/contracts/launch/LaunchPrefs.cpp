/*
 * Keeps the launch flags and counters as integers in PlayerPrefs. No copy is held in memory, so
 * each getter reads the store again, and a flag counts as set only when its stored value is
 * exactly 1.
 */
#include "contracts/launch/LaunchPrefs.h"

#include "platform/storage/PlayerPrefs.h"

namespace Quorvex::LaunchPrefs {
namespace {

// Values are stored under these names, so renaming a key cuts the code off from what a device has
// already saved.
constexpr char FB_LINKED_KEY[] = "is_fb_linked";
constexpr char SHOW_FB_COUNT_KEY[] = "show_fb_count";
constexpr char NEW_USER_PREF_KEY[] = "is_new_user";
constexpr char LAUNCH_COUNTER_PREF_KEY[] = "launch_counter";
constexpr char TERMS_AND_CONDITIONS[] = "pellacor.gdpr.terms_and_conditions";

} // namespace

int LaunchCounter() {
    return PlayerPrefs::GetInt(LAUNCH_COUNTER_PREF_KEY);
}

void IncrementLaunchCounter() {
    PlayerPrefs::SetInt(LAUNCH_COUNTER_PREF_KEY, LaunchCounter() + 1);
}

bool IsNewUser() {
    return PlayerPrefs::GetInt(NEW_USER_PREF_KEY) == 1;
}

void SetIsNewUser(bool isNewUser) {
    PlayerPrefs::SetInt(NEW_USER_PREF_KEY, isNewUser);
}

bool IsFirstSession() {
    // A counter of 0 or 1 passes; at 2 this is false even while the new-user flag is still set.
    return IsNewUser() && LaunchCounter() < 2;
}

bool IsFBLinked() {
    return PlayerPrefs::GetInt(FB_LINKED_KEY) == 1;
}

void SetIsFBLinked(bool isLinked) {
    PlayerPrefs::SetInt(FB_LINKED_KEY, isLinked);
}

int ShowFBLinkedCount() {
    return PlayerPrefs::GetInt(SHOW_FB_COUNT_KEY);
}

void SetShowFBLinkedCount(int count) {
    PlayerPrefs::SetInt(SHOW_FB_COUNT_KEY, count);
}

bool IsTermsAndConditionsAccepted() {
    return PlayerPrefs::GetInt(TERMS_AND_CONDITIONS) == 1;
}

void SetTermsAndConditionsAccepted(bool isAccepted) {
    PlayerPrefs::SetInt(TERMS_AND_CONDITIONS, isAccepted);
}

} // namespace Quorvex::LaunchPrefs
