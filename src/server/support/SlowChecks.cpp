/*
 * Remembers answers by question and lends each running check a computer player from a pool. Ask
 * and Keep use `answers` and `order` without a lock, so they belong on one thread, while Run
 * touches only the locked pool and can work on several.
 */
#include "server/support/SlowChecks.h"

namespace Quorvex::Server {

SlowChecks::Answer SlowChecks::Ask(const std::string& asker, const std::string& question, const Check& check) {
    if (const auto known = answers.find(question); known != answers.end()) return known->second;
    if (postpones) throw Postponed{asker, question, check};
    Answer answer = Run(check);
    Keep(question, answer);
    return answer;
}

void SlowChecks::Keep(const std::string& question, Answer answer) {
    // Only a new question joins `order`. A replaced answer keeps its old place, so both containers
    // hold the same questions.
    if (answers.insert_or_assign(question, std::move(answer)).second) order.push_back(question);
    while (order.size() > MostKept) {
        answers.erase(order.front());
        order.pop_front();
    }
}

SlowChecks::Answer SlowChecks::Run(const Check& check) {
    std::unique_ptr<IComputerPlayer> player;
    {
        // Held only to take a player, so making one or running a check blocks no other thread.
        const std::scoped_lock lock(idleLock);
        if (!idle.empty()) {
            player = std::move(idle.back());
            idle.pop_back();
        }
    }
    if (!player) player = newComputerPlayer();
    // The player goes back even when the check throws.
    struct Return {
        SlowChecks& checks;
        std::unique_ptr<IComputerPlayer>& player;
        ~Return() {
            const std::scoped_lock lock(checks.idleLock);
            checks.idle.push_back(std::move(player));
        }
    } giveBack{*this, player};
    return check(*player);
}

} // namespace Quorvex::Server
