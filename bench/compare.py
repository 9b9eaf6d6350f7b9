#!/usr/bin/env python3
"""Runs the whole reader and writer comparison and writes its table into
docs/benchmarks.md (between the results markers).

    python3 bench/compare.py [--repetitions N] [--min-time S] [--quick]

It builds the optimised benchmark programs into build/bench, writes the
datasets into build/bench-data once (MapGIS files through MapGis_Writer,
Shapefiles and GeoPackages through GDAL from the same features), runs
terralith-bench with every benchmark repeated and the repetitions of all of
them interleaved in random order, so that each comparison is made side by
side over the same stretch of time, and takes the median of the
repetitions. Peak resident memory comes from one more run of each benchmark
in a process of its own. --quick uses small datasets and few repetitions (a
smoke run of the whole chain; its figures mean nothing).

Then the whole-process figures (bench/whole_process.py): ogrinfo, ogr2ogr and
terralith convert -j over a folder, run in turn against the same work from a
Shapefile, a GeoPackage or parallel ogr2ogr processes. --only library or
--only whole runs one of the two parts.
"""

import argparse
import json
import os
import re
import statistics
import struct
import subprocess
import sys
from pathlib import Path

import whole_process

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "bench"
DATA = ROOT / "build" / "bench-data"
DOC = ROOT / "docs" / "benchmarks.md"

# (kind, count, with GDAL copies); every benchmark runs on the first three,
# the reads alone on the others, which show how the time per feature scales.
FULL_DATASETS = [
    ("polygons", 200000, True),
    ("points", 1000000, True),
    ("lines", 100000, True),
    ("polygons", 10000, True),
    ("polygons", 1000000, True),
]
SCALE_DATASETS = {("polygons", 10000), ("polygons", 1000000)}
SCALE_BENCHMARKS = "raw_read|MapGis_Reader|MapGis_FastReader|MapGis_MemReader|gdal_shp|gdal_gpkg"
QUICK_DATASETS = [("polygons", 2000, True), ("points", 5000, True), ("lines", 1000, True)]

READERS = ["MapGis_Reader", "MapGis_FastReader", "MapGis_MemReader"]
READ_TARGET = {"MapGis_Reader": 4.0, "MapGis_FastReader": 2.0, "MapGis_MemReader": 2.0}
GDAL_TARGET = 5.0
WRITE_TARGET = 2.0
MEMORY_SLACK_MIB = 64.0


def run(cmd, **kw):
    print("+", " ".join(str(c) for c in cmd), flush=True)
    return subprocess.run([str(c) for c in cmd], check=True, **kw)


def build():
    run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DBUILD_TESTING=OFF"], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", BUILD, "-j", str(min(6, os.cpu_count() or 1)), "--target", "make-datasets",
         "terralith-bench", "ogr_MapGIS", "terralith-cli"])


def make_datasets(datasets):
    DATA.mkdir(parents=True, exist_ok=True)
    ext = {"polygons": "WP", "points": "WT", "lines": "WL"}
    for kind, count, gdal in datasets:
        stem = DATA / f"{kind}-{count}"
        wanted = [stem.with_suffix("." + ext[kind])]
        if gdal:
            wanted += [stem.with_suffix(".shp"), stem.with_suffix(".gpkg")]
        if all(p.exists() for p in wanted):
            continue
        cmd = [BUILD / "bench" / "make-datasets", DATA, kind, count]
        if not gdal:
            cmd.append("--mapgis-only")
        run(cmd, stdout=subprocess.DEVNULL)


def benchmark_filter(datasets):
    # Plain names: no regular expression escapes needed.
    every = "|".join(f"{k}-{c}" for k, c, _ in datasets if (k, c) not in SCALE_DATASETS)
    scale = "|".join(f"{k}-{c}" for k, c, _ in datasets if (k, c) in SCALE_DATASETS)
    parts = [f"(/({every})/)"] if every else []
    if scale:
        parts.append(f"(^({SCALE_BENCHMARKS})/({scale})/)")
    return "|".join(parts)


def bench(datasets, extra):
    env = dict(os.environ, TERRALITH_BENCH_DATA=str(DATA))
    cmd = [BUILD / "bench" / "terralith-bench", f"--benchmark_filter={benchmark_filter(datasets)}",
           "--benchmark_format=json"]
    out = subprocess.run([str(c) for c in cmd + extra], check=True, env=env, capture_output=True, text=True)
    return json.loads(out.stdout)


