#pragma once

namespace Quorvex {

/// The support chat and its count of unread messages.
class ISupportDeskService {
public:
    virtual ~ISupportDeskService() = default;

    virtual void InitSupportDesk() = 0;
    virtual void OpenSupportDesk(bool open) = 0;
    virtual void CloseSupportDesk() = 0;
    virtual void GetCount() = 0; ///< Answered by UpdateSupportMessageCountViewSignal.
};

} // namespace Quorvex
