/*
 * Turns things that happen in the game into named events with parameters. The typed methods take
 * plain game values, the parameter helpers bring those values into the form the service accepts,
 * and LogEvent is the common way out. Counters have a second path: LogEventsWhenPassingThreshold
 * compares an old and a new value with one of the constant tables and yields an event for a mark
 * that lies between them. User properties use the SetUserProperty overloads instead, which report
 * whether they got through. No changeable field is declared here, so previous values, deltas and
 * session numbers come from the caller, who must keep them and pass them in the declared order.
 */
#pragma once
// The single entry through which the game reports what the player does:
// named events with typed parameters, user properties and the user id, and
// the conversion events fired when a counter passes its marks. Everything
// goes to the analytics service adapter (FirebaseManager::Analytics); an
// event made while the service is unavailable is dropped. Static members
// only; called on the main thread.
//
// Value forms: 32-bit integers are widened to 64 bits, booleans are sent as
// "true"/"false", enumeration members by name, date-times in the invariant
// "MM/dd/yyyy HH:mm:ss" form, and a currency as the service's two standard
// parameters (currency name, value).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/DeviceInfo.h"
#include "analytics/types/VideoSource.h"
#include "backend/types/AuthenticationType.h"
#include "buildings/types/BuildingRarity.h"
#include "buildings/types/WarehouseSource.h"
#include "chests/types/TreasureChestType.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/money/Currency.h"
#include "island/types/SurfaceType.h"
#include "liveops/types/LiveOpsEventType.h"
#include "platform/AnalyticsService.h"
#include "privacy/types/Gender.h"
#include "privacy/types/NotificationPermissionRequestSource.h"
#include "privacy/types/SocialMediaType.h"
#include "privacy/types/TrackingConsentStatus.h"
#include "quests/types/TutorialCharacterType.h"
#include "quests/types/TutorialSequenceType.h"
#include "quests/types/TutorialType.h"
#include "social/types/FriendRequestType.h"
#include "social/types/IslandVisitingSource.h"

namespace Korv {

// A mark of a counter and the event logged when the counter passes it.
struct AnalyticsThreshold {
    // Held in 64 bits like the values it is compared with, so a long-running total such as spent
    // gold needs no narrowing before the test.
    std::int64_t Threshold;
    // A view that does not own its text. The tables below point it at string literals, which live
    // as long as the program; a row built from a temporary std::string would be left pointing at
    // freed memory.
    std::string_view EventName;
};

// Every method is static and every field a compile-time constant, so there is no setup call and no
// instance to pass around. It also means the class declares nothing that remembers an event
// already sent: calling a method twice reports twice unless the caller prevents it.
class Analytics {
public:
    // Creating an object is a compile error, so calls have to be written as Analytics::Name(...).
    Analytics() = delete;

