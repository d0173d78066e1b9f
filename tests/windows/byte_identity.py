#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the same camera files with the Linux velltarn and with velltarn.exe under Wine, and
compares them byte for byte.

    byte_identity.py LINUX_VELLTARN WINDOWS_VELLTARN_EXE [--jobs N] [--keep DIR]

Every model the Linux program lists gets menu.dat (settings and the Default button's form),
setup.dat (auto and manual network) and smtp.dat (auto and manual) where it has the module, on
an English, a Chinese and a German system, so that texts go through code pages IBM437 and GBK:
texts with characters outside ASCII, some of them missing from one code page (µ from GBK, Chinese
from IBM437) and one from both. The language and display mode are left to the system and fresh
preferences, so those paths are compared as well.

WINEPREFIX names the Wine prefix (required, so that no one's ~/.wine is set up by accident);
WINE names the Wine program (wine). Exits 0 when every file is identical, 1 when a file differs
or a program failed to write, 2 on a usage error.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The system each set of files is written on: (name, LANG). Wine takes its locale, and with it
# the OEM code page (437 or 936), from LANG, as the Linux program takes its language. The German
# system writes another camera language, which each platform finds in its own way.
SYSTEMS = [
    ("ibm437", "en_US.UTF-8"),
    ("gbk", "zh_CN.UTF-8"),
    ("ibm437-german", "de_DE.UTF-8"),
]

CLOCK = "2016-03-05T14:07:09"

MENU_SETTINGS = {
    "mode": "Video",
    "pictures": "3",
    "video-length": "25",
    "time-stamp": "off",
    "interval-unit": "second",
    "interval": "30",
    "sensor-level": "high",
    "date-format": "DDMMYY",
    "timer1": "on",
    "timer1-start": "06:30",
    "timer1-stop": "18:45",
    "timer2": "on",
    "timer2-start": "20:05",
    "timer2-stop": "23:10",
    "serial-number": "on",
    "serial": "AB12",
    "time-lapse": "on",
    "time-lapse-period": "01:02:03",
    "side-pir": "off",
    "sd-cycle": "on",
    "beep": "off",
    "longitude": "W12:34:56",
    "latitude": "N45:06:07",
    "wireless-password-switch": "on",
    "wireless-password": "0907",
}

# Texts outside ASCII: ü is in both code pages, µ only in IBM437, Chinese only in GBK, € only in
# GBK (byte 0x80), and the emoji (a surrogate pair) in neither.
MMS_MANUAL = {
    "mode": "manual",
    "status": "vga",
    "url": "http://mms.example.net/Müller",
    "apn": "mms.µ.example",
    "gateway": "10.0.0.1",
    "port": "8080",
    "account": "Müller µ 中文",
    "password": "€😀s3cret",
    "apn-type": "CSD",
    "phone-type": "international",
    "phone": "+4917012345",
    "email": "müller@example.org",
    "recipient2": "87654321",
    "recipient3": "中文@example.org",
    "pictures-per-day": "12",
    "remote-hour": "7",
}

MMS_AUTO = {
    "country": "3",
    "operator": "1",
    "status": "sms",
    "phone-type": "domestic",
    "phone": "01701234",
    "email": "Jürgen µ 中文 😀@example.org",
    "pictures-per-day": "5",
    "remote-hour": "0",
}

SMTP_MAIL = {
    "server": "smtp.example.com",
    "port": "587",
    "sender": "müller@example.com",
    "sender-password": "mail-secret-中文€",
    "recipient": "ranger@example.org",
}

SMTP_MANUAL = {
    **SMTP_MAIL,
    "mode": "manual",
    "status": "sms",
    "apn": "internet.µ.example",
    "account": "Müller 中文",
    "gprs-password": "gprs-😀-secret",
    "phone": "01701234",
    "remote-hour": "6",
    "pictures-per-day": "20",
}

SMTP_AUTO = {**SMTP_MAIL, "country": "5", "operator": "0", "status": "off", "remote-hour": "off"}


class Failure(Exception):
    pass


def run_checked(command, env=None):
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed with exit code {result.returncode}:\n"
                      + result.stderr.decode(errors="replace"))
    return result.stdout.decode()


def parse_models(text):
    """Model numbers as "[models 2,4,7-8]" in the help lists them."""
    models = set()
    for part in text.split(","):
        first, _, last = part.strip().partition("-")
        models.update(range(int(first), int(last or first) + 1))
    return models


def help_keys(linux_program, command):
    """The keys `velltarn COMMAND --help` lists, each with the models it is for (None: all)."""
    text = run_checked([linux_program, command, "--help"])
    section = re.search(r"^Keys:\n(.*?)\n\n", text, re.S | re.M)
    if not section:
        raise Failure(f"velltarn {command} --help lists no keys: cannot tell which to set")
    keys = {}
    for line in section.group(1).splitlines():
        match = re.match(r"\s+(\S+)\s.*?(?:\[models? ([0-9,-]+)\])?$", line)
        if match:
            keys[match.group(1)] = parse_models(match.group(2)) if match.group(2) else None
    return keys


def for_model(settings, keys, model):
    return {key: value for key, value in settings.items()
            if key not in keys or keys[key] is None or model in keys[key]}


def cases(linux_program):
    """(name, file name, arguments, settings or None) for every file to write."""
    models = json.loads(run_checked([linux_program, "models", "--json"]))
    keys = {command: help_keys(linux_program, command) for command in ("menu", "mms", "smtp")}
    used = {"menu": set(MENU_SETTINGS) | {"image-size", "video-size"},
            "mms": set(MMS_MANUAL) | set(MMS_AUTO),
            "smtp": set(SMTP_MANUAL) | set(SMTP_AUTO)}
    # A key the program gained must be compared too: the test says so rather than skip it.
    for command, command_keys in keys.items():
        missing = sorted(set(command_keys) - used[command])
        if missing:
            raise Failure(f"no test value for the velltarn {command} keys {', '.join(missing)}: "
                          "add them to this test")
    result = []
    for model in models:
        number = model["number"]
        tag = f"model{number:02d}"
        chosen = ["--model", str(number)]
        camera = {**MENU_SETTINGS, "image-size": model["image-sizes"][-1],
                  "video-size": model["video-sizes"][-1]}
        result.append((f"menu-{tag}", "menu.dat", ["menu", *chosen, "--clock", CLOCK],
                       for_model(camera, keys["menu"], number)))
        result.append((f"factory-{tag}", "menu.dat",
                       ["menu", *chosen, "--factory", "--clock", CLOCK], None))
        if model["mms"]:
            for mode, settings in (("manual", MMS_MANUAL), ("auto", MMS_AUTO)):
                result.append((f"mms-{mode}-{tag}", "setup.dat", ["mms", *chosen],
                               for_model(settings, keys["mms"], number)))
        if model["smtp"]:
            for mode, settings in (("manual", SMTP_MANUAL), ("auto", SMTP_AUTO)):
                result.append((f"smtp-{mode}-{tag}", "smtp.dat", ["smtp", *chosen],
                               for_model(settings, keys["smtp"], number)))
    return result


def check_locales():
    """Wine takes a system's language and OEM code page from LANG only where Linux has that
    locale; without it Wine falls back to an English system, and the files would not be the ones
    meant."""
    def normal(name):
        return name.lower().replace("utf-8", "utf8")

    available = {normal(name) for name in run_checked(["locale", "-a"]).split()}
    missing = [lang for _, lang in SYSTEMS if normal(lang) not in available]
    if missing:
        commands = "; ".join(f"localedef -i {lang.split('.')[0]} -f UTF-8 {lang}"
                             for lang in missing)
        raise Failure(f"Linux lacks the locales {', '.join(missing)} that Wine needs: {commands}")


def system_environment(lang):
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("LC_") and name != "LANGUAGE"}
    env["LANG"] = lang
    env.setdefault("WINEDEBUG", "-all")
    return env


