"""MapGIS files on GDAL's virtual file systems: inside a zip, in memory, and
over HTTP with range requests."""

import http.server
import json
import os
import threading
import unittest
import zipfile

from osgeo import gdal, ogr

from gis_support import TempFolderCase, features, run, same_geometry, sample


class RangeHandler(http.server.BaseHTTPRequestHandler):
    """Serves the files of one folder, whole or by byte range, and counts the
    requests and the bytes it sends."""

    folder = None
    requests = 0
    bytes_sent = 0

    def log_message(self, *args):
        pass

    def _file(self):
        path = os.path.join(self.folder, os.path.basename(self.path.split("?")[0]))
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        return path

    def do_HEAD(self):
        type(self).requests += 1
        path = self._file()
        if path is None:
            return
        self.send_response(200)
        self.send_header("Content-Length", str(os.path.getsize(path)))
        self.send_header("Accept-Ranges", "bytes")
        self.end_headers()

    def do_GET(self):
        type(self).requests += 1
        path = self._file()
        if path is None:
            return
        size = os.path.getsize(path)
        first, last = 0, size - 1
        ranged = self.headers.get("Range", "").startswith("bytes=")
        if ranged:
            start, _, end = self.headers["Range"][6:].partition("-")
            first = int(start) if start else 0
            last = min(int(end), size - 1) if end else size - 1
        with open(path, "rb") as f:
            f.seek(first)
            body = f.read(last - first + 1)
        self.send_response(206 if ranged else 200)
        if ranged:
            self.send_header("Content-Range", f"bytes {first}-{last}/{size}")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Accept-Ranges", "bytes")
        self.end_headers()
        self.wfile.write(body)
        type(self).bytes_sent += len(body)


class VirtualFiles(TempFolderCase):
    def test_ogrinfo_reads_a_file_inside_a_zip(self):
        archive = self.path("map.zip")
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
            z.write(sample("parcels.WP"), "data/parcels.WP")
        _, out, _ = run("ogrinfo", "-ro", "-al", f"/vsizip/{archive}/data/parcels.WP")
        _, plain, _ = run("ogrinfo", "-ro", "-al", sample("parcels.WP"))
        self.assertIn("using driver `MapGIS' successful", out)
        # The same layer, feature for feature, as from the plain file.
        body = lambda text: text[text.index("Layer name"):]
        self.assertEqual(body(out), body(plain))
        self.assertEqual(gdal.GetDriverByName("MapGIS").GetMetadataItem(gdal.DCAP_VIRTUALIO), "YES")

    def test_round_trip_through_vsimem(self):
        for name in ("roads.WL", "places.WT", "parcels.WP", "villages.WB"):
            with self.subTest(name):
                target = f"/vsimem/round-trip/{name}"
                gdal.VectorTranslate(target, sample(name), format="MapGIS")
                gdal.VectorTranslate(self.path(name), sample(name), format="MapGIS")
                try:
                    # The same bytes as written to disk, and nothing of them on disk.
                    handle = gdal.VSIFOpenL(target, "rb")
                    stored = gdal.VSIFReadL(1, gdal.VSIStatL(target).size, handle)
                    gdal.VSIFCloseL(handle)
                    with open(self.path(name), "rb") as f:
                        self.assertEqual(stored, f.read())
                    self.assertFalse(os.path.exists(target))
                    before, after = features(sample(name)), features(target)
                    self.assertEqual(len(before), len(after))
                    for i, ((a_attrs, a_geom), (b_attrs, b_geom)) in enumerate(zip(before, after)):
                        self.assertEqual(a_attrs, b_attrs, f"feature {i}")
                        self.assertTrue(same_geometry(a_geom, b_geom), f"feature {i}")
                finally:
                    gdal.Unlink(target)

    def test_a_read_of_one_feature_over_http_fetches_little_of_the_file(self):
        # A line file of 2000 lines of 300 vertices: nearly 10 MB of coordinates.
        source = self.path("long.geojson")
        lines = [
            {"type": "Feature", "properties": {"id": i},
             "geometry": {"type": "LineString",
                          "coordinates": [[i + k * 0.001, k * 0.002] for k in range(300)]}}
            for i in range(2000)]
        with open(source, "w") as f:
            json.dump({"type": "FeatureCollection", "features": lines}, f)
        served = self.path("served")
        os.mkdir(served)
        gdal.VectorTranslate(os.path.join(served, "long.WL"), source, format="MapGIS")
        size = os.path.getsize(os.path.join(served, "long.WL"))

        RangeHandler.folder = served
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), RangeHandler)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        options = {"GDAL_DISABLE_READDIR_ON_OPEN": "EMPTY_DIR", "CPL_VSIL_CURL_CACHE_SIZE": "1000000",
                   "GDAL_HTTP_MAX_RETRY": "0"}
        for key, value in options.items():
            gdal.SetConfigOption(key, value)
        try:
            url = f"/vsicurl/http://127.0.0.1:{server.server_address[1]}/long.WL"
            RangeHandler.requests = RangeHandler.bytes_sent = 0
            dataset = gdal.OpenEx(url, gdal.OF_VECTOR)
            layer = dataset.GetLayer(0)
            self.assertEqual(layer.GetFeatureCount(), 2000)
            feature = layer.GetFeature(1000)
            self.assertEqual(feature.GetField("id"), 1000)
            geometry = feature.GetGeometryRef()
            self.assertEqual(geometry.GetPointCount(), 300)
            self.assertAlmostEqual(geometry.GetX(299), 1000 + 0.299, places=6)
            dataset = None
            gdal.VSICurlClearCache()
        finally:
            for key in options:
                gdal.SetConfigOption(key, None)
            server.shutdown()
            server.server_close()
        self.assertGreater(RangeHandler.requests, 1)
        self.assertLess(RangeHandler.bytes_sent, size / 10,
                        f"{RangeHandler.bytes_sent} of {size} bytes in {RangeHandler.requests} requests")


if __name__ == "__main__":
    unittest.main()
