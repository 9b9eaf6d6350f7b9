"""Nothing lost or changed without a word: damaged tables, empty values,
systems that are none, failed writes over existing files, the map's scale,
characters outside the code page, and conversions that fall short."""

import json
import os
import resource
import shutil
import signal
import struct
import subprocess
import unittest

from osgeo import gdal, ogr

from gis_support import COMMAND, SAMPLES, TempFolderCase, features, run, sample


def block_of(path):
    """The projection block (169 bytes at file offset 91)."""
    with open(path, "rb") as f:
        return f.read()[91:91 + 169]


def stored_scale(path):
    return struct.unpack_from("<d", block_of(path), 52)[0]


def contents(path):
    with open(path, "rb") as f:
        return f.read()


def count_of(path):
    dataset = ogr.Open(path)
    return dataset.GetLayer(0).GetFeatureCount()


def warnings_of(err):
    return [line for line in err.splitlines() if line.startswith("Warning")]


class LossCase(TempFolderCase):
    def cut(self, source, fraction, name):
        with open(source, "rb") as f:
            data = f.read()
        path = self.path(name)
        with open(path, "wb") as f:
            f.write(data[:int(len(data) * fraction)])
        return path

    def geojson(self, name, rows, geometry="Point", crs=True):
        """A GeoJSON file of (properties, coordinates) rows."""
        collection = {"type": "FeatureCollection", "features": [
            {"type": "Feature", "properties": p, "geometry": {"type": geometry, "coordinates": c}}
            for p, c in rows]}
        if crs:
            collection["crs"] = {"type": "name", "properties": {"name": "urn:ogc:def:crs:OGC:1.3:CRS84"}}
        path = self.path(name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(collection, f, ensure_ascii=False)
        return path


class DamagedTables(LossCase):
    def test_a_damaged_table_fails_the_open_unless_ignored(self):
        for source, fraction, count in [(sample("parcels.WP"), 0.9, 120), (sample("places.WT"), 0.7, 300)]:
            with self.subTest(os.path.basename(source)):
                broken = self.cut(source, fraction, "cut" + os.path.splitext(source)[1])
                target = self.path("out.gpkg")
                status, _, err = run("ogr2ogr", "-f", "GPKG", target, broken, check=False)
                self.assertNotEqual(status, 0)
                self.assertIn("attribute table of layer cut is damaged", err)
                self.assertIn("DAMAGED_TABLE=IGNORE", err)
                self.assertFalse(os.path.exists(target))
                status, _, err = run(COMMAND, "convert", broken, target, check=False)
                self.assertEqual(status, 1, err)
                self.assertIn("damaged", err)
                self.assertFalse(os.path.exists(target))
                # Geometry alone, on request and with a warning.
                _, _, err = run("ogr2ogr", "-f", "GPKG", target, broken, "-oo", "DAMAGED_TABLE=IGNORE")
                self.assertIn("read without attributes", err)
                self.assertEqual(count_of(target), count)
                os.remove(target)

    def test_sound_files_open_as_before(self):
        for name in ["parcels.WP", "places.WT", "roads.WL", "villages.WB"]:
            with self.subTest(name):
                _, _, err = run("ogrinfo", "-so", "-al", sample(name))
                self.assertNotIn("damaged", err)


class EmptyValues(LossCase):
    def test_each_field_with_empty_values_warns_once_with_the_count(self):
        source = self.geojson("nulls.geojson", [
            ({"name": "a", "n": 1, "x": 1.5, "d": "2020-01-02"}, [116.1, 39.9]),
            ({"name": None, "n": None, "x": 2.5, "d": None}, [116.2, 39.9]),
            ({"name": "b", "n": None, "d": "2021-03-04"}, [116.3, 39.9])])
        target = self.path("nulls.WT")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", target, source)
        warnings = warnings_of(err)
        for field, count, words in [("name", 1, "empty texts"), ("n", 2, "as 0"), ("x", 1, "as 0")]:
            said = [w for w in warnings if f"field {field}: {count} empty" in w]
            self.assertEqual(len(said), 1, warnings)
            self.assertIn(words, said[0])
        self.assertEqual([a["n"] for a, _ in features(target)], [1, 0, 0])
        # A missing date reads back as missing: nothing to warn of.
        self.assertFalse([w for w in warnings if "field d:" in w], warnings)
        self.assertEqual([a["d"] for a, _ in features(target)], ["2020/01/02", None, "2021/03/04"])

    def test_geopandas_missing_values_are_named(self):
        import fiona
        import geopandas
        from shapely.geometry import Point
        fiona.supported_drivers["MapGIS"] = "rw"
        frame = geopandas.GeoDataFrame({"v": [1.0, None, 3.0], "s": ["a", None, "c"]},
                                       geometry=[Point(0, 0), Point(1, 1), Point(2, 2)], crs="EPSG:4326")
        target = self.path("frame.WT")
        with self.assertLogs("fiona", level="WARNING") as logged:
            frame.to_file(target, driver="MapGIS")
        text = "\n".join(logged.output)
        self.assertIn("field v: 1 empty", text)
        self.assertIn("field s: 1 empty", text)


class SystemsThatAreNone(LossCase):
    def test_a_file_without_a_system_gains_none_on_a_round_trip(self):
        # An undefined system, as GeoPackage marks a layer without one.
        source = self.path("plain.gpkg")
        run("ogr2ogr", "-f", "GPKG", source, os.path.join(SAMPLES, "landuse.WP"))
        target = self.path("back.WP")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", target, source)
        self.assertNotIn("written as no projection", err)
        block = block_of(target)
        self.assertEqual((block[18], block[19]), (0, 0))
        dataset = ogr.Open(target)
        self.assertIsNone(dataset.GetLayer(0).GetSpatialRef())
        dataset = None


class FailedWrites(LossCase):
    def test_a_refused_write_leaves_the_old_file_byte_for_byte(self):
        lines = self.path("roads.gpkg")
        run("ogr2ogr", "-f", "GPKG", lines, sample("roads.WL"))
        target = self.path("p.WP")
        shutil.copy(sample("parcels.WP"), target)
        before = contents(target)
        for program in [("ogr2ogr", "-f", "MapGIS", target, lines),
                        ("ogr2ogr", "-f", "MapGIS", target, sample("parcels.WP"), "-lco", "SCALE=zero"),
                        (COMMAND, "convert", lines, target)]:
            with self.subTest(program[0]):
                status, _, err = run(*program, check=False)
                self.assertNotEqual(status, 0)
                self.assertTrue(os.path.exists(target), err)
                self.assertEqual(contents(target), before)
        self.assertEqual(sorted(os.listdir(self.folder)), ["p.WP", "roads.gpkg"])  # nothing set aside left

    def test_a_write_that_fails_late_leaves_the_old_file_too(self):
        target = self.path("p.WP")
        shutil.copy(sample("parcels.WP"), target)
        before = contents(target)

        def small_disk():  # files stop growing at 20 kB, as on a full disk
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (20000, 20000))
        for path in [target, self.path("new.WP")]:
            done = subprocess.run(["ogr2ogr", "-f", "MapGIS", path, sample("parcels.WP"), "-where", '"编号" < 1050'],
                                  capture_output=True, text=True, preexec_fn=small_disk, timeout=300)
            self.assertNotEqual(done.returncode, 0, done.stderr)
            self.assertIn(os.path.basename(path) + " was not written", done.stderr)
        self.assertEqual(contents(target), before)
        self.assertEqual(os.listdir(self.folder), ["p.WP"])  # nothing of the new file

    def test_a_write_that_works_replaces_and_a_delete_deletes(self):
        target = self.path("p.WL")
        shutil.copy(sample("parcels.WP"), target)  # a polygon file under a line file's name
        run("ogr2ogr", "-f", "MapGIS", target, sample("roads.WL"))
        self.assertEqual(len(features(target)), 200)
        ogr.GetDriverByName("MapGIS").DeleteDataSource(target)
        self.assertFalse(os.path.exists(target))