    // Event names.
    static constexpr std::string_view EventLevelUp = "level_up";
    // The text on the right is what reaches the service, while the constant's name matters to this
    // program alone. Firebase treats event names as case sensitive, so changing even one letter
    // starts a new event there and leaves the earlier figures under the old name. Rename the
    // constant freely, but treat the string as stored data.
    static constexpr std::string_view EventLevelStats = "level_stats";
    static constexpr std::string_view EventSession1Speedup = "session_1_speedup";
    static constexpr std::string_view EventSpeedupGold = "speedup_gold";
    static constexpr std::string_view EventSpeedupInTutorial = "speedup_in_tutorial";
    // As static constexpr members these are implicitly inline, so other source files can use them,
    // even by reference, without a separate definition elsewhere.
    static constexpr std::string_view EventPopulationReached = "population_reached";
    static constexpr std::string_view EventEmployeesReached = "employees_reached";
    static constexpr std::string_view EventRoadsChanged = "roads_changed";
    static constexpr std::string_view EventCollectedStartingCurrencies = "collected_starting_currencies";
    static constexpr std::string_view EventCurrencyConversionStarted = "currency_conversion_started";
    static constexpr std::string_view EventTraderOfferViewed = "trader_offer_viewed";
    static constexpr std::string_view EventTraderAcceptedOffer = "trader_accepted_offer";
    static constexpr std::string_view EventPurchaseBuilding = "purchase_building";
    static constexpr std::string_view EventUpgradeBuilding = "upgrade_building";
    static constexpr std::string_view EventDemolishBuilding = "demolish_building";
    static constexpr std::string_view EventMoveBuilding = "move_building";
    static constexpr std::string_view EventBuildingToWarehouse = "building_to_warehouse";
    static constexpr std::string_view EventBuildingFromWarehouse = "building_from_warehouse";
    static constexpr std::string_view EventBuildingImmediateBuild = "building_immediate_build";
    static constexpr std::string_view EventPurchaseExpansionWithGold = "purchase_expansion_with_gold";
    // Three separate names for the first, second and third expansion, next to the general event
    // above. There is none for a fourth or later one, so code that picks a name by position needs
    // a case that picks nothing.
    static constexpr std::string_view EventFirstExpansionBoughtWithGold = "first_expansion_bought_with_gold";
    static constexpr std::string_view EventSecondExpansionBoughtWithGold = "second_expansion_bought_with_gold";
    static constexpr std::string_view EventThirdExpansionBoughtWithGold = "third_expansion_bought_with_gold";
    static constexpr std::string_view EventPurchaseExpansionWithCash = "purchase_expansion_with_cash";
    // The names for sessions 1 to 4 stand for one session each, and the fifth is open-ended. By
    // these names session 3 belongs to first_expansion_bought_in_session_3, while sessions 5 and
    // 12 both belong to first_expansion_bought_in_session_5_plus.
    static constexpr std::string_view EventFirstExpansionBoughtInSession1 = "first_expansion_bought_in_session_1";
    static constexpr std::string_view EventFirstExpansionBoughtInSession2 = "first_expansion_bought_in_session_2";
    static constexpr std::string_view EventFirstExpansionBoughtInSession3 = "first_expansion_bought_in_session_3";
    static constexpr std::string_view EventFirstExpansionBoughtInSession4 = "first_expansion_bought_in_session_4";
    static constexpr std::string_view EventFirstExpansionBoughtInSession5Plus = "first_expansion_bought_in_session_5_plus";
    static constexpr std::string_view EventIslandPurchased = "island_purchased";
    // Two sets of five names, for the second and the third island. Hours 0 to 3 have a name each
    // and everything from 4 up shares the last one, so 2 hours reads as after_2_hours and 7 hours
    // as after_4_plus_hours. Other islands have no such name, so the island number must be checked
    // before the hour is used to choose.
    static constexpr std::string_view EventIsland2PurchasedAfter0Hours = "island_2_purchased_after_0_hours";
    static constexpr std::string_view EventIsland2PurchasedAfter1Hour = "island_2_purchased_after_1_hour";
    static constexpr std::string_view EventIsland2PurchasedAfter2Hours = "island_2_purchased_after_2_hours";
    static constexpr std::string_view EventIsland2PurchasedAfter3Hours = "island_2_purchased_after_3_hours";
    static constexpr std::string_view EventIsland2PurchasedAfter4PlusHours = "island_2_purchased_after_4_plus_hours";
    static constexpr std::string_view EventIsland3PurchasedAfter0Hours = "island_3_purchased_after_0_hours";
    static constexpr std::string_view EventIsland3PurchasedAfter1Hour = "island_3_purchased_after_1_hour";
    static constexpr std::string_view EventIsland3PurchasedAfter2Hours = "island_3_purchased_after_2_hours";
    static constexpr std::string_view EventIsland3PurchasedAfter3Hours = "island_3_purchased_after_3_hours";
    static constexpr std::string_view EventIsland3PurchasedAfter4PlusHours = "island_3_purchased_after_4_plus_hours";
    static constexpr std::string_view EventIslandOpened = "island_opened";
    static constexpr std::string_view EventAirshipSent = "airship_sent";
    static constexpr std::string_view EventWalkerBalloonClicked = "walker_balloon_clicked";
    static constexpr std::string_view EventQuestAccepted = "quest_accepted";
    static constexpr std::string_view EventQuestCompleted = "quest_completed";
    // This is one of the names Firebase itself recommends, as are level_up, tutorial_begin,
    // tutorial_complete, post_score and login in this list. Its standard reports recognise them by
    // exact spelling, so these in particular cannot be adapted to a local naming style.
    static constexpr std::string_view EventUnlockAchievement = "unlock_achievement";
    static constexpr std::string_view EventQuestCompletedFirst24h = "quest_completed_first24h";
    static constexpr std::string_view EventQuestCompletedFirst48h = "quest_completed_first48h";
    static constexpr std::string_view EventQuestCompletedFirst72h = "quest_completed_first72h";
    static constexpr std::string_view EventQuestRewardClaimed = "quest_reward_claimed";
    static constexpr std::string_view EventTutorialBegin = "tutorial_begin";
    static constexpr std::string_view EventTutorialRestart = "tutorial_restart";
    static constexpr std::string_view EventTutorialStepReached = "tutorial_step_reached";
    static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
    static constexpr std::string_view EventTutorialStopped = "tutorial_stopped";
    static constexpr std::string_view EventTutorialQuit = "tutorial_quit";
    static constexpr std::string_view EventTutorialCharacterChosen = "tutorial_character_chosen";
    static constexpr std::string_view EventExpansionWarehouseTutorialGroup = "expansion_warehouse_tutorial_group";
    static constexpr std::string_view EventEligibleForExpansionWarehouseTutorial = "eligible_for_expansion_warehouse_tutorial";
    static constexpr std::string_view EventPurchaseTreasureChest = "purchase_treasure_chest";
    static constexpr std::string_view EventKeyDealPurchased = "key_deal_purchased";
    static constexpr std::string_view EventWheelOfFortuneSpent = "wheel_of_fortune_spent";
    static constexpr std::string_view EventWheelOfFortuneEarned = "wheel_of_fortune_earned";
    static constexpr std::string_view EventFishingQuestStarted = "fishing_quest_started";
    static constexpr std::string_view EventFishingQuestExpired = "fishing_quest_expired";
    static constexpr std::string_view EventFishingMinigameStarted = "fishing_minigame_started";
    static constexpr std::string_view EventFishingQuestCollected = "fishing_quest_collected";
    static constexpr std::string_view EventPresentsEventMilestoneReached = "presents_event_milestone_reached";
    static constexpr std::string_view EventDailyBonusStreakCompleted = "daily_bonus_streak_completed";
    static constexpr std::string_view EventWCTaskCompleted = "wc_task_completed";
    static constexpr std::string_view EventWCTaskRewardCollected = "wc_task_reward_collected";
    static constexpr std::string_view EventWCTaskDiscarded = "wc_task_discarded";
    static constexpr std::string_view EventWCTaskSkippd = "wc_task_skippd";
    static constexpr std::string_view EventWCWeekRewardClaimed = "wc_week_reward_claimed";
    static constexpr std::string_view EventLiveOpsEventParticipated = "liveops_event_participated";
    static constexpr std::string_view EventSessionLength = "session_length";
    // Separate event names for the first 24, 48 and 72 hours, in addition to the plain
    // session_length. The quest completion events above have the same three windows, so a change
    // to the windows concerns both groups.
    static constexpr std::string_view EventSessionLengthFirst24h = "session_length_first24h";
    static constexpr std::string_view EventSessionLengthFirst48h = "session_length_first48h";
    static constexpr std::string_view EventSessionLengthFirst72h = "session_length_first72h";
    static constexpr std::string_view EventVideoOpened = "video_opened";
    static constexpr std::string_view EventVideoWatched = "video_watched";
    static constexpr std::string_view EventVideoCanceled = "video_canceled";
    static constexpr std::string_view EventVideoClicked = "video_clicked";
    static constexpr std::string_view EventInterstitialOpened = "interstitial_Opened";
    static constexpr std::string_view EventInterstitialWatched = "interstitial_watched";
    static constexpr std::string_view EventInterstitialClicked = "interstitial_clicked";
    static constexpr std::string_view EventAdmobSmartSegmentationPrediction = "admob_smart_segmentation_prediction";
    static constexpr std::string_view EventAdRevenue = "ad_revenue";
    static constexpr std::string_view EventHUDCountdownTimerShow = "hud_countdown_timer_show";
    static constexpr std::string_view EventHUDCountdownTimerClicked = "hud_countdown_timer_clicked";
    // Three names for visits within 5, 10 and 15 minutes. The limit is part of the event name and
    // not a parameter, so a different limit needs a new name; changing just the comparison would
    // mix two meanings under one event.
    static constexpr std::string_view EventVisitedCurrencyShopWithin5m = "visited_currency_shop_within_5m";
    static constexpr std::string_view EventVisitedCurrencyShopWithin10m = "visited_currency_shop_within_10m";
    static constexpr std::string_view EventVisitedCurrencyShopWithin15m = "visited_currency_shop_within_15m";
    static constexpr std::string_view EventIAPViewed = "iap_viewed";
    static constexpr std::string_view EventIAPPaymentInitated = "iap_payment_initated";
    static constexpr std::string_view EventIAPPaymentCancelled = "iap_payment_cancelled";
    static constexpr std::string_view EventIAPPaymentConfirmed = "iap_payment_confirmed";
    static constexpr std::string_view EventShopTabClicked = "shop_tab_clicked";
    static constexpr std::string_view EventTVMTabClicked = "tvm_tab_clicked";
    static constexpr std::string_view EventGiftCodeRedeemed = "giftcode_redeemed";
    static constexpr std::string_view EventPresentOffer = "present_offer";
    static constexpr std::string_view EventOneTimeOfferBuildingSeen = "one_time_offer_building_seen";
    static constexpr std::string_view EventOneTimeOfferTreasureChestSeen = "one_time_offer_treasure_chest_seen";
    static constexpr std::string_view EventOneTimeOfferBuildingPurchased = "one_time_offer_building_purchased";
    static constexpr std::string_view EventOneTimeOfferIAPIntentTreasureChest = "one_time_offer_iap_intent_treasurechest";
    static constexpr std::string_view EventOneTimeOfferTreasureChestPurchased = "one_time_offer_treasure_chest_purchased";
    static constexpr std::string_view EventCraneOfferStarted = "crane_offer_started";
    static constexpr std::string_view EventCraneOfferIAPPurchased = "crane_offer_iap_purchased";
    static constexpr std::string_view EventSubscriptionStarted = "subscription_started";
    static constexpr std::string_view EventSubscriptionEnded = "subscription_ended";
    static constexpr std::string_view EventSession = "session";
    static constexpr std::string_view EventDayPlayed = "day_played";
    static constexpr std::string_view EventDaysPlayedStreak = "days_played_streak";
    static constexpr std::string_view EventSessionStats = "session_stats";
    static constexpr std::string_view EventSession1ServerSync = "session_1_server_sync";
    static constexpr std::string_view EventAppToBackground = "app_to_background";
    static constexpr std::string_view EventAppToForeground = "app_to_foreground";
    static constexpr std::string_view EventSSEngagement = "ss_engagement";
    static constexpr std::string_view EventExceptionReport = "exceptionreport";
    static constexpr std::string_view EventFriendRequestSentToFriendCode = "friend_request_sent_to_friendcode";
    static constexpr std::string_view EventFriendRequestSentToSuggestion = "friend_request_sent_to_suggestion";
    static constexpr std::string_view EventFriendRequestAccepted = "friend_request_accepted";
    static constexpr std::string_view EventFriendRequestDeclined = "friend_request_declined";
    static constexpr std::string_view EventFriendGiftReceived = "friend_gift_received";
    static constexpr std::string_view EventFriendGiftSent = "friend_gift_sent";
    static constexpr std::string_view EventIslandVisiting = "island_visiting";
    static constexpr std::string_view EventIslandLiked = "island_liked";
    static constexpr std::string_view EventIslandUnliked = "island_unliked";
    static constexpr std::string_view EventAvatarSelected = "avatar_selected";
    static constexpr std::string_view EventPostScore = "post_score";
    // The general sign-in event stands beside names for particular sign-in services. A count over
    // all sign-ins that adds these names together would count a sign-in twice if it was reported
    // under both.
    static constexpr std::string_view EventLogin = "login";
    static constexpr std::string_view EventLoginGameSparks = "login_gamesparks";
    static constexpr std::string_view EventLoginGameCenter = "login_gamecenter";
    static constexpr std::string_view EventLoginGooglePlayGames = "login_googleplaygames";
    static constexpr std::string_view EventFacebookAccountConnected = "facebook_account_connected";
    static constexpr std::string_view EventSocialAuthentication = "social_authentication";
    static constexpr std::string_view EventCloudConflict = "cloud_conflict";
    static constexpr std::string_view EventSettingsNotificationsChanged = "settings_notifications_changed";
    static constexpr std::string_view EventSettingsMusicChanged = "settings_music_changed";
    static constexpr std::string_view EventSettingsSFXChanged = "settings_sfx_changed";
    static constexpr std::string_view EventSettingsLanguageChanged = "settings_language_changed";
    static constexpr std::string_view EventNewsletterSubscription = "newsletter_subscription";
    static constexpr std::string_view EventAgeSet = "age_set";
    static constexpr std::string_view EventGenderSet = "gender_set";
    static constexpr std::string_view EventConsentChanged = "consent_changed";
    static constexpr std::string_view EventATTPermissionResponse = "att_permission_response";
    static constexpr std::string_view EventNotificationPermissionRequest = "notification_permission_request";
    static constexpr std::string_view EventSocialMediaLinkOpened = "social_media_link_opened";
    static constexpr std::string_view EventRatingPopupAction = "rating_popup_action";
    static constexpr std::string_view EventDeviceUUID = "device_uuid";
    // Distinct from device_uuid above. The two differ by name alone and both methods for them take
    // a plain string, so the compiler cannot notice if one identifier is sent as the other.
    static constexpr std::string_view EventUUID = "uuid";
    static constexpr std::string_view EventAdvertisersId = "advertisers_id";
    static constexpr std::string_view EventVendorId = "vendor_id";
    static constexpr std::string_view EventDeviceInfo = "device_info";
    // Parameter names.
    static constexpr std::string_view ParameterLevel = "level";
    // These are the keys of the parameters, shared by many events. Changing a string here
    // therefore changes that key in every event that uses the constant, not just in the one being
    // worked on.
    static constexpr std::string_view ParameterPopulation = "population";
    static constexpr std::string_view ParameterHappiness = "happiness";
    static constexpr std::string_view ParameterJobs = "jobs";
    static constexpr std::string_view ParameterMinutesPlayed = "minutes_played";
    // Many counting methods below carry this pair: delta is the change and abs_value the absolute
    // figure. With both in an event, a report can add up the changes or read the latest standing
    // without needing the other events.
    static constexpr std::string_view ParameterDelta = "delta";
    static constexpr std::string_view ParameterAbsValue = "abs_value";
    static constexpr std::string_view ParameterSessionCount = "session_count";
    // Spelled the same as AttributeParameterValue further down. An event that carries a currency
    // already has its amount under "value", so adding another parameter with this key would name
    // the same key twice.
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterAdded = "added";
    static constexpr std::string_view ParameterRemoved = "removed";
    static constexpr std::string_view ParameterTotal = "total";
    static constexpr std::string_view ParameterCashDoubled = "cash_doubled";
    static constexpr std::string_view ParameterGoldDoubled = "gold_doubled";
    static constexpr std::string_view ParameterFromCurrency = "from_currency";
    static constexpr std::string_view ParameterFromAmount = "from_amount";
    static constexpr std::string_view ParameterToCurrency = "to_currency";
    static constexpr std::string_view ParameterToAmount = "to_amount";
    static constexpr std::string_view ParameterTraderAffordImmediately = "trader_afford_immediately";
    static constexpr std::string_view ParameterTraderOffer = "trader_offer";
    static constexpr std::string_view ParameterBuildingName = "building_name";
    static constexpr std::string_view ParameterBuildingType = "building_type";
    static constexpr std::string_view ParameterBuildingRarity = "building_rarity";
    static constexpr std::string_view ParameterSurfaceType = "surface_type";
    static constexpr std::string_view ParameterWarehouseSource = "warehouse_source";
    static constexpr std::string_view ParameterIslandName = "island_name";
    static constexpr std::string_view ParameterFromIsland = "from_island";
    static constexpr std::string_view ParameterToIsland = "to_island";
    static constexpr std::string_view ParameterBalloonType = "balloon_type";
    static constexpr std::string_view ParameterQuest = "quest";
    static constexpr std::string_view ParameterAchievementId = "achievement_id";
    static constexpr std::string_view ParameterType = "type";
    static constexpr std::string_view ParameterSequenceNumber = "sequence_number";
    static constexpr std::string_view ParameterTutorialNumber = "tutorial_number";
    static constexpr std::string_view ParameterTutorialEventNumber = "tutorial_event_number";
    static constexpr std::string_view ParameterStep = "step";
    static constexpr std::string_view ParameterTutorialCharacter = "tutorial_character";
    // The same text as UserPropertyABGroup. In Firebase, event parameters and user properties are
    // kept apart, so the two do not overwrite each other: one describes a single event, the other
    // the user.
    static constexpr std::string_view ParameterABGroup = "abgroup";
    static constexpr std::string_view ParameterEligible = "eligible";
    static constexpr std::string_view ParameterChestType = "chest_type";
    static constexpr std::string_view ParameterPurchasedWith = "purchased_with";
    static constexpr std::string_view ParameterCurrencyType = "currency_type";
    static constexpr std::string_view ParameterCurrencyAmount = "currency_amount";
    static constexpr std::string_view ParameterSecondsSinceQuestStart = "seconds_since_quest_start";
    static constexpr std::string_view ParameterMilestone = "milestone";
    static constexpr std::string_view ParameterWCTaskId = "wc_task_id";
    static constexpr std::string_view ParameterWCWeekId = "wc_week_id";
    static constexpr std::string_view ParameterLiveOpsEventId = "liveops_event_id";
    static constexpr std::string_view ParameterLiveOpsEvent = "liveops_event";
    static constexpr std::string_view ParameterVideoSource = "video_source";
    static constexpr std::string_view ParameterRevenue = "revenue";
    static constexpr std::string_view ParameterCurrency = "currency";
    static constexpr std::string_view ParameterPrecision = "precision";
    static constexpr std::string_view ParameterIAPIdentifier = "iap_identifier";
    static constexpr std::string_view ParameterIAPPaymentError = "iap_payment_error";
    static constexpr std::string_view ParameterTabName = "tab_name";
    static constexpr std::string_view ParameterItemId = "item_id";
    static constexpr std::string_view ParameterOfferName = "offer_name";
    static constexpr std::string_view ParameterChestCost = "chest_cost";
    static constexpr std::string_view ParameterSubscriptionIdentifier = "subscription_identifier";
    static constexpr std::string_view ParameterGoldBalance = "gold_balance";
    static constexpr std::string_view ParameterBuildingCount = "building_count";
    static constexpr std::string_view ParameterExpansionsBought = "expansions_bought";
    static constexpr std::string_view ParameterDidFirebaseSync = "did_firebase_sync";
    static constexpr std::string_view ParameterDidStatServerSync = "did_statserver_sync";
    static constexpr std::string_view ParameterSource = "source";
    static constexpr std::string_view ParameterAvatarIdentifier = "avatar_identifier";
    static constexpr std::string_view ParameterScore = "score";
    static constexpr std::string_view ParameterMethod = "method";
    // This key and the next are in camel case, unlike the lower-case keys with underscores around
    // them. The spelling is part of the reported data, so bringing them into line with the rest
    // would split the figures.
    static constexpr std::string_view ParameterPlayerId = "playerId";
    static constexpr std::string_view ParameterUserId = "userId";
    static constexpr std::string_view ParameterId = "id";
    static constexpr std::string_view ParameterEmail = "email";
    static constexpr std::string_view ParameterEnabled = "enabled";
    static constexpr std::string_view ParameterCloudConflictAction = "cloud_conflict_action";
    static constexpr std::string_view ParameterCloudConflictLevel = "cloud_conflict_level";
    static constexpr std::string_view ParameterCloudConflictTimeStamp = "cloud_conflict_time_stamp";
    static constexpr std::string_view ParameterAge = "age";
    static constexpr std::string_view ParameterGender = "gender";
    static constexpr std::string_view ParameterHasConsent = "has_consent";
    static constexpr std::string_view ParameterConsentType = "consent_type";
    static constexpr std::string_view ParameterNotificationPermissionResponse = "notification_permission_response";
    static constexpr std::string_view ParameterNotificationRequestSource = "notification_request_source";
    static constexpr std::string_view ParameterSocialMediaType = "social_media_type";
    static constexpr std::string_view ParameterRatingAction = "rating_action";
    static constexpr std::string_view ParameterRatingStarAmount = "rating_star_amount";
    static constexpr std::string_view ParameterDeviceModel = "device_model";
    static constexpr std::string_view ParameterDeviceName = "device_name";
    static constexpr std::string_view ParameterDeviceType = "device_type";
    static constexpr std::string_view ParameterGraphicsDeviceId = "graphics_device_id";
    static constexpr std::string_view ParameterGraphicsDeviceName = "graphics_device_name";
    static constexpr std::string_view ParameterGraphicsMemorySize = "graphics_memory_size";
    static constexpr std::string_view ParameterProcessorType = "processor_type";
    static constexpr std::string_view ParameterSystemMemorySize = "system_memory_size";
    static constexpr std::string_view ParameterResolution = "resolution";
    // Fixed parameter values.
    static constexpr std::string_view ParameterValueChestPurchaseTypeVideo = "video";
    // These strings are values and not keys, so they belong in the second half of a parameter.
    // They are written out here instead of being taken from an enumeration through EnumParameter,
    // so renaming an enumerator elsewhere does not alter them.
    static constexpr std::string_view ParameterValueChestPurchaseTypeFree = "free";
    static constexpr std::string_view ParameterValueChestPurchaseTypeKeys = "keys";
    static constexpr std::string_view ParameterValueChestPurchaseTypeIAP = "iap";
    // Single conversion events.
    static constexpr std::string_view ConversionEventSubscribedToNewsletter = "conv_subscribed_to_newsletter";
    // By their names the age ranges meet without a gap: 35 belongs to 18_to_35, 36 and 50 to
    // 36_50, and 51 to above_50. There is no name for an age under 18, so code choosing among them
    // must be able to choose none.
    static constexpr std::string_view ConversionEventAgeAbove50 = "conv_age_set_above_50";
    static constexpr std::string_view ConversionEventAge36To50 = "conv_age_set_36_50";
    static constexpr std::string_view ConversionEventAge18To35 = "conv_age_set_18_to_35";
    // Names exist for female and male. Any further value of Gender has no conversion event here
    // and needs a path that sends nothing.
    static constexpr std::string_view ConversionEventGenderFemale = "conv_gender_set_female";
    static constexpr std::string_view ConversionEventGenderMale = "conv_gender_set_male";
    static constexpr std::string_view ConversionEventIOSTablet = "conv_ios_tablet";
    static constexpr std::string_view ConversionEventIOSHighEndDevice = "conv_ios_high_end_device";
    // User properties.
    static constexpr std::string_view UserPropertyUserKey = "user_key";
    // User properties describe the user and not a single event: once set, Firebase attaches them
    // to the events logged afterwards. A property that matters for an event therefore has to be
    // set before that event is logged.
    static constexpr std::string_view UserPropertySaveGuid = "save_guid";
    static constexpr std::string_view UserPropertyABGroup = "abgroup";
    static constexpr std::string_view UserPropertyIAPConsumedCount = "iap_consumed_count";
    // Three group properties stand side by side: abgroup, abgroup_device and abgroup_liveops.
    // Keeping separate keys matters because setting a user property again replaces its value, so a
    // shared key would keep just the last assignment written.
    static constexpr std::string_view UserPropertyLocalAbGroup = "abgroup_device";
    static constexpr std::string_view UserPropertyLiveOpsAbGroup = "abgroup_liveops";
    static constexpr std::string_view UserPropertyLiveOpsActiveEvents = "liveops_active_events";
    static constexpr std::string_view UserPropertyIDFV = "user_idfv";
    // A user property too, though its constant lacks the UserProperty prefix of the others. A
    // search by that prefix misses it.
    static constexpr std::string_view NotificationsProperty = "notifications";

