"""Terralith through its C interface from Python's ctypes, as a Python host
uses the library: opens the samples, reads their features and attributes and
checks them; then makes each mistake a Python program makes with handles and
buffers, each in a child process of its own, and checks that the library
answers it with a code and a message instead of ending the process.

    python3 ctypes_host.py LIBRARY SAMPLES_FOLDER
    python3 ctypes_host.py LIBRARY SAMPLES_FOLDER --misuse NAME OUTPUT_FOLDER   (one misuse)
"""
import ctypes
import os
import subprocess
import sys
import tempfile

SUCCESS = 99999
CANNOT_OPEN = -9996
OUT_OF_RANGE = -9983
BAD_HANDLE = -9997
TRUNCATED = -9969
ERROR_CALLER = 1
PLAIN_READER, FAST_READER, MEM_READER = 0, 1, 2


class PntInfo(ctypes.Structure):
    """terralith_pnt_info: 93 bytes, packed."""
    _pack_ = 1
    _fields_ = [("status", ctypes.c_uint8), ("noteLength", ctypes.c_int16), ("noteOffset", ctypes.c_int32),
                ("x", ctypes.c_double), ("y", ctypes.c_double), ("height", ctypes.c_double),
                ("graphics", ctypes.c_uint8 * 62)]


class Geometry(ctypes.Structure):
    """terralith_geometry: the members of the container, naturally aligned."""
    _fields_ = [("shapeType", ctypes.c_int32), ("shapeId", ctypes.c_int32), ("partCount", ctypes.c_int32),
                ("partStart", ctypes.POINTER(ctypes.c_int32)), ("partType", ctypes.POINTER(ctypes.c_int32)),
                ("pointCount", ctypes.c_int32),
                ("x", ctypes.POINTER(ctypes.c_double)), ("y", ctypes.POINTER(ctypes.c_double)),
                ("z", ctypes.POINTER(ctypes.c_double)), ("m", ctypes.POINTER(ctypes.c_double)),
                ("xMin", ctypes.c_double), ("yMin", ctypes.c_double), ("zMin", ctypes.c_double),
                ("mMin", ctypes.c_double), ("xMax", ctypes.c_double), ("yMax", ctypes.c_double),
                ("zMax", ctypes.c_double), ("mMax", ctypes.c_double)]


def load(path):
    lib = ctypes.CDLL(path)
    reader_p = ctypes.c_void_p
    geometry_p = ctypes.POINTER(Geometry)
    signatures = {
        "terralith_result_text": (ctypes.c_char_p, [ctypes.c_int32]),
        "terralith_reader_open": (ctypes.c_int32, [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(reader_p)]),
        "terralith_reader_close": (ctypes.c_int32, [reader_p]),
        "terralith_reader_get_record_count": (ctypes.c_int32, [reader_p]),
        "terralith_reader_get_note": (ctypes.c_int32, [reader_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]),
        "terralith_writer_create": (ctypes.c_int32, [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(reader_p)]),
        "terralith_writer_add_point": (ctypes.c_int32, [reader_p, ctypes.POINTER(PntInfo), ctypes.c_char_p]),
        "terralith_writer_flush": (ctypes.c_int32, [reader_p]),
        "terralith_writer_close": (ctypes.c_int32, [reader_p]),
        "terralith_last_error_category": (ctypes.c_int, []),
        "terralith_last_error_message": (ctypes.c_char_p, []),
        "terralith_reader_get_point_count": (ctypes.c_int32, [reader_p, ctypes.POINTER(ctypes.c_int)]),
        "terralith_reader_get_info": (ctypes.c_int32, [reader_p, ctypes.POINTER(ctypes.c_int), ctypes.c_void_p,
                                                       ctypes.c_void_p]),
        "terralith_reader_read_point": (ctypes.c_int32, [reader_p, ctypes.c_int, ctypes.POINTER(PntInfo),
                                                         geometry_p]),
        "terralith_reader_read_polygon": (ctypes.c_int32, [reader_p, ctypes.c_int, ctypes.c_void_p, geometry_p]),
        "terralith_reader_get_field_count": (ctypes.c_int32, [reader_p]),
        "terralith_reader_get_field_info": (ctypes.c_int, [reader_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_int,
                                                           ctypes.POINTER(ctypes.c_int), ctypes.c_void_p,
                                                           ctypes.c_void_p]),
        "terralith_reader_read_string": (ctypes.c_char_p, [reader_p, ctypes.c_int, ctypes.c_int]),
        "terralith_reader_read_long": (ctypes.c_int32, [reader_p, ctypes.c_int, ctypes.c_int]),
        "terralith_reader_read_double": (ctypes.c_double, [reader_p, ctypes.c_int, ctypes.c_int]),
        "terralith_reader_last_value_result": (ctypes.c_int32, [reader_p]),
        "terralith_geometry_create": (geometry_p, []),
        "terralith_geometry_empty": (ctypes.c_int32, [geometry_p]),
        "terralith_geometry_destroy": (ctypes.c_int32, [geometry_p]),
        "terralith_geometry_area": (ctypes.c_double, [geometry_p]),
        "terralith_stored_text_to_utf8": (ctypes.c_int32, [ctypes.c_char_p, ctypes.c_int, ctypes.c_uint,
                                                           ctypes.c_char_p, ctypes.c_int]),
    }
    for name, (restype, argtypes) in signatures.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes
    return lib


