#pragma once
// The chest popup, where the player opens a chest and collects it. Its view
// comes with the chest views; until then no popup is registered for it, so
// the popup host logs each request and closes it, and the rewards stay in
// the chest manager's save.
namespace Korv {

class TreasureChestPopup {};

}  // namespace Korv