# Wine now and then fails to start a process at all (it cannot map the shared user data, here in
# about one of a thousand starts); the program then ends non-zero without a word, which velltarn
# never does. Such a start is tried again.
START_ATTEMPTS = 3


def run_program(command, folder, log_name, env):
    """Runs `command` in `folder`; returns its exit code, stdout, stderr and how many starts were
    tried again. Output goes to log_name.out and .err there rather than to pipes: services Wine
    starts would keep a pipe open long after the program ends."""
    logs = [os.path.join(folder, log_name + suffix) for suffix in (".out", ".err")]
    for attempt in range(START_ATTEMPTS):
        with open(logs[0], "wb") as out, open(logs[1], "wb") as err:
            code = subprocess.run(command, cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=err).returncode
        printed = []
        for log in logs:
            with open(log, encoding="utf-8", errors="replace") as stream:
                printed.append(stream.read())
        if code == 0 or any(text.strip() for text in printed):
            break
    return code, printed[0], printed[1], attempt


def write_file(program_prefix, folder, case, env):
    """Writes one case's file in `folder` with the program; returns a problem or None, and how
    many starts were tried again.

    Every path is relative to `folder`, the working directory, so that both programs take the
    same arguments."""
    name, file_name, arguments, settings = case
    os.makedirs(os.path.join(folder, name))
    command = program_prefix + arguments + ["--out", name, "--config", f"{name}.ini"]
    if settings is not None:
        with open(os.path.join(folder, f"{name}.json"), "w", encoding="utf-8") as stream:
            json.dump(settings, stream, ensure_ascii=False)
        command += ["--settings", f"{name}.json"]
    code, _, message, retries = run_program(command, folder, name, env)
    if code == 0 and os.path.isfile(os.path.join(folder, name, file_name)):
        return None, retries
    return f"{name}/{file_name}: exit code {code}, {message.strip() or 'no message'}", retries


def write_all(program_prefix, folder, all_cases, env, jobs):
    """The problems of writing every case's file, and how many starts were tried again."""
    os.makedirs(folder)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda case: write_file(program_prefix, folder, case, env),
                                all_cases))
    return [problem for problem, _ in results if problem], sum(retries for _, retries in results)


