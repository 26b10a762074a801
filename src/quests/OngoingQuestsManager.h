#pragma once
// The ongoing quests. Until the quests exist none is running.
namespace Korv {

class OngoingQuestsManager {};

}  // namespace Korv
