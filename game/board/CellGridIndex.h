#pragma once

#include <memory>
#include <vector>

namespace game {

class CellItemModel;

// Finds the cell at an address (row, column) without scanning the cell list: it answers with
// the first cell of the list whose address is exactly that one, as a scan from the front does,
// and with none where no cell has it. It is a picture of the list taken by Rebuild, so it must
// be rebuilt whenever the list or an address in it changes.
class CellGridIndex {
  public:
    using Cells = std::vector<std::shared_ptr<CellItemModel>>;

    void Rebuild(const Cells& cells);
    std::shared_ptr<CellItemModel> At(float row, float column) const;

  private:
    // Whole-number addresses inside the box [firstRow_, firstRow_ + rows_) x [firstColumn_,
    // firstColumn_ + columns_) are looked up in grid_ (row by row); every other cell (only a
    // broken record makes one) is in others_, in list order, and found by comparison.
    int firstRow_ = 0;
    int firstColumn_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    Cells grid_;
    Cells others_;
};

}  // namespace game
