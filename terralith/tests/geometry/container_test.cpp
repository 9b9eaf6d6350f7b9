// The Geometry container and the point classes.
#include <gtest/gtest.h>

#include <memory>

#include "geometry_fixture.h"
#include "platform/fault_injection.h"
#include "terralith/geometry.h"

using MapGis::Geometry;
using terralith::testing::GeometryPtr;
using terralith::testing::MakeGeometry;

namespace {

void ExpectNoPartsNoPoints(const Geometry& g) {
  EXPECT_EQ(g.partCount, 0);
  EXPECT_EQ(g.pointCount, 0);
  EXPECT_EQ(g.partStart, nullptr);
  EXPECT_EQ(g.partType, nullptr);
  EXPECT_EQ(g.x, nullptr);
  EXPECT_EQ(g.y, nullptr);
  EXPECT_EQ(g.z, nullptr);
  EXPECT_EQ(g.m, nullptr);
}

}  // namespace

TEST(Container, CreatedGeometryHasNoPartsAndNoPoints) {
  GeometryPtr g(MapGis::CreateGeometry());
  ASSERT_NE(g, nullptr);
  ExpectNoPartsNoPoints(*g);
  // A fresh geometry is empty to the checks, whatever the host does next.
  EXPECT_TRUE(MapGis::CheckEmptyGeo(g.get()));
}

TEST(Container, EmptyingReleasesTheArraysAndMayBeRepeated) {
  GeometryPtr fresh(MapGis::CreateGeometry());
  MapGis::EmptyGeometry(fresh.get());  // nothing to release
  ExpectNoPartsNoPoints(*fresh);

  GeometryPtr g = MakeGeometry({{0, 0}, {1, 0}, {1, 1}}, {0});
  MapGis::EmptyGeometry(g.get());
  ExpectNoPartsNoPoints(*g);
  MapGis::EmptyGeometry(g.get());  // no double release: the members are null
  ExpectNoPartsNoPoints(*g);

  // The geometry stays usable: it can be filled and destroyed afterwards.
  GeometryPtr refill = MakeGeometry({{2, 3}}, {});
  *g = *refill;
  refill->x = refill->y = refill->z = refill->m = nullptr;
  refill->partStart = refill->partType = nullptr;
  EXPECT_EQ(g->pointCount, 1);
  EXPECT_EQ(g->x[0], 2.0);
}

TEST(Container, NullIsIgnoredByEmptyAndDestroy) {
  MapGis::EmptyGeometry(nullptr);
  MapGis::DestroyGeometry(nullptr);
}

TEST(Container, CreateGivesNullWhenMemoryCannotBeHad) {
  terralith::platform::InjectFault(terralith::platform::FaultKind::kAlloc, 1);
  Geometry* refused = MapGis::CreateGeometry();
  terralith::platform::ClearFaults();
  EXPECT_EQ(refused, nullptr);
  GeometryPtr later(MapGis::CreateGeometry());  // the failure was not sticky
  EXPECT_NE(later, nullptr);
}

TEST(Container, AssignmentSharesTheArrays) {
  GeometryPtr a = MakeGeometry({{0, 0}, {1, 0}, {1, 1}}, {0});
  a->xMin = -7.5;
  GeometryPtr b(MapGis::CreateGeometry());
  *b = *a;
  EXPECT_EQ(b->x, a->x);
  EXPECT_EQ(b->partStart, a->partStart);
  EXPECT_EQ(b->pointCount, 3);
  EXPECT_EQ(b->shapeType, MapGis::kShapePolygon);
  EXPECT_EQ(b->xMin, -7.5);
  b->x[0] = 42.0;
  EXPECT_EQ(a->x[0], 42.0);

  // Only one of the two may release the arrays: hand b an empty state.
  GeometryPtr empty(MapGis::CreateGeometry());
  *b = *empty;
}

TEST(Points, IndexingReachesTheComponents) {
  EXPECT_EQ(Vec2d(1.5, -2.0)[1], -2.0);
  EXPECT_EQ(Vec2d(1.5, -2.0)[0], 1.5);
  const Vec2f cf(0.25f, 4.0f);
  EXPECT_EQ(cf[0], 0.25f);
  EXPECT_EQ(cf[1], 4.0f);

  Vec2d d;
  d[0] = 3.0;
  d[1] = -1.0;
  EXPECT_EQ(d.x, 3.0);
  EXPECT_EQ(d.y, -1.0);
  Vec2f f;
  f[1] = 9.0f;
  EXPECT_EQ(f.y, 9.0f);
  EXPECT_EQ(f.x, 0.0f);
}

TEST(Points, DefaultArraysHoldTheOrigin) {
  // On the heap, where the sanitizer fills fresh blocks with garbage: only the
  // constructors can make these zero.
  std::unique_ptr<Vec2d[]> doubles(new Vec2d[3]);
  std::unique_ptr<Vec2f[]> floats(new Vec2f[3]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(doubles[i].x, 0.0);
    EXPECT_EQ(doubles[i].y, 0.0);
    EXPECT_EQ(floats[i].x, 0.0f);
    EXPECT_EQ(floats[i].y, 0.0f);
  }
  static_assert(sizeof(Vec2d) == 16 && sizeof(Vec2f) == 8, "two components each");
  static_assert(sizeof(MapGis::D_3DOT) == 24, "three doubles, packed");
}