    // The service's standard names, as the adapter gives them.
    static constexpr std::string_view AttributeEventSpendVirtualCurrency = "spend_virtual_currency";
    // The counterpart of spend_virtual_currency. Both are names Firebase defines for in-game
    // currencies, which is why they are kept apart from the game's own event names and should not
    // be restyled.
    static constexpr std::string_view AttributeEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view AttributeParameterVirtualCurrencyName = "virtual_currency_name";
    // The amount that belongs to virtual_currency_name. The two are useful only together: an
    // amount without its currency could be cash or gold, and a currency without an amount says
    // nothing about how much.
    static constexpr std::string_view AttributeParameterValue = "value";
    static constexpr std::string_view AttributeParameterItemName = "item_name";

    // Threshold tables: the event of every mark a counter passes, lowest first.
    static constexpr std::array<AnalyticsThreshold, 4> ConversionEventSpeedup = {
        {{1, "speedup_1"}, {5, "speedup_5"}, {10, "speedup_10"}, {20, "speedup_20"}}};
    // The outer braces belong to std::array, the second pair to the plain array inside it and the
    // inner ones to the rows. The size must match the number of rows: too small does not compile,
    // while too large silently adds a row with mark 0 and an empty event name.
    static constexpr std::array<AnalyticsThreshold, 4> ConversionEventExpansionPurchasedWithGold = {
        {{1, "expansion_purchased_1"}, {5, "expansion_purchased_5"}, {10, "expansion_purchased_10"},
         {20, "expansion_purchased_20"}}};
    // The session number is part of the event names, and this table and the next have the same
    // marks 10, 15 and 20. The caller of the threshold test must therefore pick the table by
    // session first. A rise from level 14 to 16 gives session_1_level_15 with this one and
    // session_2_level_15 with the other.
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession1Level = {
        {{10, "session_1_level_10"}, {15, "session_1_level_15"}, {20, "session_1_level_20"}}};
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession2Level = {
        {{10, "session_2_level_10"}, {15, "session_2_level_15"}, {20, "session_2_level_20"}}};
    // Marks for gold spent in the first session, far denser at the low end than
    // ConversionEventSpendGold. Going from 20 to 120 passes 50 and 100 here, but 25 and 100 in
    // that table, so a single spend can yield events from both.
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession1SpendGold = {
        {{10, "session_1_spend_gold_10"}, {50, "session_1_spend_gold_50"}, {100, "session_1_spend_gold_100"}}};
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession2SpendGold = {
        {{10, "session_2_spend_gold_10"}, {50, "session_2_spend_gold_50"}, {100, "session_2_spend_gold_100"}}};
    // These marks are minutes of session length. The test is on crossing and not on equality, so a
    // count that jumps from 9 to 11 still yields the event for 10.
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession1SessionLength = {
        {{10, "session_1_session_length_10"}, {25, "session_1_session_length_25"},
         {40, "session_1_session_length_40"}}};
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventSession2SessionLength = {
        {{10, "session_2_session_length_10"}, {25, "session_2_session_length_25"},
         {40, "session_2_session_length_40"}}};
    static constexpr std::array<AnalyticsThreshold, 5> ConversionEventVideoWatched = {
        {{1, "video_watched_1"}, {25, "video_watched_25"}, {50, "video_watched_50"}, {100, "video_watched_100"},
         {200, "video_watched_200"}}};
    // A table with a single row still needs all three levels of braces. The mark 1 is passed by
    // going from 0 to 1 and not again by going from 1 to 2, so the event stands for the first
    // occurrence.
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventVideoClicked = {{{1, "video_clicked_1"}}};
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventInterstitialWatched = {
        {{1, "interstitial_watched_1"}}};
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventInterstitialClicked = {
        {{1, "interstitial_clicked_1"}}};
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventOpenIAPTab = {
        {{5, "conv_opened_iap_shop_5_times"}}};
    // The marks are whole numbers, while MoneySpent receives its totals as Decimal. A total has to
    // become a whole number before the threshold test, and the way this is done decides edge
    // cases: 24.99 cut down to 24 stays below the first mark, while rounding to 25 reaches it.
    static constexpr std::array<AnalyticsThreshold, 2> ConversionEventSpendMoney = {
        {{25, "conv_iap_atleast_25_dollar"}, {50, "conv_iap_atleast_50_dollar"}}};
    // A large spend can pass several marks at once. From 90 to 600 the rows 100 and 500 match,
    // since both are above 90 and at most 600; 25 was passed earlier and 1000 is still ahead.
    static constexpr std::array<AnalyticsThreshold, 5> ConversionEventSpendGold = {
        {{25, "spend_gold_25"}, {100, "spend_gold_100"}, {500, "spend_gold_500"}, {1000, "spend_gold_1000"},
         {5000, "spend_gold_5000"}}};
    // Levels reached in any session, in contrast to the two session level tables above. Level 15
    // and no other appears in both kinds, so in session 1 a rise from 14 to 15 passes a mark in
    // each.
    static constexpr std::array<AnalyticsThreshold, 3> ConversionEventLevelReached = {
        {{15, "level_reached_15"}, {25, "level_reached_25"}, {35, "level_reached_35"}}};
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventDailyBonusStreakCompleted = {
        {{1, "daily_bonus_streak_completed_1"}}};
    // This table and the next have the same mark, 5, and differ in the sessions their names cover.
    // In session 1 both apply, so a rise from 4 to 5 passes the mark in each of them; in session 2
    // just the second one applies.
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventSession1CurrencyMenuWatched = {
        {{5, "session_1_currency_menu_watched_5"}}};
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventSession1Or2CurrencyMenuWatched = {
        {{5, "session_1_or_2_currency_menu_watched_5"}}};
    // Covers a longer period with a higher mark than the two tables before it, so the count going
    // from 4 to 5 matches there and not here. The step from 9 to 10 matches here.
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventWeek1CurrencyMenuWatched = {
        {{10, "week_1_currency_menu_watched_10"}}};
    // A friend count can fall as well as rise. Going from 1 to 0 logs nothing, but the next rise
    // from 0 to 1 passes the mark again, so this event can come more than once for the same player
    // unless the caller guards against it.
    static constexpr std::array<AnalyticsThreshold, 1> ConversionEventFriendCount = {
        {{1, "conv_has_made_friends_1"}}};

