#pragma once
// While active, earned XP is multiplied: XP sources ask the query manager's
// GetXPMultiplier. Announces itself with the multiplier.
#include "core/Decimal.h"
#include "liveops/AnnouncementPopupRequests.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class ExtraXPEvent : public LiveOpsEvent {
public:
    static const Decimal MinimumMultiplier;  // 1.1
    static constexpr const char* MultiplierKey = "Multiplier";

    // A fetched multiplier is raised to at least 1.1.
    ExtraXPEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, Decimal multiplier);
    // As stored, without the floor (default 1.1).
    ExtraXPEvent(StorageDictionary storage, const LiveOpsEventServices& services);

    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::ExtraXP; }
    Decimal Multiplier() const { return _multiplier; }
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<ExtraXPEvent>& Fields();
    Decimal _multiplier;
};

class ExtraXPEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    ExtraXPEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                         DateTime endTime, float multiplier);
    float Multiplier() const { return _multiplier; }

private:
    float _multiplier;
};

}  // namespace Korv