def medians(report):
    runs = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"].removesuffix("/real_time")
        runs.setdefault(name, []).append(b)
    out = {}
    for name, rs in runs.items():
        out[name] = {
            "ms": statistics.median(r["real_time"] for r in rs),
            "min": min(r["real_time"] for r in rs),
            "max": max(r["real_time"] for r in rs),
            "runs": len(rs),
            "features": rs[0].get("features", 0),
            "file_MiB": rs[0].get("file_MiB", 0),
        }
    return out


def peaks(datasets):
    """Peak resident memory of each benchmark, each in a process of its own."""
    env = dict(os.environ, TERRALITH_BENCH_DATA=str(DATA))
    listed = subprocess.run([str(BUILD / "bench" / "terralith-bench"), "--benchmark_list_tests=true",
                             f"--benchmark_filter={benchmark_filter(datasets)}"], env=env,
                            check=True, capture_output=True, text=True).stdout.split()
    out = {}
    for full in listed:
        name = full.removesuffix("/real_time")
        r = subprocess.run([str(BUILD / "bench" / "terralith-bench"), f"--benchmark_filter=^{full}$",
                            "--benchmark_min_time=0", "--benchmark_format=json"], env=env, check=True,
                           capture_output=True, text=True)
        b = json.loads(r.stdout)["benchmarks"][0]
        out[name] = b.get("peak_MiB", 0)
    return out


def held_records_mib(kind, count):
    """What the plain reader holds of a full read of the dataset: its record
    arrays (and, for points, the data section it copies for the note texts),
    from the file's element counts and section directory."""
    ext = {"polygons": "WP", "points": "WT", "lines": "WL"}[kind]
    with open(DATA / f"{kind}-{count}.{ext}", "rb") as f:
        head = f.read(20)
        directory_offset, directory_count = struct.unpack_from("<ii", head, 12)
        f.seek(260)
        counts = struct.unpack("<11i", f.read(44))
        f.seek(directory_offset)
        directory = [struct.unpack("<iih", f.read(10)) for _ in range(directory_count)]
    feature_records, region_records = counts[1], counts[5]
    if kind == "points":
        held = feature_records * 93 + directory[1][1]
    elif kind == "lines":
        held = feature_records * 57
    else:
        held = feature_records * 57 + region_records * 40
    return held / 1048576.0


def fmt(x, digits=1):
    return f"{x:.{digits}f}"