    // Session numbers that send "session_stats", and the session lengths
    // (minutes) that send "session_length" (there is no 15).
    static constexpr std::array<std::int32_t, 8> SessionStatEventSessionCounts = {2, 3, 4, 5, 6, 10, 15, 25};
    // These are plain minute values without event names, unlike the threshold rows. The values 10
    // and 25 are also marks in the two session length tables, whose last mark, 40, is missing
    // here, so a change to one set does not carry over to the other.
    static constexpr std::array<std::int32_t, 5> SessionLengthsInMinutes = {5, 10, 20, 25, 30};

    // ---- Machinery --------------------------------------------------------------

    // Sends the event when the service is available, else drops it.
    static void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters = {});
    // Lets a caller write the parameters straight into the call in braces, which a std::span does
    // not accept in C++20. A call with the event name alone goes to the overload above, whose
    // default is an empty span. In both forms the parameters are only borrowed for the call, so
    // nothing may hold on to them afterwards without copying.
    static void LogEvent(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters);
    // True when the property reached the service.
    static bool SetUserProperty(std::string_view key, std::string_view value);
    // A 64-bit argument does not compile here: narrowing to 32 bits and converting to bool rank
    // equally, so the call is ambiguous. Convert on purpose at the call site, after checking that
    // the value fits.
    static bool SetUserProperty(std::string_view key, std::int32_t value);
    static bool SetUserProperty(std::string_view key, bool value);
    // Needed because of the bool overload. A string literal turns into bool by a built-in
    // conversion, which the language prefers over building a string_view, so without this overload
    // a call with the value "B" would set the property to true. The pointer must be non-null and
    // point to zero-terminated text, as string_view measures its length.
    static bool SetUserProperty(std::string_view key, const char* value) {
        return SetUserProperty(key, std::string_view(value));
    }
    // Returns nothing, unlike SetUserProperty, so a caller cannot find out from this call whether
    // the id arrived.
    static void SetUserId(const std::string& id);
    // Logs the event of every mark with old < mark <= new; nothing when the
    // value did not grow.
    static void LogEventsWhenPassingThreshold(std::span<const AnalyticsThreshold> table, std::int64_t oldValue,
                                              std::int64_t newValue);

