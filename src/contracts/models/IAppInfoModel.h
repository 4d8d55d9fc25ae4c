#pragma once

#include "core/Enum.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// The kind of game on screen.
QUORVEX_ENUM(GameMode, NONE, QUICK_MATCH, CPU, LONG_MATCH, PUZZLE);

/// The state of the connection to the backend.
QUORVEX_ENUM(DisconnectStates, FALSE, SHORT_DISCONNECT, LONG_DISCONNET);

/// Sent to the backend by number.
QUORVEX_ENUM(OperatingSystemCode, SYSINFO_OS_CODE_UNKNOWN, SYSINFO_OS_CODE_IOS, SYSINFO_OS_CODE_ANDROID);

/// Why the app may be in the background right now; meanwhile a lost link is not treated as a disconnection.
QUORVEX_ENUM(AppBackgroundState, NONE, SHOWING_AD, SOCIAL_LOGIN, UPLOADING_PICTURE);

/// The internal promotion on screen.
QUORVEX_ENUM(InternalAdType, INTERAL_AD, FORCED_ON_WIN, NONE);

/// The app information that a models reset puts back to these defaults.
struct ResettableAppInfo {
    // From the title data
    std::string iosURL;
    std::string androidURL;
    std::string storeURL;
    std::string contactSupportURL;
    std::string privacyPolicyURL;
    std::string termsOfUseURL;
    int rateAppThreshold = 0;
    int nthWinsRateApp = 10;
    bool isMandatoryUpdate = false;

    // From the init data
    bool appBackendVersionValid = false;
    int onlineCount = 0;      ///< Players active today.
    int gamesPlayedCount = 0; ///< Games played today by everybody.

    // The current run
    AppBackgroundState appBackgroundState = AppBackgroundState::NONE;
    InternalAdType internalAdType = InternalAdType::NONE;
    bool isNotificationActive = false;
    bool isVideoLoading = false;
    bool showGameUpdateBanner = false;
    bool outOfCoinsBannerClicked = false;
    bool rvWatchedInGameLoop = false;
    bool puzzleShownInTheSession = false;
};

/// What the app knows about itself and the current run.
class IAppInfoModel : public ResettableAppInfo {
public:
    virtual ~IAppInfoModel() = default;

    // These survive a models reset.
    std::string clientVersion;
    int appBackendVersion = 0; ///< The third part of clientVersion.
    OperatingSystemCode operatingSystemCode = OperatingSystemCode::SYSINFO_OS_CODE_ANDROID;
    std::string chatOnDiscordURL; ///< The invitation to the community's chat server.
    bool isTestDevice = false;
    GameMode gameMode = GameMode::NONE;
    bool isResumeGS = false; ///< True from a resume until the next pause.
    DisconnectStates isReconnecting = DisconnectStates::FALSE;
    std::int64_t reconnectTimeStamp = 0; ///< Device time at which the disconnection began.
    bool syncInProgress = false;
};

} // namespace Quorvex
