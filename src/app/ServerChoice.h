#pragma once

#include <string>

namespace Quorvex {

class Context;
class Injector;

/// Binds the embedded server, which keeps its data in the profile folder. It is made when it is first asked for.
void BindEmbeddedServer(Injector& process);

/// Binds a new `Veltria` client and its `ITransport`: to the server at the address, or without one to the embedded one.
/// Requests leave at once; what comes back waits for the context's views. Call it first, so that the client outlives
/// everything else in the context.
void BindBackendClient(Context& context, const std::string& serverUrl);

} // namespace Quorvex
