"""The driver's modes and messages: opening for update, replacing a file
with ogr2ogr -overwrite, field widths, files cut short, empty polygons and
curves, project files as datasets, and its help page."""

import os
import shutil
import unittest
from xml.etree import ElementTree

from osgeo import gdal, ogr

from gis_support import COMMAND, TempFolderCase, features, run, sample

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def contents(path):
    with open(path, "rb") as f:
        return f.read()


class Update(TempFolderCase):
    def test_update_opens_quietly(self):
        _, out, err = run("ogrinfo", "-sql", 'SELECT COUNT(*) FROM parcels', sample("parcels.WP"))
        self.assertNotIn("ERROR", err)
        self.assertIn("COUNT_* (Integer) = 120", out)
        dataset = gdal.OpenEx(sample("parcels.WP"), gdal.OF_VECTOR | gdal.OF_UPDATE)
        self.assertEqual(dataset.GetLayer(0).GetFeatureCount(), 120)
        dataset = None

    def test_overwrite_replaces_and_append_says_it_is_not_supported(self):
        target = self.path("p.WP")
        shutil.copy(sample("parcels.WP"), target)
        run("ogr2ogr", "-overwrite", "-f", "MapGIS", target, sample("parcels.WP"), "-where", '"编号" < 1010')
        self.assertEqual(len(features(target)), 9)
        before = contents(target)
        status, _, err = run("ogr2ogr", "-append", "-f", "MapGIS", target, sample("parcels.WP"), check=False)
        self.assertNotEqual(status, 0)
        self.assertIn("-append is not supported", err)
        # A replacement of another kind is refused before the file is touched.
        status, _, err = run("ogr2ogr", "-overwrite", "-f", "MapGIS", target, sample("roads.WL"), check=False)
        self.assertNotEqual(status, 0)
        self.assertIn("holds polygons", err)
        self.assertEqual(contents(target), before)


    def test_geopandas_writes_over_its_own_file(self):
        # Fiona opens an existing file for update and replaces the layer of its name.
        import fiona
        import geopandas
        fiona.supported_drivers["MapGIS"] = "rw"
        frame = geopandas.read_file(sample("roads.WL"))
        target = self.path("roads.WL")
        frame.to_file(target, driver="MapGIS")
        frame.iloc[:5].to_file(target, driver="MapGIS")
        self.assertEqual(len(geopandas.read_file(target)), 5)
        self.assertEqual(os.listdir(self.folder), ["roads.WL"])


class SystemReasons(TempFolderCase):
    def test_a_write_the_system_refuses_says_why(self):
        blocker = self.path("file")
        with open(blocker, "w") as f:
            f.write("not a folder")
        source = self.path("roads.gpkg")
        run("ogr2ogr", "-f", "GPKG", source, sample("roads.WL"))
        for program in [("ogr2ogr", "-f", "MapGIS", os.path.join(blocker, "roads.WL"), source),
                        (COMMAND, "convert", source, os.path.join(blocker, "roads.WL"))]:
            with self.subTest(program[0]):
                status, _, err = run(*program, check=False)
                self.assertNotEqual(status, 0)
                self.assertIn("Not a directory", err)


class Fields(unittest.TestCase):
    def test_widths_and_precision_from_the_field_records(self):
        _, out, _ = run("ogrinfo", "-so", "-al", sample("places.WT"))
        for line in ["名称: String (16.0)", "人口: Integer (10.0)", "高程: Real (10.2)"]:
            self.assertIn(line, out)
        _, out, _ = run("ogrinfo", "-so", "-al", sample("roads.WL"))
        for line in ["等级: Integer(Int16) (6.0)", "长度: Real (12.1)", "路面: String (4.0)"]:
            self.assertIn(line, out)


