#include "platform/PlatformBindings.h"

#include "core/Injector.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/DeviceShell.h"
#include "platform/device/IAndroidNativeService.h"
#include "platform/device/MemoryManager.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "platform/storage/LocalDataService.h"

namespace Quorvex {

void BindPlatformServices(Injector& injector) {
    injector.Bind<ILocalDataService, LocalDataService>();
    injector.Bind<IHttpClient, HttpClient>();
    injector.Bind<IWebSocketClient, WebSocketClient>();
    injector.Bind<IAudioOutput, AudioOutput>();
    injector.Bind<IDeviceShell, DeviceShell>();

    // Made here because nothing injects it.
    injector.Bind<MemoryManager>();
    injector.Get<MemoryManager>();
    injector.Bind<IAndroidNativeService, AndroidNativeService>();
}

} // namespace Quorvex
