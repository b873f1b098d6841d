#pragma once
// The sticker of a level-complete stamp: earned (status 45) once its stamp has
// been shown, and kept in the save file under "Stickers" + the object's name.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/save/ISaveable.h"

namespace vajeh {

class Sticker final : public engine::Clonable<Sticker>, public ISaveable {
 public:
  static constexpr int32_t kEarned = 45;

  int32_t status = 0;

  Sticker() = default;
  // A copy is a sticker of its own: it registers when it wakes.
  Sticker(const Sticker& other) : Clonable(other), status(other.status) {}

  // Earns the sticker when `strickerId` is this sticker's object name.
  void ActivateSticker(const std::string& strickerId);
  // The element's image in white when earned, in black (a silhouette) when not.
  void ResetStickersPopup();
  bool isEarned() const { return status == kEarned; }

  // Registers with the save file and reads the entry back, once. A sticker whose
  // object never wakes in a session must still be written back, so the
  // level-complete screen calls this for every stamp.
  void EnsureLoaded();

  std::string SaveId() const override { return "Stickers" + gameObject().name(); }
  nlohmann::ordered_json Save() override;

  void Awake() override { EnsureLoaded(); }
  // Hands the last state to the save file, which keeps it for later saves.
  void OnDestroy() override;

 private:
  bool ReadEntry();
  void DrawUnearned();

  bool loaded_ = false;
};

}  // namespace vajeh
