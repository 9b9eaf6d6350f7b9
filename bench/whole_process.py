"""Whole-process figures: the programs users run, timed from outside.

Each comparison runs its commands in turn, A B C A B C ..., so that they
share the same stretches of a shared machine's time; each figure is the
median wall time of the repetitions, and the peak is the largest resident
memory any one run reached (the kernel's own account of the finished
process, from wait4). compare.py calls measure() and writes table() into
docs/benchmarks.md between the whole-process markers.
"""

import os
import shlex
import shutil
import statistics
import subprocess
import time
from pathlib import Path

# The folder of the batch figures: this many copies of one polygon file.
BATCH_FILES = 20
BATCH_POLYGONS = 40000
BATCH_JOBS = [1, 4, 8]


def timed(cmd, env):
    """Runs one command (a list, or a string for sh -c); returns (seconds, peak MiB, status)."""
    argv = ["sh", "-c", cmd] if isinstance(cmd, str) else [str(c) for c in cmd]
    start = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    # ru_maxrss is the largest of the process and its waited-for children, in KiB.
    return time.monotonic() - start, usage.ru_maxrss / 1024.0, proc.returncode


def interleaved(commands, repetitions, env, before=None):
    """commands: {label: cmd}. Runs one warm-up of each, then `repetitions`
    rounds of all of them in turn; `before(label)` runs before every run
    (removing an output, say). Returns {label: {"s": median, "min", "max", "peak"}}."""
    runs = {label: [] for label in commands}
    for round_ in range(repetitions + 1):
        for label, cmd in commands.items():
            if before:
                before(label)
            seconds, peak, status = timed(cmd, env)
            if status != 0:
                raise SystemExit(f"{label}: {cmd} exited {status}")
            if round_ > 0:
                runs[label].append((seconds, peak))
    out = {}
    for label, rs in runs.items():
        times = [s for s, _ in rs]
        out[label] = {"s": statistics.median(times), "min": min(times), "max": max(times),
                      "peak": max(p for _, p in rs), "runs": len(rs)}
    return out


def make_batch_folder(data, build, run, polygons):
    folder = data / f"batch-{BATCH_FILES}x{polygons}"
    source = data / f"polygons-{polygons}.WP"
    if not source.exists():
        run([build / "bench" / "make-datasets", data, "polygons", polygons, "--mapgis-only"],
            stdout=subprocess.DEVNULL)
    folder.mkdir(exist_ok=True)
    for i in range(BATCH_FILES):
        copy = folder / f"p{i + 1:02d}.WP"
        if not copy.exists():
            shutil.copyfile(source, copy)
    return folder


