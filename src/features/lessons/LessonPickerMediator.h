#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "widgets/OnTap.h"

namespace Quorvex {

/// The mediator of a screen from which a lesson is started. Its view has a `backButton` and a `processing` overlay.
template <class V, NavigatorViewId Id>
class LessonPickerMediator : public ScreenMediator<V, Id> {
protected:
    explicit LessonPickerMediator(AnalyticsScreen screen) : screen(screen) {}

    void OnRegister() override {
        OnTap(*this, this->view.backButton, [this] { this->Navigate(NavigatorEvent::ESCAPE); });
        // Only a lesson that this screen began concerns it, and a screen made late has begun none.
        this->ListenFromNow(videoLoadFailedSignal, [this] { StopLoading(); });
        this->ListenFromNow(videoEventSignal, [this](VideoEvent event) {
            if (event != VideoEvent::ReadyToPlay || !this->view.IsShown()) return;
            StopLoading();
            this->Navigate(NavigatorEvent::SHOW_LESSON_VIDEO);
        });
    }

    void OnShow() override {
        this->view.Show();
        analyticsService->ScreenVisit(screen);
    }

    void OnHide() override {
        // A hidden screen ignores the video, and the back key would stay blocked.
        StopLoading();
        this->view.Hide();
    }

    void StartLesson(const VideoLessonVO& lesson) {
        if (lesson.isLocked) return;
        this->view.processing.SetActive(true);
        appInfoModel->isVideoLoading = true;
        loadVideoSignal->Dispatch(lesson);
    }

    Inject<IAnalyticsService> analyticsService;

private:
    void StopLoading() {
        if (!this->view.processing.IsActive()) return;
        this->view.processing.SetActive(false);
        appInfoModel->isVideoLoading = false;
    }

    Inject<IAppInfoModel> appInfoModel;
    Inject<LoadVideoSignal> loadVideoSignal;
    Inject<VideoEventSignal> videoEventSignal;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;

    const AnalyticsScreen screen;
};

} // namespace Quorvex
