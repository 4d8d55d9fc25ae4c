#pragma once

namespace Quorvex {

/// Registers `CellGrid` in the layouts' module `Quorvex`: a `Grid` that, unless its layout gives it a number of
/// columns, has one for each child that it lays out.
///
/// A count of `visibleChildren` would be none while an item above the grid is hidden, so a hidden screen's cells
/// stood in one column, and were laid out again, and their pictures drawn again at other sizes, as the screen showed.
void RegisterCellGrids();

} // namespace Quorvex
