// How a popup cell is drawn from its state: the chosen cell (the value the
// popup opened with) is lit and sunken, the highlighted (hot) one raised; a
// cell that is both is drawn hot.
#pragma once

namespace panelkit {

enum class CellFill { kFace, kChosen };
enum class CellEdge { kFlat, kRaisedInner, kSunkenOuter };
struct CellLook {
  CellFill fill;
  CellEdge edge;
};

inline CellLook LookOfCell(int index, int current, int chosen) {
  const bool hot = index == current;
  const bool isChosen = index == chosen;
  return CellLook{isChosen && !hot ? CellFill::kChosen : CellFill::kFace,
                  hot ? CellEdge::kRaisedInner : isChosen ? CellEdge::kSunkenOuter : CellEdge::kFlat};
}

}  // namespace panelkit
