#include "server/support/SlowChecks.h"

namespace Quorvex::Server {

SlowChecks::Answer SlowChecks::Ask(const std::string& question, const Check& check) {
    if (const auto known = answers.find(question); known != answers.end()) return known->second;
    if (postpones) throw Postponed{question, check};
    Answer answer = check();
    Keep(question, answer);
    return answer;
}

void SlowChecks::Keep(const std::string& question, Answer answer) {
    if (answers.insert_or_assign(question, std::move(answer)).second) order.push_back(question);
    while (order.size() > MostKept) {
        answers.erase(order.front());
        order.pop_front();
    }
}

} // namespace Quorvex::Server
