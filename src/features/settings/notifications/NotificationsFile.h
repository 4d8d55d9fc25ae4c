#pragma once

#include "contracts/settings/INotificationsModel.h"
#include "platform/storage/ILocalDataService.h"

/// The save file of the registered notifications. One that cannot be read or written is deleted.
namespace Quorvex::NotificationsFile {

std::vector<Notification> Load(ILocalDataService& files);
void Save(ILocalDataService& files, const std::vector<Notification>& notifications);

} // namespace Quorvex::NotificationsFile
