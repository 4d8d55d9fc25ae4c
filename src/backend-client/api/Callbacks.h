#pragma once

#include "backend-client/models/Player.h"

#include <functional>

namespace VeltriaSDK {

class RequestContainer;

// A request calls one of its two callbacks on a later frame; either may be empty. Wrap them in `Owner::Guard`.
template <class T>
using Success = std::function<void(const T&)>;
using Failure = std::function<void(const ErrorModel&)>;

} // namespace VeltriaSDK
