#pragma once
// A vertical scrolling list of data objects of one type, one row per object,
// in which one row at a time can be expanded. Every row has a placeholder in the
// scroll view's content (which the scene gives a layout that stacks its children
// from the top down); only the rows in view hold an item, taken from a pool and
// handed back when the row leaves the view, so a long list makes item objects
// only for what shows.
//
// Y is the content's anchored y (0 at the top, growing as the list scrolls
// down), V the viewport's height and C the content's height. A placeholder with
// anchored y p and height h has its top at depth -p - h / 2 and its bottom at
// depth -p + h / 2 below the content's top.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/UIComponentBase.h"

namespace engine {
class ScrollRect;
}

namespace vajeh {

class ExpandableListCore;

// The part of a list item that does not depend on the data type.
class ExpandableListItemBase : public UIComponentBase {
 public:
  int Index = -1;                                       // its row
  ExpandableListCore* expandableListHandler = nullptr;  // its list
  bool IsExpanded = false;

  virtual void Collapsed() {}
  virtual void Removed() {}
  // Ask the list to expand this row by `extraHeight`, or to collapse it.
  void Expand(float extraHeight);
  void Collapse();

 private:
  friend class ExpandableListCore;
  virtual void InitializeRow(int row) = 0;
  virtual void SetupRow(int row, bool isExpanded) = 0;
};

// The list's rules over rows; ExpandableListHandler<T> adds the data objects.
class ExpandableListCore {
 public:
  ExpandableListCore(engine::GameObject& listItemTemplate, engine::GameObject& listContainer,
                     engine::ScrollRect& listScrollRect, float expandAnimDuration);
  virtual ~ExpandableListCore();
  ExpandableListCore(const ExpandableListCore&) = delete;
  ExpandableListCore& operator=(const ExpandableListCore&) = delete;

  void Setup();
  void Reset();
  void Refresh();
  void ExpandListItem(int index, float extraHeight);
  void CollapseListItem(int index, bool isExpandingNewItem);
  bool IsExpandingOrCollapsing = false;
  engine::Signal<ExpandableListItemBase&> OnItemCreated;

  int topItemIndex = 0;
  int bottomItemIndex = 0;
  int expandedItemIndex = -1;
  float expandedHeight = 0;
  float expandAnimDuration = 0;

  virtual int RowCount() const = 0;
  float NormalRowHeight() const;
  // The item a row holds now, or null.
  ExpandableListItemBase* ItemOf(int row) const;
  engine::GameObject* Placeholder(int row) const;
  const ObjectPool& listItemPool() const { return *listItemPool_; }

 protected:
  void OnListScrolled();
  void CreateListItemPlaceholders();
  void UpdateList(bool reset);
  int FillList(int startIndex, int indexInc);
  void RecycleList();
  bool IsVisible(int index, const engine::GameObject& placeholder) const;
  void AddListItem(int index, engine::GameObject& placeholder, bool addingOnTop);
  void SetPlaceholderSize(int index, engine::GameObject& placeholder, bool addingOnTop);
  void RemoveListItem(engine::GameObject& placeholder);
  void ScrollToMiddle(engine::GameObject& placeholder, float height, int index);
  engine::Routine UpdateListWhileAnimating();
  void SetExpanded(engine::GameObject& placeholder, bool isExpanded);

 private:
  bool IsRow(int index) const { return index >= 0 && index < RowCount(); }
  float ContentY() const;
  void SetContentY(float y);
  float ViewportHeight() const;
  float ContentHeight() const;
  void HoldScrolling();
  void FreeScrolling();
  void StartUpdatingWhileAnimating();

  engine::Handle<engine::GameObject> listItemTemplate_;
  engine::Handle<engine::GameObject> listContainer_;
  engine::Handle<engine::ScrollRect> listScrollRect_;
  std::unique_ptr<ObjectPool> listItemPool_;
  std::vector<engine::Handle<engine::GameObject>> listItemPlaceholders_;
  int scrollSubscription_ = 0;
};

template <class T>
class ExpandableListHandler;

// Base of list items for data objects of type T.
template <class T>
class ExpandableListItem : public ExpandableListItemBase {
 public:
  virtual void Initialize(T& /*dataObject*/) {}
  virtual void Setup(T& /*dataObject*/, bool /*isExpanded*/) {}

 private:
  void InitializeRow(int row) override;
  void SetupRow(int row, bool isExpanded) override;
};

template <class T>
class ExpandableListHandler final : public ExpandableListCore {
 public:
  ExpandableListHandler(std::vector<T>& dataObjects, engine::GameObject& listItemTemplate,
                        engine::GameObject& listContainer, engine::ScrollRect& listScrollRect, float expandAnimDuration)
      : ExpandableListCore(listItemTemplate, listContainer, listScrollRect, expandAnimDuration),
        dataObjects_(dataObjects) {}

  int RowCount() const override { return static_cast<int>(dataObjects_.size()); }
  T& DataObject(int row) { return dataObjects_[static_cast<size_t>(row)]; }

 private:
  std::vector<T>& dataObjects_;
};

template <class T>
void ExpandableListItem<T>::InitializeRow(int row) {
  Initialize(static_cast<ExpandableListHandler<T>*>(expandableListHandler)->DataObject(row));
}

template <class T>
void ExpandableListItem<T>::SetupRow(int row, bool isExpanded) {
  Setup(static_cast<ExpandableListHandler<T>*>(expandableListHandler)->DataObject(row), isExpanded);
}

}  // namespace vajeh