    // Gives the currency half of the pair that describes an amount of money; ValueParameter gives
    // the other half. Use both in the same event.
    static AnalyticsParameter CurrencyParameter(const std::string& currencyName);
    // The overloads for a number, a text and a bool all concern the same key, so an event should
    // use just one of them. A 32-bit argument has to be cast to std::int64_t first, because
    // widening and converting to bool rank equally and the call would be ambiguous.
    static AnalyticsParameter ValueParameter(std::int64_t value);
    // Pass a real std::string. A bare string literal would choose the bool overload below, since
    // the built-in conversion from pointer to bool wins over constructing a std::string.
    static AnalyticsParameter ValueParameter(const std::string& value);
    static AnalyticsParameter ValueParameter(bool value);
    static AnalyticsParameter ItemNameParameter(const std::string& itemName);
    // Takes the key as an argument, unlike the bool form of ValueParameter. The value travels as
    // text, so a report has to compare it with the words true and false and not with 1 and 0.
    static AnalyticsParameter BoolParameter(std::string_view name, bool value);
    // The text has no time zone and no fraction of a second. Whoever reads it must know which
    // clock the given DateTime came from.
    static AnalyticsParameter DateTimeParameter(std::string_view name, DateTime value);
    template <typename T>
    static AnalyticsParameter EnumParameter(std::string_view name, T value) {
        // T is deduced from the argument, so the enumeration need not be named in the call, but
        // EnumNames must support it. The body stands in the header because templates are
        // instantiated where they are used. As the name itself is sent, renaming an enumerator
        // changes the reported data.
        return AnalyticsParameter(std::string(name), EnumNames<T>::Name(value));
    }
    // "03/07/2021 14:05:09" for 7 March 2021, whatever the device's culture.
    static std::string InvariantDateTime(DateTime value);

