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
                     "extent: 515000 3518000 - 523000 3524000",
                     "projection: code 5", "control points: 0", "table: 4 fields, 120 records",
                     "权属单位: string, width 10", "面积: double, width 8, shown as 14.2"]:
            self.assertIn(line, out)

    def test_stored_extent_on_request(self):
        _, out, _ = run(COMMAND, "info", sample("parcels.WP"))
        self.assertNotIn("stored extent", out)
        _, out, _ = run(COMMAND, "info", "--stored", sample("parcels.WP"))
        self.assertIn("stored extent: 51500 351800 - 52300 352400", out)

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


class Usage(TempFolderCase):
    def test_usage_errors_exit_2_and_the_version(self):
        for args, words in [(["convert", sample("roads.WL")], "destination is required"),
                            (["convert", "-j", "0", sample("roads.WL"), self.path("x.gpkg")], "-j 0: give"),
                            (["info"], "files is required"), ([], "subcommand is required")]:
            with self.subTest(args):
                status, _, err = run(COMMAND, *args, check=False)
                self.assertEqual(status, 2, err)
                self.assertIn(words, err)
        _, out, _ = run(COMMAND, "--version")
        self.assertRegex(out, r"^terralith \d+\.\d+\.\d+")

    def test_a_project_into_a_one_layer_file_asks_for_a_folder(self):
        target = self.path("out.geojson")
        status, _, err = run(COMMAND, "convert", sample("map.MPJ"), target, check=False)
        self.assertEqual(status, 2)
        self.assertIn("give a folder", err)
        self.assertFalse(os.path.exists(target))

    def test_a_missing_project_layer_fails_info(self):
        status, out, err = run(COMMAND, "info", self.project_without("roads.WL"), check=False)
        self.assertEqual(status, 1)
        self.assertIn("lines    roads.WL", out)
        self.assertIn("layer roads.WL is missing", err)

    def test_gdal_options_pass_through(self):
        csv = self.path("places.csv")
        run(COMMAND, "convert", sample("places.WT"), csv, "--lco", "GEOMETRY=AS_WKT", "-where", "\"人口\" > 1000",
            "-t_srs", "EPSG:4326")
        rows = open(csv, encoding="utf-8").read().splitlines()
        self.assertTrue(rows[0].startswith("WKT,"), rows[0])
        self.assertTrue(rows[1].startswith('"POINT (1'), rows[1])  # longitudes near 117
        every = len(features(sample("places.WT")))
        chosen = len([1 for a, _ in features(sample("places.WT")) if a["人口"] > 1000])
        self.assertEqual(len(rows) - 1, chosen)
        self.assertLess(chosen, every)
        lines = self.path("roads.gpkg")
        run(COMMAND, "convert", sample("roads.WL"), lines, "-nlt", "MULTILINESTRING", "--dsco", "VERSION=1.2")
        dataset = ogr.Open(lines)
        self.assertEqual(dataset.GetLayer(0).GetGeomType(), ogr.wkbMultiLineString)
        dataset = None
        status, _, err = run(COMMAND, "convert", sample("roads.WL"), self.path("r.gpkg"), "--oo", "ENCODING=nope",
                             check=False)
        self.assertEqual(status, 1)
        self.assertIn("ENCODING=nope", err)


class TypesTheTargetLacks(TempFolderCase):
    def write_points_with_times(self, path, count):
        """A MapGIS point file with a Time and a Date field, written through the driver."""
        dataset = ogr.GetDriverByName("MapGIS").CreateDataSource(path)
        layer = dataset.CreateLayer("stations", None, ogr.wkbPoint)
        for name, kind in [("name", ogr.OFTString), ("opens", ogr.OFTTime), ("built", ogr.OFTDate)]:
            layer.CreateField(ogr.FieldDefn(name, kind))
        for i in range(count):
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetField("name", f"station {i}")
            feature.SetField("opens", 2000, 1, 1, 6 + i, 30, 15, 0)
            feature.SetField("built", 1990 + i, 5, 17, 0, 0, 0, 0)
            feature.SetGeometry(ogr.CreateGeometryFromWkt(f"POINT ({i} {i * 2})"))
            layer.CreateFeature(feature)
        dataset = None

    def test_folder_with_times_converts_to_shapefiles_whole(self):
        os.makedirs(self.path("in/more"))
        self.write_points_with_times(self.path("in/a.WT"), 3)
        self.write_points_with_times(self.path("in/more/b.WT"), 2)
        shutil.copy(sample("roads.WL"), self.path("in/roads.WL"))
        status, out, err = run(COMMAND, "convert", self.path("in"), self.path("out"), "-f", "ESRI Shapefile",
                               "-q", check=False)
        self.assertEqual(status, 0, out + err)
        self.assertIn("3 of 3 converted", out)
        self.assertNotIn("not converted", err)
        # One warning for the run, not one per file.
        self.assertEqual(err.count("no field type Time"), 1, err)
        self.assertIn("ESRI Shapefile has no field type Time; such fields are written as strings", err)
        rows = features(self.path("out/a.shp"))
        self.assertEqual(len(rows), 3)
        attributes = rows[2][0]
        self.assertEqual(attributes["opens"], "08:30:15")
        self.assertEqual(attributes["built"], "1992/05/17")
        self.assertEqual(attributes["name"], "station 2")
        self.assertEqual(len(features(self.path("out/more/b.shp"))), 2)
        self.assertEqual(len(features(self.path("out/roads.shp"))), 200)

    def test_formats_with_the_type_keep_it(self):
        self.write_points_with_times(self.path("a.WT"), 1)
        _, _, err = run(COMMAND, "convert", self.path("a.WT"), self.path("a.sqlite"), "-f", "SQLite", "-q")
        self.assertNotIn("written as strings", err)
        dataset = ogr.Open(self.path("a.sqlite"))
        layer_defn = dataset.GetLayer(0).GetLayerDefn()
        kinds = {layer_defn.GetFieldDefn(i).GetName(): layer_defn.GetFieldDefn(i).GetType()
                 for i in range(layer_defn.GetFieldCount())}
        self.assertEqual(kinds["opens"], ogr.OFTTime)


if __name__ == "__main__":
    unittest.main()
