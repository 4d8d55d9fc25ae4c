#pragma once

namespace Quorvex {

/// What only an Android device does.
class IAndroidNativeService {
public:
    virtual ~IAndroidNativeService() = default;

    /// Moves the application behind the others. On any other platform it does nothing.
    virtual void SendToBackground() = 0;
};

class AndroidNativeService : public IAndroidNativeService {
public:
    void SendToBackground() override;
};

} // namespace Quorvex
