#include "geometry_conversion.h"

#include <algorithm>

namespace mapgis_ogr {
namespace {

// Rings of one polygon sorted by nesting pair by pair, at most.
constexpr size_t kMaxNestedRings = 2000;

struct PartRange {
  int start;
  int end;
};

// Part k's points, kept within the arrays whatever the part starts say.
PartRange Part(const MapGis::Geometry& g, int k) {
  int start = g.partStart[k];
  int end = k + 1 < g.partCount ? g.partStart[k + 1] : g.pointCount;
  start = std::max(0, std::min(start, g.pointCount));
  end = std::max(start, std::min(end, g.pointCount));
  return {start, end};
}

// The ring of part k, closed, into `ring`, and its box; false when it has
// fewer than three distinct points. The points are gathered in `scratch`
// first, so that the ring takes them with one copy.
bool RingFrom(const MapGis::Geometry& g, int k, const CoordinateScale& scale, RingScratch& scratch,
              OGRLinearRing* ring, OGREnvelope* box) {
  PartRange range = Part(g, k);
  const size_t most = static_cast<size_t>(range.end - range.start) + 1;
  if (scratch.x.size() < most) scratch.x.resize(most), scratch.y.resize(most);
  double* xs = scratch.x.data();
  double* ys = scratch.y.data();
  int n = 0;
  for (int i = range.start; i < range.end; ++i) {
    double x = scale.ToReported(g.x[i]), y = scale.ToReported(g.y[i]);
    // Repeated points add nothing to a ring; dropping them keeps the count honest.
    if (n > 0 && xs[n - 1] == x && ys[n - 1] == y) continue;
    xs[n] = x;
    ys[n] = y;
    ++n;
  }
  if (n > 1 && xs[0] == xs[n - 1] && ys[0] == ys[n - 1]) --n;
  if (n < 3) return false;
  xs[n] = xs[0];
  ys[n] = ys[0];
  ring->setPoints(n + 1, xs, ys);
  *box = OGREnvelope();
  for (int i = 0; i < n; ++i) box->Merge(xs[i], ys[i]);
  return true;
}

// True when ring `inner` lies inside ring `outer`: judged by the first of its
// vertices that is not on the outer ring's boundary (rings of a valid map do
// not cross).
bool Encloses(const OGRLinearRing& outer, const OGREnvelope& outerBox, const OGRLinearRing& inner,
              const OGREnvelope& innerBox) {
  if (!outerBox.Contains(innerBox)) return false;
  OGRPoint p;
  for (int i = 0; i < inner.getNumPoints(); ++i) {
    inner.getPoint(i, &p);
    if (outer.isPointOnRingBoundary(&p, FALSE)) continue;
    return outer.isPointInRing(&p, FALSE) != 0;
  }
  return false;
}

}  // namespace

std::unique_ptr<OGRPoint> PointFrom(double x, double y, const CoordinateScale& scale) {
  return std::make_unique<OGRPoint>(scale.ToReported(x), scale.ToReported(y));
}

std::unique_ptr<OGRLineString> LineFrom(const MapGis::Geometry& g, const CoordinateScale& scale) {
  auto line = std::make_unique<OGRLineString>();
  if (g.x == nullptr || g.y == nullptr || g.pointCount <= 0) return line;
  if (scale.factor == 1.0) {
    line->setPoints(g.pointCount, g.x, g.y);
    return line;
  }
  line->setNumPoints(g.pointCount, FALSE);
  for (int i = 0; i < g.pointCount; ++i)
    line->setPoint(i, scale.ToReported(g.x[i]), scale.ToReported(g.y[i]));
  return line;
}

namespace {

// Ring i > 0 as a hole of ring 0, the way the library hands a polygon's rings
// over: when ring 0 encloses it, and no ring but ring 0 could enclose it or be
// enclosed by it (their boxes say so), the nesting below would find nothing
// else, so a polygon whose rings are all such holes skips it.
bool AllHolesOfFirst(const std::vector<std::unique_ptr<OGRLinearRing>>& rings,
                     const std::vector<OGREnvelope>& boxes) {
  const size_t n = rings.size();
  for (size_t i = 1; i < n; ++i) {
    if (boxes[i].Contains(boxes[0])) return false;
    for (size_t j = 1; j < i; ++j) {
      if (boxes[i].Contains(boxes[j]) || boxes[j].Contains(boxes[i])) return false;
    }
    if (!Encloses(*rings[0], boxes[0], *rings[i], boxes[i])) return false;
  }
  return true;
}

// Winds a ring anticlockwise for an area, clockwise for a hole, turning it only
// where it runs the other way.
void Orient(OGRLinearRing* ring, bool hole) {
  if ((ring->isClockwise() != 0) != hole) ring->reverseWindingOrder();
}

}  // namespace

std::unique_ptr<OGRMultiPolygon> PolygonFrom(const MapGis::Geometry& g, const CoordinateScale& scale,
                                             int* dropped, RingScratch& scratch) {
  auto result = std::make_unique<OGRMultiPolygon>();
  *dropped = 0;
  if (g.x == nullptr || g.y == nullptr || g.partStart == nullptr || g.partCount <= 0) return result;

  // The vectors keep their room from polygon to polygon; the rings left in
  // them are released at the next polygon or with the scratch.
  std::vector<std::unique_ptr<OGRLinearRing>>& rings = scratch.rings;
  std::vector<OGREnvelope>& boxes = scratch.boxes;
  rings.clear();
  boxes.clear();
  for (int k = 0; k < g.partCount; ++k) {
    auto ring = std::make_unique<OGRLinearRing>();
    OGREnvelope box;
    if (!RingFrom(g, k, scale, scratch, ring.get(), &box)) {
      ++*dropped;
      continue;
    }
    rings.push_back(std::move(ring));
    boxes.push_back(box);
  }
  const size_t n = rings.size();
  if (n == 0) return result;

  if (n <= kMaxNestedRings && AllHolesOfFirst(rings, boxes)) {
    auto polygon = std::make_unique<OGRPolygon>();
    for (size_t i = 0; i < n; ++i) {
      Orient(rings[i].get(), i > 0);
      polygon->addRingDirectly(rings[i].release());
    }
    result->addGeometryDirectly(polygon.release());
    return result;
  }

  // depth[i]: how many rings enclose ring i; parent[i]: the innermost of them.
  std::vector<int> depth(n, 0);
  std::vector<int> parent(n, -1);
  if (n > kMaxNestedRings) {
    // More rings than pairwise nesting can afford (a hostile file could hold
    // hundreds of thousands): the rings inside the first one are its holes,
    // every other ring an area of its own.
    for (size_t i = 1; i < n; ++i) {
      if (Encloses(*rings[0], boxes[0], *rings[i], boxes[i])) depth[i] = 1, parent[i] = 0;
    }
  } else {
    std::vector<std::vector<size_t>> enclosing(n);
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < n; ++j) {
        if (i != j && Encloses(*rings[j], boxes[j], *rings[i], boxes[i])) enclosing[i].push_back(j);
      }
      depth[i] = static_cast<int>(enclosing[i].size());
    }
    for (size_t i = 0; i < n; ++i) {
      for (size_t j : enclosing[i]) {
        if (depth[j] == depth[i] - 1) parent[i] = static_cast<int>(j);
      }
    }
  }

  std::vector<int> polygonOf(n, -1);
  std::vector<std::unique_ptr<OGRPolygon>> polygons;
  for (size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 != 0) continue;
    Orient(rings[i].get(), false);
    polygonOf[i] = static_cast<int>(polygons.size());
    polygons.push_back(std::make_unique<OGRPolygon>());
  }
  // Outer rings first: a polygon's ring 0 is its boundary.
  for (size_t i = 0; i < n; ++i) {
    if (polygonOf[i] >= 0) polygons[polygonOf[i]]->addRingDirectly(rings[i].release());
  }
  for (size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 == 0 || parent[i] < 0 || polygonOf[parent[i]] < 0) continue;
    Orient(rings[i].get(), true);
    polygons[polygonOf[parent[i]]]->addRingDirectly(rings[i].release());
  }
  for (auto& polygon : polygons) result->addGeometryDirectly(polygon.release());
  return result;
}

