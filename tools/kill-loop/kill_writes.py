#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills `velltarn` writes with SIGKILL at random moments and checks what each kill left on the card.

A developer tool, run by hand; see README.md next to this file. Standard library only.
"""

import argparse
import contextlib
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parents[2]
DEFAULT_VELLTARN = REPO_ROOT / "build" / "cli" / "velltarn"

# Model 4 has all three windows, so one model exercises every file.
MODEL = "4"
# A fixed clock keeps menu.dat byte-identical between runs; by default it holds the current time.
CLOCK = "2024-05-01T12:00:00"

# Two value sets per file. Each round writes the set that differs from what is on the card, so a
# card file equal to the old bytes always means "the write did not land" and never "it landed
# with the same content".
KINDS = {
    "menu": {
        "file": "menu.dat",
        "command": ["menu", "--tv-mode", "0", "--clock", CLOCK],
        "variants": {
            "A": ["--set", "mode=camera", "--set", "interval-unit=minute", "--set", "interval=5"],
            "B": ["--set", "mode=video", "--set", "interval-unit=second", "--set", "interval=30"],
        },
    },
    "mms": {
        "file": "setup.dat",
        "command": ["mms", "--tv-mode", "0", "--set", "country=Deutschland",
                    "--set", "operator=Vodafone"],
        "variants": {
            "A": ["--set", "phone=01701234567"],
            "B": ["--set", "phone=01709876543", "--set", "email=me@example.org"],
        },
    },
    "smtp": {
        "file": "smtp.dat",
        "command": ["smtp", "--set", "country=Italy", "--set", "operator=TIM"],
        "variants": {
            "A": ["--set", "server=smtp.example.org", "--set", "port=587",
                  "--set", "sender=trailcam@example.org", "--set", "sender-password=first-secret",
                  "--set", "recipient=me@example.org"],
            "B": ["--set", "server=mail.example.net", "--set", "port=465",
                  "--set", "sender=camera2@example.net", "--set", "sender-password=second-secret",
                  "--set", "recipient=you@example.net"],
        },
    },
}
CARD_FILES = [kind["file"] for kind in KINDS.values()]
TIMING_RUNS = 10
DELAY_SPREAD = 1.2  # kills are spread from 0 to this many typical run times
DELAY_BANDS = 6  # rows of the "where the kills landed" table


class SetupError(Exception):
    """The run cannot start (no binary, no usable folder, output not reproducible)."""


@dataclass
class Card:
    folder: Path
    description: str
    image: Path | None = None
    image_check: str = "not checked"


@dataclass
class Figures:
    kills: int = 0
    killed_while_running: int = 0
    finished_before_kill: int = 0
    failed_writes: int = 0  # exited by itself with a non-zero code
    outcome_after_kill: dict = field(default_factory=lambda: {"absent": 0, "old": 0, "new": 0})
    broken: list = field(default_factory=list)
    lost_completed_writes: int = 0  # exited 0, yet the card does not hold the new file
    inspect_invalid: int = 0
    max_temporaries: dict = field(default_factory=lambda: {name: 0 for name in CARD_FILES})
    max_temporaries_total: int = 0
    rounds_with_temporaries: int = 0
    temporary_names_seen: set = field(default_factory=set)
    unattributed_names_seen: set = field(default_factory=set)
    band_kills: list = field(default_factory=lambda: [0] * DELAY_BANDS)
    band_finished: list = field(default_factory=lambda: [0] * DELAY_BANDS)


def parse_arguments():
    parser = argparse.ArgumentParser(
        description="SIGKILL velltarn writes at random moments and check the card after each one.")
    parser.add_argument("--velltarn", type=Path,
                        default=Path(os.environ.get("VELLTARN", DEFAULT_VELLTARN)),
                        help="the velltarn binary (env VELLTARN; default build/cli/velltarn)")
    parser.add_argument("--kills", type=int, default=int(os.environ.get("KILLS", "500")),
                        help="number of killed writes (env KILLS; default 500)")
    parser.add_argument("--dir", type=Path,
                        default=Path(os.environ["CARD_DIR"]) if os.environ.get("CARD_DIR") else None,
                        help="run in a fresh subfolder of this folder, e.g. a mounted card "
                             "(env CARD_DIR)")
    parser.add_argument("--card", choices=["auto", "fat", "folder"], default="auto",
                        help="auto: --dir if given, else a FAT image if possible, else a temp "
                             "folder; fat: a FAT image or fail; folder: --dir or a temp folder")
    parser.add_argument("--image-mib", type=int, default=8, help="FAT image size (default 8)")
    parser.add_argument("--fat-bits", choices=["12", "16", "32"],
                        help="FAT type for mkfs.vfat -F (default: what mkfs.vfat picks for the size)")
    parser.add_argument("--seed", type=int, help="random seed (default: random, printed)")
    parser.add_argument("--keep-evidence", type=Path,
                        help="where copies of broken files go (default: a new temp folder, only "
                             "created when something broke)")
    arguments = parser.parse_args()
    if arguments.kills < 1:
        parser.error("--kills must be at least 1")
    if arguments.card == "fat" and arguments.dir:
        parser.error("--card fat makes its own image; leave out --dir")
    return arguments


def run_quietly(command, **options):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          **options)


def mount_type_of(path: Path) -> str:
    """The file system holding `path`, from the longest matching mount point."""
    resolved = str(path.resolve())
    best_point, best_text = "", "unknown file system"
    with open("/proc/self/mounts", encoding="utf-8") as mounts:
        for line in mounts:
            source, point, fs_type = line.split()[:3]
            point = point.replace("\\040", " ")
            inside = resolved == point or resolved.startswith(point.rstrip("/") + "/")
            if inside and len(point) > len(best_point):
                best_point, best_text = point, f"{fs_type} ({source} on {point})"
    return best_text


def fat_type_of(image: Path) -> str:
    # mkfs.vfat writes the type name into the boot sector: at 54 for FAT12/16, at 82 for FAT32.
    boot_sector = image.read_bytes()[:512]
    for offset in (54, 82):
        name = boot_sector[offset:offset + 8].decode("ascii", "replace").strip()
        if name.startswith("FAT"):
            return name
    return "FAT"


def make_fat_card(arguments, cleanup: contextlib.ExitStack) -> tuple[Card | None, str]:
    """A FAT image mounted on a temp folder, or None and why not."""
    if os.geteuid() != 0:
        return None, "not running as root"
    if not shutil.which("mkfs.vfat"):
        return None, "mkfs.vfat is missing (apt-get install dosfstools)"
    work = Path(tempfile.mkdtemp(prefix="kill-loop-image-"))
    cleanup.callback(shutil.rmtree, work, ignore_errors=True)
    image = work / "card.img"
    with open(image, "wb") as image_file:
        image_file.truncate(arguments.image_mib * 1024 * 1024)
    mkfs = ["mkfs.vfat"] + (["-F", arguments.fat_bits] if arguments.fat_bits else []) + [str(image)]
    made = run_quietly(mkfs)
    if made.returncode != 0:
        return None, f"mkfs.vfat failed: {made.stdout.strip()}"
    mount_point = work / "card"
    mount_point.mkdir()
    size_text = f"{fat_type_of(image)} image of {arguments.image_mib} MiB"

    kernel = run_quietly(["mount", "-o", "loop", "-t", "vfat", str(image), str(mount_point)])
    if kernel.returncode == 0:
        card = Card(mount_point, f"{size_text}, kernel vfat driver, mount -o loop", image)
        # The exit stack runs last-in first-out: unmount, then check the image, then delete it.
        cleanup.callback(check_image, card)
        cleanup.callback(unmount, mount_point, ["umount"])
        return card, ""
    kernel_reason = kernel.stdout.strip().splitlines()[0] if kernel.stdout.strip() else "failed"

    # Without the kernel's vfat module a FUSE driver still gives a real FAT layout, with FAT's
    # limits (no O_TMPFILE, its own rename); it is not the driver a card reader would use.
    if shutil.which("fusefat") and Path("/dev/fuse").exists():
        log = open(work / "fusefat.log", "w", encoding="utf-8")
        cleanup.callback(log.close)
        fuse = subprocess.run(["fusefat", "-o", "rw+", str(image), str(mount_point)],
                              stdout=log, stderr=log)
        if fuse.returncode == 0:
            card = Card(mount_point, f"{size_text}, fusefat (FUSE) driver; kernel loop mount "
                                     f"refused: {kernel_reason}", image)
            cleanup.callback(check_image, card)
            cleanup.callback(unmount, mount_point, ["fusermount", "-u"])
            return card, ""
        return None, f"loop mount: {kernel_reason}; fusefat failed too"
    return None, f"loop mount: {kernel_reason} (fusefat, a FUSE fallback, is not installed)"


def unmount(mount_point: Path, command: list):
    if run_quietly(command + [str(mount_point)]).returncode != 0:
        # A lazy unmount at least detaches the image when something still holds the folder.
        run_quietly(["umount", "-l", str(mount_point)])


def check_image(card: Card):
    """Runs once the image is unmounted; a kill of the writer should never damage the FAT."""
    if not shutil.which("fsck.fat"):
        card.image_check = "not checked (fsck.fat missing)"
        return
    checked = run_quietly(["fsck.fat", "-n", str(card.image)])
    card.image_check = ("fsck.fat -n: clean" if checked.returncode == 0 else
                        f"fsck.fat -n exit {checked.returncode}: {checked.stdout.strip()}")


def prepare_card(arguments, cleanup: contextlib.ExitStack) -> Card:
    fat_reason = ""
    if arguments.card == "fat" or (arguments.card == "auto" and not arguments.dir):
        card, fat_reason = make_fat_card(arguments, cleanup)
        if card:
            return card
        if arguments.card == "fat":
            raise SetupError(f"no FAT image: {fat_reason}")
    if arguments.dir:
        if not arguments.dir.is_dir():
            raise SetupError(f"--dir {arguments.dir} is not a folder")
        # A fresh subfolder, so files already in the given folder are never overwritten.
        folder = Path(tempfile.mkdtemp(prefix="kill-loop-", dir=arguments.dir))
        origin = "subfolder of the given folder"
    else:
        folder = Path(tempfile.mkdtemp(prefix="kill-loop-card-"))
        origin = "temp folder"
    cleanup.callback(shutil.rmtree, folder, ignore_errors=True)
    description = f"{origin} {folder} on {mount_type_of(folder)}"
    if fat_reason:
        description += f"; no FAT image because {fat_reason}"
    return Card(folder, description)


def write_command(velltarn: Path, config: Path, kind: str, variant: str, folder: Path) -> list:
    recipe = KINDS[kind]
    # --config keeps the user's own preferences untouched; --language pins what they would set.
    return ([str(velltarn)] + recipe["command"][:1] +
            ["--config", str(config), "--model", MODEL, "--out", str(folder), "--language", "2"] +
            recipe["command"][1:] + recipe["variants"][variant])


def run_unkilled(command: list) -> float:
    started = time.monotonic()
    try:
        finished = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  text=True)
    except OSError as problem:
        raise SetupError(f"{command[0]} could not be started: {problem}") from problem
    elapsed = time.monotonic() - started
    if finished.returncode != 0:
        raise SetupError(f"{' '.join(command)} exited {finished.returncode}: "
                         f"{finished.stderr.strip()}")
    return elapsed


def expected_versions(velltarn: Path, config: Path, scratch: Path) -> dict:
    """The bytes each value set gives, from unkilled runs; checks they are reproducible."""
    versions = {}
    for kind, recipe in KINDS.items():
        versions[kind] = {}
        for variant in recipe["variants"]:
            copies = []
            for attempt in range(2):
                folder = scratch / f"{kind}-{variant}-{attempt}"
                folder.mkdir()
                run_unkilled(write_command(velltarn, config, kind, variant, folder))
                copies.append((folder / recipe["file"]).read_bytes())
            if copies[0] != copies[1]:
                raise SetupError(f"{kind} value set {variant} gives different bytes on each run; "
                                 "a kill's outcome could not be told apart")
            versions[kind][variant] = copies[0]
        if versions[kind]["A"] == versions[kind]["B"]:
            raise SetupError(f"{kind}: both value sets give the same file")
    return versions


def typical_run_times(velltarn: Path, config: Path, folder: Path, versions: dict) -> dict:
    """Median unkilled run time per command, measured on the card's own file system."""
    medians = {}
    for kind, recipe in KINDS.items():
        times = []
        for run in range(TIMING_RUNS):
            variant = "AB"[run % 2]  # alternate so every timed write replaces a different file
            times.append(run_unkilled(write_command(velltarn, config, kind, variant, folder)))
            written = (folder / recipe["file"]).read_bytes()
            if written != versions[kind][variant]:
                raise SetupError(f"{recipe['file']} on the card differs from the same write into "
                                 "the scratch folder")
        medians[kind] = statistics.median(times)
    return medians


