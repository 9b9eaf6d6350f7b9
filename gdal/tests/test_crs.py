"""Coordinate reference systems and ground units: the projection block read
into each layer's spatial reference, and written from the source's."""

import math
import struct
import unittest

from osgeo import gdal, ogr, osr

from gis_support import COMMAND, TempFolderCase, features, fixture, run, same_geometry, sample

STORED = (10380.125, 70400.5)
# Layers give x as easting and longitude, whatever order the system's axes have.
AXES_ASIDE = ["IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES"]


def open_layer(path, *options):
    dataset = gdal.OpenEx(path, gdal.OF_VECTOR, open_options=list(options))
    return dataset, dataset.GetLayer(0)


def only_point(path, *options):
    dataset, layer = open_layer(path, *options)
    feature = layer.GetNextFeature()
    geometry = feature.GetGeometryRef()
    return (geometry.GetX(), geometry.GetY()), layer.GetSpatialRef()


def close(a, b, relative=1e-9):
    return abs(a - b) <= relative * max(abs(a), abs(b), 1.0)


def block_of(path):
    """The projection block (169 bytes at file offset 91)."""
    with open(path, "rb") as f:
        return f.read()[91:91 + 169]


class ReadingTheBlock(TempFolderCase):
    # projection, ellipsoid code: (semi-major axis, inverse flattening, shift to WGS 84)
    ELLIPSOIDS = {1: (6378245.0, 298.3, True), 2: (6378140.0, 298.257, False),
                  7: (6378137.0, 298.257223563, False),
                  9: (6378135.0, 298.26, False), 16: (6378245.0, 298.3, False)}

    def test_gauss_krueger_on_every_ellipsoid_in_ground_metres(self):
        for code, (a, invf, shifted) in self.ELLIPSOIDS.items():
            with self.subTest(ellipsoid=code):
                (x, y), srs = only_point(fixture(f"crs_gk_{code}.WT"))
                self.assertIsNotNone(srs)
                self.assertTrue(srs.IsProjected())
                self.assertEqual(srs.GetAttrValue("PROJECTION"), "Transverse_Mercator")
                self.assertEqual(srs.GetNormProjParm("central_meridian"), 117.0)
                self.assertEqual(srs.GetNormProjParm("scale_factor"), 1.0)
                self.assertEqual(srs.GetNormProjParm("false_easting"), 500000.0)
                self.assertAlmostEqual(srs.GetSemiMajor(), a, places=3)
                self.assertAlmostEqual(srs.GetInvFlattening(), invf, places=6)
                self.assertEqual(srs.GetTOWGS84() is not None and any(srs.GetTOWGS84()), shifted)
                # 1:50 000: ground metres are stored millimetres x 50.
                self.assertTrue(close(x, STORED[0] * 50) and close(y, STORED[1] * 50), (x, y))
                # ogrinfo shows the same system and extent.
                _, out, _ = run("ogrinfo", "-so", "-al", fixture(f"crs_gk_{code}.WT"))
                self.assertIn("ELLIPSOID[", out)
                self.assertIn(f",{a:.0f},", out)
                self.assertIn(f"Extent: ({STORED[0] * 50:.6f}, {STORED[1] * 50:.6f})", out)

    def test_geographic_albers_and_lambert(self):
        (x, y), srs = only_point(fixture("crs_geo_7.WT"))
        self.assertEqual((x, y), STORED)  # degrees are stored as they are
        self.assertTrue(srs.IsSame(osr.SpatialReference(wkt=osr.SRS_WKT_WGS84_LAT_LONG), AXES_ASIDE))
        for name, method in [("albers_2", "Albers_Conic_Equal_Area"),
                             ("lambert_7", "Lambert_Conformal_Conic_2SP")]:
            with self.subTest(name):
                (x, y), srs = only_point(fixture(f"crs_{name}.WT"))
                self.assertEqual(srs.GetAttrValue("PROJECTION"), method)
                self.assertAlmostEqual(srs.GetNormProjParm("longitude_of_center" if "albers" in name
                                                           else "central_meridian"), 105.5)
                self.assertAlmostEqual(srs.GetNormProjParm("standard_parallel_1"), 25.0)
                self.assertAlmostEqual(srs.GetNormProjParm("standard_parallel_2"), 47.0)
                self.assertEqual(srs.GetNormProjParm("false_easting"), 1000.0)
                self.assertEqual(srs.GetNormProjParm("false_northing"), -2000.0)
                self.assertTrue(close(x, STORED[0] * 10) and close(y, STORED[1] * 10))

    def test_stored_coordinates_on_request(self):
        (x, y), srs = only_point(fixture("crs_gk_2.WT"), "COORDINATES=STORED")
        self.assertEqual((x, y), STORED)
        self.assertIsNone(srs)  # millimetres on the sheet are in no system's units

    def test_zero_false_easting_of_a_gauss_krueger_map_is_500_km(self):
        _, srs = only_point(fixture("crs_gk_2_origin.WT"))
        self.assertEqual(srs.GetNormProjParm("false_easting"), 500000.0)

    def test_unknown_codes_give_no_srs_and_one_warning(self):
        for name, words in [("unknown_ellipsoid", "ellipsoid code 3"),
                            ("unknown_projection", "projection code 8")]:
            with self.subTest(name):
                _, out, err = run("ogrinfo", "-al", fixture(f"crs_{name}.WT"))
                self.assertEqual(err.count("does not know"), 1, err)
                self.assertIn(words, err)
                self.assertIn("(unknown)", out)  # the layer's SRS
                self.assertIn("POINT (10380.125 70400.5)", out)

    def transformed(self, name):
        target = self.path(f"{name}.geojson")
        run("ogr2ogr", "-f", "GeoJSON", "-t_srs", "EPSG:4326", target, fixture(name))
        (lon, lat), _ = only_point(target)
        return lon, lat

    def test_lands_within_a_metre_of_where_proj_puts_it(self):
        zone = "+proj=tmerc +lat_0=0 +lon_0=117 +k=1 +x_0=500000 +y_0=0 +units=m +no_defs"
        for name, proj in [("crs_gk_2.WT", zone + " +a=6378140 +rf=298.257"),
                           ("crs_gk_1.WT", zone + " +ellps=krass +towgs84=15.8,-154.4,-82.3,0,0,0,0")]:
            with self.subTest(name):
                source = osr.SpatialReference()
                source.ImportFromProj4(proj)
                wgs84 = osr.SpatialReference()
                wgs84.ImportFromEPSG(4326)
                wgs84.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
                lon0, lat0, _ = osr.CoordinateTransformation(source, wgs84).TransformPoint(
                    STORED[0] * 50, STORED[1] * 50)
                lon, lat = self.transformed(name)
                metres = math.hypot((lon - lon0) * 111320 * math.cos(math.radians(lat0)),
                                    (lat - lat0) * 110574)
                self.assertLess(metres, 1.0, (lon, lat, lon0, lat0))

    def test_info_prints_wkt_and_epsg(self):
        _, out, _ = run(COMMAND, "info", sample("parcels.WP"), fixture("crs_geo_7.WT"),
                        fixture("crs_gk_1.WT"))
        self.assertIn("crs: Xian 1980 / 3-degree Gauss-Kruger CM 117E (EPSG:2384)", out)
        self.assertIn("ground units: stored values x 10", out)
        self.assertIn("crs: WGS 84 (EPSG:4326)", out)
        self.assertIn('BASEGEOGCRS["Beijing 1954"', out)
        self.assertIn("crs wkt:", out)


