/*
 * Ties platform interfaces to the classes that implement them, so that other code can ask the
 * injector for an interface without naming the class. The bindings live in the injector passed in,
 * and nothing is kept here. MemoryManager differs from the others: it is bound under its own type
 * and requested at once.
 */
#include "platform/PlatformBindings.h"

#include "core/Injector.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/DeviceShell.h"
#include "platform/device/IAndroidNativeService.h"
#include "platform/device/MemoryManager.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "platform/notifications/LocalPushMessaging.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/storage/LocalDataService.h"
#include "platform/video/VideoPlayer.h"

namespace Quorvex {

void BindPlatformServices(Injector& injector) {
    injector.Bind<ILocalDataService, LocalDataService>();
    injector.Bind<IHttpClient, HttpClient>();
    injector.Bind<IWebSocketClient, WebSocketClient>();
    injector.Bind<IAudioOutput, AudioOutput>();
    injector.Bind<IVideoPlayer, VideoPlayer>();
    injector.Bind<IDeviceShell, DeviceShell>();
    injector.Bind<IGameAnalyticsSdk, LocalGameAnalytics>();
    injector.Bind<IAppAnalyticsSdk, LocalAppAnalytics>();
    injector.Bind<IProductAnalyticsSdk, LocalProductAnalytics>();
    injector.Bind<INotificationCenter, NotificationTray>();
    injector.Bind<IPushMessagingSdk, LocalPushMessaging>();

    // Made here because nothing injects it.
    injector.Bind<MemoryManager>();
    // Has to follow the binding of the same type. The result is dropped, since the request is made
    // only for its effect.
    injector.Get<MemoryManager>();
    injector.Bind<IAndroidNativeService, AndroidNativeService>();
}

} // namespace Quorvex
