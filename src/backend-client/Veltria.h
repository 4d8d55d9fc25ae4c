#pragma once

#include "backend-client/VeltriaEvents.h"
#include "backend-client/api/RequestContainer.h"
#include "backend-client/hub/MessageService.h"
#include "backend-client/modules/AuthModule.h"
#include "backend-client/modules/ExtrasModule.h"
#include "backend-client/modules/GameModule.h"
#include "backend-client/modules/MultiplayerModule.h"
#include "backend-client/modules/PlayerModule.h"
#include "backend-client/modules/ShopModule.h"

namespace VeltriaSDK {

/// The entry of the backend client library. Making it connects nothing: the realtime link opens after sign-in, and
/// the hub after the init data. No callback or event comes once it is gone. The transport must outlive it.
class Veltria {
public:
    explicit Veltria(ITransport& transport) : session(transport) {}
    Veltria(const Veltria&) = delete;
    Veltria& operator=(const Veltria&) = delete;

    void CancelAllRequests() { requests.CancelAllRequests(); }

    TitleContextModel TitleContext;
    /// The last shop that the application stored.
    std::optional<ShopModel> ShopData;
    VeltriaEvents Events;

private:
    Session session;
    RequestContainer requests{session, Events};

public:
    /// Plain HTTP to our server, with the session ticket: signed links and the endpoints of `Quorvex::Wire::Path`.
    Quorvex::IHttpClient& Web = session;
    const ITransport& Transport = session.transport;

    VeltriaConnection Connection{Events};
    VeltriaSDK::MessageService MessageService{session, Events};
    PlayerModule Player{requests, TitleContext};
    GameModule Game{requests, TitleContext, MessageService};
    ShopModule Shop{requests};
    ExtrasModule Extras{requests};
    MultiplayerModule Multiplayer{session, Events, Game.ServerClock};
    AuthModule Auth{requests, session, TitleContext, Multiplayer};
};

} // namespace VeltriaSDK
