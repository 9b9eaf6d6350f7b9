"""ogrinfo on every kind of MapGIS file, and what the driver declares."""

import unittest

from osgeo import ogr

from gis_support import fixture, run, sample


class OgrinfoReadsEveryKind(unittest.TestCase):
    def ogrinfo(self, path, *extra):
        return run("ogrinfo", "-al", *extra, path)

    def test_points_with_notes_dates_and_chinese_values(self):
        _, out, _ = self.ogrinfo(sample("places.WT"))
        self.assertIn("using driver `MapGIS' successful", out)
        self.assertIn("Geometry: Point", out)
        self.assertIn("Feature Count: 300", out)
        self.assertIn("名称: String (16.0)", out)
        self.assertIn("建成日期: Date", out)
        self.assertIn("NOTE_TEXT (String) = ", out)   # villages carry their name as a note
        self.assertRegex(out, r"类型 \(String\) = (村庄|学校|医院|水站|商店|寺庙)")

    def test_lines(self):
        _, out, _ = self.ogrinfo(sample("roads.WL"), "-so")
        self.assertIn("Geometry: Line String", out)
        self.assertIn("Feature Count: 200", out)
        self.assertIn("等级: Integer(Int16)", out)
        self.assertIn("长度: Real (12.1)", out)     # display width and decimals from the field record

    def test_polygons_as_multipolygons_with_holes(self):
        _, out, _ = self.ogrinfo(sample("parcels.WP"))
        self.assertIn("Geometry: Multi Polygon", out)
        self.assertIn("Feature Count: 120", out)
        self.assertIn("地类 (String) = ", out)
        # Parcel 0: a pond (a hole) with an island in it, which is an area of its own.
        first = out[out.index("OGRFeature(parcels):0"):out.index("OGRFeature(parcels):1")]
        self.assertEqual(first.count("(("), 2, first)

    def test_network_gives_arcs_and_nodes(self):
        _, out, _ = self.ogrinfo(fixture("network.WN"))
        self.assertIn("Layer name: network_arcs", out)
        self.assertIn("Layer name: network_nodes", out)
        self.assertIn("名称 (String) = 主干道", out)
        self.assertIn("LINESTRING (0 0,50 10,100 0)", out)
        self.assertIn("编号 (Integer) = 12", out)
        self.assertIn("POINT (100 50)", out)

    def test_table(self):
        _, out, _ = self.ogrinfo(sample("villages.WB"))
        self.assertIn("Geometry: None", out)
        self.assertIn("Feature Count: 10", out)
        self.assertIn("有学校 (Integer(Boolean)) = ", out)

    def test_extent_and_count_from_the_head(self):
        # The head's extent in ground metres: the map stores millimetres at 1:10 000.
        _, out, _ = self.ogrinfo(sample("parcels.WP"), "-so")
        self.assertIn("Extent: (515000.000000, 3518000.000000) - (523000.000000, 3524000.000000)", out)

    def test_recognised_by_head_not_extension(self):
        import shutil
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            renamed = folder + "/roads.dat"
            shutil.copy(sample("roads.WL"), renamed)
            _, out, _ = self.ogrinfo(renamed, "-so")
            self.assertIn("Feature Count: 200", out)

    def test_encoding_open_option(self):
        # Read as Latin-1, the GB2312 bytes become other characters, not 名称.
        _, out, _ = self.ogrinfo(sample("villages.WB"), "-oo", "ENCODING=LATIN1", "-so")
        self.assertNotIn("名称", out)
        _, _, err = run("ogrinfo", "-oo", "ENCODING=KLINGON", sample("villages.WB"), check=False)
        self.assertIn("not an encoding", err)


class ReadersAndIgnoredFields(unittest.TestCase):
    FILES = ["places.WT", "roads.WL", "parcels.WP", "villages.WB"]

    def test_large_file_reader_reads_the_same(self):
        # HELD_LIMIT_MB=0 makes every file "large": the windowed reader must
        # give what the held one gives, feature for feature, broken ones too.
        paths = [sample(n) for n in self.FILES] + [fixture("rings.WP"), fixture("many_rings.WP"),
                                                    fixture("network.WN")]
        for path in paths:
            with self.subTest(path=path):
                _, held, held_err = run("ogrinfo", "-ro", "-al", path)
                _, windowed, windowed_err = run("ogrinfo", "-ro", "-al", "-oo", "HELD_LIMIT_MB=0", path)
                self.assertEqual(held, windowed)
                self.assertEqual(held_err, windowed_err)
        _, _, err = run("ogrinfo", "-oo", "HELD_LIMIT_MB=lots", sample("roads.WL"), check=False)
        self.assertIn("HELD_LIMIT_MB=lots", err)

    def test_ignored_fields_and_geometry_are_left_unset(self):
        for name in ["places.WT", "parcels.WP"]:
            with self.subTest(name=name):
                dataset = ogr.Open(sample(name))  # the layer lives as long as its dataset
                layer = dataset.GetLayer(0)
                self.assertTrue(layer.TestCapability(ogr.OLCIgnoreFields))
                defn = layer.GetLayerDefn()
                names = [defn.GetFieldDefn(i).GetName() for i in range(defn.GetFieldCount())]
                full = [(f.GetFID(), [f.GetField(i) for i in range(f.GetFieldCount())]) for f in layer]
                ignored = names[::2]
                layer.SetIgnoredFields(ignored + ["OGR_GEOMETRY"])
                layer.ResetReading()
                for (fid, values), feature in zip(full, layer):
                    self.assertEqual(feature.GetFID(), fid)
                    self.assertIsNone(feature.GetGeometryRef())
                    for i, field in enumerate(names):
                        if field in ignored:
                            self.assertFalse(feature.IsFieldSet(i), field)
                        else:
                            self.assertEqual(feature.GetField(i), values[i], field)
                # Asking for everything again brings it all back.
                layer.SetIgnoredFields([])
                layer.ResetReading()
                again = [(f.GetFID(), [f.GetField(i) for i in range(f.GetFieldCount())]) for f in layer]
                self.assertEqual(again, full)
                layer.ResetReading()
                self.assertIsNotNone(layer.GetNextFeature().GetGeometryRef())


class BrokenFeatures(unittest.TestCase):
    def test_broken_polygons_are_empty_with_a_warning(self):
        _, out, err = run("ogrinfo", "-al", fixture("rings.WP"))
        self.assertIn("Feature Count: 3", out)  # the deleted polygon is not counted
        self.assertIn("OGRFeature(rings):1", out)
        broken = out[out.index("OGRFeature(rings):1"):out.index("OGRFeature(rings):3")]
        self.assertIn("MULTIPOLYGON EMPTY", broken)
        self.assertNotIn("OGRFeature(rings):2", out)
        self.assertIn("feature 1", err)
        self.assertIn("fewer than three points left out", err)


class DriverMetadata(unittest.TestCase):
    def test_listed_with_its_options(self):
        _, formats, _ = run("ogrinfo", "--formats")
        self.assertRegex(formats, r"MapGIS -vector- \(rw\+?v\): MapGIS vector files")  # v: virtual files
        _, out, _ = run("ogrinfo", "--format", "MapGIS")
        self.assertIn("Extensions: wt wl wp wn wb", out)
        self.assertIn("Creation Field Datatypes: Integer Integer64 Real String Date Time", out)
        self.assertIn("<Option name=\"ENCODING\"", out)


if __name__ == "__main__":
    unittest.main()
