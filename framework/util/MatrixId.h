#pragma once

#include <string>

namespace qv::drux::framework::utility {

// A grid cell's row and column with arithmetic; the operators wrap on overflow.
class MatrixId {
  public:
    MatrixId() = default;
    MatrixId(int rowId, int colId) : RowId(rowId), ColId(colId) {}

    int RowId = 0;
    int ColId = 0;

    friend MatrixId operator+(const MatrixId& a, const MatrixId& b);
    friend MatrixId operator*(const MatrixId& m, int multiplier);
    friend bool operator==(const MatrixId& a, const MatrixId& b);
    friend bool operator!=(const MatrixId& a, const MatrixId& b);

    // "[row,col]".
    std::string ToString() const;
};

}  // namespace qv::drux::framework::utility
