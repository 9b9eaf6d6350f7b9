"""A headless QGIS opens a polygon file through the driver."""

import os
import tempfile
import unittest

from qgis.core import QgsApplication, QgsVectorLayer, QgsWkbTypes

from gis_support import sample


class Qgis(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
        QgsApplication.setPrefixPath("/usr", True)
        cls.app = QgsApplication([], False)
        cls.app.initQgis()

    @classmethod
    def tearDownClass(cls):
        cls.app.exitQgis()

    def test_polygon_layer(self):
        layer = QgsVectorLayer(sample("parcels.WP"), "parcels", "ogr")
        self.assertTrue(layer.isValid())
        self.assertEqual(layer.featureCount(), 120)
        self.assertEqual(layer.geometryType(), QgsWkbTypes.PolygonGeometry)
        self.assertIn("权属单位", [f.name() for f in layer.fields()])
        first = next(layer.getFeatures())
        self.assertIn(first["地类"], ["耕地", "林地", "园地", "草地", "水域", "建设用地"])
        del first, layer  # before QGIS lets go of GDAL

    def test_a_damaged_table_is_no_layer_unless_asked_for(self):
        with tempfile.TemporaryDirectory() as folder:
            cut = os.path.join(folder, "cut.WP")
            with open(sample("parcels.WP"), "rb") as f:
                data = f.read()
            with open(cut, "wb") as f:
                f.write(data[:len(data) * 9 // 10])
            layer = QgsVectorLayer(cut, "cut", "ogr")
            self.assertFalse(layer.isValid())  # rather than polygons without their attributes
            del layer
            layer = QgsVectorLayer(cut + "|option:DAMAGED_TABLE=IGNORE", "cut", "ogr")
            self.assertTrue(layer.isValid())
            self.assertEqual(layer.featureCount(), 120)
            self.assertEqual(len(layer.fields()), 0)
            del layer

    def test_project_file_gives_its_layers(self):
        for name, count, kind in [("places", 300, QgsWkbTypes.PointGeometry),
                                  ("parcels", 120, QgsWkbTypes.PolygonGeometry)]:
            layer = QgsVectorLayer(sample("map.MPJ") + "|layername=" + name, name, "ogr")
            self.assertTrue(layer.isValid(), name)
            self.assertEqual(layer.featureCount(), count)
            self.assertEqual(layer.geometryType(), kind)
            # Opened for update, as QGIS does, yet offering no editing.
            self.assertFalse(layer.dataProvider().capabilities() & layer.dataProvider().AddFeatures)
            del layer


if __name__ == "__main__":
    unittest.main()
