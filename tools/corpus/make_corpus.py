#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the byte-for-byte regression corpus of velltarn under tests/data/corpus.

Runs a given velltarn binary over a few hundred cases (every model, every file kind, every key a
model offers, list values and range edges, languages, display modes, operator directory rows,
texts in IBM437 and GBK) and keeps each written file with the exact arguments that wrote it.
tests/cli/test_corpus.cpp replays the manifest against the built tool. See README.md here.

Python 3.10 or later, standard library only.
"""

from __future__ import annotations

import argparse
import collections
import concurrent.futures
import dataclasses
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DEFAULT_CORPUS = REPO / "tests" / "data" / "corpus"

# Placeholders the manifest holds instead of the paths of one run; the test puts its own
# workspace's paths there.
OUT_PLACEHOLDER = "{out}"
CONFIG_PLACEHOLDER = "{config}"

# The file each writing command writes into the card folder, and its size.
KIND_FILES = {"menu": ("menu.dat", 60), "mms": ("setup.dat", 720), "smtp": ("smtp.dat", 720)}

CHINESE_LOCALE = "zh_CN.UTF-8"

# A fixed clock keeps menu.dat independent of the day the corpus is made.
CLOCK = "2024-05-06T07:08:09"
# Edges of the clock capture: years beyond 2031 and before 2010 are clamped, a leap day, the
# last second of a year.
EDGE_CLOCKS = (
    "2010-01-01T00:00:00",
    "2031-12-31T23:59:59",
    "2035-06-15T12:00:00",
    "2005-03-04T05:06:07",
    "2024-02-29T23:59:59",
)
TV_MODES = (0, 1, 2, 7, 128, 255)
# The first models of the standard, C140, B450 and A270 camera windows: between them they
# offer every camera key.
SINGLE_KEY_MODELS = (1, 2, 11, 14)
CLOCK_EDGE_MODELS = (1, 2)


@dataclasses.dataclass
class Case:
    kind: str  # menu, mms or smtp
    model: int
    arguments: list[str]  # with the placeholders for the card folder and the preferences
    locale: str = "C"
    note: str = ""  # why the case is there, for the refusal summary


@dataclasses.dataclass
class Outcome:
    case: Case
    exit_code: int
    stderr: str
    content: bytes | None  # the written file when the run wrote exactly that one file


# ---------------------------------------------------------------------------------------------
# Running velltarn


def environment(root: Path, locale: str) -> dict[str, str]:
    """The environment tests/fixtures/cli_runner.h gives every run: the system's, with its own
    locale and a home of its own, so no preference of the machine leaks in."""
    env = dict(os.environ)
    home = root / "home"
    env.update(
        {"LC_ALL": locale, "LANG": locale, "HOME": str(home), "XDG_CONFIG_HOME": str(home)}
    )
    return env


def run_case(velltarn: str, case: Case) -> Outcome:
    with tempfile.TemporaryDirectory(prefix="velltarn-corpus-") as scratch:
        root = Path(scratch)
        card = root / "card"
        card.mkdir()
        (root / "home").mkdir()
        config = root / "home" / "velltarn.ini"
        paths = {OUT_PLACEHOLDER: str(card), CONFIG_PLACEHOLDER: str(config)}
        arguments = [paths.get(argument, argument) for argument in case.arguments]
        completed = subprocess.run(
            [velltarn, *arguments],
            env=environment(root, case.locale),
            capture_output=True,
            timeout=60,
        )
        stderr = completed.stderr.decode("utf-8", "replace").strip()
        content = None
        if completed.returncode == 0:
            name, size = KIND_FILES[case.kind]
            written = sorted(entry.name for entry in card.iterdir())
            if written != [name]:
                raise SystemExit(f"{case.arguments}: wrote {written}, expected only {name}")
            content = (card / name).read_bytes()
            if len(content) != size:
                raise SystemExit(f"{case.arguments}: {name} has {len(content)} bytes, not {size}")
        return Outcome(case, completed.returncode, stderr, content)


def run_all(velltarn: str, cases: list[Case], jobs: int) -> list[Outcome]:
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda case: run_case(velltarn, case), cases))


def query_json(velltarn: str, *arguments: str) -> object:
    with tempfile.TemporaryDirectory(prefix="velltarn-corpus-") as scratch:
        root = Path(scratch)
        (root / "home").mkdir()
        config = str(root / "home" / "velltarn.ini")
        output = subprocess.run(
            [velltarn, *arguments, "--json", "--config", config],
            env=environment(root, "C"),
            capture_output=True,
            check=True,
        ).stdout
        return json.loads(output)


def help_text(velltarn: str, command: str) -> str:
    with tempfile.TemporaryDirectory(prefix="velltarn-corpus-") as scratch:
        return subprocess.run([velltarn, command, "--help"], env=environment(Path(scratch), "C"),
                              capture_output=True, check=True, text=True).stdout


def key_models(velltarn: str, command: str) -> dict[str, set[int] | None]:
    """The keys `COMMAND --help` lists, each with the models that offer it (None: all)."""
    text = help_text(velltarn, command)
    keys: dict[str, set[int] | None] = {}
    in_keys = False
    for line in text.splitlines():
        if line.strip() == "Keys:":
            in_keys = True
            continue
        if in_keys and not line.strip():
            break
        if not in_keys:
            continue
        names, _, rest = line.strip().partition("  ")
        models = None
        annotation = re.search(r"\[models? ([0-9,\-]+)\]", rest)
        if annotation:
            models = set()
            for part in annotation.group(1).split(","):
                first, _, last = part.partition("-")
                models.update(range(int(first), int(last or first) + 1))
        for name in names.split(","):
            keys[name.strip()] = models
    return keys


# ---------------------------------------------------------------------------------------------
# Cases


class Rotation:
    """Hands out languages and display modes in turn, so every language and several display
    modes appear across the corpus without each case having to choose."""

    def __init__(self) -> None:
        self.count = 0

    def language(self) -> str:
        self.count += 1
        return str((self.count - 1) % 15 + 1)

    def tv_mode(self) -> str:
        return str(TV_MODES[self.count % len(TV_MODES)])


def model_by_number(models: list[dict], number: int) -> dict:
    return next(model for model in models if model["number"] == number)


def pick(values: list, index: int):
    return values[index % len(values)]


def set_arguments(settings: list[tuple[str, str]]) -> list[str]:
    arguments = []
    for key, value in settings:
        arguments += ["--set", f"{key}={value}"]
    return arguments


def offers(keys: dict[str, set[int] | None], key: str, model: int) -> bool:
    return key in keys and (keys[key] is None or model in keys[key])


def alternate_case(text: str, index: int) -> str:
    """List values are taken in any case; some cases spell them otherwise to keep it so."""
    return (text, text.upper(), text.lower())[index % 3]


MENU_TIMES = ["00:00", "23:59", "06:30", "20:15", "12:00", "00:01"]
MENU_PERIODS = ["00:00:00", "23:59:59", "00:00:01", "12:34:56", "01:00:00", "00:30:00"]
MENU_INTERVALS = [("second", "0"), ("second", "60"), ("minute", "1"), ("minute", "60"),
                  ("second", "30"), ("minute", "15")]
MENU_SERIALS = ["0000", "ZZZZ", "A9B8", "zz09", "1234", "C0DE"]
MENU_LONGITUDES = ["E0:00:00", "W180:00:00", "E12:34:56", "W1:02:03", "E179:59:59", "W90:30:15"]
MENU_LATITUDES = ["S0:00:00", "N90:00:00", "N45:06:07", "S89:59:59", "N0:00:01", "S33:51:54"]
MENU_WIRELESS = ["", "7", "1234", "0000", "9999", "42"]
MENU_LENGTHS = ["1", "60", "30", "10", "59", "2"]
# Both ends first, then every hour between: the directory rows go through all of them.
REMOTE_HOURS = ["0", "24", "off"] + [str(hour) for hour in range(1, 24)]


def menu_values(key: str, model: dict, list_values: dict[str, list[str]]) -> list[str]:
    """The values the corpus gives a camera key on one model: every list value, and numbers,
    times and texts at the edges of their ranges."""
    fixed = {
        "image-size": model["image-sizes"],
        "video-size": model["video-sizes"],
        "video-length": MENU_LENGTHS,
        "time-lapse-period": MENU_PERIODS,
        "timer1-start": MENU_TIMES,
        "timer1-stop": MENU_TIMES[::-1],
        "timer2-start": MENU_TIMES[2:] + MENU_TIMES[:2],
        "timer2-stop": MENU_TIMES[3:] + MENU_TIMES[:3],
        "serial": MENU_SERIALS,
        "longitude": MENU_LONGITUDES,
        "latitude": MENU_LATITUDES,
        "wireless-password": MENU_WIRELESS,
    }
    if key in fixed:
        return fixed[key]
    if key in list_values:
        return list_values[key]
    raise SystemExit(f"menu key {key!r} is new: give it corpus values in make_corpus.py")


def list_values_from_help(velltarn: str, command: str) -> dict[str, list[str]]:
    """Keys whose help shows a list `a|b|c`, with its values (longitude and latitude show a
    sign letter `E|W then ...`, which is not a list)."""
    text = help_text(velltarn, command)
    values = {}
    for line in text.splitlines():
        match = re.match(r"\s+([a-z0-9-]+)\s+([A-Za-z0-9+]+(?:\|[A-Za-z0-9+]+)+)(\s.*)?$", line)
        if match and not (match.group(3) or "").startswith(" then"):
            values[match.group(1)] = match.group(2).split("|")
    return values


def menu_cases(velltarn: str, models: list[dict], rotation: Rotation) -> list[Case]:
    keys = key_models(velltarn, "menu")
    list_values = list_values_from_help(velltarn, "menu")
    cases = []

    def base(model: dict, model_argument: str, clock: str = CLOCK) -> list[str]:
        return ["menu", "--model", model_argument, "--out", OUT_PLACEHOLDER,
                "--config", CONFIG_PLACEHOLDER, "--clock", clock,
                "--language", rotation.language(), "--tv-mode", rotation.tv_mode()]

    for model in models:
        number = model["number"]
        offered = [key for key in keys if offers(keys, key, number)]
        # What the window shows when it opens, and what its Default button writes.
        cases.append(Case("menu", number, base(model, str(number)), note="defaults"))
        cases.append(Case("menu", number, base(model, str(number)) + ["--factory"],
                          note="factory"))
        # Every offered key in every case; case `index` takes each key's value in turn, so
        # that six cases go through every list value and both edges of every range (the
        # model's number shifts the start, so models of one window do not all pair the same
        # values).
        for index in range(6):
            settings = []
            for key in offered:
                if key == "interval":
                    continue  # set together with its unit, which decides its range
                if key == "interval-unit":
                    unit, interval = pick(MENU_INTERVALS, index)
                    settings += [("interval-unit", unit), ("interval", interval)]
                    continue
                value = pick(menu_values(key, model, list_values), index + number)
                if key in list_values:
                    value = alternate_case(value, index)
                settings.append((key, value))
            # The model by its name, in any case, as the help allows.
            model_argument = str(number) if index % 2 else pick(
                [model["name"], model["name"].upper(), model["name"].lower()], index // 2)
            cases.append(Case("menu", number, base(model, model_argument) +
                              set_arguments(settings), note="every key"))
        # One key at a time, so a regression in a single field shows on its own; on the first
        # model of the windows that together offer every key, to keep the corpus quick to replay.
        if number not in SINGLE_KEY_MODELS:
            continue
        for key in offered:
            if key in ("interval",):
                continue
            if key == "interval-unit":
                settings = [("interval-unit", "second"), ("interval", "0")]
            else:
                values = menu_values(key, model, list_values)
                settings = [(key, pick(values, number + 1))]
            cases.append(Case("menu", number, base(model, str(number)) + set_arguments(settings),
                              note=f"single key {key}"))
    # The clock's edges, on the standard window (whose Default writes the clock too) and the
    # C140 window.
    for number in CLOCK_EDGE_MODELS:
        model = model_by_number(models, number)
        for clock in EDGE_CLOCKS:
            cases.append(Case("menu", number, base(model, str(number), clock), note="clock edge"))
        cases.append(Case("menu", number, base(model, str(number), EDGE_CLOCKS[2]) +
                          ["--factory"], note="factory with clock edge"))
    return cases


def phone_digits(length: int, start: str = "0170") -> str:
    digits = start
    while len(digits) < length:
        digits += str(len(digits) % 10)
    return digits[:length]


def email_of_length(length: int, domain: str = "example.org") -> str:
    local = "x" * (length - len(domain) - 1)
    return f"{local}@{domain}"


def operator_pairs(directory: list[dict]) -> list[tuple[dict, dict]]:
    return [(country, operator) for country in directory for operator in country["operators"]]


def country_argument(country: dict, index: int) -> str:
    """By name or by index, both of which the tool takes."""
    return country["name"] if index % 2 == 0 else str(country["index"])


def operator_argument(operator: dict, index: int) -> str:
    name = operator["name"]
    # A name of digits ("3") reads as an index, and one with outer blanks is easily mistyped;
    # those go by index.
    if index % 3 == 0 and name == name.strip() and not name.isdigit():
        return name
    return str(operator["index"])


def mms_cases(velltarn: str, models: list[dict], directory: list[dict],
              rotation: Rotation) -> list[Case]:
    keys = key_models(velltarn, "mms")
    known = {"status", "mode", "country", "operator", "apn-type", "url", "apn", "gateway", "port",
             "account", "password", "phone", "email", "recipient2", "recipient3", "phone-type",
             "pictures-per-day", "remote-hour"}
    if set(keys) - known:
        raise SystemExit(f"mms keys {sorted(set(keys) - known)} are new: give them corpus values")
    with_mms = [model for model in models if model["mms"]]
    cases = []

    def base(model: dict, locale_language: str | None = None) -> list[str]:
        language = locale_language or rotation.language()
        return ["mms", "--model", str(model["number"]), "--out", OUT_PLACEHOLDER,
                "--config", CONFIG_PLACEHOLDER, "--language", language,
                "--tv-mode", rotation.tv_mode()]

    def statuses(model: dict) -> list[str]:
        # The standard MMS window of models 1, 3 and 9 offers QVGA as well.
        return ["off", "vga", "qvga", "sms"] if model["number"] in (1, 3, 9) else [
            "off", "vga", "sms"]

    def domestic_maximum(model: dict) -> int:
        if model["number"] == 17:
            return 40
        return 11 if model["mms"] == "standard" else 12

    def recipient_maximum(model: dict) -> int:
        return 40 if model["number"] == 17 else 32

    # Auto mode through every row of the MMS operator directory, the models taking turns; each
    # case also moves the other settings on.
    for index, (country, operator) in enumerate(operator_pairs(directory)):
        model = with_mms[index % len(with_mms)]
        number = model["number"]
        international = offers(keys, "phone-type", number) and index % 3 == 1
        status = pick(statuses(model), index)
        remote_hour = pick(REMOTE_HOURS, index)
        # SMS sending goes to phone numbers only, and SMS remote control answers the first
        # phone: the Generate checks refuse an e-mail address or a missing phone there.
        sms = status == "sms"
        needs_phone = sms or remote_hour != "off"
        settings = [("mode", "auto"), ("country", country_argument(country, index)),
                    ("operator", operator_argument(operator, index)),
                    ("status", alternate_case(status, index))]
        if international:
            settings.append(("phone-type", "international"))
            phone = pick(["+491701234567", "+" + phone_digits(31, "44"), "+12025550123"], index)
        else:
            if offers(keys, "phone-type", number) and index % 3 == 2:
                settings.append(("phone-type", "domestic"))
            phone = pick([phone_digits(domestic_maximum(model)), "01234", "", "0170123456"],
                         index)
            if not phone and needs_phone:
                phone = "0170123"
        email = "" if sms else pick(["", "me@example.org", email_of_length(40),
                                     "jörg.müller@exämple.de", "ny@e.se"], index)
        if not phone and not email:
            email = "cam@example.net"
        if phone:
            settings.append(("phone", phone))
        if email:
            settings.append(("email", email))
        if index % 2 == 0:
            recipients = ["+33612345678", "0612345678", "+" + phone_digits(
                recipient_maximum(model) - 1, "39")] if sms else [
                "+33612345678", "second@example.com",
                "x" * (recipient_maximum(model) - 6) + "@a.org"]
            settings.append(("recipient2", pick(recipients, index // 2)))
            if index % 4 == 0:
                recipients = ["0612345678", "+4420794601"] if sms else [
                    "third@example.com", "0612345678", "Ünïcødé@exämple.fr"]
                settings.append(("recipient3", pick(recipients, index // 4)))
        settings.append(("pictures-per-day", pick(["0", "99", "1", "50", "10"], index)))
        settings.append(("remote-hour", remote_hour))
        cases.append(Case("mms", number, base(model) + set_arguments(settings),
                          note="auto directory row"))

    for model in with_mms:
        number = model["number"]
        # The least the window's Generate takes: a phone number, all else as it opens (the
        # directory rows above have cases with an e-mail address only).
        cases.append(Case("mms", number, base(model) + set_arguments(
            [("phone", phone_digits(5))]), note="minimal phone"))
        # Manual mode with every text at its longest, APN; then short texts with CSD.
        cases.append(Case("mms", number, base(model) + set_arguments([
            ("mode", "manual"), ("apn-type", "APN"),
            ("url", "http://mms." + "u" * 31 + ".example"),
            ("apn", "a" * 22 + ".example"), ("gateway", "192.168.100.200:8080"[:20]),
            ("port", "8080800000"), ("account", "k" * 30), ("password", "P" * 29 + "!"),
            ("phone", phone_digits(domestic_maximum(model))),
            ("email", email_of_length(40)),
            ("recipient2", "+" + phone_digits(recipient_maximum(model) - 1, "49")),
            ("recipient3", email_of_length(recipient_maximum(model), "example.com")),
            ("pictures-per-day", "99"), ("remote-hour", "24")]), note="manual longest"))
        cases.append(Case("mms", number, base(model) + set_arguments([
            ("mode", "manual"), ("apn-type", "CSD"), ("url", "http://mms.example.net"),
            ("apn", "mms"), ("gateway", "10.0.0.1"), ("port", "80"), ("account", "jürgen"),
            ("password", "päß€wort"), ("phone", "01701234567"[: domestic_maximum(model)]),
            ("pictures-per-day", "0"), ("remote-hour", "0")]), note="manual CSD, IBM437 texts"))
        # The longest phone numbers the window takes for each phone type.
        if offers(keys, "phone-type", number):
            cases.append(Case("mms", number, base(model) + set_arguments([
                ("phone-type", "international"), ("phone", "+" + phone_digits(31, "49")),
                ("remote-hour", "off")]), note="international longest"))
        else:
            cases.append(Case("mms", number, base(model) + set_arguments([
                ("phone", "+" + phone_digits(domestic_maximum(model) - 1, "49"))]),
                note="phone longest"))

    # Texts in the Chinese code page GBK, and a text that does not fit its record in GBK (the
    # tool refuses it, so that case is left out of the corpus).
    for number, settings in (
        (4, [("phone", "13800138000"), ("email", "张三@example.cn")]),
        (15, [("mode", "manual"), ("url", "http://彩信.example.cn"), ("apn", "cmwap"),
              ("gateway", "10.0.0.172"), ("port", "80"), ("account", "用户"),
              ("password", "密码"), ("phone", "13800138000")]),
        (17, [("phone", "13800138000"), ("recipient2", "李四@example.cn"),
              ("recipient3", "王五@example.cn")]),
        (2, [("mode", "manual"), ("url", "彩" * 50), ("apn", "cmwap"), ("gateway", "10.0.0.172"),
             ("port", "80"), ("phone", "13800138000")]),
        (1, [("phone", "13800138000"), ("email", "ü€@example.org")]),
    ):
        model = model_by_number(models, number)
        cases.append(Case("mms", number, base(model, "1") + set_arguments(settings),
                          locale=CHINESE_LOCALE, note="GBK texts"))
    return cases


def smtp_cases(velltarn: str, models: list[dict], directory: list[dict],
               rotation: Rotation) -> list[Case]:
    keys = key_models(velltarn, "smtp")
    known = {"mode", "status", "pictures-per-day", "country", "operator", "remote-hour", "apn",
             "account", "gprs-password", "server", "port", "sender", "sender-password",
             "recipient", "phone"}
    if set(keys) - known:
        raise SystemExit(f"smtp keys {sorted(set(keys) - known)} are new: give them corpus values")
    with_smtp = [model for model in models if model["smtp"]]
    cases = []

    def base(model: dict, language: str | None = None) -> list[str]:
        return ["smtp", "--model", str(model["number"]), "--out", OUT_PLACEHOLDER,
                "--config", CONFIG_PLACEHOLDER, "--language", language or rotation.language()]

    def address_maximum(model: dict) -> int:
        return 32 if model["smtp"] == "compact" else 40

    def mail(index: int, model: dict) -> list[tuple[str, str]]:
        """A sender, its password, a recipient and a server the Generate checks take."""
        longest = address_maximum(model)
        return [
            ("server", pick(["smtp.example.org", "mail.example.net", "s" * 28 + ".example.org",
                             "smtp.gmx.de"], index)),
            ("port", pick(["25", "587", "465", "2525", "1234567890"], index)),
            ("sender", pick(["trailcam@example.org", email_of_length(longest), "cam@müller.de",
                             "a@b.org"], index)),
            ("sender-password", pick(["secret", "S" * 32, "pässwörd", "Pw12"], index)),
            ("recipient", pick(["me@example.org", email_of_length(longest, "example.com"),
                                "jäger@exämple.at", "c@d.org"], index + 1)),
        ]

    for index, (country, operator) in enumerate(operator_pairs(directory)):
        model = with_smtp[index % len(with_smtp)]
        number = model["number"]
        settings = [("mode", "auto"), ("country", country_argument(country, index)),
                    ("operator", operator_argument(operator, index))]
        if offers(keys, "status", number):
            settings.append(("status", alternate_case(pick(["off", "vga", "sms"], index), index)))
        settings += mail(index, model)
        settings.append(("pictures-per-day", pick(["0", "99", "1", "50", "7"], index)))
        remote_hour = pick(REMOTE_HOURS, index + 2)
        settings.append(("remote-hour", remote_hour))
        if remote_hour != "off" or index % 4 == 0:
            # Remote control answers this phone; the window takes it with 5 or more characters.
            settings.append(("phone", pick(["+491701234567", "01701", "+" + phone_digits(29, "44"),
                                            "0612345678"], index)))
        cases.append(Case("smtp", number, base(model) + set_arguments(settings),
                          note="auto directory row"))

    for model in with_smtp:
        number = model["number"]
        longest = address_maximum(model)
        cases.append(Case("smtp", number, base(model) + set_arguments(mail(0, model)),
                          note="minimal"))
        cases.append(Case("smtp", number, base(model) + set_arguments([
            ("mode", "manual"), ("apn", "a" * 24 + ".example"), ("account", "k" * 32),
            ("gprs-password", "G" * 31 + "!"), ("server", "s" * 28 + ".example.org"),
            ("port", "1234567890"), ("sender", email_of_length(longest)),
            ("sender-password", "S" * 32), ("recipient", email_of_length(longest, "example.com")),
            ("phone", "+" + phone_digits(29, "49")), ("pictures-per-day", "99"),
            ("remote-hour", "24")]), note="manual longest"))
        cases.append(Case("smtp", number, base(model) + set_arguments([
            ("mode", "manual"), ("apn", "internet"), ("account", "jürgen"),
            ("gprs-password", "geheim€"), ("server", "smtp.example.org"), ("port", "25"),
            ("sender", "wildkamera@example.de"), ("sender-password", "päßwort"),
            ("recipient", "förster@example.de"), ("pictures-per-day", "0"),
            ("remote-hour", "0"), ("phone", "01701")]), note="manual IBM437 texts"))

    # Texts in GBK; the last server name takes 80 bytes there, more than its record holds, and
    # is written empty.
    for number, settings in (
        (4, [("server", "smtp.example.cn"), ("port", "25"), ("sender", "张三@example.cn"),
             ("sender-password", "密码密码"), ("recipient", "李四@example.cn")]),
        (6, [("mode", "manual"), ("apn", "cmnet"), ("account", "用户"), ("gprs-password", "口令"),
             ("server", "smtp.example.cn"), ("port", "465"), ("sender", "cam@example.cn"),
             ("sender-password", "secret"), ("recipient", "王五@example.cn")]),
        (13, [("server", "测试服务器" * 8), ("port", "25"), ("sender", "cam@example.cn"),
              ("sender-password", "secret"), ("recipient", "me@example.cn")]),
    ):
        model = model_by_number(models, number)
        cases.append(Case("smtp", number, base(model, "1") + set_arguments(settings),
                          locale=CHINESE_LOCALE, note="GBK texts"))
    return cases


def edge_probes(models: list[dict]) -> list[Case]:
    """Values just past the edges the corpus uses. Each must be refused: that proves the
    corpus's first and last values are the real ends of their ranges."""
    def writer(kind: str, model: int, *settings: tuple[str, str], extra: tuple = (),
               refused_by: str = "") -> Case:
        arguments = [kind, "--model", str(model), "--out", OUT_PLACEHOLDER,
                     "--config", CONFIG_PLACEHOLDER, "--language", "2"]
        if kind == "menu":
            arguments += ["--clock", CLOCK]
        if kind != "smtp":
            arguments += ["--tv-mode", "0"]
        # The message must name what is past its edge, so a refusal for another reason
        # proves nothing.
        refused_by = refused_by or (settings[-1][0] if settings else extra[0])
        return Case(kind, model, arguments + list(extra) + set_arguments(list(settings)),
                    note=f"velltarn: {refused_by}:")

    mail = [("server", "smtp.example.org"), ("port", "25"), ("sender", "a@example.org"),
            ("sender-password", "secret"), ("recipient", "b@example.org")]
    return [
        writer("menu", 4, ("interval-unit", "second"), ("interval", "61")),
        writer("menu", 4, ("interval-unit", "minute"), ("interval", "0")),
        writer("menu", 4, ("video-length", "0")),
        writer("menu", 4, ("video-length", "61")),
        writer("menu", 4, ("pictures", "4")),
        writer("menu", 4, ("timer1-start", "24:00")),
        writer("menu", 4, ("timer2-stop", "23:60")),
        writer("menu", 4, ("time-lapse-period", "24:00:00")),
        writer("menu", 11, ("longitude", "W180:00:01")),
        writer("menu", 11, ("latitude", "N90:00:01")),
        writer("menu", 14, ("wireless-password", "12345")),
        writer("menu", 4, ("serial", "ABCDE")),
        writer("menu", 4, ("image-size", "14MP")),
        writer("menu", 4, extra=("--language", "16")),
        writer("menu", 4, extra=("--tv-mode", "256")),
        writer("mms", 4, ("phone", "1234567890123")),
        writer("mms", 1, ("phone", "123456789012")),
        writer("mms", 4, ("phone-type", "international"), ("phone", "+" + "1" * 32)),
        writer("mms", 17, ("phone", "1" * 41)),
        writer("mms", 4, ("phone", "01701234567"), ("pictures-per-day", "100")),
        writer("mms", 4, ("phone", "01701234567"), ("remote-hour", "25")),
        writer("mms", 4, ("phone", "01701234567"), ("email", email_of_length(41))),
        writer("mms", 4, ("phone", "01701234567"), ("mode", "manual"),
               ("url", "http://" + "u" * 44)),
        writer("mms", 11, ("phone", "01701234567"), refused_by="mms"),
        writer("smtp", 1, *mail, refused_by="smtp"),
        writer("smtp", 4, *mail, ("sender", email_of_length(41))),
        writer("smtp", 3, *mail, ("recipient", email_of_length(33))),
        writer("smtp", 4, *mail, ("port", "12345678901")),
        writer("smtp", 4, *mail, ("phone", "1" * 31)),
        writer("smtp", 4, *mail, ("pictures-per-day", "100")),
    ]