def program_version(program_prefix, folder):
    os.makedirs(folder)
    code, printed, message, retries = run_program(program_prefix + ["--version"], folder,
                                                  "version", system_environment("C.UTF-8"))
    if code != 0:
        raise Failure(f"{' '.join(program_prefix)} --version failed with exit code {code}: "
                      + (message.strip() or "no message"))
    return printed.strip(), retries


def first_difference(linux_bytes, windows_bytes):
    for offset, (linux_byte, windows_byte) in enumerate(zip(linux_bytes, windows_bytes)):
        if linux_byte != windows_byte:
            return (f"first difference at offset {offset} (0x{offset:X}): "
                    f"Linux 0x{linux_byte:02X}, Windows 0x{windows_byte:02X}")
    return (f"sizes differ: Linux {len(linux_bytes)} bytes, Windows {len(windows_bytes)}; "
            f"the first {min(len(linux_bytes), len(windows_bytes))} are equal")


def read_files(folder, all_cases):
    """The bytes of every file in each case's card folder, by its path: a file left beside the
    one written (a temporary file, say) is compared as well."""
    files = {}
    for name, _, _, _ in all_cases:
        card = os.path.join(folder, name)
        for entry in sorted(os.listdir(card)):
            with open(os.path.join(card, entry), "rb") as stream:
                files[f"{name}/{entry}"] = stream.read()
    return files


def compare(system, linux_files, windows_files):
    problems = []
    for path in sorted(set(linux_files) | set(windows_files)):
        if path not in windows_files:
            problems.append(f"{system}/{path} is only on the Linux card")
        elif path not in linux_files:
            problems.append(f"{system}/{path} is only on the Windows card")
        elif linux_files[path] != windows_files[path]:
            problems.append(f"{system}/{path} differs: "
                            + first_difference(linux_files[path], windows_files[path]))
    return problems


def same_on_every_system(written):
    """A problem when two systems gave the same files: then the program did not take the system
    from LANG, and the code pages were not compared at all."""
    problems = []
    for index, (first, _) in enumerate(SYSTEMS):
        for second, _ in SYSTEMS[index + 1:]:
            for platform in ("linux", "windows"):
                if written[platform, first] == written[platform, second]:
                    problems.append(f"{platform}: the {first} and {second} files are the same; "
                                    "the program did not take the system's language from LANG")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("linux_program")
    parser.add_argument("windows_program")
    parser.add_argument("--jobs", type=int, default=6, help="programs run at once (6)")
    parser.add_argument("--keep", metavar="DIR",
                        help="write into DIR (which must not exist) and keep it")
    options = parser.parse_args()
    if "WINEPREFIX" not in os.environ:
        parser.error("set WINEPREFIX to the Wine prefix velltarn.exe runs in")
    for program in (options.linux_program, options.windows_program):
        if not os.path.isfile(program):
            parser.error(f"{program} does not exist")
    linux_program = os.path.abspath(options.linux_program)
    wine = shutil.which(os.environ.get("WINE", "wine"))
    if not wine:
        parser.error("Wine is not installed")
    windows_prefix = [wine, os.path.abspath(options.windows_program)]

    started = time.monotonic()
    root = options.keep or tempfile.mkdtemp(prefix="velltarn-byte-identity-")
    if options.keep:
        os.makedirs(root)
    try:
        check_locales()
        all_cases = cases(linux_program)
        # Wine's first start in a prefix sets it up; one program first keeps the rest from
        # racing for that, and shows that velltarn.exe starts at all.
        versions = {}
        retried = 0
        for platform, prefix in (("linux", [linux_program]), ("windows", windows_prefix)):
            versions[platform], retries = program_version(prefix, os.path.join(root, platform))
            retried += retries
        if versions["linux"] != versions["windows"]:
            raise Failure(f"the programs are of different versions: {versions}")

        problems = []
        written = {}
        for system, lang in SYSTEMS:
            for platform, prefix in (("linux", [linux_program]), ("windows", windows_prefix)):
                folder = os.path.join(root, platform, system)
                failed, retries = write_all(prefix, folder, all_cases, system_environment(lang),
                                            options.jobs)
                problems += [f"{platform} {system}: {problem}" for problem in failed]
                retried += retries
                written[platform, system] = read_files(folder, all_cases)
            problems += compare(system, written["linux", system], written["windows", system])
        problems += same_on_every_system(written)
        compared = sum(len(set(written["linux", system]) & set(written["windows", system]))
                       for system, _ in SYSTEMS)
    except Failure as failure:
        print(f"byte identity: {failure}", file=sys.stderr)
        return 1
    finally:
        if not options.keep:
            shutil.rmtree(root, ignore_errors=True)

    for problem in problems:
        print(problem, file=sys.stderr)
    seconds = time.monotonic() - started
    retried_note = f", {retried} program starts that failed tried again" if retried else ""
    print(f"byte identity: {compared} files compared ({len(all_cases)} per system, "
          f"{', '.join(system for system, _ in SYSTEMS)}), {len(problems)} problems, "
          f"{seconds:.1f} s{retried_note}")
    if options.keep:
        print(f"byte identity: the files are in {root}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
