#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "framework/pool/ISpawnItemModel.h"

namespace engine {
class GameObject;
}

namespace game {

class BlockerItemModel;
class CellItem;

// One cell of the board: where it is, what it holds, whether a blocker covers it and whether it
// is busy. Its item is shown by a pooled CellItem view, held weakly. The cell at row r, column
// c sits at the board position (c, r, 0).
//
// The task-returning operations animate the view; after each wait they check that the cell
// still holds the view they started with and that the view is still bound to the cell, and end
// without touching either when not (a view recycled or moved meanwhile).
class CellItemModel : public qv::drux::framework::spawner::ISpawnItemModel,
                      public std::enable_shared_from_this<CellItemModel> {
  public:
    engine::Vector2 GridAddress;  // (row, column); row 0 is the bottom row
    bool IsEmpty = false;
    int CellType = 0;   // 0..99 fruit kind, 100 picture unchanged, 101 Blender, 102 TNT, -1 none
    int CellValue = 0;  // grade from 1; -1 none
    engine::Handle<CellItem> Item;
    std::shared_ptr<game::BlockerItemModel> BlockerItemModel;
    bool IsRunnig = false;  // busy
    bool IsLock = false;    // covered by a blocker, or given a negative grade
    engine::GameObject* Parent = nullptr;

    // A grade of 0 or more sets kind and grade, unlocks and shows them; a negative grade locks
    // the cell (not empty) and leaves kind and picture as they were.
    void SetValues(int type, int value);
    // Binds the view (when given) to this cell; the cell is not empty either way.
    void SetItem(CellItem* item);
    // Hides the view (raising its close callback), then empties the cell.
    void ClearModel();
    // Takes the view (when there is one), kind, grade, lock and blocker of `oldModel`, then
    // clears `oldModel` without hiding the view. This cell is not empty afterwards; a caller
    // that moves emptiness too sets IsEmpty itself.
    void TakeItemOf(CellItemModel& oldModel);
    engine::Vector3 GetPosition() const;
    void SetCreatePosition();
    engine::Task<void> SetItemPosition(engine::Ease ease, bool isSpawn);
    engine::Task<void> SetItemPosition(engine::Ease ease, engine::Vector3 pos, float duration);
    // The merge result in the tapped cell: shrink, take kind and grade, grow (0.2 s).
    engine::Task<void> Upgrade(int type, int value);
    // A further merge result: shown at the merge point, jumping back to this cell (0.15 s).
    engine::Task<void> UpgradeChild(engine::Vector3 position, int type, int value);
    // The sort's re-entry at this cell's (new) address: shrink, wait, drop in while growing.
    engine::Task<void> SetItemSortPosition(float delay);
    // The swap: shrink, wait, take the new kind keeping the grade, grow.
    engine::Task<void> SetItemTypeSwap(int type, float delay);
    void LockModel(int type, int value);
    engine::Vector2 GetDownAddress() const;

    // The view this cell holds, when it is still bound back to this cell.
    CellItem* BoundView() const;
    // Whether a routine that started with `view` may go on after a wait: the view still exists
    // and this cell still holds it, bound back to this cell.
    bool StillShows(const engine::Handle<CellItem>& view) const;

  private:
    // The upgrade's and the swap's animation: shrink, wait `delay` when there is one, take
    // `type` at `value` (the grade the cell has then, when none), grow back.
    engine::Task<void> ShrinkAndGrowAs(int type, std::optional<int> value,
                                       std::optional<float> delay);
};

}  // namespace game