def settings_of(case: Case) -> dict[str, str]:
    arguments = case.arguments
    return dict(arguments[position + 1].split("=", 1)
                for position, argument in enumerate(arguments) if argument == "--set")


def missing_coverage(velltarn: str, models: list[dict], directories: dict[str, list[dict]],
                     kept: list[Case]) -> list[str]:
    """What the corpus promises to hold and does not: every model's menu and factory file, each
    module's file, every list value (the camera's per model), every directory row, language
    and locale."""
    missing = []
    written = collections.defaultdict(set)  # (kind, model) -> {(key, value in lower case)}
    for case in kept:
        written[(case.kind, case.model)].update(
            (key, value.lower()) for key, value in settings_of(case).items())
        if "--factory" in case.arguments:
            written[(case.kind, case.model)].add(("--factory", ""))
    keys = key_models(velltarn, "menu")
    menu_lists = list_values_from_help(velltarn, "menu")
    for model in models:
        number = model["number"]
        menu = written[("menu", number)]
        lists = dict(menu_lists,
                     **{"image-size": model["image-sizes"], "video-size": model["video-sizes"]})
        wanted = {("--factory", "")} | {
            (key, value.lower()) for key, values in lists.items() if offers(keys, key, number)
            for value in values}
        missing += [f"menu model {number}: {key}={value}" for key, value in sorted(wanted - menu)]
        missing += [f"{kind} model {number}: no case" for kind in ("mms", "smtp")
                    if model[kind] and not written[(kind, number)]]
    for kind, directory_kind in (("mms", "mms"), ("smtp", "gprs")):
        everything = set().union(*(values for (written_kind, _), values in written.items()
                                   if written_kind == kind))
        wanted = {(key, value.lower()) for key, values in
                  list_values_from_help(velltarn, kind).items() for value in values}
        wanted |= {("remote-hour", hour) for hour in REMOTE_HOURS}
        missing += [f"{kind}: {key}={value}" for key, value in sorted(wanted - everything)]
        rows = {(country["index"], operator["index"]) for country, operator in
                operator_pairs(directories[directory_kind])}
        for case in kept:
            if case.kind == kind and settings_of(case).get("mode") == "auto":
                rows.discard(directory_row(directories[directory_kind], settings_of(case)))
        missing += [f"{kind}: directory row {row}" for row in sorted(rows)]
    languages = {case.arguments[case.arguments.index("--language") + 1] for case in kept}
    missing += [f"language {language}" for language in range(1, 16)
                if str(language) not in languages]
    if not any(case.locale == CHINESE_LOCALE for case in kept):
        missing.append(f"locale {CHINESE_LOCALE}")
    return missing


