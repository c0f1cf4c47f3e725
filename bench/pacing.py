"""Reads the logs of the sensible player, one JSON line each, and prints the pacing table in Markdown."""
import json
import sys

START_MONEY = 100000


def minutes(seconds):
    return "-" if seconds is None else f"{seconds / 60:.1f}"


def first(lines, test):
    return next((line["seconds"] for line in lines if test(line)), None)


def longest_wait(lines, start, end):
    waits = [line["affordable after"] for line in lines if "affordable after" in line and start <= line["seconds"] <= end]
    return max(waits, default=0)


def summary(path):
    lines = [json.loads(text) for text in open(path) if text.startswith("{")]
    opening = lines[0]["seconds"]
    bought = [line for line in lines if "bought" in line]
    times = [line["seconds"] for line in bought]
    end = lines[-1]["seconds"]
    full = [line["after"] for line in lines if "full" in line]
    spent = first(bought, lambda line: line["money"] < START_MONEY / 10)
    left = next((line for line in reversed(lines) if "left" in line), {"left": "?"})
    return {
        "opening": minutes(opening),
        "level 3": minutes(first(lines, lambda line: line.get("level", 0) >= 3)),
        "level 7": minutes(first(lines, lambda line: line.get("level", 0) >= 7)),
        "pop. 123": minutes(first(lines, lambda line: line.get("popularity", 0) >= 123)),
        "level 20": minutes(first(lines, lambda line: line.get("level", 0) >= 20)),
        "start money gone": minutes(None if spent is None else spent - opening),
        "bought by then": sum(1 for t in times if spent is not None and t <= spent),
        "longest wait, first 15 min": minutes(longest_wait(lines, opening, opening + 900)),
        "longest wait, first 2 h": minutes(longest_wait(lines, opening, opening + 7200)),
        "quickest full pocket": minutes(min(full)) if full else "never full",
        "last place": minutes(max((l["seconds"] for l in bought if l["bought"].startswith("build")), default=None)),
        "last star": minutes(max((l["seconds"] for l in bought if "star" in l["bought"]), default=None)),
        "last item": minutes(max((l["seconds"] for l in bought if "item" in l["bought"]), default=None)),
        "places, stars and items left": sum(1 for what in left["left"] if any(word in what["what"] for word in ("build", "star", "item"))),
        "level at end": max((line.get("level", 0) for line in lines), default=0),
    }


rows = {path.rsplit("/", 1)[-1].removesuffix(".jsonl"): summary(path) for path in sys.argv[1:]}
names = list(next(iter(rows.values())))
print("| minutes | " + " | ".join(rows) + " |")
print("|---|" + "---|" * len(rows))
for name in names:
    print(f"| {name} | " + " | ".join(str(row[name]) for row in rows.values()) + " |")