def owner_of(entry: str) -> str | None:
    """The card file a leftover belongs to: its name starts with the card file's name."""
    lowered = entry.lower()
    for name in CARD_FILES:
        if lowered.startswith(name) and lowered != name:
            return name
    return None


def leftovers(folder: Path) -> tuple[dict, list]:
    """Entries other than the card files: per card file, and those that fit none."""
    per_file = {name: [] for name in CARD_FILES}
    unattributed = []
    for entry in sorted(os.listdir(folder)):
        if entry.lower() in CARD_FILES:
            continue
        owner = owner_of(entry)
        (per_file[owner] if owner else unattributed).append(entry)
    return per_file, unattributed


def read_or_none(path: Path) -> bytes | None:
    try:
        return path.read_bytes()
    except FileNotFoundError:
        return None


def inspect_says_valid(velltarn: Path, folder: Path) -> tuple[bool, str]:
    inspected = run_quietly([str(velltarn), "inspect", str(folder)])
    return inspected.returncode == 0, inspected.stdout


class KillLoop:
    def __init__(self, arguments, card: Card, config: Path, versions: dict, medians: dict):
        self.velltarn = arguments.velltarn
        self.card = card
        self.config = config
        self.versions = versions
        self.medians = medians
        self.random = random.Random(arguments.seed)
        self.evidence_folder = arguments.keep_evidence
        self.figures = Figures()
        self.on_card = {kind: None for kind in KINDS}  # bytes of the last complete version
        self.running = None  # the write in flight, so an interrupted run can still kill it
        self.binary_time_at_start = binary_time(self.velltarn)

    def evidence(self) -> Path:
        if self.evidence_folder is None:
            self.evidence_folder = Path(tempfile.mkdtemp(prefix="kill-loop-evidence-"))
        self.evidence_folder.mkdir(parents=True, exist_ok=True)
        return self.evidence_folder

    def one_round(self, round_number: int):
        figures = self.figures
        kind = self.random.choice(list(KINDS))
        name = KINDS[kind]["file"]
        old = self.on_card[kind]
        variant = "B" if old == self.versions[kind]["A"] else "A"
        new = self.versions[kind][variant]
        delay = self.random.uniform(0, DELAY_SPREAD * self.medians[kind])
        band = min(DELAY_BANDS - 1, int(delay / (DELAY_SPREAD * self.medians[kind]) * DELAY_BANDS))

        command = write_command(self.velltarn, self.config, kind, variant, self.card.folder)
        started = time.monotonic()
        try:
            self.running = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.PIPE)
        except OSError as problem:
            raise SetupError(f"{self.velltarn} could not be started in round {round_number} "
                             f"(rebuilt during the run?): {problem}") from problem
        time.sleep(max(0.0, started + delay - time.monotonic()))
        # send_signal() polls first, so a write that already ended is left alone (and its pid,
        # not yet reaped, cannot have been reused).
        self.running.send_signal(signal.SIGKILL)
        _, error_output = self.running.communicate()
        exit_code = self.running.returncode
        self.running = None

        figures.kills += 1
        figures.band_kills[band] += 1
        killed = exit_code == -signal.SIGKILL
        if killed:
            figures.killed_while_running += 1
        else:
            figures.finished_before_kill += 1
            figures.band_finished[band] += 1
            if exit_code != 0:
                figures.failed_writes += 1
                print(f"round {round_number}: {kind} exited {exit_code}: "
                      f"{error_output.decode(errors='replace').strip()}", file=sys.stderr)

        content = read_or_none(self.card.folder / name)
        if content is not None and content == new:
            outcome = "new"
        elif content == old:  # also "absent" when no complete version was ever written
            outcome = "old" if old is not None else "absent"
        else:
            outcome = "broken"
        if killed and outcome != "broken":
            figures.outcome_after_kill[outcome] += 1
        if exit_code == 0 and outcome != "new":
            figures.lost_completed_writes += 1
            print(f"round {round_number}: {kind} reported success but {name} is {outcome}",
                  file=sys.stderr)
        if outcome == "broken":
            size = "absent" if content is None else f"{len(content)} bytes"
            saved = self.evidence() / f"round{round_number:05d}-{name}"
            if content is not None:
                saved.write_bytes(content)
            figures.broken.append(f"round {round_number}: {name} ({size}), kill after "
                                  f"{delay * 1000:.1f} ms, exit {exit_code}")
            print(f"round {round_number}: BROKEN {name} ({size}); copy in {saved}", file=sys.stderr)
        self.on_card[kind] = content

        per_file, unattributed = leftovers(self.card.folder)
        total = 0
        for card_file, names in per_file.items():
            figures.max_temporaries[card_file] = max(figures.max_temporaries[card_file], len(names))
            figures.temporary_names_seen.update(names)
            total += len(names)
        figures.max_temporaries_total = max(figures.max_temporaries_total, total)
        figures.unattributed_names_seen.update(unattributed)
        if total or unattributed:
            figures.rounds_with_temporaries += 1

        if any(value is not None for value in self.on_card.values()):
            valid, report = inspect_says_valid(self.velltarn, self.card.folder)
            if not valid:
                figures.inspect_invalid += 1
                print(f"round {round_number}: inspect says invalid:\n{report}", file=sys.stderr)

    def run(self, kills: int):
        step = max(1, kills // 10)
        for round_number in range(1, kills + 1):
            self.one_round(round_number)
            if round_number % step == 0 or round_number == kills:
                print(f"  {round_number}/{kills} kills, "
                      f"{len(self.figures.broken)} broken", file=sys.stderr, flush=True)

    def stop_running_write(self):
        if self.running and self.running.poll() is None:
            self.running.kill()
            self.running.wait()


def name_patterns(names: set) -> str:
    """Leftover names grouped by card file: the expected `<file>.tmp` or anything else."""
    if not names:
        return "none"
    lines = []
    for card_file in CARD_FILES:
        own = sorted(name for name in names if owner_of(name) == card_file)
        if not own:
            continue
        fixed = [name for name in own if name.lower() == card_file + ".tmp"]
        other = [name for name in own if name not in fixed]
        text = f"{card_file}: {len(own)} distinct"
        if fixed:
            text += f", {card_file}.tmp"
        if other:
            shown = ", ".join(other[:4]) + (", ..." if len(other) > 4 else "")
            text += f", {len(other)} other name(s): {shown}"
        lines.append(text)
    return "; ".join(lines)


def binary_time(binary: Path) -> str:
    # The checkout's commit only says which binary this is when it was built from that state.
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(binary.stat().st_mtime))


