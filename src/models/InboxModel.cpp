#include "contracts/models/IInboxModel.h"
#include "models/ResettableModel.h"

namespace Quorvex {
namespace {

class InboxModel : public IInboxModel, public ResettableModel {
public:
    InboxMessagePtr GetTournamentRewardMessage(const std::string& tournamentId) const override {
        for (const auto& [id, message] : items) {
            if (message->tournamentId == tournamentId) return message;
        }
        return nullptr;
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