def directory_row(directory: list[dict], settings: dict[str, str]) -> tuple[int, int]:
    """The row a case's country and operator select; digits are an index, as the tool reads
    them."""
    def find(entries: list[dict], wanted: str) -> dict:
        field = "index" if wanted.isdigit() else "name"
        return next(entry for entry in entries if str(entry[field]) == wanted)

    country = find(directory, settings["country"])
    return country["index"], find(country["operators"], settings["operator"])["index"]


def misread_rows(velltarn: str, directories: dict[str, list[dict]],
                 kept: list[Outcome]) -> list[str]:
    """Auto-mode cases whose file, read back by `inspect`, holds another directory row than the
    case asked for: the coverage count of directory rows must rest on what was written."""
    wrong = []
    with tempfile.TemporaryDirectory(prefix="velltarn-corpus-") as scratch:
        asked = {}
        for number, outcome in enumerate(kept):
            case = outcome.case
            if case.kind == "menu" or settings_of(case).get("mode") != "auto":
                continue
            folder = Path(scratch) / str(number)
            folder.mkdir()
            (folder / KIND_FILES[case.kind][0]).write_bytes(outcome.content)
            directory = directories["mms" if case.kind == "mms" else "gprs"]
            asked[str(folder / KIND_FILES[case.kind][0])] = (
                directory_row(directory, settings_of(case)), case)
        (Path(scratch) / "home").mkdir()
        listing = subprocess.run(
            [velltarn, "inspect", *asked, "--json", "--compact", "--config",
             str(Path(scratch) / "home" / "x")],
            env=environment(Path(scratch), "C"), capture_output=True, check=True, text=True)
        for line in listing.stdout.splitlines():
            read = json.loads(line)
            row, case = asked.pop(read["path"])
            fields = read["fields"]
            if (fields["country"]["value"], fields["operator"]["value"]) != row:
                wrong.append(f"{case.arguments} wrote row {fields['country']['value']}, "
                             f"{fields['operator']['value']}, not {row}")
        wrong += [f"{case.arguments} not read back" for _, case in asked.values()]
    return wrong