def git_commit() -> str:
    head = run_quietly(["git", "-C", str(REPO_ROOT), "log", "-1", "--format=%h"])
    if head.returncode != 0:
        return "unknown (not a git checkout)"
    changed = run_quietly(["git", "-C", str(REPO_ROOT), "status", "--porcelain",
                           "--untracked-files=no"])
    return head.stdout.strip() + (" with uncommitted changes" if changed.stdout.strip() else "")




def report(loop: KillLoop, card: Card, medians: dict, final_leftovers: dict,
           after_clean_writes: dict, seed: int) -> list:
    """Prints the figures; returns the reasons for failing (empty: the card held up)."""
    figures = loop.figures
    version = run_quietly([str(loop.velltarn), "--version"]).stdout.strip()
    print()
    print("kill loop figures")
    print(f"  binary                 {loop.velltarn} ({version}, built "
          f"{binary_time(loop.velltarn)}), checkout at commit {git_commit()}")
    if binary_time(loop.velltarn) != loop.binary_time_at_start:
        print(f"  WARNING                the binary was replaced during the run (it was built "
              f"{loop.binary_time_at_start} at the start); the figures mix two builds")
    print(f"  file system            {card.description}")
    if card.image:
        print(f"  image check            {card.image_check}")
    print("  typical run time       " + ", ".join(
        f"{kind} {seconds * 1000:.1f} ms" for kind, seconds in medians.items()) +
        f" (median of {TIMING_RUNS}); kills spread over 0..{DELAY_SPREAD}x that")
    print(f"  seed                   {seed}")
    print(f"  kills                  {figures.kills}")
    print(f"    landed while running {figures.killed_while_running}"
          f" (card then held: {figures.outcome_after_kill['absent']} absent, "
          f"{figures.outcome_after_kill['old']} previous version, "
          f"{figures.outcome_after_kill['new']} new version)")
    print(f"    landed after finish  {figures.finished_before_kill}"
          f" ({figures.failed_writes} of them exited with an error)")
    print("    by delay (x run time): " + "  ".join(
        f"{band * DELAY_SPREAD / DELAY_BANDS:.1f}-{(band + 1) * DELAY_SPREAD / DELAY_BANDS:.1f}: "
        f"{figures.band_finished[band]}/{figures.band_kills[band]} finished"
        for band in range(DELAY_BANDS)))
    print(f"  broken files           {len(figures.broken)}")
    for line in figures.broken[:10]:
        print(f"    {line}")
    if figures.broken:
        print(f"    copies in {loop.evidence_folder}")
    print(f"  lost completed writes  {figures.lost_completed_writes}")
    print(f"  inspect said invalid   after {figures.inspect_invalid} round(s)")
    print("  temporaries, most at once per card file: " + ", ".join(
        f"{name} {count}" for name, count in figures.max_temporaries.items()) +
        f" (all files together {figures.max_temporaries_total}); rounds ending with any: "
        f"{figures.rounds_with_temporaries}")
    print(f"  temporary names seen   {name_patterns(figures.temporary_names_seen)}")
    final_total = sum(len(names) for names in final_leftovers.values())
    print(f"  temporaries at the end {final_total}" + (
        ": " + ", ".join(name for names in final_leftovers.values() for name in names)
        if final_total else ""))
    clean_total = sum(len(names) for names in after_clean_writes.values())
    print(f"    after one more unkilled write of each file: {clean_total}")
    if figures.unattributed_names_seen:
        print("  other entries seen     " + ", ".join(sorted(figures.unattributed_names_seen)))

    failures = []
    if figures.broken:
        failures.append(f"{len(figures.broken)} broken file(s)")
    if figures.lost_completed_writes:
        failures.append(f"{figures.lost_completed_writes} completed write(s) not on the card")
    if figures.inspect_invalid:
        failures.append(f"inspect said invalid after {figures.inspect_invalid} round(s)")
    if figures.failed_writes:
        failures.append(f"{figures.failed_writes} write(s) failed by themselves")
    crowded = [name for name, count in figures.max_temporaries.items() if count > 1]
    if crowded:
        failures.append("more than one temporary at once for " + ", ".join(crowded))
    print(f"  result                 {'FAIL: ' + '; '.join(failures) if failures else 'pass'}")
    return failures