class WritingTheBlock(TempFolderCase):
    def geopackage(self, epsg, wkt):
        srs = osr.SpatialReference()
        srs.ImportFromEPSG(epsg)
        path = self.path(f"in-{epsg}.gpkg")
        dataset = ogr.GetDriverByName("GPKG").CreateDataSource(path)
        layer = dataset.CreateLayer("layer", srs, ogr.wkbPolygon)
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
        layer.CreateFeature(feature)
        dataset = None
        return path, srs

    def round_trip(self, epsg, wkt, *creation):
        source, srs = self.geopackage(epsg, wkt)
        mapgis = self.path(f"out-{epsg}.WP")
        run("ogr2ogr", "-f", "MapGIS", mapgis, source, *creation)
        back = self.path(f"back-{epsg}.gpkg")
        run("ogr2ogr", "-f", "GPKG", back, mapgis)
        dataset, layer = open_layer(back)
        self.assertTrue(layer.GetSpatialRef().IsSame(srs, AXES_ASIDE), layer.GetSpatialRef().ExportToWkt())
        (_, before), = features(source)
        (_, after), = features(back)
        self.assertTrue(same_geometry(before, after), after.ExportToWkt())
        return mapgis

    def test_wgs84_geopackage_round_trip(self):
        mapgis = self.round_trip(4326, "POLYGON ((116.1 39.8,116.1 40.0,116.5 40.0,116.5 39.8,116.1 39.8))")
        block = block_of(mapgis)
        self.assertEqual((block[18], block[19]), (0, 7))

    def test_gauss_krueger_xian_geopackage_round_trip_at_1_to_50000(self):
        square = "POLYGON ((519000 3520000,519000 3521000,520000 3521000,520000 3520000,519000 3520000))"
        mapgis = self.round_trip(2384, square, "-lco", "SCALE=50000")
        block = block_of(mapgis)
        self.assertEqual((block[0], block[18], block[19]), (5, 5, 2))
        scale, central = struct.unpack_from("<dd", block, 52)
        false_easting, false_northing = struct.unpack_from("<dd", block, 108)
        self.assertEqual((scale, central, false_easting, false_northing), (50000.0, 1170000.0, 500000.0, 0.0))
        dataset, layer = open_layer(mapgis, "COORDINATES=STORED")
        feature = layer.GetNextFeature()
        ring = feature.GetGeometryRef().GetGeometryRef(0).GetGeometryRef(0)
        stored = sorted(set(ring.GetX(i) for i in range(ring.GetPointCount())))
        self.assertEqual(stored, [519000 / 50, 520000 / 50])

    def test_scale_of_the_dataset_serves_every_layer(self):
        source, _ = self.geopackage(
            2384, "POLYGON ((519000 3520000,519000 3521000,520000 3521000,519000 3520000))")
        mapgis = self.path("dsco.WP")
        run("ogr2ogr", "-f", "MapGIS", mapgis, source, "-dsco", "SCALE=2000")
        self.assertEqual(struct.unpack_from("<d", block_of(mapgis), 52)[0], 2000.0)
        _, _, err = run("ogr2ogr", "-f", "MapGIS", self.path("bad.WP"), source, "-lco", "SCALE=zero",
                        check=False)
        self.assertIn("SCALE=zero", err)

    def test_reference_outside_the_tables_written_as_no_projection(self):
        source, _ = self.geopackage(
            32650, "POLYGON ((400000 4400000,400000 4401000,401000 4401000,400000 4400000))")
        mapgis = self.path("utm.WP")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", mapgis, source)
        self.assertEqual(err.count("written as no projection"), 1, err)
        self.assertIn("not a Gauss-Krueger zone", err)
        block = block_of(mapgis)
        self.assertEqual((block[0], block[18], block[19]), (0, 0, 0))
        dataset, layer = open_layer(mapgis)
        self.assertIsNone(layer.GetSpatialRef())

    def test_polygon_files_carry_their_arc_topology(self):
        source, _ = self.geopackage(4326, "POLYGON ((0 0,0 10,10 10,10 0,0 0),(2 2,4 2,4 4,2 4,2 2))")
        mapgis = self.path("topology.WP")
        run("ogr2ogr", "-f", "MapGIS", mapgis, source)
        with open(mapgis, "rb") as f:
            data = f.read()
        offset, length = struct.unpack_from("<ii", data, 657 + 10 * 3)
        self.assertEqual(length, 3 * 24)  # record 0 and the two rings' arcs
        sides = [struct.unpack_from("<ii", data, offset + 24 * a + 8) for a in range(3)]
        # Written clockwise, the outer ring has its polygon on its right;
        # the hole, anticlockwise, too.
        self.assertEqual(sides, [(0, 0), (0, 1), (0, 1)])


if __name__ == "__main__":
    unittest.main()
