#pragma once

namespace Quorvex {

/// Gets a photo from the gallery or the camera. It arrives as PhotoPickerCompleteSignal.
class IPhotoService {
public:
    virtual ~IPhotoService() = default;

    virtual void PickPhoto(int width, int height) = 0;
    virtual void TakePhoto(int width, int height) = 0;
    virtual bool HasCameraPermission() const = 0; ///< Granted, or can still be asked for.
    virtual bool HasGalleryPermission() const = 0;
    virtual void OpenCameraSettings() = 0;
    virtual void OpenGallerySettings() = 0;
};

} // namespace Quorvex