class DamagedAndUnusualGeometry(TempFolderCase):
    def test_a_file_cut_short_is_called_damaged_once(self):
        data = contents(sample("roads.WL"))
        cut = self.path("cut.WL")
        with open(cut, "wb") as f:
            f.write(data[:len(data) // 2])
        _, _, err = run("ogrinfo", "-al", "-q", cut, "-oo", "DAMAGED_TABLE=IGNORE")
        self.assertEqual(err.count("was cut short"), 1, err)
        _, _, err = run("ogrinfo", "-al", "-q", sample("roads.WL"))
        self.assertNotIn("cut short", err)

    def test_empty_polygons_read_back_quietly_and_curves_warn_once(self):
        source = self.path("shapes.csv")
        with open(source, "w") as f:
            f.write('WKT,n\n"POLYGON EMPTY",1\n"",2\n"POLYGON ((0 0,0 1,1 1,0 0))",3\n')
        polygons = self.path("empty.WP")
        run("ogr2ogr", "-f", "MapGIS", polygons, source, "-nlt", "POLYGON")
        _, out, err = run("ogrinfo", "-al", "-q", polygons)
        self.assertNotIn("Warning", err)
        self.assertEqual(out.count("MULTIPOLYGON EMPTY"), 2)
        curves = self.path("curves.csv")
        with open(curves, "w") as f:
            f.write('WKT,n\n"CIRCULARSTRING (0 0,1 1,2 0)",1\n'
                    '"COMPOUNDCURVE (CIRCULARSTRING (0 0,1 1,2 0),(2 0,3 0))",2\n')
        lines = self.path("curves.WL")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", lines, curves)
        self.assertEqual(err.count("curves stored as the lines that approximate them"), 1, err)
        self.assertEqual(len(features(lines)), 2)


class ProjectFiles(TempFolderCase):
    def test_a_project_opens_with_a_layer_per_listed_file(self):
        _, out, _ = run("ogrinfo", "-ro", sample("map.MPJ"))
        for line in ["1: places (Point)", "2: roads (Line String)", "3: parcels (Multi Polygon)", "4: villages (None)"]:
            self.assertIn(line, out)
        dataset = ogr.Open(sample("map.MPJ"))
        self.assertEqual(dataset.GetLayerByName("places").GetFeatureCount(), 300)
        self.assertEqual(dataset.GetLayerByName("parcels").GetSpatialRef().GetAuthorityCode(None), "2384")
        dataset = None

    def test_projects_are_not_written(self):
        target = self.path("out.MPJ")
        status, _, err = run("ogr2ogr", "-f", "MapGIS", target, sample("roads.WL"), check=False)
        self.assertNotEqual(status, 0)
        self.assertIn("project files are read, not written", err)
        self.assertFalse(os.path.exists(target))

    def test_a_missing_layer_is_left_out_with_a_warning(self):
        _, out, err = run("ogrinfo", "-ro", self.project_without("roads.WL"))
        self.assertIn("layer roads.WL is left out", err)
        self.assertNotIn("roads", out.replace(self.folder, ""))
        self.assertIn("3: villages (None)", out)


class HelpPage(unittest.TestCase):
    def test_the_driver_points_to_its_page(self):
        driver = gdal.GetDriverByName("MapGIS")
        topic = driver.GetMetadataItem(gdal.DMD_HELPTOPIC)
        self.assertEqual(topic, "docs/driver.md")
        page = open(os.path.join(ROOT, topic), encoding="utf-8").read()
        for option in ["ENCODING", "COORDINATES", "DAMAGED_TABLE", "ELLIPSOID_CODES", "SCALE"]:
            self.assertIn(option, page)

    def test_option_lists_are_well_formed(self):
        driver = gdal.GetDriverByName("MapGIS")
        for item, options in [(gdal.DMD_OPENOPTIONLIST, {"ENCODING", "COORDINATES", "DAMAGED_TABLE", "ELLIPSOID_CODES"}),
                              (gdal.DMD_CREATIONOPTIONLIST, {"ENCODING", "SCALE", "ELLIPSOID_CODES"}),
                              ("DS_LAYER_CREATIONOPTIONLIST", {"SCALE"})]:
            with self.subTest(item):
                listed = ElementTree.fromstring(driver.GetMetadataItem(item))
                self.assertLessEqual(options, {o.get("name") for o in listed.iter("Option")})


if __name__ == "__main__":
    unittest.main()