    // The five functions here return their text by value. Keep the result in a std::string if it
    // is needed beyond the statement; a string_view made from the temporary would outlive its
    // text.
    static std::string GetSpentReasonString(CurrenciesSpentReason reason);
    static std::string GetEarnedReasonString(CurrenciesEarnedReason reason);
    static std::string GetWarehouseSourceString(WarehouseSource source);
    static std::string GetVideoSourceString(VideoSource source);
    static std::string GetIslandVisitingSourceString(IslandVisitingSource source);

    // ---- User properties and the user id ---------------------------------------

    static void SetUserKey(const std::string& userKey);
    // Whether the identifier reached the service; the caller tries again later otherwise.
    static bool TrySetSaveGuid(const std::string& saveGuid);
    // The setters from here to SetIDFVUserProperty return void, unlike TrySetSaveGuid, so the
    // result of the attempt is not available to the caller. Code that depends on a property having
    // arrived has to use a function that returns bool.
    static void SetABGroup(const std::string& abGroup);
    static void SetNotificationsEnabled(bool enabled);
    static void SetIAPConsumedCountUserProperty(std::int32_t count);
    // The device's local A/B assignments, as the caller built the text.
    static void SetLocalAbGroupUserProperty(const std::string& abGroups);
    static void SetLiveOpsAbGroupUserProperty(const std::string& abGroups);
    static void SetActiveLiveOpsEvents(const std::string& activeEvents);
    static void SetIDFVUserProperty(const std::string& idfv);

    // ---- Currencies and threshold feeders --------------------------------------