# ---------------------------------------------------------------------------------------------
# Output


def write_corpus(corpus: Path, kept: list[Outcome]) -> None:
    corpus.mkdir(parents=True, exist_ok=True)
    # Only what an earlier run of this script wrote is replaced.
    for stale in list(corpus.glob("*.dat")) + [corpus / "manifest.tsv"]:
        stale.unlink(missing_ok=True)
    lines = ["# file\tlocale\tvelltarn arguments (JSON; {out}: the card folder, "
             "{config}: the preference file)"]
    for number, outcome in enumerate(kept, start=1):
        case = outcome.case
        name = f"{number:04d}-{case.kind}-m{case.model:02d}.dat"
        (corpus / name).write_bytes(outcome.content)
        lines.append(f"{name}\t{case.locale}\t{json.dumps(case.arguments, ensure_ascii=False)}")
    (corpus / "manifest.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")


def summarise(kept: list[Outcome], refused: list[Outcome]) -> None:
    per_kind = collections.Counter(outcome.case.kind for outcome in kept)
    print(f"kept {len(kept)} cases: " + ", ".join(f"{kind} {per_kind[kind]}"
                                                  for kind in KIND_FILES))
    for kind in KIND_FILES:
        per_model = collections.Counter(
            outcome.case.model for outcome in kept if outcome.case.kind == kind)
        print(f"  {kind:5} models: " + " ".join(f"{model}:{count}"
                                                for model, count in sorted(per_model.items())))
    per_locale = collections.Counter(outcome.case.locale for outcome in kept)
    print("  locales: " + ", ".join(f"{locale} {count}" for locale, count in per_locale.items()))
    print(f"refused {len(refused)} cases (not in the corpus):")
    reasons = collections.Counter(
        (outcome.exit_code, outcome.case.kind, outcome.case.note,
         outcome.stderr.splitlines()[-1] if outcome.stderr else "") for outcome in refused)
    for (code, kind, note, message), count in sorted(reasons.items()):
        print(f"  {count:3} x exit {code} {kind} ({note}): {message}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("velltarn", help="the velltarn binary whose bytes become the corpus")
    parser.add_argument("--corpus", type=Path, default=DEFAULT_CORPUS,
                        help=f"output folder (default: {DEFAULT_CORPUS.relative_to(REPO)})")
    parser.add_argument("--jobs", type=int, default=max(2, os.cpu_count() or 2))
    parser.add_argument("--verbose", action="store_true", help="print every refused case")
    options = parser.parse_args()
    velltarn = shutil.which(options.velltarn) or options.velltarn
    velltarn = str(Path(velltarn).resolve())

    models = query_json(velltarn, "models")
    mms_directory = query_json(velltarn, "operators", "--mms", "--language", "2")
    gprs_directory = query_json(velltarn, "operators", "--gprs", "--language", "2")
    rotation = Rotation()
    cases = (menu_cases(velltarn, models, rotation)
             + mms_cases(velltarn, models, mms_directory, rotation)
             + smtp_cases(velltarn, models, gprs_directory, rotation))

    probes = edge_probes(models)
    wrong = [outcome for outcome in run_all(velltarn, probes, options.jobs)
             if outcome.exit_code != 2 or not outcome.stderr.startswith(outcome.case.note)]
    if wrong:
        for outcome in wrong:
            print(f"not refused as past the edge (exit {outcome.exit_code}, {outcome.stderr!r}):"
                  f" {outcome.case.arguments}", file=sys.stderr)
        return 1
    print(f"{len(probes)} values just past the range edges, all refused as they should be")

    outcomes = run_all(velltarn, cases, options.jobs)
    kept = [outcome for outcome in outcomes if outcome.exit_code == 0]
    refused = [outcome for outcome in outcomes if outcome.exit_code != 0]

    # A second run must write the same bytes: anything else means a case depends on the
    # moment or the machine and cannot guard a refactoring.
    again = run_all(velltarn, [outcome.case for outcome in kept], options.jobs)
    unstable = [first.case.arguments for first, second in zip(kept, again)
                if first.content != second.content]
    if unstable:
        for arguments in unstable:
            print(f"not repeatable: {arguments}", file=sys.stderr)
        return 1

    directories = {"mms": mms_directory, "gprs": gprs_directory}
    missing = misread_rows(velltarn, directories, kept)
    missing += missing_coverage(velltarn, models, directories,
                                [outcome.case for outcome in kept])
    if missing:
        print("the corpus lacks: " + "; ".join(missing), file=sys.stderr)
        return 1

    write_corpus(options.corpus, kept)
    summarise(kept, refused)
    if options.verbose:
        for outcome in refused:
            print(f"refused ({outcome.exit_code}): {outcome.case.arguments}\n  {outcome.stderr}")
    size = sum(path.stat().st_size for path in options.corpus.iterdir())
    print(f"corpus: {len(kept)} files, {size} bytes in {options.corpus}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
