#!/usr/bin/env bash
# The speed guard: builds the benchmarks in Release, runs each briefly, and checks ratios of two
# figures measured in the same run against their bounds (never absolute times, which vary from
# machine to machine). Each bound is the ratio measured when the guard was set, with a margin of
# about half again for noise. A ratio past its bound fails, naming the ratio, its bound and the
# two figures.
#   tools/bench_check.sh [BUILD_FOLDER]      (default build-bench)
# KOBARU_BENCH_GUI=ON adds the drawing sheet's figures (Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
gui=${KOBARU_BENCH_GUI:-OFF}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
start=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOBARU_TESTS=OFF -DKOBARU_BENCH=ON \
  -DKOBARU_GUI="$gui" "${launcher[@]}" >/dev/null
programs=(number_text_bench cad_interpreter_bench dxf_writer_bench text_encoding_bench schedule_bench takeoff_bench
          start_bench)
[ "$gui" = ON ] && programs+=(sheet_bench)
cmake --build "$build" -j2 --target "${programs[@]}"
echo "-- bench_check: built in $((SECONDS - start)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=$SECONDS
# Five short repetitions of each benchmark, interleaved with the other benchmarks' so that a
# moment of load elsewhere on the machine does not fall on all of one; the check takes the
# quickest of the five, the figure least disturbed by whatever else the machine does.
for program in "${programs[@]}"; do
  case $program in
    cad_interpreter_bench) filter='/fix-window-plan$' ;;
    schedule_bench) filter='ScheduleToDxf/.*/(100|1000)$|ScheduleToDxf/R2018/10000$' ;;
    takeoff_bench) filter='SheetTakeoffTable' ;;
    sheet_bench) filter='Zoomed5m|BM_CanvasFill|BM_SheetOpenDxf$' ;;
    *) filter=. ;;
  esac
  binary=$build/bench/$program
  [ -x "$binary" ] || binary=$build/bench/gui/$program
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$binary" --benchmark_filter="$filter" \
    --benchmark_min_time=0.05 --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_format=json --benchmark_out="$work/$program.json" --benchmark_out_format=json >/dev/null
done
echo "-- bench_check: benchmarks run in $((SECONDS - run)) s"

python3 - "$work" <<'EOF'
import glob
import json
import sys

# The quickest processor time per iteration of each benchmark, in nanoseconds: the time the
# benchmark's own work took, which other programs running at once disturb less than the wall
# clock's. A benchmark measured on the clock (its name ends in /real_time: work spread over
# several threads) gives its time on the clock.
times = {}
units = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
for path in glob.glob(sys.argv[1] + "/*.json"):
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    for run in runs:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        name = run.get("run_name", run["name"])
        # The wall time where a benchmark asks for it (/real_time: a frame painted on several
        # threads), and a child process's processor time, which its benchmark reports as the
        # iteration's time (/manual_time).
        real = name.endswith("/real_time") or name.endswith("/manual_time")
        if name.endswith("/manual_time"):
            name = name[: -len("/manual_time")]
        t = run["real_time" if real else "cpu_time"] * units[run["time_unit"]]
        times[name] = min(times.get(name, t), t)

