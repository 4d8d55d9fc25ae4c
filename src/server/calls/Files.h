#pragma once

#include "server/World.h"
#include "server/support/Text.h"

/// Pictures, bundles and videos, which are reached only through signed links that expire.
namespace Quorvex::Server {

namespace Handlers {
Json GetSasUrl(Call& call);
}

/// The link to the lesson video at an address that the client has put together from the title data.
std::string VideoLink(const World& world, const std::string& address);

/// The "contentData" of the init data.
Json ListBundles(const World& world);

Wire::HttpResponse FollowLink(World& world, const Wire::HttpRequest& request, const Target& target);

} // namespace Quorvex::Server
