#!/usr/bin/env bash
# Measures the level balance by play, not by model: the human bot (--bot human) plays from the
# first level through every configured level and ten cycle levels, replaying what it loses, once
# for each of 20 seeds; the best bot plays the same levels once; the idle bot plays each level
# once. Prints a Markdown table per level (the human's win rate, median margin and slowest door,
# and the best and idle bots' results), then the goals and whether they hold; exits with 1 when
# one does not. Options: --seeds N (20), --jobs N (4 games at once), --cycle N (10 cycle levels),
# --levels N (only the first N levels, for a quick look while tuning).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=20 jobs=4 cycle=10 only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --cycle) cycle="$2"; shift 2 ;;
    --levels) only="$2"; shift 2 ;;
    *) echo "usage: scripts/balance.sh [--seeds N] [--jobs N] [--cycle N] [--levels N]" >&2; exit 2 ;;
  esac
done
scripts/build.sh release doorrace >/dev/null
# The table's three header lines, then one line per configured level.
levels=$(( $(tail -n +4 data-src/tables/LevelConfig.csv | grep -c .) + cycle ))
if [ "$only" -gt 0 ] && [ "$only" -lt "$levels" ]; then levels=$only; fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One autoplay run: NAME BOT SEED LEVELS [START]; its lines and log land in $out/NAME.
play() {
  local name=$1 bot=$2 seed=$3 count=$4 start=${5:-1}
  mkdir -p "$out/$name/save"
  printf '{"Level_Index_Key": %d}\n' "$start" >"$out/$name/save/prefs.json"
  build/release/bin/doorrace --headless --autoplay --bot "$bot" --seed "$seed" --levels "$count" \
    --save-dir "$out/$name/save" --log "$out/$name/log" >"$out/$name/out" 2>"$out/$name/err" ||
    echo "$name: doorrace failed (status $?)" >&2
}
export -f play
export out

{
  # A person loses now and then, so each run gets room for replays beyond the levels it must reach.
  for seed in $(seq 1 "$seeds"); do echo "human-$seed human $seed $((levels + 20))"; done
  echo "best best 1 $levels"
  for level in $(seq 1 "$levels"); do echo "idle-$level idle 1 1 $level"; done
} | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

python3 - "$out" "$levels" "$seeds" <<'PY'
import os, re, statistics, sys
folder, levels, seeds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
line = re.compile(r"level (\d+) config (\d+) doors (\S+) winner (player|rival) seconds ([0-9.]+) behind ([0-9.]+)")
times = re.compile(r"autoplay level (\d+) door times:(.*)")

def results(name):
    path = os.path.join(folder, name)
    out = open(os.path.join(path, "out")).read() if os.path.exists(os.path.join(path, "out")) else ""
    log = open(os.path.join(path, "log")).read() if os.path.exists(os.path.join(path, "log")) else ""
    doors = [dict(kv.split("=") for kv in m.group(2).split()) for m in times.finditer(log)]
    runs = []
    for i, m in enumerate(line.finditer(out)):
        won = m.group(4) == "player"
        runs.append({"level": int(m.group(1)), "config": int(m.group(2)), "doors": m.group(3), "won": won,
                     # metres the winner was ahead: positive when the player won
                     "margin": float(m.group(6)) * (1 if won else -1),
                     "doorTimes": {k: float(v) for k, v in doors[i].items()} if i < len(doors) else {}})
    return runs

human = {}
for seed in range(1, seeds + 1):
    for r in results(f"human-{seed}"):
        if r["level"] <= levels:
            human.setdefault(r["level"], []).append(r)
best = {}
for r in results("best"):  # a level the best bot lost and replayed counts as lost
    best[r["level"]] = {**r, "won": best.get(r["level"], r)["won"] and r["won"]}
idle = {}
for level in range(1, levels + 1):
    for r in results(f"idle-{level}"):
        idle[level] = r

letters = {"WoodDoor": "W", "GlassDoor": "G", "BrickWall": "B", "SecurityDoor": "S", "PasswordDoor": "P"}
print("| Level | Config | Doors | Human tries | Human won | Median margin (m) | Slowest door (median s) | Best bot | Idle bot |")
print("|---:|---:|:---|---:|---:|---:|:---|:---|:---|")
problems, seen = [], set()
for level in range(1, levels + 1):
    tries = human.get(level, [])
    any_run = tries[0] if tries else best.get(level) or idle.get(level)
    doors = "".join(letters.get(d, "?") for d in any_run["doors"].split(",")) if any_run else "?"
    config = any_run["config"] if any_run else 0
    new_kind = any(d not in seen for d in doors)
    seen.update(doors)
    won = sum(r["won"] for r in tries)
    rate = won / len(tries) if tries else 0
    margin = statistics.median(r["margin"] for r in tries) if tries else 0
    per_door = {}
    for r in tries:
        for door, t in r["doorTimes"].items():
            per_door.setdefault(door, []).append(t)
    slowest = max(per_door.items(), key=lambda kv: statistics.median(kv[1]), default=None)
    slow = f"{letters.get(slowest[0], slowest[0])} {statistics.median(slowest[1]):.1f}" if slowest else ""
    b = best.get(level)
    i = idle.get(level)
    print(f"| {level} | {config} | {doors} | {len(tries)} | {100 * rate:.0f} % | {margin:+.1f} | {slow} | "
          f"{'won' if b and b['won'] else 'lost' if b else 'not played'} | {'lost' if i and not i['won'] else 'won' if i else 'not played'} |")
    goal = 0.95 if new_kind else 0.80
    if len(tries) < seeds:
        problems.append(f"level {level}: the human bot reached it in only {len(tries)} tries")
    if rate < goal:
        problems.append(f"level {level}: the human bot won {100 * rate:.0f} % of its tries, the goal is {100 * goal:.0f} %")
    if not b or not b["won"]:
        problems.append(f"level {level}: the best bot did not win it")
    if not i or i["won"]:
        problems.append(f"level {level}: the idle bot did not lose it")
print()
print("Goals: the human bot wins at least 80 % of its tries on every level and 95 % on the first level of each")
print("new door kind; the best bot wins every level; the idle bot loses every level.")
print()
print("All goals hold." if not problems else "Goals missed:\n" + "\n".join("- " + p for p in problems))
sys.exit(1 if problems else 0)
PY
