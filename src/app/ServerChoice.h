#pragma once

#include <string>

namespace Quorvex {

class Context;
class Injector;

/// Binds the embedded server, which keeps its data in the profile folder. It is made when it is first asked for.
void BindEmbeddedServer(Injector& process);

/// Makes the embedded server if the client at that address is to use it: it reads its settings and opens its
/// database, or on a new profile makes it, which is a frame's work of its own.
void MakeEmbeddedServer(Injector& process, const std::string& serverUrl);

/// Binds a new `Veltria` client and its `ITransport`: to the server at the address, or without one to the embedded one.
/// Requests leave at once; what comes back waits for the context's views. Call it first, so that the client outlives
/// everything else in the context.
void BindBackendClient(Context& context, const std::string& serverUrl);

} // namespace Quorvex