StoredShape::StoredShape() : geometry_(MapGis::CreateGeometry()) {}

StoredShape::~StoredShape() {
  if (geometry_ == nullptr) return;
  // The arrays belong to the vectors, not to the geometry.
  geometry_->x = geometry_->y = nullptr;
  geometry_->partStart = geometry_->partType = nullptr;
  MapGis::DestroyGeometry(geometry_);
}

void StoredShape::Clear() {
  x_.clear();
  y_.clear();
  starts_.clear();
  types_.clear();
}

void StoredShape::AddPart(const OGRSimpleCurve& curve, int partType, const CoordinateScale& scale) {
  starts_.push_back(static_cast<int32_t>(x_.size()));
  types_.push_back(partType);
  for (int i = 0; i < curve.getNumPoints(); ++i) {
    x_.push_back(scale.ToStored(curve.getX(i)));
    y_.push_back(scale.ToStored(curve.getY(i)));
  }
}

void StoredShape::AddPolygon(const OGRPolygon& polygon, const CoordinateScale& scale) {
  for (int r = 0; r < polygon.getNumInteriorRings() + 1; ++r) {
    const OGRLinearRing* source = r == 0 ? polygon.getExteriorRing() : polygon.getInteriorRing(r - 1);
    if (source == nullptr || source->getNumPoints() == 0) continue;
    OGRLinearRing ring(*source);
    ring.closeRings();
    bool clockwise = ring.isClockwise() != 0;
    if ((r == 0) != clockwise) ring.reverseWindingOrder();
    // The first ring of the whole feature is its outer ring; a later
    // polygon's boundary is another outer ring.
    AddPart(ring, r == 0 ? MapGis::kPartOuterRing : MapGis::kPartInnerRing, scale);
  }
}

MapGis::Geometry* StoredShape::Get() {
  if (geometry_ == nullptr) return nullptr;
  geometry_->shapeId = -1;
  geometry_->pointCount = static_cast<int32_t>(x_.size());
  geometry_->x = x_.data();
  geometry_->y = y_.data();
  geometry_->partCount = static_cast<int32_t>(starts_.size());
  geometry_->partStart = starts_.data();
  geometry_->partType = types_.data();
  return geometry_;
}

}  // namespace mapgis_ogr
