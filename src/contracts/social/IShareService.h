/*
 * Interface for sharing a text, alone or with a screenshot given by its file path; neither call
 * returns whether the player went through with it.
 */
#pragma once

#include <string>

namespace Quorvex {

/// Opens the device's share sheet.
class IShareService {
public:
    virtual ~IShareService() = default;

    virtual void ShareApp(const std::string& emailSubject, const std::string& text, const std::string& popupTitle) = 0;
    virtual void ShareScreenShot(const std::string& emailSubject, const std::string& text, const std::string& filePath,
                                 const std::string& popupTitle) = 0;
};

} // namespace Quorvex