class MapScale(LossCase):
    def test_mapgis_to_mapgis_keeps_the_scale_and_the_stored_values(self):
        target = self.path("m2m.WL")
        run("ogr2ogr", "-f", "MapGIS", target, sample("roads.WL"))
        self.assertEqual(stored_scale(target), 10000.0)
        self.assertEqual(block_of(target)[:20], block_of(sample("roads.WL"))[:20])

        def stored(path):
            dataset = gdal.OpenEx(path, gdal.OF_VECTOR, open_options=["COORDINATES=STORED"])
            return [f.GetGeometryRef().GetPoints() for f in dataset.GetLayer(0)]
        self.assertEqual(stored(target), stored(sample("roads.WL")))
        # The user's scale wins.
        given = self.path("given.WL")
        run("ogr2ogr", "-f", "MapGIS", given, sample("roads.WL"), "-lco", "SCALE=5000")
        self.assertEqual(stored_scale(given), 5000.0)

    def test_the_carried_block_serves_only_a_layer_without_a_system(self):
        # landuse.WP's block is outside the tables: it reads without a system
        # and comes back whole; given a system the tables lack, it is gone.
        source = os.path.join(SAMPLES, "landuse.WP")
        kept = self.path("kept.WP")
        run("ogr2ogr", "-f", "MapGIS", kept, source)
        self.assertEqual(block_of(kept), block_of(source))
        other = self.path("utm.WP")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", other, source, "-a_srs", "EPSG:32650")
        self.assertIn("written as no projection", err)
        self.assertEqual((block_of(other)[0], block_of(other)[18], block_of(other)[19]), (0, 0, 0))

    def test_the_block_is_layer_metadata(self):
        _, out, _ = run("ogrinfo", "-so", "-al", "-mdd", "MAPGIS", sample("roads.WL"))
        for item in ["PROJECTION_CODE=5", "ELLIPSOID_CODE=2", "SCALE=10000", "PROJECTION_BLOCK=05"]:
            self.assertIn(item, out)

    def test_geographic_files_store_scale_1(self):
        source = self.geojson("wgs84.geojson", [({"n": 1}, [116.4, 39.9])])
        for options in [(), ("-lco", "SCALE=50000")]:
            with self.subTest(options):
                target = self.path("wgs84.WT")
                run("ogr2ogr", "-f", "MapGIS", target, source, *options)
                block = block_of(target)
                self.assertEqual((block[18], block[19]), (0, 7))
                self.assertEqual(stored_scale(target), 1.0)
                (_, point), = features(target)
                self.assertEqual((point.GetX(), point.GetY()), (116.4, 39.9))


