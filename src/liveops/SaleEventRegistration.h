#pragma once
// The rows of the sale, offer and pack event types in the live-ops type
// table: how each is parsed from the schedule and restored from the save.
namespace Korv {

class LiveOpsEventTypeTable;

void RegisterSaleEventTypes(LiveOpsEventTypeTable& types);

}  // namespace Korv
