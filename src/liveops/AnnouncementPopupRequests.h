#pragma once
// The requests of every event's announcement popups: a loaded announcement
// asset, the callback that tells the event it was seen, and for timed
// popups the time the countdown runs to.
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/DateTime.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class LoadedAsset;

class AnnouncementPopupRequest : public PopupRequest {
public:
    using CloseCallback = std::function<void()>;
    // Queued, dismissable, modal, fast disappearing, keeping the level view,
    // the currency, population and presents bars in view.
    AnnouncementPopupRequest(const std::type_info& popupType, std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                             CloseCallback closeCallback);

    bool IsValid() const override;
    const std::shared_ptr<Korv::LoadedAsset>& LoadedAsset() const { return _loadedAsset; }
    const CloseCallback& GetCloseCallback() const { return _closeCallback; }

private:
    std::shared_ptr<Korv::LoadedAsset> _loadedAsset;
    CloseCallback _closeCallback;
};

class AnnouncementWithTimerPopupRequest : public AnnouncementPopupRequest {
public:
    AnnouncementWithTimerPopupRequest(const std::type_info& popupType, std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                      CloseCallback closeCallback, DateTime endTime)
        : AnnouncementPopupRequest(popupType, std::move(loadedAsset), std::move(closeCallback)), _endTime(endTime) {}
    // UTC.
    DateTime EndTime() const { return _endTime; }

private:
    DateTime _endTime;
};

class BasicAnnouncementPopupRequest : public AnnouncementPopupRequest {
public:
    BasicAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback);
};

}  // namespace Korv