def main() -> int:
    arguments = parse_arguments()
    arguments.velltarn = arguments.velltarn.resolve()
    if not os.access(arguments.velltarn, os.X_OK):
        print(f"no velltarn binary at {arguments.velltarn}; build it first (bash scripts/build) "
              "or give --velltarn", file=sys.stderr)
        return 2
    if arguments.seed is None:
        arguments.seed = random.SystemRandom().randrange(2**32)

    # SIGTERM and SIGHUP otherwise end Python without running the clean-up below.
    def stop(signal_number, _frame):
        print(f"stopped by signal {signal_number}; cleaning up", file=sys.stderr)
        raise SystemExit(128 + signal_number)
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)

    with contextlib.ExitStack() as cleanup:
        try:
            scratch = Path(tempfile.mkdtemp(prefix="kill-loop-scratch-"))
            cleanup.callback(shutil.rmtree, scratch, ignore_errors=True)
            config = scratch / "preferences.ini"
            card = prepare_card(arguments, cleanup)
            print(f"card: {card.description}", file=sys.stderr)
            versions = expected_versions(arguments.velltarn, config, scratch)

            # Timing runs go into a subfolder so the card root starts empty: the first kills of
            # each file then test "absent before its first complete write".
            timing_folder = card.folder / "timing"
            timing_folder.mkdir()
            medians = typical_run_times(arguments.velltarn, config, timing_folder, versions)
            shutil.rmtree(timing_folder)

            loop = KillLoop(arguments, card, config, versions, medians)
            cleanup.callback(loop.stop_running_write)
            loop.run(arguments.kills)

            final_leftovers, _ = leftovers(card.folder)
            for kind in KINDS:
                variant = "B" if loop.on_card[kind] == versions[kind]["A"] else "A"
                run_unkilled(write_command(arguments.velltarn, config, kind, variant, card.folder))
            after_clean_writes, _ = leftovers(card.folder)
        except SetupError as problem:
            print(f"cannot run: {problem}", file=sys.stderr)
            return 2
        except KeyboardInterrupt:
            print("interrupted; cleaning up", file=sys.stderr)
            return 130
    # Reported after the exit stack has unmounted and checked the image.
    failures = report(loop, card, medians, final_leftovers, after_clean_writes, arguments.seed)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
