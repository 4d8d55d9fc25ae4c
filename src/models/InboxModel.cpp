/*
 * Answers questions about the inbox messages held in items by scanning them one by one, and
 * empties them on reset.
 */
#include "contracts/models/IInboxModel.h"
#include "models/ResettableModel.h"

namespace Quorvex {
namespace {

class InboxModel : public IInboxModel, public ResettableModel {
public:
    InboxMessagePtr GetTournamentRewardMessage(const std::string& tournamentId) const override {
        for (const auto& [id, message] : items) {
            // The first match in the order of items wins; null means the tournament has no
            // message.
            if (message->tournamentId == tournamentId) return message;
        }
        return nullptr;
    }

    int DueCount(std::int64_t now) const override {
        int due = 0;
        // A message counts from its start time on, so startTime 100 is due when now is 100.
        for (const auto& [id, message] : items)
            due += message->type != InboxMessageType::NOTIFICATION_PERMISSION && message->startTime <= now;
        return due;
    }

private:
    void Reset() override {
        items.Clear();
        lastFetchedTime = DateTime::MinValue();
    }
};

} // namespace

void BindInboxModel(Injector& injector) {
    injector.Bind<IInboxModel, InboxModel>();
}

} // namespace Quorvex
