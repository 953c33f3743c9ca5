/*
 * Does row and column arithmetic component by component, with wrapping sums and products, and
 * supplies equality and a text form.
 */
#include "framework/util/MatrixId.h"

#include <cstdint>

namespace qv::drux::framework::utility {

namespace {

// Signed overflow is undefined, so the sum is taken in unsigned arithmetic and cast back: the
// largest int plus 1 gives the smallest.
int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

MatrixId operator+(const MatrixId& a, const MatrixId& b) {
    return {WrapAdd(a.RowId, b.RowId), WrapAdd(a.ColId, b.ColId)};
}

MatrixId operator*(const MatrixId& m, int multiplier) {
    return {WrapMul(m.RowId, multiplier), WrapMul(m.ColId, multiplier)};
}

bool operator==(const MatrixId& a, const MatrixId& b) {
    return a.RowId == b.RowId && a.ColId == b.ColId;
}

// Defined through == so that the two can't disagree.
bool operator!=(const MatrixId& a, const MatrixId& b) {
    return !(a == b);
}

std::string MatrixId::ToString() const {
    return "[" + std::to_string(RowId) + "," + std::to_string(ColId) + "]";
}

}  // namespace qv::drux::framework::utility
