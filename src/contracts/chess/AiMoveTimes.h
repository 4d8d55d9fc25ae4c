#pragma once

#include "wire/Bots.h"

/// The think times with which an online bot paces its moves like a person; the server checks a bot's game by them.
namespace Quorvex {
namespace AiMoveTimes = Quorvex::Wire::Bots;
} // namespace Quorvex
