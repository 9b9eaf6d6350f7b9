"""What the driver's tests share: where things are, running programs, and
comparing OGR features."""

import os
import shutil
import subprocess
import tempfile
import unittest

from osgeo import gdal, ogr

gdal.UseExceptions()

SAMPLES = os.environ["TERRALITH_SAMPLES"]
FIXTURES = os.environ["TERRALITH_FIXTURES"]
COMMAND = os.environ["TERRALITH_COMMAND"]
MAPGIS_DUMP = os.environ["MAPGIS_DUMP"]
MAP = os.path.join(SAMPLES, "map")


def sample(name):
    return os.path.join(MAP, name)


def fixture(name):
    return os.path.join(FIXTURES, name)


def run(*args, check=True):
    """Runs a program; returns (exit status, standard output, standard error)."""
    done = subprocess.run(list(args), capture_output=True, text=True, timeout=300)
    if check and done.returncode != 0:
        raise AssertionError(f"{args} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done.returncode, done.stdout, done.stderr


class TempFolderCase(unittest.TestCase):
    """A test case with a fresh folder for what it writes."""

    def setUp(self):
        self._folder = tempfile.TemporaryDirectory(prefix="terralith-gis-")
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder, name)

    def project_without(self, layer):
        """A copy of the sample map whose project lists a layer file that is
        missing; returns the project's path."""
        shutil.copytree(MAP, self.path("map"))
        os.remove(self.path(os.path.join("map", layer)))
        return self.path("map/map.MPJ")


def features(path, layer=0):
    """Every feature of a layer as (attributes, geometry WKT normalised) pairs."""
    dataset = ogr.Open(path)
    lyr = dataset.GetLayer(layer)
    out = []
    for feature in lyr:
        attributes = {}
        for i in range(feature.GetFieldCount()):
            defn = feature.GetFieldDefnRef(i)
            attributes[defn.GetName()] = feature.GetField(i) if feature.IsFieldSetAndNotNull(i) else None
        geometry = feature.GetGeometryRef()
        if geometry is not None:
            geometry = geometry.Clone()
            geometry.FlattenTo2D()
        out.append((attributes, geometry))
    return out


def _close(p, q, tolerance):
    return all(abs(u - v) <= tolerance * max(1.0, abs(u)) for u, v in zip(p, q))


def same_geometry(a, b, tolerance=1e-9):
    """True when two OGR geometries are the same shape: points and lines
    vertex for vertex, polygons as the same areas (ring starts and
    directions aside), up to a relative tolerance."""
    if a is None or b is None:
        return a is None and b is None
    if a.IsEmpty() or b.IsEmpty():
        return a.IsEmpty() and b.IsEmpty()
    if a.GetDimension() == 2:
        a, b = ogr.ForceToMultiPolygon(a.Clone()), ogr.ForceToMultiPolygon(b.Clone())
        return a.GetGeometryCount() == b.GetGeometryCount() and \
            a.SymDifference(b).Area() <= tolerance * max(a.Area(), 1.0)
    pa, pb = a.GetPoints(), b.GetPoints()
    return len(pa) == len(pb) and all(_close(p, q, tolerance) for p, q in zip(pa, pb))
