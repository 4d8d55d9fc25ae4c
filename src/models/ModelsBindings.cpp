/*
 * Binds the model interfaces in the injector, mostly through one function per model source, then
 * creates the preferences and chat models at once.
 */
#include "models/ModelsBindings.h"

#include "contracts/models/IChatModel.h"
#include "contracts/models/ILeaderboardModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Injector.h"

namespace Quorvex {

// Declared here rather than in headers, so a change to one of these signatures has to be made by
// hand in both places; a mismatch shows up only when linking.
void BindAppInfoModel(Injector& injector);
void BindChatModel(Injector& injector);
void BindInboxModel(Injector& injector);
void BindLeaguesModel(Injector& injector);
void BindLessonsModel(Injector& injector);
void BindPicsModel(Injector& injector);
void BindPlayerModel(Injector& injector);
void BindPreferencesModel(Injector& injector);
void BindSettingsModels(Injector& injector);
void BindTournamentsModel(Injector& injector);

void BindModels(Injector& injector) {
    BindAppInfoModel(injector);
    BindChatModel(injector);
    BindInboxModel(injector);
    BindLeaguesModel(injector);
    BindLessonsModel(injector);
    BindPicsModel(injector);
    BindPlayerModel(injector);
    BindPreferencesModel(injector);
    BindSettingsModels(injector);
    BindTournamentsModel(injector);

    // These are data alone.
    injector.Bind<ILeaderboardModel>();
    injector.Bind<IMatchInfoModel>();
    injector.Bind<IMetaDataModel>();

    // Made now: on first use they might already have missed the signal to load their files.
    injector.Get<IPreferencesModel>();
    // ChatModel injects IPlayerModel, so BindPlayerModel has to have run before this.
    injector.Get<IChatModel>();
}

} // namespace Quorvex
