"""Prints the figures of a speed run beside what was measured alongside them and their goals, as a
Markdown table, and exits non-zero when a goal does not hold. Usage: table.py RESULTS.jsonl"""
import json
import sys


def main(path):
    results = {}
    memory = {}
    loads = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if not line.strip():
                continue
            result = json.loads(line)
            if result["bench"] == "memory":
                memory[result["program"]] = result["rss_mb"]
            elif result["bench"] == "load":
                loads[result["at"]] = result["load_average"]
            else:
                results[result["bench"]] = result
    window = results["window"]
    start = results["start_busy"]
    rows = [
        ("Memory in the window, busy workshop, after 2 minutes", memory["game"], 150, f"{memory['game']:.1f} MB",
         f"OpenTTD on its title screen {memory['ottd_title']:.0f} MB; on a generated map "
         f"{memory['ottd_map']:.0f} MB; a bare SDL and GLES window {memory['bare_window']:.0f} MB", "at most 150 MB"),
        ("Memory in the window, every feature built as well, after 2 minutes", memory["every_feature"], 180,
         f"{memory['every_feature']:.1f} MB", "the same programs", "at most 180 MB"),
        ("Logic frame, busy workshop, instructions", results["logic"]["instructions_per_frame"], 100_000,
         f"{results['logic']['instructions_per_frame'] / 1000:.1f}k",
         f"an OpenTTD tick on a generated 256 x 256 map, null video: "
         f"{results['ottd_tick']['instructions_per_tick'] / 1000:.1f}k", "at most 100k"),
        ("Logic frame, every feature built as well, instructions", results["logic_every"]["instructions_per_frame"],
         120_000, f"{results['logic_every']['instructions_per_frame'] / 1000:.1f}k", "the same tick",
         "at most 120k"),
        ("Drawn frame, 540 x 960, a bay's panel open, to 50,000 bare small triangles", window["to_bare_triangles"],
         0.6, f"{window['to_bare_triangles']:.2f} ({window['frame']['mean_us'] / 1000:.1f} ms)",
         f"the bare triangles, same context, {window['bare_triangles']['mean_us'] / 1000:.1f} ms; "
         f"in a bare program {results['bare_triangles']['frame']['mean_us'] / 1000:.1f} ms "
         f"({window['renderer']}); {'kept' if window['kept_pixels'] else 'no kept'} pixels; a load of "
         f"{loads['window_start']} to {loads['window_end']}", "at most 0.6"),
        ("Start to the home screen, from a busy save", start["start_to_home_ms"], 1000,
         f"{start['start_to_home_ms'] / 1000:.2f} s (first frame at {start['first_frame_ms'] / 1000:.2f} s)",
         f"OpenTTD's title screen drawn: {start['ottd_title_ms'] / 1000:.2f} s", "at most 1.0 s"),
        ("Worst frames (p99) without drawing", results["headless"]["p99_us"], 250,
         f"{results['headless']['p99_us'] / 1000:.2f} ms",
         f"the median frame {results['headless']['median_us'] / 1000:.3f} ms; the full save's p99 "
         f"{results['save']['p99_us'] / 1000:.2f} ms", "at most 0.25 ms"),
    ]
    print()
    print("| Measure | Measured | Beside it, same run | Goal | Holds |")
    print("|---|---|---|---|---|")
    failed = 0
    for measure, value, goal, shown, beside, wording in rows:
        holds = value <= goal
        failed += not holds
        print(f"| {measure} | {shown} | {beside} | {wording} | {'yes' if holds else 'NO'} |")
    if failed:
        print(f"\n{failed} of {len(rows)} goals do not hold.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
