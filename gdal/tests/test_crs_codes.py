"""Coordinate systems beyond the driver's own tables: ellipsoid codes the
user's installation defines (CGCS2000), blocks that call themselves
projected without codes, and Beijing 1954 systems under their registered
names."""

import json
import os
import unittest

from osgeo import gdal, osr

from gis_support import SAMPLES, TempFolderCase, fixture, run

CGCS2000 = "11:CGCS2000"


def block_of(path):
    with open(path, "rb") as f:
        return f.read()[91:91 + 169]


def layer_srs(path, *options):
    dataset = gdal.OpenEx(path, gdal.OF_VECTOR, open_options=list(options))
    layer = dataset.GetLayer(0)
    srs = layer.GetSpatialRef()
    return (srs.Clone() if srs is not None else None), layer.GetMetadata("MAPGIS")


class UserEllipsoidCodes(TempFolderCase):
    def source(self, epsg, x, y):
        path = self.path(f"in-{epsg}.geojson")
        srs = osr.SpatialReference()
        srs.ImportFromEPSG(epsg)
        with open(path, "w") as f:
            json.dump({"type": "FeatureCollection",
                       "crs": {"type": "name", "properties": {"name": f"urn:ogc:def:crs:EPSG::{epsg}"}},
                       "features": [{"type": "Feature", "properties": {"n": 1},
                                     "geometry": {"type": "Point", "coordinates": [x, y]}}]}, f)
        return path

    def test_cgcs2000_needs_the_users_code_and_round_trips_with_it(self):
        for epsg, x, y in [(4490, 116.4, 39.9), (4547, 500000.0, 4400000.0)]:
            with self.subTest(epsg):
                source = self.source(epsg, x, y)
                plain = self.path(f"plain-{epsg}.WT")
                _, _, err = run("ogr2ogr", "-f", "MapGIS", plain, source)
                self.assertIn("written as no projection", err)
                self.assertIn("ELLIPSOID_CODES", err)  # says how to supply the code
                coded = self.path(f"coded-{epsg}.WT")
                run("ogr2ogr", "-f", "MapGIS", coded, source, "-dsco", "ELLIPSOID_CODES=" + CGCS2000)
                self.assertEqual(block_of(coded)[19], 11)
                # Unknown without the code, with a warning that names the way out.
                _, _, err = run("ogrinfo", "-so", "-al", coded)
                self.assertIn("ellipsoid code 11", err)
                self.assertIn("ELLIPSOID_CODES", err)
                srs, _ = layer_srs(coded, "ELLIPSOID_CODES=" + CGCS2000)
                self.assertEqual(srs.GetAuthorityCode(None), str(epsg))
                # Set once as a configuration option, as in QGIS.
                _, out, err = run("ogrinfo", "-so", "-al", coded, "--config", "MAPGIS_ELLIPSOID_CODES", CGCS2000)
                self.assertNotIn("ellipsoid code 11", err)
                self.assertIn(f'ID["EPSG",{epsg}]', out)

    def test_codes_as_ellipsoids_and_bad_values(self):
        source = self.source(4490, 116.4, 39.9)
        coded = self.path("ellipsoid.WT")
        run("ogr2ogr", "-f", "MapGIS", coded, source, "-dsco", "ELLIPSOID_CODES=12:EPSG:7019")
        self.assertEqual(block_of(coded)[19], 12)
        srs, _ = layer_srs(coded, "ELLIPSOID_CODES=12:EPSG:7019")
        self.assertAlmostEqual(srs.GetInvFlattening(), 298.257222101, places=9)
        for bad in ["11", "300:CGCS2000", "11:EPSG:3857", "11:nonsense"]:
            with self.subTest(bad):
                status, _, err = run("ogrinfo", "-so", "-al", coded, "-oo", "ELLIPSOID_CODES=" + bad, check=False)
                self.assertNotEqual(status, 0)
                self.assertIn("ELLIPSOID_CODES=" + bad, err)


class BlocksOutsideTheTables(TempFolderCase):
    def test_a_projected_block_without_codes_warns(self):
        _, out, err = run("ogrinfo", "-so", "-al", os.path.join(SAMPLES, "landuse.WP"))
        self.assertEqual(err.count("does not know"), 1, err)
        self.assertIn("type code 5", err)
        self.assertIn("(unknown)", out)

    def test_beijing_1954_carries_its_registered_name_and_code(self):
        srs, metadata = layer_srs(fixture("crs_gk_1.WT"))
        self.assertEqual(srs.GetName(), "Beijing 1954 / 3-degree Gauss-Kruger CM 117E")
        self.assertEqual(metadata["EPSG"], "2436")
        shift = srs.GetTOWGS84()
        self.assertEqual([round(v, 1) for v in shift[:3]], [15.8, -154.4, -82.3])
        _, metadata = layer_srs(fixture("crs_gk_2.WT"))
        self.assertNotIn("EPSG", metadata)  # registered as it is: its code is the system's own


if __name__ == "__main__":
    unittest.main()