class CharactersOutsideTheCodePage(LossCase):
    def test_one_warning_per_field_with_the_count_and_the_way_out(self):
        source = self.geojson("emoji.geojson", [({"name": "a😀b𠀀", "other": "东"}, [1, 2]),
                                                ({"name": "东😀", "other": "西"}, [3, 4])])
        target = self.path("emoji.WT")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", target, source)
        said = [w for w in warnings_of(err) if "lacks" in w]
        self.assertEqual(len(said), 1, err)
        self.assertIn("field name: 3 characters", said[0])
        self.assertIn("ENCODING=GB18030", said[0])
        kept = self.path("kept.WT")
        _, _, err = run("ogr2ogr", "-f", "MapGIS", kept, source, "-dsco", "ENCODING=GB18030")
        self.assertNotIn("lacks", err)
        dataset = gdal.OpenEx(kept, gdal.OF_VECTOR, open_options=["ENCODING=GB18030"])
        self.assertEqual([f.GetField("name") for f in dataset.GetLayer(0)], ["a😀b𠀀", "东😀"])


class ConversionsThatFallShort(LossCase):
    def test_a_table_into_a_format_that_drops_it_is_not_converted(self):
        target = self.path("stations.fgb")
        status, out, err = run(COMMAND, "convert", os.path.join(SAMPLES, "stations.WB"), target, check=False)
        self.assertEqual(status, 1, out + err)
        self.assertIn("0 of 2 features written", err)
        self.assertFalse(os.path.exists(target))
        status, out, err = run(COMMAND, "convert", sample("map.MPJ"), self.path("fgb"), "-f", "FlatGeobuf",
                               check=False)
        self.assertEqual(status, 1)
        self.assertIn("3 of 4 converted", out)
        self.assertEqual(sorted(os.listdir(self.path("fgb"))), ["parcels.fgb", "places.fgb", "roads.fgb"])

    def test_a_disk_that_fills_up_is_no_success(self):
        def small_disk():  # files stop growing at 30 kB, as on a full disk
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (30000, 30000))
        done = subprocess.run([COMMAND, "convert", sample("map.MPJ"), self.path("json"), "-f", "GeoJSON"],
                              capture_output=True, text=True, preexec_fn=small_disk, timeout=300)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertIn("1 of 4 converted", done.stdout)
        self.assertIn("roads.WL: not converted: what was written is incomplete", done.stderr)
        self.assertEqual(os.listdir(self.path("json")), ["villages.geojson"])

    def test_emptied_features_are_counted_and_fail_unless_lenient(self):
        half = self.cut(sample("roads.WL"), 0.5, "half.WL")
        target = self.path("half.gpkg")
        status, out, err = run(COMMAND, "convert", half, target, "--oo", "DAMAGED_TABLE=IGNORE", check=False)
        self.assertEqual(status, 1, out + err)
        self.assertIn("64 features emptied", out)
        self.assertIn("--lenient", err)
        status, out, _ = run(COMMAND, "convert", half, self.path("lenient.gpkg"), "--oo", "DAMAGED_TABLE=IGNORE",
                             "--lenient")
        self.assertIn("64 features emptied", out)
        self.assertEqual(count_of(self.path("lenient.gpkg")), 200)