    static void SpendVirtualCurrency(const std::string& currencyName, CurrenciesSpentReason spentReason,
                                     std::int64_t amount);
    // Unlike SpendVirtualCurrency, this also takes the balance. Amount and total are neighbouring
    // 64-bit numbers, so exchanging them compiles without a warning: for 50 gold earned with 300
    // in hand the order is 50, 300.
    static void EarnVirtualCurrency(const std::string& currencyName, CurrenciesEarnedReason earnedReason,
                                    std::int64_t amount, std::int64_t currentTotal);
    // Takes the new value before the old one, as do the next three methods, while
    // LogEventsWhenPassingThreshold, MinutePlayed and LevelUp take the old one first. The types
    // are equal, so a mix-up compiles. The threshold test then sees a value that fell and logs
    // nothing: new 30 and old 20 passes the 25 mark, the reverse passes none.
    static void GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount);
    // Decimal keeps cents exactly, where a binary floating-point total could drift through
    // repeated addition and land on the wrong side of a mark.
    static void MoneySpent(const Decimal& newValue, const Decimal& oldValue);
    // The counts are 32-bit and widen to the 64-bit arguments of the threshold test without loss.
    // For the tab's single mark, 5, the deciding call is the one with new 5 and old 4.
    static void IAPTabOpened(std::int32_t newValue, std::int32_t oldValue);
    static void FriendCountChanged(std::int32_t newValue, std::int32_t oldValue);
    // Once per minute of play; minutes are counted within the session.
    static void MinutePlayed(std::int64_t oldMinutesPlayed, std::int64_t newMinutesPlayed,
                             std::int64_t totalHoursSinceCleanGame, std::int32_t sessionCount);

    // ---- Levels, speed-ups and city figures ------------------------------------

    static void LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation,
                        std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed,
                        std::int32_t sessionCount);
    // Takes a single level and no session number, so unlike LevelUp it has no old and new pair
    // from which a crossed mark could be found.
    static void LevelStats(std::int32_t level, std::int32_t population, std::int32_t happiness, std::int32_t jobs,
                           std::int64_t minutesPlayed);
    // Three 32-bit numbers and then the session count, all of one type: the change, the absolute
    // figure, the value before, the session. With speedup counts going from 4 to 5 in session 1
    // the call starts 1, 5, 4, 1. Exchanging the second and third makes the counter appear to
    // fall, and no mark is passed.
    static void Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount,
                        bool containsGold);
    static void SpeedupDuringTutorial();
    static void PopulationReached(std::int32_t count);
    static void EmployeesReached(std::int32_t count);
    // Takes the two changes separately and not as a net figure, so a player who adds 3 roads and
    // removes 3 still shows activity. The total comes last.
    static void RoadsChanged(std::int32_t added, std::int32_t removed, std::int32_t total);
    static void CollectedStartingCurrencies(bool doubledCash, bool doubledGold);
    // The arguments form two pairs, first what is given up and then what is received. Exchanging
    // the pairs compiles and reports the conversion in the opposite direction.
    static void CurrencyConversionStarted(const std::string& fromCurrency, std::int64_t fromAmount,
                                          const std::string& toCurrency, std::int64_t toAmount);
    // The offer as what the player pays and gets.
    static void LogViewingCurrenciesTraderDeal(bool couldAffordOfferImmediately, const CurrenciesPtr& fromCurrencies,
                                               const CurrenciesPtr& toCurrencies);
    // Has the same arguments as the method for viewing, so offers seen and offers accepted can be
    // compared. Both sides are of the same type: what the player pays goes first, what the player
    // gets second.
    static void LogAcceptedCurrenciesTraderOffer(bool couldAffordOfferImmediately, const CurrenciesPtr& fromCurrencies,
                                                 const CurrenciesPtr& toCurrencies);

    // ---- Buildings, warehouse, expansions, islands, balloons -------------------

    // Nothing without a valid first currency in the cost.
    static void BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost);
    // Nothing for a free upgrade.
    static void BuildingUpgradeStarted(const std::string& buildingName, std::int64_t level, const CurrenciesPtr& cost);
    static void BuildingDemolished(const std::string& buildingName);
    static void BuildingMoved(const std::string& buildingName);
    // Level is 32 bits here and 64 bits in BuildingUpgradeStarted, so a level can pass from here
    // to there without loss but not the other way round.
    static void BuildingMovedToWarehouse(const std::string& buildingName, std::int32_t level, WarehouseSource source);
    static void BuildingMovedFromWarehouse(const std::string& buildingName, std::int32_t level,
                                           WarehouseSource source);
    static void BuildingImmediateBuild();
    // Unlike Speedup, this has no argument for the previous value. Code that tests the expansion
    // table needs the count before the purchase from elsewhere, for example as the absolute figure
    // less the change: 5 - 1 = 4 passes the 5 mark.
    static void ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue);
    static void ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue);
    static void FirstExpansionBought(std::int32_t session);
    // The number of islands unlocked and the hours played stand next to each other in that order,
    // in 32 and 64 bits. Both convert to one another implicitly, so a swap compiles and would
    // choose the wrong island and the wrong hour name.
    static void IslandPurchased(const std::string& islandName, const Currency& cost, std::int32_t islandsUnlocked,
                                std::int64_t hoursPlayed);
    static void IslandOpened(const std::string& islandName);
    // Two texts of the same type, where it comes from and then where it goes. The order is the
    // only thing that tells them apart.
    static void AirshipSent(const std::string& origin, const std::string& destination);
    static void WalkerRewardBalloonClicked(const std::string& balloonType, const Currency& reward);
    // Has no reward argument, in contrast to the method above it, so this event cannot carry a
    // currency and amount.
    static void WalkerExclamationBalloonClicked(const std::string& balloonType);

    // ---- Quests and tutorials --------------------------------------------------

    static void QuestAccepted(const std::string& questName, std::int32_t delta, std::int32_t absValue);
    // Takes the target and the hours as 64-bit numbers with the reward between them, and then the
    // usual change and absolute figure. The reward is a Currency, so the rule for invalid
    // currencies in AppendCurrency concerns it as well.
    static void QuestCompleted(const std::string& questName, std::int64_t target, const Currency& reward,
                               std::int64_t totalHoursSinceCleanGame, std::int32_t delta, std::int32_t absValue);
    static void QuestRewardClaimed(const std::string& questName, std::int32_t delta, std::int32_t absValue);
    // The tutorial methods share the same first three arguments, so the events of one tutorial can
    // be matched with each other. Pass the same type, sequence and number from start to finish; a
    // different number in one of them breaks the chain in the reports.
    static void TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                std::int32_t delta, std::int32_t absValue);
    static void TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                  std::int32_t delta, std::int32_t absValue);
    // The step stands between the tutorial number and the change, making four 32-bit numbers in a
    // row. For step 3 of tutorial 2 they begin 2, 3. Leaving out the step does not compile, but
    // exchanging it with the number does.
    static void TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                    std::int32_t tutorialStep, std::int32_t delta, std::int32_t absValue);
    static void TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                 std::int32_t delta, std::int32_t absValue);
    static void TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                std::int32_t delta, std::int32_t absValue);
    // Has no change and no absolute figure, so it does not have all the arguments that
    // LogTutorialEvent requires.
    static void TutorialQuit(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
    static void TutorialCharacterChosen(TutorialCharacterType tutorialCharacterType);
    static void ExpansionWarehouseTutorialGroupSet(const std::string& abGroup);
    static void EligibleForExpansionWarehouseTutorial(bool eligible);

    // ---- Chests, key deals, wheel, fishing, presents, streaks, challenges -------

    static void WoodenTreasureChestOpen(const std::string& chestTypeName, bool withVideo, std::int32_t delta,
                                        std::int32_t absValue);
    // Takes the cost as a name and an amount and not as a Currency, so the caller has to split it,
    // and the check for an invalid currency in AppendCurrency does not come with the type.
    static void TreasureChestPurchasedWithKeys(const std::string& chestTypeName, const std::string& costCurrencyName,
                                               std::int64_t costAmount, std::int32_t delta, std::int32_t absValue);
    static void TreasureChestPurchasedWithoutKeys(const std::string& chestTypeName, std::int32_t delta,
                                                  std::int32_t absValue);
    static void KeyDealPurchased(const std::string& buildingName, const Currency& cost);
    static void WheelOfFortuneSpent(const std::string& currency, std::int64_t amount);
    static void WheelOfFortuneEarned(const std::string& currency, std::int64_t amount);
    static void FishingQuestStarted();
    static void FishingQuestExpired();
    static void FishingMinigameStarted();
    static void FishingRewardCollected(const Currency& reward, std::int64_t secondsSinceQuestStart);
    static void PresentsEventMilestoneReached(std::int32_t milestone);
    // The previous value comes last, after the change and the absolute figure. For a first
    // completed streak the call is 1, 1, 0, and 0 to 1 passes the table's mark.
    static void DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void WeeklyChallengesEventChallengeAchieved(const std::string& identifier);
    static void WeeklyChallengesEventChallengeRewardCollected(const std::string& identifier);
    static void WeeklyChallengesEventChallengeDiscarded(const std::string& identifier);
    static void WeeklyChallengesEventChallengeSkipped(const std::string& identifier);
    static void WeeklyChallengesEventWeekRewardCollected(const std::string& identifier);
    static void LiveOpsEventParticipated(std::int64_t id, LiveOpsEventType type);

    // ---- Videos and interstitials ----------------------------------------------

    static void VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source);
    // The four video methods have identical signatures and differ by name alone. None takes the
    // previous count, although a table with marks up to 200 exists for watched videos;
    // InterstitialWatched below does take it.
    static void VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void VideoClicked(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void InterstitialOpened(std::int32_t delta, std::int32_t absValue);
    // The earlier count is an argument here, as needed for a threshold test. With 0 before and 1
    // now the single mark of the table is passed; from the second one on it is not.
    static void InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void InterstitialClicked(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void AdmobSmartSegmentationPredication();
    // The revenue is a whole number, so fractions of the currency must already be covered by the
    // unit it is given in. The currency and the precision are both strings, in that order.
    static void AdmobAdRevenue(std::int64_t revenue, const std::string& currency, const std::string& precision);
    static void HUDVideoButtonShown();
    static void HUDVideoButtonClicked();

    // ---- Shop, currency menu, purchases, offers, subscriptions -----------------

    static void CurrencyMenuWatched(std::int64_t totalMinutesSinceCleanGame, std::int64_t totalDaysSinceCleanGame,
                                    std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue);
    // Carries the change and the absolute figure, while the three payment methods after it take no
    // counters. The identifier is what links a view to the payment steps, so it must be the same
    // text in all four.
    static void IAPViewed(const std::string& iapIdentifier, std::int32_t delta, std::int32_t absValue);
    static void IAPPaymentInitiated(const std::string& iapIdentifier);
    static void IAPPaymentCancelled(const std::string& iapIdentifier, const std::string& error);
    static void IAPPaymentConfirmed(const std::string& iapIdentifier);
    static void ShopTabClicked(const std::string& tabName);
    static void TVMTabClicked(const std::string& tabName);
    static void GiftCodeRedeemed();
    static void PresentOffer(const std::string& id);
    static void LogOneTimeOfferBuildingView(const std::string& buildingName, std::int32_t playerLevel);
    static void LogOneTimeOfferTreasureChestView(TreasureChestType treasureChestType, std::int32_t playerLevel);
    // The cost is a Currency here, but plain text in OneTimeOfferTreasureChestPurchased, so the
    // two cannot share code that expects a currency and an amount.
    static void OneTimeOfferBuildingPurchased(const std::string& buildingName, const Currency& cost,
                                              std::int32_t delta, std::int32_t absValue);
    static void OneTimeOfferIAPIntentTreasureChest();
    // Takes the chest type as text, while the method for viewing the offer takes the enumeration.
    // To match a view with a purchase in the reports, the caller has to pass the text that the
    // enumeration form produces.
    static void OneTimeOfferTreasureChestPurchased(const std::string& chestType, const std::string& cost,
                                                   std::int32_t delta, std::int32_t absValue);
    static void CraneOfferStarted();
    static void CraneOfferIAPPurchased();
    static void SubscriptionStarted(const std::string& subscriptionIdentifier);
    static void SubscriptionEnded(const std::string& subscriptionIdentifier);

    // ---- Sessions, background, engagement, crashes -----------------------------

    static void Session(std::int32_t delta, std::int32_t absValue);
    static void DayPlayed();
    static void DaysPlayedStreak(std::int32_t streak);
    static void SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance,
                             std::int32_t buildingCount, std::int32_t expansionsbought);
    // Two flags of the same type: Firebase first, the stat server second. A swap compiles and
    // blames the wrong side for a missed sync.
    static void LogFirstSessionDataSync(bool didFirebaseSync, bool didStatServerSync);
    static void AppToBackground();
    static void AppToForeground();
    // The time is in milliseconds, whereas play time elsewhere in this class is in minutes or
    // hours. Half a minute is 30000 here.
    static void Engagement(std::int64_t milliseconds);
    static void Crashed();

    // ---- Friends, visits, avatars, leaderboards --------------------------------

    static void FriendRequestSent(FriendRequestType requestType);
    static void FriendRequestDeclined();
    static void FriendGiftReceived(const CurrenciesPtr& currencies);
    // Sent and received gifts have the same argument type and are told apart by the method name
    // alone, so one gift counts once on each player's side.
    static void FriendGiftSent(const CurrenciesPtr& currencies);
    static void IslandVisiting(IslandVisitingSource source, std::int32_t delta, std::int32_t absValue);
    static void IslandLiked(std::int32_t delta, std::int32_t absValue);
    static void IslandUnliked(std::int32_t delta, std::int32_t absValue);
    static void AvatarSelected(const std::string& avatarIdentifier);
    // Score is 64 bits and level 32, score first. Both are integers, so exchanging them compiles
    // and may cut a large score down to 32 bits.
    static void LeaderboardScorePosted(std::int64_t score, std::int32_t level);

    // ---- Sign-ins and accounts -------------------------------------------------

    static void GameSparksLogin(AuthenticationType method, const std::string& playerId, const std::string& userId);
    static void GameCenterLogin(const std::string& id);
    static void GooglePlayGamesLogin(const std::string& id);
    // The profile's e-mail address; empty when the profile query failed.
    static void FacebookLoggedIn(const std::string& userEmail);
    static void SocialAuthenticationChanged(bool enabled);
    // Takes the time as a DateTime value, and the invariant text form described above applies to
    // it. In that form the year comes last, so the texts do not sort by time: "12/31/2020 ..."
    // sorts after "01/01/2021 ...". Parse them before comparing.
    static void CloudConflictAction(const std::string& action, std::int32_t level, DateTime timeStamp);

    // ---- Settings, newsletter, about-you, permissions, links, rating -----------

    static void SettingsNotificationsChanged(bool on);
    static void SettingsMusicChanged(bool on);
    static void SettingsSFXChanged(bool on);
    // "settings_language_changed" with "value" = the culture identifier.
    static void SettingsLanguageChanged(const std::string& cultureIdentifier);
    static void NewsLetterSubscribed(bool receivedReward, const std::string& email);
    // The flag leaves it to the caller whether a conversion event goes out as well. No field here
    // records that one was already sent, so the caller has to pass false when the age is merely
    // changed and should not count again.
    static void AgeSet(std::int32_t age, bool sendConversionEvent);
    static void GenderSet(Gender gender, bool sendConversionEvent);
    static void ConsentChanged(bool hasConsent);
    static void LogATTConsentResponse(TrackingConsentStatus status);
    // The answer comes first and then the place where the question was asked. The source lets
    // reports compare the rate of consent between places.
    static void NotificationPermissionRequested(bool allowed, NotificationPermissionRequestSource requestSource);
    static void SocialMediaLinkOpened(SocialMediaType socialMediaType);
    static void RatingAction(const std::string& popupAction, std::int32_t stars);

    // ---- Device ------------------------------------------------------------------

    static void DeviceUUID(const std::string& id);
    static void UUID(const std::string& id);
    static void AdvertisersID(const std::string& id);
    static void VendorID(const std::string& id);
    // The type is written with its namespace because inside the class the method of the same name
    // hides it; plain DeviceInfo in the parameter list would not name the type.
    static void DeviceInfo(const Korv::DeviceInfo& deviceInfo);
    static void IOSDeviceIsTablet();
    static void IOSDeviceIsHighEnd();

private:
    // The currency's name and amount, or nothing for an invalid currency.
    static void AppendCurrency(std::vector<AnalyticsParameter>& parameters, const Currency& currency);
    // Takes exactly the arguments that the started, restarted, finished and stopped methods share,
    // with the event name in front. A parameter added here reaches every tutorial event that
    // passes through it.
    static void LogTutorialEvent(std::string_view eventName, TutorialType type, TutorialSequenceType sequenceType,
                                 std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue);
    // Two views of the same type, event name and then key. A call with the two exchanged compiles
    // and would log an event named after the key.
    static void LogIdentifierEvent(std::string_view eventName, std::string_view parameterName,
                                   const std::string& value);
    // For events that consist of a change and an absolute figure, in that order. It gets no
    // previous value, so it cannot test a threshold; a method that needs both has to do the test
    // separately.
    static void LogCounterEvent(std::string_view eventName, std::int32_t delta, std::int32_t absValue);
};

}  // namespace Korv
