/*
 * Keeps a placeholder for each row in the scroll content and lends pooled items to the rows in
 * view. Setup makes the placeholders and fills the view; from then on scroll events, and a routine
 * during an expand or collapse, run UpdateList, which recycles rows that left and fills outwards
 * from topItemIndex and bottomItemIndex. Expanding and collapsing animate a placeholder's height
 * together with the content's position, with scrolling disabled until the end callback clears
 * IsExpandingOrCollapsing.
 */
#include "framework/ui/ExpandableList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

using engine::GameObject;

namespace {

// Runs the list's routines: it lives on the list's content, as the list does.
class ListRoutines final : public engine::Component {};

// An anchored y of -150 with height 100 gives a top at depth 150 - 50 = 100 and a bottom at 200.
float Top(const GameObject& placeholder) {
  return -placeholder.rect().anchoredPosition.y - placeholder.rect().size().y / 2;
}
float Bottom(const GameObject& placeholder) {
  return -placeholder.rect().anchoredPosition.y + placeholder.rect().size().y / 2;
}

}  // namespace

// ---------------------------------------------------------------------------
// Items
// ---------------------------------------------------------------------------
void ExpandableListItemBase::Expand(float extraHeight) {
  if (expandableListHandler) expandableListHandler->ExpandListItem(Index, extraHeight);
}

void ExpandableListItemBase::Collapse() {
  if (expandableListHandler) expandableListHandler->CollapseListItem(Index, false);
}

// ---------------------------------------------------------------------------
// Construction and set-up
// ---------------------------------------------------------------------------
ExpandableListCore::ExpandableListCore(GameObject& listItemTemplate, GameObject& listContainer,
                                       engine::ScrollRect& listScrollRect, float duration)
    : expandAnimDuration(duration),
      listItemTemplate_(&listItemTemplate),
      listContainer_(&listContainer),
      listScrollRect_(&listScrollRect) {
  GameObject& pool = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
  // The content's layout stacks rows; the pool's container is none of them.
  pool.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  listItemPool_ = std::make_unique<ObjectPool>(listItemTemplate, 0, pool);
  if (!listContainer.GetComponent<ListRoutines>()) listContainer.AddComponent<ListRoutines>();
}

ExpandableListCore::~ExpandableListCore() {
  // The scroll callback captures a bare this, so it must be cut before the list goes; the scroll
  // view may have gone first.
  if (auto* scroll = listScrollRect_.get()) scroll->onValueChanged.Disconnect(scrollSubscription_);
}

float ExpandableListCore::NormalRowHeight() const {
  const GameObject* t = listItemTemplate_.get();
  return t ? t->rect().size().y : 0;
}

// Call once per list: the destructor disconnects just the one subscription whose id is kept here.
void ExpandableListCore::Setup() {
  if (auto* scroll = listScrollRect_.get()) {
    scrollSubscription_ = scroll->onValueChanged.Connect([this](engine::Vec2) { OnListScrolled(); });
  }
  CreateListItemPlaceholders();
  if (GameObject* c = listContainer_.get()) c->world().layout().Rebuild(*c);
  Reset();
}

void ExpandableListCore::CreateListItemPlaceholders() {
  GameObject* container = listContainer_.get();
  if (!container) return;
  engine::Vec2 size = listItemTemplate_ ? listItemTemplate_->rect().size() : engine::Vec2{};
  // Starts at the present count, so a repeated call makes only what is missing: with 5
  // placeholders and 8 rows it adds rows 5, 6 and 7.
  for (int i = static_cast<int>(listItemPlaceholders_.size()); i < RowCount(); ++i) {
    GameObject& placeholder = container->world().CreateObject("list_item", container);
    placeholder.rect().SetSize(size);
    listItemPlaceholders_.emplace_back(&placeholder);
  }
}

void ExpandableListCore::Reset() {
  SetContentY(0);
  if (GameObject* c = listContainer_.get()) c->rect().anchoredPosition.x = 0;
  for (auto& placeholder : listItemPlaceholders_) {
    if (placeholder) RemoveListItem(*placeholder);
  }
  // FillList judges visibility by anchored positions, so the layout has to place the rows first.
  if (GameObject* c = listContainer_.get()) c->world().layout().Rebuild(*c);
  // Cleared before FillList, because AddListItem sizes and sets up a row by comparing it with this
  // index.
  expandedItemIndex = -1;
  topItemIndex = 0;
  bottomItemIndex = FillList(0, 1);
}

