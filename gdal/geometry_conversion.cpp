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

// The ring of part k, closed; null when it has fewer than three distinct points.
std::unique_ptr<OGRLinearRing> RingFrom(const MapGis::Geometry& g, int k, const CoordinateScale& scale) {
  PartRange range = Part(g, k);
  auto ring = std::make_unique<OGRLinearRing>();
  ring->setNumPoints(range.end - range.start, FALSE);
  int n = 0;
  for (int i = range.start; i < range.end; ++i) {
    double x = scale.ToReported(g.x[i]), y = scale.ToReported(g.y[i]);
    // Repeated points add nothing to a ring; dropping them keeps the count honest.
    if (n > 0 && ring->getX(n - 1) == x && ring->getY(n - 1) == y) continue;
    ring->setPoint(n++, x, y);
  }
  ring->setNumPoints(n, FALSE);
  if (n > 1 && ring->getX(0) == ring->getX(n - 1) && ring->getY(0) == ring->getY(n - 1)) --n;
  if (n < 3) return nullptr;
  ring->setNumPoints(n, FALSE);
  ring->closeRings();
  return ring;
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
  line->setNumPoints(g.pointCount, FALSE);
  for (int i = 0; i < g.pointCount; ++i)
    line->setPoint(i, scale.ToReported(g.x[i]), scale.ToReported(g.y[i]));
  return line;
}

std::unique_ptr<OGRMultiPolygon> PolygonFrom(const MapGis::Geometry& g, const CoordinateScale& scale,
                                             int* dropped) {
  auto result = std::make_unique<OGRMultiPolygon>();
  *dropped = 0;
  if (g.x == nullptr || g.y == nullptr || g.partStart == nullptr || g.partCount <= 0) return result;

  std::vector<std::unique_ptr<OGRLinearRing>> rings;
  for (int k = 0; k < g.partCount; ++k) {
    std::unique_ptr<OGRLinearRing> ring = RingFrom(g, k, scale);
    if (ring == nullptr) {
      ++*dropped;
      continue;
    }
    rings.push_back(std::move(ring));
  }
  const size_t n = rings.size();
  std::vector<OGREnvelope> boxes(n);
  for (size_t i = 0; i < n; ++i) rings[i]->getEnvelope(&boxes[i]);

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
    if (rings[i]->isClockwise()) rings[i]->reverseWindingOrder();
    polygonOf[i] = static_cast<int>(polygons.size());
    polygons.push_back(std::make_unique<OGRPolygon>());
  }
  // Outer rings first: a polygon's ring 0 is its boundary.
  for (size_t i = 0; i < n; ++i) {
    if (polygonOf[i] >= 0) polygons[polygonOf[i]]->addRingDirectly(rings[i].release());
  }
  for (size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 == 0 || parent[i] < 0 || polygonOf[parent[i]] < 0) continue;
    if (!rings[i]->isClockwise()) rings[i]->reverseWindingOrder();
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
