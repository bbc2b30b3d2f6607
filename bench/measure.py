"""Runs the benches and prints each figure beside its reference and its limit.

usage: measure.py BUILD_FOLDER REGEX
"""
import json
import os
import re
import statistics
import subprocess
import sys
from pathlib import Path

build = Path(sys.argv[1])
wanted = re.compile(sys.argv[2])
bench = build / "bin" / "dialisis-bench"

# Each figure: its name, the bench that measures ours, the one it is compared with, and its limits.
# A limit is ("ratio", N): ours at most N times the reference; ("under", N): ours under N in the
# figure's unit; ("above reference", N): ours at most N more than the reference.
FIGURES = [
    ("Get by key", "GetByKey/ours", "GetByKey/reference", [("ratio", 1.5)]),
    ("Filtered page", "FilteredPage/ours/1000/240", "FilteredPage/reference/1000/240",
     [("ratio", 1.5)]),
    ("Filtered page, 1,000x240 / 100x24", "FilteredPage/ours/1000/240", "FilteredPage/ours/100/24",
     [("ratio", 2)]),
    ("Scan", "Scan/ours", "Scan/reference", [("ratio", 1.5)]),
    ("Check of a file from outside", "CheckForeign/ours", "CheckForeign/reference",
     [("ratio", 2)]),
    ("Batch insert", "BatchInsert/ours", "BatchInsert/reference", [("ratio", 1.5)]),
    ("Opening five files", "OpenFiveFiles/ours", "OpenFiveFiles/reference", []),
    ("List open, 100,000 / 1,000", "ListOpen/ours", "ListOpen/reference",
     [("under", 16), ("ratio", 2)]),
    ("List page, 100,000 / 1,000", "ListPage/ours", "ListPage/reference",
     [("under", 16), ("ratio", 2)]),
    ("List locate, 100,000 / 1,000", "ListLocate/ours", "ListLocate/reference",
     [("under", 16), ("ratio", 2)]),
    # Most of the opening is the count of the centre's 240,000 records, which the reference makes
    # too and SQLite can only make entry by entry: so against the reference, as the other lists
    # are, and under the tenth of a second past which a person notices the wait. The reference
    # alone takes 13 to 22 ms from one run to the next on the same machine.
    ("INC 5.5 list open", "IncOpen/ours", "IncOpen/reference", [("under", 100), ("ratio", 2)]),
    ("INC 5.5 Filtrar", "IncFilter/ours", "IncFilter/reference", [("under", 16)]),
    ("INC 5.5 export", "IncExport/ours", "IncExport/reference", [("ratio", 2)]),
    ("INC 5.5 mass delete", "IncMassDelete/ours", "IncMassDelete/reference", [("ratio", 2)]),
    ("Period report to the previewer", "PeriodReport/ours", "PeriodReport/reference",
     [("under", 1000), ("ratio", 2)]),
    ("Semicolon import, 10,000 lines", "SemicolonImport/ours", "SemicolonImport/reference",
     [("ratio", 2)]),
    ("Fixed-width import, 10,000 lines", "FixedWidthImport/ours", "FixedWidthImport/reference",
     [("ratio", 2)]),
    ("Downloaded workbook, a bomb refused", "WorkbookBomb/ours", None, [("under", 1000)]),
    ("Downloaded workbook, the largest taken", "WorkbookLargest/ours", None, [("under", 1000)]),
    ("Pre-emulation analysis, 100 MB / 1 MB", "EmulationAnalysis/ours",
     "EmulationAnalysis/reference", []),
    ("  its memory growth, MB", "EmulationAnalysis/ours:growthMB",
     "EmulationAnalysis/reference:growthMB", [("above reference", 8)]),
    ("Medical reports open", "MedicalReportsOpen/ours/1000/240", "MedicalReportsOpen/reference/100/24",
     [("under", 16)]),
    ("Medical reports by period", "MedicalReportsByPeriod/ours/1000/240", "MedicalReportsByPeriod/reference/100/24",
     [("under", 16)]),
    ("Medical reports by affiliate", "MedicalReportsByAffiliate/ours/1000/240",
     "MedicalReportsByAffiliate/reference/100/24", [("under", 16)]),
    ("Patient list open", "PatientListOpen/ours/1000/240", "PatientListOpen/reference/100/24", [("under", 16)]),
    ("Patient list filter", "PatientListFilter/ours/1000/240", "PatientListFilter/reference/100/24",
     [("under", 16)]),
    ("One patient's dialysis months", "DialysisMonthsOpen/ours/1000/240", "DialysisMonthsOpen/reference/100/24",
     [("under", 16)]),
    ("Nutrition list open", "NutritionOpen/ours", "NutritionOpen/reference", [("under", 16)]),
    ("Nutrition list order", "NutritionOrder/ours", "NutritionOrder/reference", [("under", 16)]),
    ("Assessments open", "AssessmentsOpen/ours", "AssessmentsOpen/reference", [("under", 16)]),
    ("Quality indicators", "Indicators/ours", "Indicators/reference", [("under", 100)]),
    ("100 transport declarations", "TransportDeclarations/ours",
     "TransportDeclarations/reference", [("under", 5000)]),
    ("SINTRA rebuild, 20,000 entries", "SintraRebuild/ours", "SintraRebuild/reference",
     [("ratio", 2)]),
    ("SINTRA line of 1.5 MB / short lines", "SintraLongLine/ours", "SintraLongLine/reference",
     [("ratio", 2)]),
    ("Billing transfer, 100,000 lines", "InvoiceTransfer/ours", "InvoiceTransfer/reference",
     [("ratio", 2)]),
    ("  its peak, MB", "InvoiceTransfer/ours:peak_MB", None, [("under", 200)]),
    ("A header's lines among 240,000", "InvoiceLines/ours", "InvoiceLines/reference",
     [("under", 16)]),
    ("The program's peak, MB", "ProgramMemory:peak_MB", None, [("under", 150)]),
]


