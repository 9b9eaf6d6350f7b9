"""ogr2ogr from MapGIS to GeoPackage and back, feature by feature, and other
formats into MapGIS read back through the library's own plain reader."""

import unittest

from osgeo import ogr, osr

from gis_support import MAPGIS_DUMP, TempFolderCase, features, fixture, run, same_geometry, sample


def signed_area(ring):
    """Positive for an anticlockwise ring."""
    p = ring.GetPoints()
    return sum(x0 * y1 - x1 * y0 for (x0, y0, *_), (x1, y1, *_) in zip(p, p[1:] + p[:1])) / 2


class MapGisThroughGeoPackage(TempFolderCase):
    def assert_same_features(self, before, after):
        self.assertEqual(len(before), len(after))
        for i, ((a_attrs, a_geom), (b_attrs, b_geom)) in enumerate(zip(before, after)):
            self.assertEqual(a_attrs, b_attrs, f"feature {i}")
            self.assertTrue(same_geometry(a_geom, b_geom),
                            f"feature {i}: {a_geom and a_geom.ExportToWkt()} != "
                            f"{b_geom and b_geom.ExportToWkt()}")

    def round_trip(self, name):
        source = sample(name)
        gpkg = self.path("map.gpkg")
        back = self.path(name)
        run("ogr2ogr", "-f", "GPKG", gpkg, source)
        run("ogr2ogr", "-f", "MapGIS", back, gpkg)
        return features(source), features(gpkg), features(back)

    def test_every_sample_layer_comes_back_the_same(self):
        for name in ["places.WT", "roads.WL", "parcels.WP", "villages.WB"]:
            with self.subTest(name):
                original, gpkg, back = self.round_trip(name)
                self.assertGreater(len(original), 0)
                self.assert_same_features(original, gpkg)
                self.assert_same_features(original, back)

    def test_chinese_text_survives(self):
        original, _, back = self.round_trip("parcels.WP")
        self.assertIn(original[0][0]["权属单位"], ["东山村"])
        self.assertEqual(back[0][0]["权属单位"], "东山村")

    def test_two_areas_with_holes(self):
        source = fixture("rings.WP")
        (attrs, geometry), *_ = features(source)
        self.assertEqual(attrs["名称"], "双湖")
        self.assertEqual(geometry.GetGeometryName(), "MULTIPOLYGON")
        self.assertEqual(geometry.GetGeometryCount(), 2)
        for polygon in geometry:
            self.assertEqual(polygon.GetGeometryCount(), 2)  # its boundary and its hole
            outer, hole = polygon.GetGeometryRef(0), polygon.GetGeometryRef(1)
            # Simple-features orientation: areas anticlockwise, holes clockwise.
            self.assertGreater(signed_area(outer), 0)
            self.assertLess(signed_area(hole), 0)
        self.assertAlmostEqual(geometry.Area(), 2 * (100 - 4))
        back = self.path("rings.WP")
        run("ogr2ogr", "-f", "MapGIS", back, source)
        self.assertTrue(same_geometry(geometry, features(back)[0][1]))


    def test_a_polygon_of_thousands_of_rings(self):
        (_, geometry), = features(fixture("many_rings.WP"))
        self.assertEqual(geometry.GetGeometryCount(), 2)
        self.assertEqual(geometry.GetGeometryRef(0).GetGeometryCount(), 1 + 2500)
        self.assertAlmostEqual(geometry.Area(), 1000 * 1000 - 2500 * 25 + 100 * 100)


class OtherFormatsIntoMapGis(TempFolderCase):
    def shapefile(self):
        """A Shapefile written by GDAL: two polygons with Chinese attributes."""
        path = self.path("shp/parcels.shp")
        driver = ogr.GetDriverByName("ESRI Shapefile")
        dataset = driver.CreateDataSource(self.path("shp"))
        layer = dataset.CreateLayer("parcels", geom_type=ogr.wkbPolygon, options=["ENCODING=UTF-8"])
        layer.CreateField(ogr.FieldDefn("名称", ogr.OFTString))
        area = ogr.FieldDefn("面积", ogr.OFTReal)
        area.SetWidth(12)
        area.SetPrecision(3)
        layer.CreateField(area)
        layer.CreateField(ogr.FieldDefn("编号", ogr.OFTInteger))
        for wkt, name, value, number in [
                ("POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,4 4,2 4,2 2))", "林地", 96.0, 7),
                ("POLYGON ((10 0,10 10,20 10,20 0,10 0))", "耕地", 100.0, 8)]:
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetField("名称", name)
            feature.SetField("面积", value)
            feature.SetField("编号", number)
            feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
            layer.CreateFeature(feature)
        dataset = None
        return path

    def test_shapefile_read_back_through_the_plain_reader(self):
        target = self.path("out.WP")
        run("ogr2ogr", "-f", "MapGIS", target, self.shapefile())
        _, dump, _ = run(MAPGIS_DUMP, target)
        # mapgis-dump reads with MapGis_Reader and shows MapGIS's own view:
        # outer rings clockwise first, holes after them.
        self.assertIn("polygon file", dump)
        self.assertIn('名称 = "林地"', dump)
        self.assertIn('名称 = "耕地"', dump)
        self.assertIn("面积 = 96", dump)
        self.assertIn("编号 = 8", dump)
        self.assertIn("ring 1 (hole): (2 2) (4 2) (4 4) (2 4) (2 2)", dump)
        self.assertIn("ring 0 (outer): (10 0) (10 10) (20 10) (20 0) (10 0)", dump)

    def test_geojson_multipolygon_and_multiline(self):
        source = self.path("in.geojson")
        with open(source, "w", encoding="utf-8") as f:
            f.write('{"type":"FeatureCollection","features":['
                    '{"type":"Feature","properties":{"name":"湖"},"geometry":{"type":"MultiPolygon",'
                    '"coordinates":[[[[0,0],[10,0],[10,10],[0,10],[0,0]],[[2,2],[2,4],[4,4],[4,2],[2,2]]],'
                    '[[[20,0],[30,0],[30,10],[20,10],[20,0]]]]}}]}')
        target = self.path("lakes.WP")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", target, source)
        self.assertIn("multipolygons stored as one polygon", err)
        (attrs, geometry), = features(target)
        self.assertEqual(attrs["name"], "湖")
        self.assertTrue(same_geometry(geometry, ogr.CreateGeometryFromJson(
            '{"type":"MultiPolygon","coordinates":[[[[0,0],[10,0],[10,10],[0,10],[0,0]],'
            '[[2,2],[2,4],[4,4],[4,2],[2,2]]],[[[20,0],[30,0],[30,10],[20,10],[20,0]]]]}')))


if __name__ == "__main__":
    unittest.main()
