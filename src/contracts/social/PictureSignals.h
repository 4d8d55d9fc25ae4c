#pragma once

#include "contracts/models/ProfileVO.h"
#include "core/Signal.h"
#include "platform/Picture.h"

#include <string>

namespace Quorvex {

/// A picked or taken photo.
struct PhotoVO {
    Picture sprite;
    std::string stream; ///< Its JPEG bytes.
};

/// A picture file to upload.
struct UploadFileVO {
    std::string fileName;
    std::string stream; ///< The encoded bytes.
    std::string mimeType;
};

struct GetProfilePictureSignal : Signal<GetProfilePictureVO> {};
struct ProfilePictureLoadedSignal : Signal<std::string, Picture> {}; ///< Player id.
struct UpdateFriendPicSignal : Signal<std::string, Picture> {};      ///< Player id.
struct PhotoPickerCompleteSignal : Signal<PhotoVO> {};
struct UploadFileSignal : Signal<UploadFileVO> {};

} // namespace Quorvex