# (what, numerator, its count, denominator, its count, bound): the time of the numerator per
# its count against the time of the denominator per its count. The bounds: the ratios measured
# when the guard was set (in the comments), with about half again for noise.
LARGE, SMALL = 140000, 14000
CHECKS = [
    # 21-23 (25-34 while every number went through the general conversion); reading the locale at
    # each DRAW made it 700.
    ("compose of one FIX window DRAW, against to_chars of one number",
     "BM_ComposeFixWindowDraw", 1, "BM_ToCharsGeneral15", 4096, 35),
    # 1.9-2.1 (the C library loaded at run time, as by default); 0.9-1.0 linked statically.
    ("kobaru draw's start against a C hello world's, processor time of each process",
     "BM_StartKobaruDraw", 1, "BM_StartHelloWorld", 1, 3),
    # 0.55-0.88; counting the scales over all entities for each entity made it 250.
    ("DXF R12 against DXF R2018, per entity", "BM_WriteDxfR12/140000", LARGE, "BM_WriteDxfR2018/140000", LARGE, 1.3),
    # 0.55-0.91.
    ("SVG against DXF R2018, per entity", "BM_WriteSvg/140000", LARGE, "BM_WriteDxfR2018/140000", LARGE, 1.4),
    # 1.16 and 1.06; the general shortest-form search for every number, as before, made them 1.75
    # and 1.68. R2018 rose to 1.36 when every entity got its own linetype scale (group 48), one
    # more number each; the same search would put it near 2.
    ("DXF R2018 against the bare conversion of the drawing's numbers", "BM_WriteDxfR2018/140000", 1,
     "BM_ToCharsOfDrawingNumbers", 1, 1.8),
    ("SVG against the bare conversion of the drawing's numbers", "BM_WriteSvg/140000", 1,
     "BM_ToCharsOfDrawingNumbers", 1, 1.5),
    # 3.8-5; two conversions per character through the system's converter made it 60.
    ("Shift-JIS encoding against UTF-8 checking of the same text", "BM_ShiftJisText", 1, "BM_ValidUtf8", 1, 7.5),
    # 29-69.
    ("schedule of 1,000 rows to R2018, per row, against one DRAW through the embedded CAD",
     "ScheduleToDxf/R2018/1000", 1000, "BM_InterpretDraw/fix-window-plan", 1, 100),
    # 0.9-0.93; the quadratic header linetype scale made it 5.
    ("schedule of 1,000 rows to R12 against the same to R2018", "ScheduleToDxf/R12/1000", 1, "ScheduleToDxf/R2018/1000", 1, 1.4),
    # 1.05-2.7: the larger drawing outgrows the caches and its memory is new to the process.
    ("schedule to R2018: 1,000 rows against 100, per row", "ScheduleToDxf/R2018/1000", 1000, "ScheduleToDxf/R2018/100", 100, 4),
    ("schedule to R12: 1,000 rows against 100, per row", "ScheduleToDxf/R12/1000", 1000, "ScheduleToDxf/R12/100", 100, 4),
    # 1.0-1.14 since the benchmark keeps the allocator's memory for every size; 3.6-4.4 while the
    # 150 MB of 10,000 rows went back to the system after each repetition and were faulted in
    # anew, page by page, where 1,000 rows reused theirs. A search of every row for each would
    # make it 10 or more.
    ("schedule to R2018: 10,000 rows against 1,000, per row", "ScheduleToDxf/R2018/10000", 10000,
     "ScheduleToDxf/R2018/1000", 1000, 1.8),
]
# Every writer linear: 1.0-1.06 (LISP 1.4-2.1 while its text was copied whole twice); quadratic
# would be 10.
for writer, bound in [("BM_WriteDxfR2018", 1.6), ("BM_WriteDxfR12", 1.6), ("BM_WriteSvg", 1.6), ("BM_WriteScr", 1.6),
                      ("BM_WriteLsp", 1.6)]:
    CHECKS.append((f"{writer} at 140,000 entities against 14,000, per entity",
                   f"{writer}/{LARGE}", LARGE, f"{writer}/{SMALL}", SMALL, bound))
# The sheet's take-off table linear in its fittings: 0.93-0.97 (1.26-1.31 ms of processor time for
# 1,000); a search of every placement for each would make it 10.
CHECKS.append(("sheet take-off table: 1,000 fittings against 100, per fitting",
               "SheetTakeoffTable/1000", 1000, "SheetTakeoffTable/100", 100, 1.5))
# The drawing sheet, in processor time against a fill of its canvas (1280x800, 0.06 ms): a zoom
# (the whole 5 m window painted anew) 200 (350 with the library's rounding and each frame's
# memory taken anew), a pan by a pixel 17, a pointer's move with its snap search 10; opening the
# large DXF against writing it 3.0 (5.8 while the entities were moved as the drawing grew).
# A zoom is painted in bands, one to a processor: its processor time is that of all threads
# (process_time), 218-241 with two bands against 207-220 for one pass; on the clock (real_time)
# 400-1020, 0.62-1.04 of one pass, measured at load 8-10 on two cores, where the clock shows
# mostly the other programs' share (unloaded, two bands should take some 0.55 of one pass).
CHECKS += [
    ("sheet: a zoom, the 5 m window painted whole, against a fill of the canvas", "BM_SheetFrameZoomed5m/process_time",
     1, "BM_CanvasFill", 1, 300),
    ("sheet: a zoom on the clock, painted in bands, against a fill of the canvas", "BM_SheetFrameZoomed5m/real_time", 1,
     "BM_CanvasFill", 1, 1500),
    ("sheet: a zoom on the clock, painted in bands, against one pass on the clock", "BM_SheetFrameZoomed5m/real_time", 1,
     "BM_SheetFrameZoomed5mOnePass/real_time", 1, 1.5),
    ("sheet: a pan by a pixel in the 5 m window against a fill of the canvas", "BM_SheetPanFrameZoomed5m", 1,
     "BM_CanvasFill", 1, 26),
    ("sheet: a pointer's move with its snap search against a fill of the canvas", "BM_SheetPointerFrameZoomed5m", 1,
     "BM_CanvasFill", 1, 15),
    ("sheet: opening the large DXF against writing it", "BM_SheetOpenDxf", 1, "BM_WriteDxfR2018/140000", 1, 4.5),
]

failed = 0
for what, top, topCount, bottom, bottomCount, bound in CHECKS:
    if top not in times or bottom not in times:
        if (top.startswith("BM_Sheet") or bottom == "BM_CanvasFill") and "BM_CanvasFill" not in times:
            continue  # the drawing sheet's benchmarks are not built without Qt
        print(f"FAIL  {what}: no figure for {top if top not in times else bottom}")
        failed += 1
        continue
    a, b = times[top] / topCount, times[bottom] / bottomCount
    ratio = a / b
    ok = ratio <= bound
    failed += not ok
    print(f"{'ok  ' if ok else 'FAIL'}  {what}: {ratio:.3g} (bound {bound:g}; {top} {a:,.1f} ns against {bottom} {b:,.1f} ns)")
sys.exit(1 if failed else 0)
EOF
