"""Sets a program's marked presses against Orca's debug log: for each press,
the time to Orca's first words of the window it opens."""
import re
import statistics
import sys
from datetime import datetime

log_file, marks_file, spans = sys.argv[1:4]
# What Orca says first of each window: its role and name.
first_words = {"计算": "弯矩图 frame", "显示结果": "计算结果 frame"}


def when(stamp):
    return datetime.strptime(stamp, "%H:%M:%S.%f")


speech = []
with open(log_file, encoding="utf-8", errors="replace") as log:
    for line in log:
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)", line)
        if m:
            speech.append((when(m.group(1)), m.group(2)))

latencies = {press: [] for press in first_words}
with open(marks_file, encoding="utf-8") as marks:
    for line in marks:
        m = re.match(r"mark (\S+) (\S+)", line)
        if not m:
            continue
        press, at = m.group(1), when(m.group(2))
        heard = next((t for t, text in speech if t >= at and first_words[press] in text), None)
        if heard is not None:
            latencies[press].append((heard - at).total_seconds() * 1000)

for press, times in latencies.items():
    shown = ", ".join(f"{t:.0f}" for t in times)
    median = f"{statistics.median(times):.0f} ms" if times else "not heard"
    print(f"{spans} spans, {press} to Orca's first words: median {median} ({shown})")
