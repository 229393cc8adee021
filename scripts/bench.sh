#!/usr/bin/env bash
# Builds and runs every benchmark program (bench/) and prints one table: the game's own goals
# first (frame cost over an autoplay, start-up, peak memory, headless and in a window under
# Xvfb, the windowed frame and its overdraw, also pinned to two cores), then every other
# benchmark's time. Extra arguments go to each benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >/dev/null
scripts/build.sh release >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for program in build/release/bin/bench_*; do
  name=$(basename "$program")
  # Window runs need a display; a private Xvfb keeps them off the desktop and repeatable.
  # The results go to their own file: a benchmark that plays levels also prints the level lines.
  xvfb-run -a -s "-screen 0 1280x1440x24" "$program" --benchmark_out="$out/$name.json" \
    --benchmark_out_format=json "$@" >"$out/$name.log" 2>&1 || echo "$name failed (see its log)" >&2
done
# A small machine: the windowed frame again on two cores (the renderer's threads included).
xvfb-run -a -s "-screen 0 1280x1440x24" taskset -c 0,1 build/release/bin/bench_window_frame \
  --benchmark_out="$out/two_cores.json" --benchmark_out_format=json "$@" >"$out/two_cores.log" 2>&1 ||
  echo "bench_window_frame on two cores failed (see its log)" >&2
python3 - "$out" <<'PY'
import json, os, platform, subprocess, sys
folder = sys.argv[1]
results = {}
for f in sorted(os.listdir(folder)):
    if not f.endswith(".json"):
        continue
    try:
        doc = json.load(open(os.path.join(folder, f)))
    except ValueError:
        continue
    prefix = "TwoCores:" if f == "two_cores.json" else ""
    for b in doc.get("benchmarks", []):
        results[prefix + b["name"].split("/")[0]] = b
cpu = "unknown CPU"
for line in open("/proc/cpuinfo"):
    if line.startswith("model name"):
        cpu = line.split(":", 1)[1].strip()
        break
print(f"Measured on {cpu}, {os.cpu_count()} threads, {platform.system()} {platform.release()}\n")
goals = [
    ("Frame cost, running level, headless: median", "BM_AutoplayLevelFrame", "frame_median_ms", "ms", "< 0.25"),
    ("Frame cost, running level, headless: 99th percentile", "BM_AutoplayLevelFrame", "frame_p99_ms", "ms", "< 1"),
    ("Bot's own cost a frame: median", "BM_AutoplayLevelFrame", "bot_median_ms", "ms", ""),
    ("Start-up to an interactive start panel, headless", "BM_StartupHeadless", "ready_median_ms", "ms", "< 60"),
    ("Start-up to an interactive start panel, window under Xvfb", "BM_StartupWindowed", "ready_median_ms", "ms", "< 250"),
    ("Windowed start against a bare SDL window with its GL context, by turns: ratio", "BM_WindowStartAgainstBareWindow", "ratio_to_bare", "x", "< 1.6"),
    ("The same: the bare window's ready median", "BM_WindowStartAgainstBareWindow", "bare_ready_median_ms", "ms", ""),
    ("The same: the game's ready median", "BM_WindowStartAgainstBareWindow", "game_ready_median_ms", "ms", ""),
    ("The same: minor page faults, game against bare window", "BM_WindowStartAgainstBareWindow", "faults_ratio", "x", ""),
    ("Peak memory, 20-level autoplay, headless", "BM_PeakMemoryHeadless", "peak_mb", "MB", "< 40"),
    ("Peak memory, 20-level autoplay, window under Xvfb", "BM_PeakMemoryWindowed", "peak_mb", "MB", "< 120"),
    ("The same, as a ratio to the bare window's peak", "BM_PeakMemoryWindowed", "ratio_to_bare", "x", ""),
    ("Windowed frame of a running level, under Xvfb: median", "BM_WindowGameFrame", "frame_median_ms", "ms", "< 3"),
    ("The same, as a ratio to the bare window's clear and swap", "BM_WindowGameFrame", "ratio_to_bare", "x", ""),
    ("Windowed frame pinned to two cores: median", "TwoCores:BM_WindowGameFrame", "frame_median_ms", "ms", "< 10"),
    ("The same, as a ratio to the bare frame on two cores", "TwoCores:BM_WindowGameFrame", "ratio_to_bare", "x", ""),
    ("Overdraw (fragments shaded per screen pixel): the race", "BM_WindowGameFrame", "overdraw_race", "", "< 2"),
    ("Overdraw: the aligning dial", "BM_WindowGameFrame", "overdraw_aligning", "", "< 2"),
    ("Overdraw: the win panel", "BM_WindowGameFrame", "overdraw_win", "", "< 2"),
    ("CPU of a windowed level frame, all threads, pinned to two cores", "TwoCores:BM_WindowGameFrame", "process_cpu_ms", "ms", ""),
    ("Canvas draw calls: the race", "BM_WindowGameFrame", "canvas_draws_race", "", ""),
    ("Canvas draw calls: the aligning dial", "BM_WindowGameFrame", "canvas_draws_aligning", "", ""),
    ("Canvas draw calls: the win panel", "BM_WindowGameFrame", "canvas_draws_win", "", ""),
    ("Sound mixer, 16 voices at 48 kHz: share of one core", "BM_MixSixteenVoices", "core_percent", "%", "< 5"),
]
print("| Measure | Value | Goal |")
print("|---|---:|---:|")
for label, bench, counter, unit, goal in goals:
    b = results.get(bench)
    if not b or counter not in b:
        value = "not measured" + (f" ({b['error_message']})" if b and b.get("error_occurred") else "")
    else:
        value = f"{b[counter]:.3f} {unit}" if b[counter] < 10 else f"{b[counter]:.1f} {unit}"
    print(f"| {label} | {value} | {goal + ' ' + unit if goal else ''} |")
mine = {g[1] for g in goals} | {"BM_WindowBareFrame", "TwoCores:BM_WindowBareFrame"}
print("\n| Benchmark | Time | CPU |")
print("|---|---:|---:|")
for name, b in sorted(results.items()):
    if name in mine or b.get("error_occurred"):
        continue
    print(f"| {b['name']} | {b['real_time']:.3g} {b['time_unit']} | {b['cpu_time']:.3g} {b['time_unit']} |")
PY
