/*
 * Fills the popup from the ExtraWordsPopupData passed on showing, with one pooled text row per
 * word. Initialize must have built the pool, or the list is left alone while the other fields are
 * still set.
 */
#include "progress/ui/ExtraWordsPopup.h"

#include <algorithm>

#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "progress/GameManager.h"

namespace vajeh {

void ExtraWordsPopup::Initialize() {
  if (auto* tmpl = extraWordsTextTemplate.get(); tmpl && extraWordsListContainer) {
    extraWordsTextPool_ =
        std::make_unique<ObjectPool>(*tmpl, 1, *extraWordsListContainer, ObjectPool::Behaviour::Deactivate);
  }
}

void ExtraWordsPopup::OnShowing(const std::any& inData) {
  const auto* data = std::any_cast<ExtraWordsPopupData>(&inData);
  // Data of another type leaves the previous contents in place.
  if (!data) return;
  std::vector<std::u16string> words = data->words;
  // Sorts a copy, by UTF-16 code unit rather than by Persian alphabetical order.
  std::sort(words.begin(), words.end());
  if (auto* slider = progressSlider.get()) slider->SetValue(data->fraction);
  if (auto* t = rewardProgressText.get()) {
    const auto* gm = GameManager::Of(world());
    int size = gm ? gm->config.extraWordsAmount : 0;
    int found = gm ? gm->progress.NumExtraWordLettersFound : 0;
    // The prefix is already in presentation forms and visual order, so it stays outside ShapeRtl.
    t->text = u"ﻑﺮﺣ " + engine::ShapeRtl(engine::DecimalText(size) + u" / " + engine::DecimalText(found));
  }
  if (auto* t = rewardAmountText.get()) t->text = engine::ShapeRtl(engine::DecimalText(data->reward));
  if (auto* none = noWordsContainer.get()) none->SetActive(words.empty());
  if (!extraWordsTextPool_) return;
  // Rows from the last showing go back first, or their words would remain among the new ones.
  extraWordsTextPool_->ReturnAllObjectsToPool();
  for (const auto& w : words) {
    engine::GameObject& item = extraWordsTextPool_->GetObject(*extraWordsListContainer);
    if (auto* text = item.GetComponentInChildren<engine::Text>()) text->text = engine::ShapeRtl(w);
  }
}

std::vector<std::u16string> ExtraWordsPopup::shownWords() const {
  std::vector<std::u16string> out;
  if (!extraWordsListContainer) return out;
  for (const auto& child : extraWordsListContainer->children()) {
    // Returned rows are deactivated, so only active children count as shown. The texts are in
    // shaped form, not the spelling that was passed in.
    if (!child->activeSelf()) continue;
    if (auto* text = child->GetComponentInChildren<engine::Text>()) out.push_back(text->text);
  }
  return out;
}

}  // namespace vajeh