def table(results, peak, datasets, context):
    lines = []
    lines.append(f"Measured {context['date']} on {context['num_cpus']} shared cores "
                 f"(load average at the start {context['load_avg'][0]:.0f});\n"
                 f"medians of {max(r['runs'] for r in results.values())} interleaved repetitions.")
    lines.append("")
    lines.append("### Full reads")
    lines.append("")
    lines.append("| dataset | reader | median ms (min–max) | × raw read | target | vs GDAL Shapefile | "
                 "vs GDAL GeoPackage | peak MiB | memory bound MiB¹ |")
    lines.append("|---|---|---|---|---|---|---|---|---|")
    for kind, count, _ in datasets:
        d = f"{kind}-{count}"
        raw = results.get(f"raw_read/{d}")
        if raw is None:
            continue
        file_mib = raw["file_MiB"]
        shp = results.get(f"gdal_shp/{d}")
        gpkg = results.get(f"gdal_gpkg/{d}")
        for reader in READERS:
            r = results.get(f"{reader}/{d}")
            if r is None:
                continue
            ratio = r["ms"] / raw["ms"]
            vs_shp = shp["ms"] / r["ms"] if shp else None
            vs_gpkg = gpkg["ms"] / r["ms"] if gpkg else None
            p = peak.get(f"{reader}/{d}", 0)
            # The plain reader's bound is the record arrays it holds plus the
            # slack; the others hold at most the file.
            held = held_records_mib(kind, count) if reader == "MapGis_Reader" else file_mib
            bound = held + MEMORY_SLACK_MIB
            lines.append(
                f"| {d} | `{reader}` | {fmt(r['ms'])} ({fmt(r['min'])}–{fmt(r['max'])}) | "
                f"**{fmt(ratio, 2)}** | ≤ {READ_TARGET[reader]:g} | "
                f"{fmt(vs_shp, 1) + ' × faster' if vs_shp else '—'} | "
                f"{fmt(vs_gpkg, 1) + ' × faster' if vs_gpkg else '—'} | {fmt(p, 0)} | "
                f"≤ {fmt(bound, 0)} |")
        lines.append(f"| {d} | raw 1 MiB reads | {fmt(raw['ms'])} | 1 | | | | | file {fmt(file_mib, 0)} |")
        floor = results.get(f"geometry_floor/{d}")
        if floor:
            ratio = fmt(floor["ms"] / raw["ms"], 2)
            lines.append(f"| {d} | geometry floor | {fmt(floor['ms'])} | {ratio} | | | | | |")
        if shp:
            lines.append(f"| {d} | GDAL, Shapefile | {fmt(shp['ms'])} | {fmt(shp['ms'] / raw['ms'], 1)} "
                         f"| | | | {fmt(peak.get('gdal_shp/' + d, 0), 0)} | |")
        if gpkg:
            lines.append(f"| {d} | GDAL, GeoPackage | {fmt(gpkg['ms'])} | {fmt(gpkg['ms'] / raw['ms'], 1)} "
                         f"| | | | {fmt(peak.get('gdal_gpkg/' + d, 0), 0)} | |")
    lines.append("")
    lines.append("¹ file size + 64 MiB for the buffered and in-memory readers; for the plain reader the "
                 "record\narrays it holds (and a point file's data section, held for the note texts) "
                 "+ 64 MiB. Peaks\ninclude the benchmark program (about 40 MiB).")
    lines.append("")
    lines.append("### Writing")
    lines.append("")
    lines.append("| dataset | `MapGis_Writer`, median ms (min–max) | raw 1 MiB writes | × raw write "
                 "| target | held write (floor) | × floor |")
    lines.append("|---|---|---|---|---|---|---|")
    for kind, count, _ in datasets:
        d = f"{kind}-{count}"
        w, raw, held = (results.get(f"{b}/{d}") for b in ("MapGis_Writer", "raw_write", "held_write"))
        if w and raw:
            lines.append(f"| {d} | {fmt(w['ms'])} ({fmt(w['min'])}–{fmt(w['max'])}) | {fmt(raw['ms'])} | "
                         f"**{fmt(w['ms'] / raw['ms'], 2)}** | ≤ {WRITE_TARGET:g} | "
                         f"{fmt(held['ms']) if held else '—'} | "
                         f"{fmt(w['ms'] / held['ms'], 2) if held else '—'} |")
    polygons = sorted(c for k, c, _ in datasets if k == "polygons")
    if len(polygons) > 1:
        lines.append("")
        lines.append("### Time per feature, polygons")
        lines.append("")
        lines.append("| reader | " + " | ".join(f"{c} polygons, µs" for c in polygons) + " | spread |")
        lines.append("|---|" + "---|" * (len(polygons) + 1))
        for reader in READERS + ["raw_read"]:
            per = []
            for c in polygons:
                r = results.get(f"{reader}/polygons-{c}")
                per.append(r["ms"] * 1000.0 / c if r else None)
            got = [p for p in per if p]
            spread = f"{(max(got) / min(got) - 1) * 100:.0f} %" if got else "—"
            cells = " | ".join(fmt(p, 3) if p else "—" for p in per)
            lines.append(f"| `{reader}` | {cells} | {spread} |")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--repetitions", type=int, default=7)
    ap.add_argument("--min-time", type=float, default=0.5)
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--only", choices=["library", "whole"])
    args = ap.parse_args()
    datasets = QUICK_DATASETS if args.quick else FULL_DATASETS
    if args.quick:
        args.repetitions, args.min_time = 2, 0.01

    build()
    make_datasets(datasets)
    if args.only != "whole":
        library_part(args, datasets)
    if args.only != "library":
        whole_part(args)


def write_between(begin, end, text):
    doc = DOC.read_text()
    if begin not in doc or end not in doc:
        sys.exit(f"{DOC} has no markers {begin.strip()} {end}")
    head, rest = doc.split(begin, 1)
    tail = rest.split(end, 1)[1]
    DOC.write_text(head + begin + text + end + tail)
    print(f"wrote {DOC}")


def whole_part(args):
    import datetime
    load = os.getloadavg()[0]
    repetitions = args.repetitions if args.quick else max(3, args.repetitions)
    results = whole_process.measure(DATA, BUILD, run, repetitions, quick=args.quick)
    text = whole_process.table(results, load, datetime.datetime.now(datetime.timezone.utc).isoformat(
        timespec="seconds"), os.cpu_count())
    if args.quick:
        sys.stdout.write(text)
        return
    write_between("<!-- whole-process:begin -->\n", "<!-- whole-process:end -->", text)


def library_part(args, datasets):
    report = bench(datasets, [f"--benchmark_repetitions={args.repetitions}",
                                    f"--benchmark_min_time={args.min_time}",
                                    "--benchmark_enable_random_interleaving=true"])
    results = medians(report)
    peak = peaks(datasets)
    text = table(results, peak, datasets, report["context"])
    if args.quick:
        sys.stdout.write(text)
        return
    write_between("<!-- results:begin -->\n", "<!-- results:end -->", text)


if __name__ == "__main__":
    main()