def utf8(lib, stored, code_page=936):
    """A text as stored in the file, in GBK, as a Python string."""
    size = lib.terralith_stored_text_to_utf8(stored, -1, code_page, None, 0)
    buffer = ctypes.create_string_buffer(size + 1)
    lib.terralith_stored_text_to_utf8(stored, -1, code_page, buffer, size + 1)
    return buffer.value.decode("utf-8")


def open_reader(lib, path, kind):
    reader = ctypes.c_void_p()
    result = lib.terralith_reader_open(path.encode("utf-8"), kind, ctypes.byref(reader))
    if result != SUCCESS:
        raise RuntimeError("%s: %s (%d)" % (path, lib.terralith_result_text(result).decode(), result))
    return reader


def fields(lib, reader):
    names = []
    for f in range(lib.terralith_reader_get_field_count(reader)):
        name = ctypes.create_string_buffer(64)
        width = ctypes.c_int()
        lib.terralith_reader_get_field_info(reader, f, name, 64, ctypes.byref(width), None, None)
        names.append(name.value.decode("utf-8"))
    return names


def read_cities(lib, samples):
    reader = open_reader(lib, os.path.join(samples, "cities.WT"), FAST_READER)
    count = ctypes.c_int()
    lib.terralith_reader_get_point_count(reader, ctypes.byref(count))
    assert count.value == 3, count.value
    assert fields(lib, reader) == ["名称", "人口"], fields(lib, reader)
    geometry = lib.terralith_geometry_create()
    cities = []
    for i in range(count.value):
        record = PntInfo()
        assert lib.terralith_reader_read_point(reader, i, ctypes.byref(record), geometry) == SUCCESS
        g = geometry.contents
        assert record.status == 1 and g.pointCount == 1 and (g.x[0], g.y[0]) == (record.x, record.y)
        name = utf8(lib, lib.terralith_reader_read_string(reader, i, 0))
        population = lib.terralith_reader_read_long(reader, i, 1)
        assert lib.terralith_reader_last_value_result(reader) == SUCCESS
        cities.append((name, population, record.x, record.y))
        lib.terralith_geometry_empty(geometry)
    lib.terralith_geometry_destroy(geometry)
    lib.terralith_reader_close(reader)
    assert cities == [("北京", 21540000, 116.4, 39.9), ("上海", 24870000, 121.47, 31.23),
                      ("广州", 18680000, 113.26, 23.13)], cities


def read_landuse(lib, samples):
    reader = open_reader(lib, os.path.join(samples, "landuse.WP"), PLAIN_READER)
    count = ctypes.c_int()
    lib.terralith_reader_get_info(reader, ctypes.byref(count), None, None)
    assert fields(lib, reader) == ["名称", "编号", "面积"], fields(lib, reader)
    geometry = lib.terralith_geometry_create()
    for i in range(count.value):
        assert lib.terralith_reader_read_polygon(reader, i, None, geometry) == SUCCESS
        # The stored area field holds the polygon's area, its rings counted clockwise.
        area = lib.terralith_geometry_area(geometry)
        stored = lib.terralith_reader_read_double(reader, i, 2)
        assert abs(-area - stored) < 1e-9, (i, area, stored)
        lib.terralith_geometry_empty(geometry)
    lib.terralith_geometry_destroy(geometry)
    lib.terralith_reader_close(reader)
    return count.value


# ---- Misuse: each function below makes one mistake and returns the code
# the library gave; the child process prints it with the last error.

def misuse_null_handle(lib, samples, out):
    return lib.terralith_reader_get_field_count(None)


def misuse_read_after_failed_open(lib, samples, out):
    reader = ctypes.c_void_p()
    assert lib.terralith_reader_open(b"no such file.WT", PLAIN_READER, ctypes.byref(reader)) == CANNOT_OPEN
    geometry = lib.terralith_geometry_create()
    return lib.terralith_reader_read_point(reader, 0, None, geometry)


def misuse_double_close(lib, samples, out):
    reader = open_reader(lib, os.path.join(samples, "cities.WT"), PLAIN_READER)
    assert lib.terralith_reader_close(reader) == SUCCESS
    return lib.terralith_reader_close(reader)


def misuse_use_after_close(lib, samples, out):
    reader = open_reader(lib, os.path.join(samples, "cities.WT"), FAST_READER)
    assert lib.terralith_reader_close(reader) == SUCCESS
    return lib.terralith_reader_get_field_count(reader)


