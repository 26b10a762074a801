#pragma once
// The quest popup: its view comes with the quest views. Requests name it.
namespace Korv {

class QuestPopup {};

}  // namespace Korv