// Sets up the held items again in place, without moving the view or changing heights. The upper
// bound matters when the data has shrunk: with bottomItemIndex 9 and 6 rows left, the loop ends at
// row 5.
void ExpandableListCore::Refresh() {
  for (int row = std::max(0, topItemIndex); row <= std::min(bottomItemIndex, RowCount() - 1); ++row) {
    ExpandableListItemBase* item = ItemOf(row);
    if (!item) continue;
    item->IsExpanded = row == expandedItemIndex;
    item->SetupRow(row, row == expandedItemIndex);
  }
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------
GameObject* ExpandableListCore::Placeholder(int row) const {
  // The data can change length without the placeholders following, so a row must lie within both.
  return IsRow(row) && static_cast<size_t>(row) < listItemPlaceholders_.size()
             ? listItemPlaceholders_[static_cast<size_t>(row)].get()
             : nullptr;
}

ExpandableListItemBase* ExpandableListCore::ItemOf(int row) const {
  GameObject* placeholder = Placeholder(row);
  // A row's item is the first child of its placeholder; no child means the row holds none.
  if (!placeholder || placeholder->childCount() == 0) return nullptr;
  return placeholder->child(0)->GetComponent<ExpandableListItemBase>();
}

float ExpandableListCore::ContentY() const {
  const GameObject* c = listContainer_.get();
  return c ? c->rect().anchoredPosition.y : 0;
}

void ExpandableListCore::SetContentY(float y) {
  if (GameObject* c = listContainer_.get()) c->rect().anchoredPosition.y = y;
}

float ExpandableListCore::ViewportHeight() const {
  const auto* scroll = listScrollRect_.get();
  return scroll ? scroll->ViewportHeight() : 0;
}

float ExpandableListCore::ContentHeight() const {
  const GameObject* c = listContainer_.get();
  return c ? c->rect().size().y : 0;
}

// Both comparisons are strict, so a row that just touches an edge is out. With y 200 and a
// viewport of 500, a row at depths 100 to 200 is hidden and one at 150 to 250 is visible.
bool ExpandableListCore::IsVisible(int, const GameObject& placeholder) const {
  const float y = ContentY();
  return Top(placeholder) < y + ViewportHeight() && Bottom(placeholder) > y;
}

// ---------------------------------------------------------------------------
// Filling and recycling
// ---------------------------------------------------------------------------
void ExpandableListCore::OnListScrolled() { UpdateList(false); }

void ExpandableListCore::UpdateList(bool reset) {
  if (reset) {
    topItemIndex = 0;
    bottomItemIndex = FillList(0, 1);
    return;
  }
  // Recycling goes first, so that items from rows that left can serve the rows coming in, and so
  // that both fills start from a visible row.
  RecycleList();
  topItemIndex = FillList(topItemIndex, -1);
  bottomItemIndex = FillList(bottomItemIndex, 1);
}

// Walks from `start`, itself included, to the first row out of view and returns the last visible
// one: from 3 with rows 3 to 7 in view, stepping down the list, it returns 7. If nothing is
// visible, or the list is empty, `start` comes back unchanged. Rows that already hold an item are
// kept as they are.
int ExpandableListCore::FillList(int start, int step) {
  if (start < 0) return start;
  int last = -1;
  for (int i = start; IsRow(i); i += step) {
    GameObject* placeholder = Placeholder(i);
    if (!placeholder || !IsVisible(i, *placeholder)) break;
    if (!ItemOf(i)) AddListItem(i, *placeholder, step == -1);
    last = i;
  }
  return last >= 0 ? last : start;
}

void ExpandableListCore::RecycleList() {
  const int rows = RowCount();
  // Without rows the clamp below would get an upper bound of -1, under its lower bound of 0, which
  // std::clamp does not allow.
  if (rows == 0) return;
  // Tells whether the row is out of view, handing back its item if so. A missing placeholder
  // counts as staying, which stops the trimming there.
  auto leaves = [&](int row) {
    GameObject* placeholder = Placeholder(row);
    if (!placeholder || IsVisible(row, *placeholder)) return false;
    RemoveListItem(*placeholder);
    return true;
  };
  while (topItemIndex <= bottomItemIndex && IsRow(topItemIndex) && leaves(topItemIndex)) ++topItemIndex;
  while (bottomItemIndex >= topItemIndex && IsRow(bottomItemIndex) && leaves(bottomItemIndex)) --bottomItemIndex;
  if (topItemIndex <= bottomItemIndex) return;
  // The view jumped past every row it held: look for the first row in view from where it was.
  int r = std::clamp(IsRow(topItemIndex) ? topItemIndex : bottomItemIndex, 0, rows - 1);
  // Example with gapless rows of height 100: rows 0 to 4 were held and the view jumps to y 2000.
  // Then r is 5, its centre is at depth 550, so the search runs down and stops at row 20, whose
  // bottom is the first past 2000. Both indices land there and UpdateList fills outwards from it.
  const int step = ContentY() > -Placeholder(r)->rect().anchoredPosition.y ? 1 : -1;
  for (int i = r; IsRow(i); i += step) {
    if (IsVisible(i, *Placeholder(i))) {
      topItemIndex = bottomItemIndex = i;
      return;
    }
  }
}

void ExpandableListCore::AddListItem(int index, GameObject& placeholder, bool addingOnTop) {
  bool isNew = false;
  GameObject& object = listItemPool_->GetObject(placeholder, &isNew);
  SetPlaceholderSize(index, placeholder, addingOnTop);
  object.rect().StretchToParent();
  auto* item = object.GetComponent<ExpandableListItemBase>();
  if (!item) return;
  // Set before the calls below, since InitializeRow and SetupRow reach the data object through the
  // handler.
  item->Index = index;
  item->expandableListHandler = this;
  // Initialization runs only for an object the pool reports as new, with the first row it serves.
  // Whatever depends on the row belongs in SetupRow, which runs at each reuse.
  if (isNew) {
    OnItemCreated(*item);
    item->InitializeRow(index);
  }
  item->IsExpanded = index == expandedItemIndex;
  item->SetupRow(index, index == expandedItemIndex);
}

void ExpandableListCore::SetPlaceholderSize(int index, GameObject& placeholder, bool addingOnTop) {
  // A placeholder keeps its size while its row is out of view, so the height due now may differ:
  // going from 100 to 300 on top moves y from 500 to 700.
  const float h = index == expandedItemIndex ? expandedHeight : NormalRowHeight();
  // Rows put above the view push the content down by what they grew, so the rows below stay put.
  if (addingOnTop) SetContentY(ContentY() + h - placeholder.rect().size().y);
  placeholder.rect().SetSize({placeholder.rect().size().x, h});
}

void ExpandableListCore::RemoveListItem(GameObject& placeholder) {
  // Rows without an item are passed over, which lets Reset call this for each placeholder.
  if (placeholder.childCount() == 0) return;
  GameObject& object = *placeholder.child(0);
  auto* item = object.GetComponent<ExpandableListItemBase>();
  listItemPool_->ReturnObjectToPool(object);
  // Called after the object went back to the pool, so an override must not count on still being in
  // its row.
  if (item) item->Removed();
}

void ExpandableListCore::SetExpanded(GameObject& placeholder, bool isExpanded) {
  if (placeholder.childCount() == 0) return;
  if (auto* item = placeholder.child(0)->GetComponent<ExpandableListItemBase>()) item->IsExpanded = isExpanded;
}

// ---------------------------------------------------------------------------
// Expanding and collapsing
// ---------------------------------------------------------------------------
void ExpandableListCore::HoldScrolling() {
  if (auto* scroll = listScrollRect_.get()) {
    // A leftover glide or a drag would write the content's position against the scroll animation.
    scroll->StopMovement();
    scroll->SetEnabled(false);
  }
}

void ExpandableListCore::FreeScrolling() {
  if (auto* scroll = listScrollRect_.get()) scroll->SetEnabled(true);
  // This also ends UpdateListWhileAnimating and lets the next expand or collapse through.
  IsExpandingOrCollapsing = false;
}

void ExpandableListCore::StartUpdatingWhileAnimating() {
  if (GameObject* c = listContainer_.get()) {
    if (auto* routines = c->GetComponent<ListRoutines>(); routines && c->activeInHierarchy()) {
      routines->StartRoutine(UpdateListWhileAnimating());
    }
  }
}

void ExpandableListCore::ExpandListItem(int index, float extraHeight) {
  GameObject* placeholder = Placeholder(index);
  if (IsExpandingOrCollapsing || !placeholder) return;
  // Must precede setting the flag, or the collapse would be refused by its own guard. Passing true
  // makes it leave expandedItemIndex, the scrolling and the final release to this method.
  if (expandedItemIndex != -1) CollapseListItem(expandedItemIndex, true);
  IsExpandingOrCollapsing = true;
  const float h = NormalRowHeight() + extraHeight;
  // Reads the old expandedItemIndex to discount the row that is shrinking, so the index may change
  // only afterwards.
  ScrollToMiddle(*placeholder, h, index);
  expandedItemIndex = index;
  expandedHeight = h;
  auto& grow = UIAnimation::Height(*placeholder, placeholder->rect().size().y, h, expandAnimDuration);
  grow.style = UIAnimation::Style::EaseOut;
  grow.startOnFirstFrame = true;
  grow.OnAnimationFinished = [this](GameObject&) { FreeScrolling(); };
  HoldScrolling();
  grow.Play();
  StartUpdatingWhileAnimating();
  SetExpanded(*placeholder, true);
}

void ExpandableListCore::CollapseListItem(int index, bool isExpandingNewItem) {
  GameObject* placeholder = Placeholder(index);
  if (IsExpandingOrCollapsing || index != expandedItemIndex || !placeholder) return;
  IsExpandingOrCollapsing = true;
  auto& shrink = UIAnimation::Height(*placeholder, placeholder->rect().size().y, NormalRowHeight(), expandAnimDuration);
  shrink.style = UIAnimation::Style::EaseOut;
  shrink.startOnFirstFrame = true;
  shrink.OnAnimationFinished = [this, isExpandingNewItem](GameObject& target) {
    // The row may have left the view during the animation and given up its item.
    if (target.childCount() > 0) {
      if (auto* item = target.child(0)->GetComponent<ExpandableListItemBase>()) item->Collapsed();
    }
    if (!isExpandingNewItem) FreeScrolling();
  };
  if (!isExpandingNewItem) {
    ScrollToMiddle(*placeholder, NormalRowHeight(), index);
    // From here the fill treats this row as collapsed too, although its height is still shrinking.
    expandedItemIndex = -1;
    HoldScrolling();
  }
  shrink.Play();
  if (!isExpandingNewItem) StartUpdatingWhileAnimating();
  SetExpanded(*placeholder, false);
}

// Scrolls so that the row, at its coming height h, ends up centred. With 20 rows of 100, a
// viewport of 500 and y 300, growing row 6 to 300 gives c = 600 + 150 = 750 against a view centre
// of 550, so d is 200 and y ends at 500, leaving 100 free on either side of the row.
void ExpandableListCore::ScrollToMiddle(GameObject& placeholder, float h, int index) {
  if (!IsRow(index)) return;
  const float normal = NormalRowHeight();
  const float y = ContentY(), v = ViewportHeight(), content = ContentHeight();
  float c = Top(placeholder) + h / 2;
  const bool otherExpandedAbove = expandedItemIndex != -1 && expandedItemIndex < index;
  // The row above will shrink and pull this one up by its extra height, so the aim is the place
  // after that.
  if (otherExpandedAbove) c -= expandedHeight - normal;
  float d = c - (y + v / 2);
  // A row taller than the viewport would have its top cut off by centring; its top is aligned with
  // the view's top instead.
  if (c - h / 2 - d < y) d = c - h / 2 - y;
  if (d > 0) {
    const float grown = content + (expandedItemIndex == -1 ? h - normal : 0);
    d = std::min(d, grown - y - v);
  } else if (d < 0 && -d > y) {
    d = -y;
  }
  // Never past the list's ends once the rows have their new heights.
  float finalHeight = content - placeholder.rect().size().y + h;
  if (expandedItemIndex != -1 && expandedItemIndex != index) finalHeight -= expandedHeight - normal;
  // A list shorter than the viewport makes finalHeight - v negative; the inner max turns that into
  // 0, so the list stays at its top.
  const float target = std::clamp(y + d, 0.0f, std::max(0.0f, finalHeight - v));
  GameObject* list = listContainer_.get();
  if (!list) return;
  auto& scroll = UIAnimation::PositionY(*list, y, target, expandAnimDuration);
  scroll.style = UIAnimation::Style::EaseOut;
  scroll.startOnFirstFrame = true;
  scroll.Play();
}

engine::Routine ExpandableListCore::UpdateListWhileAnimating() {
  // The flag is tested before the wait, so a frame that clears it during the wait still gets its
  // update.
  while (IsExpandingOrCollapsing) {
    co_await engine::EndOfFrame();
    UpdateList(false);
  }
}

}  // namespace vajeh
