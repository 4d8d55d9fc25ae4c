#pragma once

#include <functional>

namespace Quorvex::Server::Heaps {

/// A password's hash maps and fills 19 MB, and holds the lock of the address space while it does. A socket thread whose
/// heap grows, shrinks or maps a block meanwhile would wait for it, and so would the moves it relays. So the heaps
/// grow in large steps and keep what is freed, and only very large blocks are mapped on their own. For the whole
/// process, before its threads start.
void KeepSteady();

/// Runs `release`, which frees much at once, and hands what it held back to the system: also what lies at the end of
/// each heap, which a steady heap would otherwise keep for good. On the server's thread.
void GiveBack(const std::function<void()>& release);

} // namespace Quorvex::Server::Heaps
