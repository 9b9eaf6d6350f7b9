"""Writing MapGIS files through the driver: field records as other readers
of the format expect them, names that fit, values of every type, and one
warning for each kind of thing a MapGIS file cannot keep."""

import struct
import unittest

from osgeo import gdal, ogr

from gis_support import TempFolderCase, features, run


def field_records(path, table_section):
    """(name bytes, type, width, extra word, extra byte) of each field, read
    from the file's bytes: the directory at 657, the table at its section."""
    data = open(path, "rb").read()
    offset, _ = struct.unpack_from("<ii", data, 657 + 10 * table_section)
    count = struct.unpack_from("<h", data, offset + 322)[0]
    fields = []
    for k in range(count):
        record = data[offset + 348 + 39 * k: offset + 348 + 39 * (k + 1)]
        name = record[:20].split(b"\0")[0]
        ftype, _, width, word, byte = struct.unpack_from("<bihhb", record, 20)
        fields.append((name, ftype, width, word, byte))
    return fields


class Writing(TempFolderCase):
    def write(self, path, geom_type, fields, rows, options=None):
        """Writes a layer through the driver with the Python binding; returns
        the warnings GDAL reported."""
        warnings = []

        def handler(level, number, message):
            if level == gdal.CE_Warning:
                warnings.append(message)
        gdal.PushErrorHandler(handler)
        try:
            dataset = ogr.GetDriverByName("MapGIS").CreateDataSource(path, options or [])
            layer = dataset.CreateLayer("layer", geom_type=geom_type)
            for defn in fields:
                self.assertEqual(layer.CreateField(defn), 0)
            for wkt, values in rows:
                feature = ogr.Feature(layer.GetLayerDefn())
                for name, value in values.items():
                    feature.SetField(name, value)
                if wkt:
                    feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
                self.assertEqual(layer.CreateFeature(feature), 0)
            dataset = None
        finally:
            gdal.PopErrorHandler()
        return warnings

    def test_field_records_carry_display_length_and_decimals(self):
        text = ogr.FieldDefn("名称", ogr.OFTString)
        real = ogr.FieldDefn("面积", ogr.OFTReal)
        real.SetWidth(12)
        real.SetPrecision(3)
        path = self.path("a.WT")
        self.write(path, ogr.wkbPoint, [text, real],
                   [("POINT (1 2)", {"名称": "东山村村委会", "面积": 1.5}), ("POINT (3 4)", {"名称": "林", "面积": 2})])
        (name, ftype, width, word, byte), (_, rtype, rwidth, rword, rbyte) = field_records(path, 2)
        self.assertEqual(name.decode("gbk"), "名称")
        self.assertEqual((ftype, width, word), (0, 12, 12))  # as wide as the longest value, in GB2312 bytes
        self.assertEqual((rtype, rwidth, rword, rbyte), (5, 8, 12, 3))

    def test_names_cut_at_a_character_and_clashes_renamed(self):
        long_name = "土地利用现状分类代码名称"           # 12 characters, 24 bytes in GB2312
        names = [long_name, long_name, "Area", "AREA", "two words"]
        path = self.path("b.WT")
        warnings = self.write(path, ogr.wkbPoint, [ogr.FieldDefn(n, ogr.OFTInteger) for n in names],
                              [("POINT (0 0)", {})])
        stored = [r[0] for r in field_records(path, 2)]
        self.assertEqual(stored[0].decode("gbk"), "土地利用现状分类代码")   # 20 bytes, whole characters
        self.assertEqual(stored[1].decode("gbk"), "土地利用现状分类代_1")
        self.assertEqual(stored[2:], [b"Area", b"AREA_1", b"two_words"])
        self.assertTrue(all(len(s) <= 20 for s in stored))
        for words in ["cut to fit", "given a suffix", "spaces in field names"]:
            self.assertEqual(sum(words in w for w in warnings), 1, warnings)

    def test_values_of_every_type(self):
        fields = [ogr.FieldDefn("i", ogr.OFTInteger), ogr.FieldDefn("big", ogr.OFTInteger64),
                  ogr.FieldDefn("small", ogr.OFTInteger64), ogr.FieldDefn("d", ogr.OFTDate),
                  ogr.FieldDefn("t", ogr.OFTTime), ogr.FieldDefn("b", ogr.OFTInteger),
                  ogr.FieldDefn("s16", ogr.OFTInteger), ogr.FieldDefn("f", ogr.OFTReal),
                  ogr.FieldDefn("bin", ogr.OFTBinary), ogr.FieldDefn("when", ogr.OFTDateTime)]
        fields[5].SetSubType(ogr.OFSTBoolean)
        fields[6].SetSubType(ogr.OFSTInt16)
        fields[7].SetSubType(ogr.OFSTFloat32)
        path = self.path("c.WB")
        warnings = self.write(path, ogr.wkbNone, fields, [(None, {
            "i": -7, "big": 2 ** 40, "small": 5, "d": "2023/05/17", "t": "13:45:30.5", "b": 1, "s16": -300,
            "f": 0.25, "when": "2023/05/17 13:45:30"})])
        (attrs, _), = features(path)
        self.assertEqual(attrs["i"], -7)
        self.assertEqual(attrs["big"], 2.0 ** 40)      # beyond 32 bits: a double
        self.assertEqual(attrs["small"], 5)
        self.assertEqual(attrs["d"], "2023/05/17")
        self.assertEqual(attrs["t"], "13:45:30.500")
        self.assertEqual(attrs["b"], 1)
        self.assertEqual(attrs["s16"], -300)
        self.assertEqual(attrs["f"], 0.25)
        self.assertEqual(attrs["when"], "2023/05/17 13:45:30")
        self.assertEqual([r[1] for r in field_records(path, 0)], [3, 5, 3, 6, 7, 8, 2, 4, 15, 0])
        self.assertTrue(any("64-bit integers" in w for w in warnings))
        self.assertTrue(any("date-time fields stored as text" in w for w in warnings))

    def test_note_field_becomes_the_note_text(self):
        path = self.path("d.WT")
        note_and_x = [ogr.FieldDefn("NOTE_TEXT", ogr.OFTString), ogr.FieldDefn("x", ogr.OFTInteger)]
        self.write(path, ogr.wkbPoint, note_and_x,
                   [("POINT (1 1)", {"NOTE_TEXT": "北京", "x": 1}), ("POINT (2 2)", {"x": 2})])
        self.assertEqual([r[0] for r in field_records(path, 2)], [b"x"])
        rows = features(path)
        self.assertEqual([a["NOTE_TEXT"] for a, _ in rows], ["北京", None])
        # In a file of another kind it is a field like any other.
        path = self.path("lines.WL")
        self.write(path, ogr.wkbUnknown, note_and_x,
                   [("LINESTRING (0 0,1 1)", {"NOTE_TEXT": "长江", "x": 1})])
        self.assertEqual([r[0] for r in field_records(path, 2)], [b"NOTE_TEXT", b"x"])
        self.assertEqual(features(path)[0][0], {"NOTE_TEXT": "长江", "x": 1})

    def test_one_warning_per_kind_of_loss(self):
        path = self.path("e.WL")
        warnings = self.write(path, ogr.wkbUnknown, [ogr.FieldDefn("n", ogr.OFTInteger)], [
            ("MULTILINESTRING ((0 0,1 1),(2 2,3 3))", {"n": 1}),
            ("MULTILINESTRING ((0 0,1 1),(2 2,3 3))", {"n": 2}),
            ("LINESTRING Z (0 0 5,1 1 5)", {"n": 3}),
            ("LINESTRING Z (0 0 5,2 2 5)", {"n": 4}),
            ("POINT (0 0)", {"n": 5})])
        self.assertEqual(sum("one line feature per part" in w for w in warnings), 1, warnings)
        self.assertEqual(sum("Z and M values dropped" in w for w in warnings), 1, warnings)
        self.assertEqual(sum("cannot hold skipped" in w for w in warnings), 1, warnings)
        self.assertEqual([a["n"] for a, _ in features(path)], [1, 1, 2, 2, 3, 4])

    def test_a_folder_takes_one_file_per_layer(self):
        source = self.path("two.gpkg")
        dataset = ogr.GetDriverByName("GPKG").CreateDataSource(source)
        for name, kind, wkt in [("wells", ogr.wkbPoint, "POINT (1 2)"),
                                ("a/../../escape", ogr.wkbLineString, "LINESTRING (0 0,1 1)")]:
            layer = dataset.CreateLayer(name, geom_type=kind)
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
            layer.CreateFeature(feature)
        dataset = None
        run("ogr2ogr", "-f", "MapGIS", self.path("out"), source)
        import os
        self.assertEqual(sorted(os.listdir(self.path("out"))), ["a_.._.._escape.WL", "wells.WT"])
        _, _, err = run("ogr2ogr", "-f", "MapGIS", self.path("one.WT"), source, check=False)
        self.assertIn("holds one layer", err)

    def test_an_existing_file_stays_whole_until_the_new_one_is_complete(self):
        # Into a folder, where GDAL deletes nothing before the driver writes.
        import os
        folder = self.path("out")
        os.mkdir(folder)
        path = os.path.join(folder, "layer.WT")
        self.write(path, ogr.wkbPoint, [], [("POINT (1 2)", {})])
        old = open(path, "rb").read()
        dataset = ogr.GetDriverByName("MapGIS").CreateDataSource(folder)
        layer = dataset.CreateLayer("layer", geom_type=ogr.wkbPoint)
        for x in range(3):
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(ogr.CreateGeometryFromWkt("POINT (%d 5)" % x))
            self.assertEqual(layer.CreateFeature(feature), 0)
        # Written so far into a new file beside it; the old one is untouched.
        with open(path, "rb") as f:
            self.assertEqual(f.read(), old)
        dataset = None
        self.assertEqual(os.listdir(folder), ["layer.WT"])
        self.assertEqual([g.ExportToWkt() for _, g in features(path)],
                         ["POINT (0 5)", "POINT (1 5)", "POINT (2 5)"])


if __name__ == "__main__":
    unittest.main()