def measure(data, build, run, repetitions, quick=False):
    plugins = build / "gdalplugins"
    terralith = build / "tools" / "terralith"
    env = dict(os.environ, GDAL_DRIVER_PATH=str(plugins))
    scratch = build / "whole-process-out"
    scratch.mkdir(exist_ok=True)
    results = {"repetitions": repetitions}

    def ogrinfo(path, *extra):
        return ["ogrinfo", "-ro", "-al", "-q", "-geom=NO", "-fields=NO", *extra, path]

    reads = {}
    for stem, gdal_copies in [("polygons-200000", ["shp", "gpkg"]), ("points-1000000", ["shp", "gpkg"]),
                              ("lines-100000", ["gpkg"])]:
        if quick:
            stem = {"polygons-200000": "polygons-2000", "points-1000000": "points-5000",
                    "lines-100000": "lines-1000"}[stem]
        ext = {"polygons": "WP", "points": "WT", "lines": "WL"}[stem.split("-")[0]]
        commands = {"mapgis": ogrinfo(data / f"{stem}.{ext}")}
        for g in gdal_copies:
            commands[g] = ogrinfo(data / f"{stem}.{g}")
        reads[stem] = interleaved(commands, repetitions, env)
    results["reads"] = reads

    # The large file: the held reader only below HELD_LIMIT_MB, the windowed one beyond.
    big = "polygons-2000" if quick else "polygons-1000000"
    if (data / f"{big}.WP").exists() and (data / f"{big}.gpkg").exists():
        results["large"] = (big, interleaved({"mapgis": ogrinfo(data / f"{big}.WP"),
                                              "gpkg": ogrinfo(data / f"{big}.gpkg")},
                                             max(1, repetitions // 3), env))

    stem = "polygons-2000" if quick else "polygons-200000"
    sources = {"mapgis": data / f"{stem}.WP", "shp": data / f"{stem}.shp", "gpkg": data / f"{stem}.gpkg"}
    outputs = {label: scratch / f"ogr2ogr-{label}.gpkg" for label in sources}
    commands = {label: ["ogr2ogr", "-f", "GPKG", outputs[label], src] for label, src in sources.items()}
    results["ogr2ogr"] = (stem, interleaved(commands, repetitions, env,
                                            before=lambda label: outputs[label].unlink(missing_ok=True)))

    polygons = 2000 if quick else BATCH_POLYGONS
    results["batch_polygons"] = polygons
    folder = make_batch_folder(data, build, run, polygons)
    batch = {}
    for fmt, ext in [("GPKG", "gpkg"), ("FlatGeobuf", "fgb")]:
        for jobs in BATCH_JOBS:
            ours, theirs = scratch / f"convert-{ext}-{jobs}", scratch / f"xargs-{ext}-{jobs}"
            convert = (f"exec {shlex.quote(str(terralith))} convert -q -f {fmt} -j {jobs} "
                       f"{shlex.quote(str(folder))} {shlex.quote(str(ours))}")
            xargs = (f"mkdir -p {shlex.quote(str(theirs))} && cd {shlex.quote(str(folder))} && "
                     f"ls *.WP | xargs -P {jobs} -I@ ogr2ogr -f {fmt} {shlex.quote(str(theirs))}/@.{ext} @")

            def clean(label, ours=ours, theirs=theirs):
                shutil.rmtree(ours if label == "convert" else theirs, ignore_errors=True)

            batch[(fmt, jobs)] = interleaved({"convert": convert, "xargs": xargs}, max(1, repetitions // 2),
                                             env, before=clean)
    results["batch"] = batch
    shutil.rmtree(scratch, ignore_errors=True)
    return results


def fmt_run(r):
    return f"{r['s']:.2f} s, peak {r['peak']:.0f} MiB"


def table(results, load_average, date, cores):
    lines = [f"Measured {date} on {cores} shared cores (load average at the start {load_average:.0f}); "
             f"medians of {results['repetitions']} interleaved repetitions of each whole process"
             " (the batch and the large file: fewer).", ""]
    lines.append("| what the user runs | from MapGIS | from Shapefile | from GeoPackage | MapGIS against GeoPackage |")
    lines.append("|---|---|---|---|---|")
    for stem, r in results["reads"].items():
        shp = fmt_run(r["shp"]) if "shp" in r else "—"
        ratio = r["gpkg"]["s"] / r["mapgis"]["s"]
        lines.append(f"| `ogrinfo -al -q -geom=NO -fields=NO`, {stem} | {fmt_run(r['mapgis'])} | {shp} | "
                     f"{fmt_run(r['gpkg'])} | {ratio:.2f} × as fast, "
                     f"{r['mapgis']['peak'] - r['gpkg']['peak']:+.0f} MiB |")
    if "large" in results:
        stem, r = results["large"]
        lines.append(f"| the same, {stem} | {fmt_run(r['mapgis'])} | — | {fmt_run(r['gpkg'])} | "
                     f"{r['gpkg']['s'] / r['mapgis']['s']:.2f} × as fast, "
                     f"{r['mapgis']['peak'] - r['gpkg']['peak']:+.0f} MiB |")
    stem, r = results["ogr2ogr"]
    lines.append(f"| `ogr2ogr -f GPKG`, {stem} | {fmt_run(r['mapgis'])} | {fmt_run(r['shp'])} | "
                 f"{fmt_run(r['gpkg'])} | {r['gpkg']['s'] / r['mapgis']['s']:.2f} × as fast |")
    lines.append("")
    lines.append(f"A folder of {BATCH_FILES} polygon files ({results['batch_polygons']} polygons each):")
    lines.append("")
    lines.append("| output | `-j` | `terralith convert -j N` | `xargs -P N ogr2ogr` | ratio | speed-up over `-j 1` |")
    lines.append("|---|---|---|---|---|---|")
    for (fmt, jobs), r in results["batch"].items():
        one = results["batch"][(fmt, 1)]["convert"]["s"]
        lines.append(f"| {fmt} | {jobs} | {r['convert']['s']:.2f} s | {r['xargs']['s']:.2f} s | "
                     f"{r['xargs']['s'] / r['convert']['s']:.2f} × as fast | {one / r['convert']['s']:.1f} × |")
    return "\n".join(lines) + "\n"