def misuse_writer_as_reader(lib, samples, out):
    writer = ctypes.c_void_p()
    path = os.path.join(out, "w.WL").encode("utf-8")
    assert lib.terralith_writer_create(path, 0, ctypes.byref(writer)) == SUCCESS
    return lib.terralith_reader_get_field_count(writer)


def misuse_geometry_as_reader(lib, samples, out):
    geometry = lib.terralith_geometry_create()
    return lib.terralith_reader_get_record_count(ctypes.cast(geometry, ctypes.c_void_p))


def misuse_double_destroy(lib, samples, out):
    geometry = lib.terralith_geometry_create()
    assert lib.terralith_geometry_destroy(geometry) == SUCCESS
    return lib.terralith_geometry_destroy(geometry)


LONG_NOTE = "北京" * 50  # 200 bytes in GBK


def misuse_small_note_buffer(lib, samples, out):
    """A 200-byte note into 16 bytes of a larger block: 14 bytes (7 whole
    characters) and a zero, nothing beyond the 16."""
    writer = ctypes.c_void_p()
    path = os.path.join(out, "notes.WT").encode("utf-8")
    assert lib.terralith_writer_create(path, 1, ctypes.byref(writer)) == SUCCESS
    point = PntInfo()
    point.status = 1
    assert lib.terralith_writer_add_point(writer, ctypes.byref(point), LONG_NOTE.encode("gbk")) == SUCCESS
    assert lib.terralith_writer_flush(writer) == SUCCESS
    assert lib.terralith_writer_close(writer) == SUCCESS
    reader = open_reader(lib, path.decode("utf-8"), PLAIN_READER)
    block = ctypes.create_string_buffer(b"\x55" * 300, 300)
    result = lib.terralith_reader_get_note(reader, 0, block, 16)
    assert block.raw[:15] == LONG_NOTE.encode("gbk")[:14] + b"\0", block.raw[:16]
    assert block.raw[16:] == b"\x55" * 284, "written beyond the buffer"
    return result


# name: (code, words in the message, category)
MISUSES = {
    "null_handle": (BAD_HANDLE, "null", ERROR_CALLER),
    "read_after_failed_open": (BAD_HANDLE, "null", ERROR_CALLER),
    "double_close": (BAD_HANDLE, "released", ERROR_CALLER),
    "use_after_close": (BAD_HANDLE, "released", ERROR_CALLER),
    "writer_as_reader": (BAD_HANDLE, "writer handle where a reader", ERROR_CALLER),
    "geometry_as_reader": (BAD_HANDLE, "not a handle", ERROR_CALLER),
    "double_destroy": (BAD_HANDLE, "destroyed already", ERROR_CALLER),
    "small_note_buffer": (TRUNCATED, "", None),
}


def run_one_misuse(lib, samples, name, out):
    code = globals()["misuse_" + name](lib, samples, out)
    print("%d %d %s" % (code, lib.terralith_last_error_category(), lib.terralith_last_error_message().decode()))


def check_misuses(samples):
    with tempfile.TemporaryDirectory() as out:
        for name, (code, words, category) in MISUSES.items():
            child = subprocess.run([sys.executable, __file__, sys.argv[1], samples, "--misuse", name, out],
                                   capture_output=True, text=True, timeout=120)
            assert child.returncode == 0, "%s: the process ended with %d: %s" % (name, child.returncode,
                                                                                child.stderr)
            parts = child.stdout.strip().split(" ", 2)
            assert len(parts) >= 2, "%s: printed %r" % (name, child.stdout)
            got, got_category, message = parts[0], parts[1], parts[2] if len(parts) == 3 else ""
            assert int(got) == code, "%s: %s, expected %d (%s)" % (name, got, code, message)
            if category is not None:
                assert int(got_category) == category, "%s: category %s" % (name, got_category)
                assert words in message, "%s: message %r lacks %r" % (name, message, words)
    return len(MISUSES)


def main():
    assert ctypes.sizeof(PntInfo) == 93, ctypes.sizeof(PntInfo)
    lib = load(sys.argv[1])
    samples = sys.argv[2]
    if len(sys.argv) == 6 and sys.argv[3] == "--misuse":
        run_one_misuse(lib, samples, sys.argv[4], sys.argv[5])
        return
    read_cities(lib, samples)
    polygons = read_landuse(lib, samples)
    missing = ctypes.c_void_p()
    result = lib.terralith_reader_open(b"no such file.WL", MEM_READER, ctypes.byref(missing))
    assert result == CANNOT_OPEN and not missing.value, result
    assert lib.terralith_result_text(result) == b"the file cannot be opened or created"
    misuses = check_misuses(samples)
    print("ctypes host: 3 cities and %d polygons read and checked; %d misuses answered" % (polygons, misuses))


if __name__ == "__main__":
    main()
