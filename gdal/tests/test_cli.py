"""The terralith command on the sample map and on a folder with a broken file."""

import os
import shutil
import unittest

from osgeo import ogr

from gis_support import COMMAND, MAP, TempFolderCase, features, run, sample


class Info(unittest.TestCase):
    def test_vector_file(self):
        _, out, _ = run(COMMAND, "info", sample("parcels.WP"))
        for line in ["kind: polygon file", "polygons: 120", "arcs: 174",
                     "extent: 51500 351800 - 52300 352400",
                     "projection: code 5", "control points: 0", "table: 4 fields, 120 records",
                     "权属单位: string, width 10", "面积: double, width 8, shown as 14.2"]:
            self.assertIn(line, out)

    def test_project_and_a_file_that_is_not_mapgis(self):
        status, out, err = run(COMMAND, "info", sample("map.MPJ"), __file__, check=False)
        self.assertEqual(status, 1)
        self.assertIn("kind: project file", out)
        self.assertIn("polygons parcels.WP", out)
        self.assertIn("test_cli.py: not a MapGIS file", err)


class Convert(TempFolderCase):
    def test_folder_with_a_broken_file(self):
        source = self.path("in")
        shutil.copytree(MAP, source)
        os.makedirs(self.path("in/more"))
        shutil.copy(sample("roads.WL"), self.path("in/more/roads2.WL"))
        with open(self.path("in/more/broken.WP"), "wb") as f:
            f.write(open(sample("parcels.WP"), "rb").read()[:700])  # head intact, sections gone
        status, out, err = run(COMMAND, "convert", source, self.path("out"), "-f", "GPKG", "-j", "3",
                               check=False)
        self.assertEqual(status, 1, out + err)
        self.assertRegex(err, r"more/broken\.WP: not converted: .+")
        self.assertIn("5 of 6 converted", out)
        for name in ["places.gpkg", "roads.gpkg", "parcels.gpkg", "villages.gpkg", "more/roads2.gpkg"]:
            self.assertTrue(os.path.exists(self.path("out/" + name)), name)
        self.assertEqual(len(features(self.path("out/more/roads2.gpkg"))), 200)

    def test_project_into_one_geopackage(self):
        target = self.path("map.gpkg")
        run(COMMAND, "convert", sample("map.MPJ"), target)
        dataset = ogr.Open(target)
        self.assertEqual(sorted(dataset.GetLayer(i).GetName() for i in range(dataset.GetLayerCount())),
                         ["parcels", "places", "roads", "villages"])
        self.assertEqual(dataset.GetLayerByName("places").GetFeatureCount(), 300)

    def test_project_into_geojson_files(self):
        run(COMMAND, "convert", sample("map.MPJ"), self.path("json"), "-f", "GeoJSON")
        self.assertEqual(sorted(os.listdir(self.path("json"))),
                         ["parcels.geojson", "places.geojson", "roads.geojson", "villages.geojson"])

    def test_other_formats_into_mapgis_and_usage_errors(self):
        run(COMMAND, "convert", sample("roads.WL"), self.path("roads.geojson"))
        run(COMMAND, "convert", self.path("roads.geojson"), self.path("roads.WL"))
        self.assertEqual(len(features(self.path("roads.WL"))), 200)
        status, _, err = run(COMMAND, "convert", sample("roads.WL"), self.path("roads.unknown"), check=False)
        self.assertEqual(status, 2)
        self.assertIn("give it with -f", err)
        status, _, err = run(COMMAND, "convert", self.path("missing.WL"), self.path("x.gpkg"), check=False)
        self.assertEqual(status, 2)
        self.assertIn("no such file or folder", err)


if __name__ == "__main__":
    unittest.main()