def base_name(name):
    return re.sub(r"/(iterations:\d+|real_time|process_time)", "", name)


# Each round runs every chosen bench once, in one process of its own and on one core, ours beside
# its reference; a figure is the median of its rounds, and a ratio the median of the rounds'
# ratios. On a shared machine the same work took up to twice as long from one process to the next,
# ours and the references alike, while within a round the two met the same machine.
ROUNDS = 5


def run(names, out):
    if not names:
        return [{} for _ in range(ROUNDS)]
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    core = max(os.sched_getaffinity(0))
    rounds = []
    for number in range(1, ROUNDS + 1):
        path = out.with_name(f"{out.stem}-{number}.json")
        done = subprocess.run([bench, "--benchmark_filter=" + pattern, "--benchmark_out=" + str(path),
                               "--benchmark_out_format=json"], capture_output=True, text=True,
                              preexec_fn=lambda: os.sched_setaffinity(0, {core}))
        if done.returncode != 0:
            sys.exit(done.stdout + done.stderr)
        rounds.append(figures_of(json.loads(path.read_text())["benchmarks"]))
    return rounds


def figures_of(results):
    values = {}
    for result in results:
        name = base_name(result.get("run_name", result["name"]))
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[result["time_unit"]]
        timed = "real_time" if "/real_time" in result["name"] else "cpu_time"
        values[name] = result[timed] * unit
        for counter in ("growthMB", "peak_MB"):
            if counter in result:
                values[name + ":" + counter] = result[counter]
    return values


def main():
    out = build / "bench-results"
    out.mkdir(exist_ok=True)
    listed = subprocess.run([bench, "--benchmark_list_tests"], check=True, capture_output=True,
                            text=True).stdout.split()
    chosen = [n for n in listed if wanted.search(n)]
    # The transfer's peak is the whole process's, so it runs in a process of its own.
    alone = [n for n in chosen if n.startswith("InvoiceTransfer/ours")]
    rounds = run([n for n in chosen if n not in alone], out / "benches.json")
    for values, transfer in zip(rounds, run(alone, out / "transfer.json")):
        values.update(transfer)
    if wanted.search("ProgramMemory"):
        done = subprocess.run([Path(__file__).parent / "program_memory", build],
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit("The program's memory could not be measured:\n" + done.stderr)
        for values in rounds:
            values["ProgramMemory:peak_MB"] = float(done.stdout.split()[-1])

    def median(name):
        return statistics.median(values[name] for values in rounds)

    def median_ratio(ours_name, reference_name):
        return statistics.median(values[ours_name] / values[reference_name] for values in rounds)

    failures = 0
    print(f"{'Figure':<40}{'ours':>12}{'reference':>12}   limit")
    for title, ours_name, reference_name, limits in FIGURES:
        if ours_name not in rounds[0]:
            continue
        ours = median(ours_name)
        reference = median(reference_name) if reference_name in rounds[0] else None
        unit = "" if ":" in ours_name else " ms"
        verdicts = []
        for kind, limit in limits:
            if kind == "ratio":
                ratio = median_ratio(ours_name, reference_name) if reference else float("inf")
                held = ratio <= limit
                verdicts.append(f"at most {limit}x ({ratio:.2f}x) {'ok' if held else 'OVER'}")
            elif kind == "under":
                held = ours < limit
                verdicts.append(f"under {limit}{unit} {'ok' if held else 'OVER'}")
            else:
                held = reference is not None and ours <= reference + limit
                verdicts.append(f"at most {limit} over it {'ok' if held else 'OVER'}")
            failures += not held
        shown = "" if reference is None else f"{reference:.3f}"
        print(f"{title:<40}{ours:>12.3f}{shown:>12}   {'; '.join(verdicts)}")
    print(f"{failures} over their limit" if failures else "Every figure holds.")
    sys.exit(1 if failures else 0)


main()
