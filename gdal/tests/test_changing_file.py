"""ogrinfo reading a MapGIS file that another program truncates meanwhile
reports the damage, and does not die of a signal (a reader that maps the file
would die of SIGBUS when its pages vanish); a file that declares more records
than it holds is an error at its first feature."""

import os
import struct
import subprocess
import unittest

from osgeo import ogr

from gis_support import TempFolderCase, run

LINES = 120
POINTS = 3000  # 48 kB of coordinates a line: the file outgrows the reader's windows


class TruncatedUnderOgrinfo(TempFolderCase):
    def test_truncation_while_ogrinfo_reads_is_an_error(self):
        path = self.path("long.WL")
        dataset = ogr.GetDriverByName("MapGIS").CreateDataSource(path)
        layer = dataset.CreateLayer("long", geom_type=ogr.wkbLineString)
        for n in range(LINES):
            line = ogr.Geometry(ogr.wkbLineString)
            for k in range(POINTS):
                line.AddPoint_2D(n * 10000.0 + k, float(k))
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetGeometry(line)
            layer.CreateFeature(feature)
        dataset = None
        size = os.path.getsize(path)
        self.assertGreater(size, LINES * POINTS * 16)
        # Date the file back, so that the change shows in its time of change too.
        os.utime(path, (1000000000, 1000000000))

        # ogrinfo blocks once the pipe is full; truncate the file then, while
        # most of it is still to be read.
        reader = subprocess.Popen(["ogrinfo", "-al", "-q", path], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        first = reader.stdout.read(4096)
        self.assertIn(b"OGRFeature(long):0", first)
        os.truncate(path, size // 4)
        rest, err = reader.communicate(timeout=300)

        self.assertGreaterEqual(reader.returncode, 0, f"ogrinfo was killed by signal {-reader.returncode}")
        # The features read after the change are reported broken, not made
        # up of whatever the shortened file holds.
        self.assertIn(b"the file is damaged", err)
        self.assertNotIn(b"LINESTRING (1190000", rest)


class ImpossibleRecordCount(TempFolderCase):
    def test_a_count_the_file_cannot_hold_is_an_error_at_the_first_feature(self):
        path = self.path("lying.WT")
        dataset = ogr.GetDriverByName("MapGIS").CreateDataSource(path)
        layer = dataset.CreateLayer("lying", geom_type=ogr.wkbPoint)
        feature = ogr.Feature(layer.GetLayerDefn())
        feature.SetGeometry(ogr.CreateGeometryFromWkt("POINT (1 2)"))
        layer.CreateFeature(feature)
        dataset = None
        # The element counts lie at 260: the point records' count second.
        with open(path, "r+b") as f:
            f.seek(264)
            f.write(struct.pack("<i", 2**31 - 1))

        status, out, err = run("ogrinfo", "-al", path, check=False)
        self.assertEqual(status, 0, err)
        self.assertIn("feature 0 cannot be read", err)
        self.assertNotIn("OGRFeature(lying):0", out)


if __name__ == "__main__":
    unittest.main()
