#pragma once
// The popup "poet": the poets whose levels the player has played. Each poet is
// a text asset named by a level number; a poet whose level is completed shows
// as an unlocked item, any other as a locked one.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "levels/TextAsset.h"
#include "framework/ui/Popup.h"

namespace vajeh {

class PoetPopup final : public Popup {
 public:
  struct PoetInfo {
    int id = 0;
    std::string poetName;
    std::string poetWriter;
    std::vector<levels::TextAsset> Poets;  // one per poet, named by a level number
  };

  engine::Handle<engine::GameObject> poetTemplate;       // an unlocked poet
  engine::Handle<engine::GameObject> EmptypoetTemplate;  // a locked poet
  engine::Handle<engine::GameObject> poetContainer;
  PoetInfo poet;

  // Shows the popup and fills the container. `id` is not used.
  void ShowPoets(int id);
  // The items made by the last ShowPoets, in order.
  const std::vector<engine::Handle<engine::GameObject>>& items() const { return items_; }

 private:
  void ClearItems();

  std::vector<engine::Handle<engine::GameObject>> items_;
};

}  // namespace vajeh