class FailedConversionsLeaveNothing(LossCase):
    def test_nothing_of_a_failed_conversion_stays_and_what_was_there_does(self):
        broken = self.cut(sample("parcels.WP"), 0.9, "broken.WP")
        for name in ["new.gpkg", "new.geojson", "roads.dxf"]:
            with self.subTest(name):
                source = sample("roads.WL") if name.endswith("dxf") else broken
                status, _, err = run(COMMAND, "convert", source, self.path(name), check=False)
                self.assertEqual(status, 1, err)
                self.assertFalse(os.path.exists(self.path(name)), err)
        old = self.path("old.geojson")
        with open(old, "w") as f:
            f.write('{"type": "FeatureCollection", "features": []}')
        status, _, _ = run(COMMAND, "convert", broken, old, check=False)
        self.assertEqual(status, 1)
        self.assertEqual(contents(old), b'{"type": "FeatureCollection", "features": []}')
        self.assertEqual(sorted(os.listdir(self.folder)), ["broken.WP", "old.geojson"])

    def test_a_destination_that_links_to_a_file_keeps_its_link(self):
        os.mkdir(self.path("real"))
        real = self.path("real/roads.geojson")
        with open(real, "w") as f:
            f.write('{"type": "FeatureCollection", "features": []}')
        link = self.path("roads.geojson")
        os.symlink(real, link)
        run(COMMAND, "convert", sample("roads.WL"), link)
        self.assertTrue(os.path.islink(link))
        self.assertEqual(count_of(real), 200)
        self.assertEqual(sorted(os.listdir(self.path("real"))), ["roads.geojson"])

    def test_a_project_into_one_geopackage_keeps_the_layers_that_converted(self):
        shutil.copytree(os.path.dirname(sample("map.MPJ")), self.path("map"))
        self.cut(self.path("map/roads.WL"), 0.5, "map/roads.WL")
        target = self.path("map.gpkg")
        status, out, _ = run(COMMAND, "convert", self.path("map/map.MPJ"), target, check=False)
        self.assertEqual(status, 1)
        self.assertIn("3 of 4 converted", out)
        dataset = ogr.Open(target)
        self.assertEqual(sorted(dataset.GetLayer(i).GetName() for i in range(dataset.GetLayerCount())),
                         ["parcels", "places", "villages"])
        dataset = None
        self.assertEqual(sorted(os.listdir(self.folder)), ["map", "map.gpkg"])


if __name__ == "__main__":
    unittest.main()
