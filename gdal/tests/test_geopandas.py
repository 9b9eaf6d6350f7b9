"""GeoPandas reads and writes MapGIS files through the driver."""

import unittest

import fiona
import geopandas

from gis_support import TempFolderCase, sample

# Fiona lets through only the drivers it lists.
fiona.supported_drivers["MapGIS"] = "rw"


class GeoPandas(TempFolderCase):
    def test_read_file(self):
        frame = geopandas.read_file(sample("parcels.WP"))
        self.assertEqual(len(frame), 120)
        self.assertEqual(set(frame.geom_type), {"MultiPolygon"})
        self.assertEqual(frame["编号"].iloc[0], 1001)
        self.assertEqual(frame["权属单位"].iloc[0], "东山村")
        # Ground units: the areas the map records are those of the geometries.
        self.assertAlmostEqual(frame.geometry.area.iloc[0], frame["面积"].iloc[0], places=3)
        self.assertEqual(frame.crs.to_epsg(), 2384)

    def test_to_file_and_back(self):
        frame = geopandas.read_file(sample("roads.WL"))
        path = self.path("roads.WL")
        frame.to_file(path, driver="MapGIS")
        back = geopandas.read_file(path)
        self.assertEqual(list(back["名称"]), list(frame["名称"]))
        self.assertTrue(back.geometry.geom_equals(frame.geometry).all())


if __name__ == "__main__":
    unittest.main()
