#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes network/operator_params.cpp and network/operator_params_report.txt from serviceproviders.xml.

Run by hand when the data is refreshed; see README.md next to this file.
"""

import argparse
import hashlib
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

import mapping
import provider_data
from directory import COUNTRIES, Country
from provider_data import ApnEntry, Provider

REPO_ROOT = Path(__file__).resolve().parents[2]

# Longest texts the camera's record files take from the directory.
MMS_LIMITS = {"url": 39, "apn": 23, "gateway": 15, "port": 5, "account": 20, "password": 10}
GPRS_LIMITS = {"apn": 28, "account": 20, "password": 11}

COVERAGE_TARGETS = {"gprs": 90.0, "mms": 75.0}

OCTET = r"(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"
IPV4 = re.compile(rf"^({OCTET}\.){{3}}{OCTET}$")


@dataclass
class Operator:
    directory: str  # "mms" or "gprs"
    country: Country
    position: int  # country index (MMS) or GPRS country position
    index: int
    name: str
    provider: Provider | None = None
    provider_note: str = ""
    entry: ApnEntry | None = None
    entry_note: str = ""
    values: dict[str, str] = field(default_factory=dict)
    notes: list[str] = field(default_factory=list)

    @property
    def key(self) -> tuple[str, str]:
        # The trailing blank of Sweden's "Tele2 " belongs to the display name only.
        return (self.country.iso, self.name.strip())

    @property
    def label(self) -> str:
        place = f"[{self.position}.{self.index}] {self.country.name}"
        return f'{self.directory.upper()} {place} / "{self.name}"'


class Lookup:
    """The data plus a record of which hand-written table entries were used, so that entries
    left stale by a data refresh are reported instead of silently ignored."""

    def __init__(self, countries: dict[str, list[Provider]], errors: list[str]):
        self.countries = countries
        self.errors = errors
        self.used: set[tuple] = set()

    def provider_of(self, operator: Operator) -> tuple[Provider | None, str]:
        alias = mapping.PROVIDER_ALIASES.get(operator.key)
        if alias:
            self.used.add(("alias",) + operator.key)
            iso = operator.country.iso
            provider = provider_data.find_provider(self.countries, iso, alias.provider)
            if provider is None:
                self.errors.append(f'{operator.label}: alias "{alias.provider}" not in the data')
            return provider, f"alias: {alias.reason}"
        provider = provider_data.find_provider(self.countries, *operator.key)
        return provider, "matched by name"

    def is_foreign(self, operator: Operator, entry: ApnEntry) -> bool:
        key = (operator.provider.iso, operator.provider.name, entry.value, entry.mmsc)
        reason = mapping.FOREIGN_ENTRIES.get(key)
        if reason is None:
            return False
        self.used.add(("foreign",) + key)
        operator.notes.append(f"skipped {entry.describe()}: {reason}")
        return True

    def mms_entry(self, operator: Operator) -> tuple[ApnEntry | None, str]:
        source = mapping.MMS_ENTRY_SOURCES.get(operator.key)
        if source:
            self.used.add(("source",) + operator.key)
            provider = provider_data.find_provider(self.countries, source.iso, source.provider)
            matches = [apn for apn in provider.apns if apn.value == source.apn] if provider else []
            matches = [apn for apn in matches if "mms" in apn.usages or apn.mmsc]
            if not matches:
                self.errors.append(
                    f'{operator.label}: MMS source {source.iso} "{source.provider}" '
                    f'APN "{source.apn}" not in the data'
                )
                return None, ""
            entry = sorted(matches, key=lambda apn: not apn.mmsc)[0]
            where = f'{source.iso} "{source.provider}" {entry.describe()}'
            return entry, f"{where}; {source.reason}"
        if operator.provider is None:
            return None, ""
        for entry in provider_data.mms_candidates(operator.provider):
            if not self.is_foreign(operator, entry):
                return entry, entry.describe()
        return None, ""

    def gprs_entry(self, operator: Operator) -> tuple[ApnEntry | None, str]:
        if operator.provider is None:
            return None, ""
        for entry in provider_data.internet_candidates(operator.provider):
            if not self.is_foreign(operator, entry):
                return entry, entry.describe()
        return None, ""

    def check_all_used(self) -> list[str]:
        tables = [
            ("alias", mapping.PROVIDER_ALIASES),
            ("source", mapping.MMS_ENTRY_SOURCES),
            ("foreign", mapping.FOREIGN_ENTRIES),
        ]
        return [
            f"mapping.py: {kind} entry {key} was not used; remove it or fix it"
            for kind, table in tables
            for key in table
            if (kind,) + key not in self.used
        ]


def split_proxy(operator: Operator, proxy: str) -> tuple[str, str]:
    host, separator, port = proxy.rpartition(":")
    if not separator:
        host, port = proxy, ""
    if not IPV4.match(host):
        operator.notes.append(
            f'mmsproxy "{proxy}" names a host, not a dotted IPv4 address: '
            "gateway and port left empty"
        )
        return "", ""
    if not port:
        operator.notes.append(f'mmsproxy "{proxy}" has no port: port left empty')
    elif not (port.isascii() and port.isdigit() and 0 < int(port) < 65536):
        operator.notes.append(f'mmsproxy "{proxy}" has an invalid port: port left empty')
        return host, ""
    return host, port


def mms_values(operator: Operator) -> dict[str, str]:
    entry = operator.entry
    if entry is None:
        return dict.fromkeys(MMS_LIMITS, "")
    gateway, port = split_proxy(operator, entry.mmsproxy) if entry.mmsproxy else ("", "")
    if not entry.mmsproxy:
        operator.notes.append("no mmsproxy in the entry: gateway and port empty")
    reason = mapping.WITHOUT_MMS_PROXY.get(operator.key)
    if reason:
        gateway, port = "", ""
        operator.notes.append(f"gateway and port kept empty: {reason}")
    return {
        "url": entry.mmsc,
        "apn": entry.value,
        "gateway": gateway,
        "port": port,
        "account": entry.username,
        "password": entry.password,
    }


def gprs_values(operator: Operator) -> dict[str, str]:
    entry = operator.entry
    if entry is None:
        return dict.fromkeys(GPRS_LIMITS, "")
    return {"apn": entry.value, "account": entry.username, "password": entry.password}


def apply_limits(operator: Operator, limits: dict[str, int], errors: list[str]) -> None:
    for name, limit in limits.items():
        value = operator.values[name]
        key = (operator.directory,) + operator.key + (name,)
        reason = mapping.DROPPED_VALUES.get(key)
        if reason is not None:
            if len(value) <= limit:
                errors.append(f"mapping.py: dropped {key} but the data's value {value!r} fits")
                continue
            operator.notes.append(
                f"{name} left empty: {value!r} has {len(value)} characters, over {limit}; {reason}"
            )
            operator.values[name] = ""
        elif len(value) > limit:
            errors.append(
                f"{operator.label}: {name} {value!r} has {len(value)} characters, over the limit "
                f"of {limit}; pick another entry in mapping.py or list it in DROPPED_VALUES"
            )
        elif any(ord(character) < 0x20 for character in value):
            errors.append(f"{operator.label}: {name} {value!r} holds a control character")


def resolve(lookup: Lookup, errors: list[str]) -> list[Operator]:
    operators = []
    gprs_position = 0
    for country in COUNTRIES:
        for index, name in enumerate(country.mms):
            operators.append(Operator("mms", country, country.index, index, name))
        for index, name in enumerate(country.gprs or ()):
            operators.append(Operator("gprs", country, gprs_position, index, name))
        gprs_position += country.gprs is not None
    for operator in operators:
        operator.provider, operator.provider_note = lookup.provider_of(operator)
        if operator.directory == "mms":
            operator.entry, operator.entry_note = lookup.mms_entry(operator)
            operator.values = mms_values(operator)
            apply_limits(operator, MMS_LIMITS, errors)
        else:
            operator.entry, operator.entry_note = lookup.gprs_entry(operator)
            operator.values = gprs_values(operator)
            apply_limits(operator, GPRS_LIMITS, errors)
    used_drops = {(op.directory,) + op.key + (name,) for op in operators for name in op.values}
    errors.extend(
        f"mapping.py: dropped value {key} names no listed operator"
        for key in mapping.DROPPED_VALUES
        if key not in used_drops
    )
    errors.extend(lookup.check_all_used())
    return operators


def coverage(operators: list[Operator], directory: str) -> tuple[int, int, float]:
    listed = [op for op in operators if op.directory == directory]
    covered = sum(1 for op in listed if op.values["apn"])
    return covered, len(listed), 100.0 * covered / len(listed)


def cpp_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_table(operators: list[Operator], directory: str, type_name: str, table: str) -> list[str]:
    fields = list(MMS_LIMITS if directory == "mms" else GPRS_LIMITS)
    lines = [f"const {type_name} {table} = {{{{"]
    rows: dict[int, list[Operator]] = {}
    for op in operators:
        if op.directory == directory:
            rows.setdefault(op.position, []).append(op)
    for position, country_ops in rows.items():
        lines.append(f"    // {position}: {country_ops[0].country.name}")
        lines.append("    {{")
        for op in country_ops:
            texts = [op.name] + [op.values[name] for name in fields]
            lines.append("        {" + ", ".join(cpp_string(text) for text in texts) + "},")
        lines.append("    }},")
    lines.append("}};")
    return lines


def write_cpp(path: Path, operators: list[Operator], source: str) -> None:
    lines = [
        "// Generated by tools/operators/generate.py from Debian's mobile-broadband-provider-info,",
        f"// {source}.",
        "// Do not edit by hand: change tools/operators/mapping.py and run the generator.",
        "",
        '#include "network/operator_params.h"',
        "",
        "namespace operator_params {",
        "",
        "// clang-format off",
        *cpp_table(operators, "mms", "MmsTable", "kMmsRows"),
        "",
        *cpp_table(operators, "gprs", "GprsTable", "kGprsRows"),
        "// clang-format on",
        "",
        "} // namespace operator_params",
    ]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_report(path: Path, operators: list[Operator], source: str) -> None:
    lines = [f"Operator parameters generated from {source}", ""]
    for directory in ("gprs", "mms"):
        covered, total, percent = coverage(operators, directory)
        lines.append(
            f"{directory.upper()} operators with an APN from the data: {covered}/{total} = "
            f"{percent:.1f}% (target {COVERAGE_TARGETS[directory]:.0f}%)"
        )
    for directory in ("gprs", "mms"):
        lines += ["", f"{directory.upper()} operators left without an APN:"]
        listed = [op for op in operators if op.directory == directory]
        lines += [f"    {op.label}" for op in listed if not op.values["apn"]]
    for directory, limits in (("mms", MMS_LIMITS), ("gprs", GPRS_LIMITS)):
        lines += ["", f"=== {directory.upper()} directory ==="]
        for op in (op for op in operators if op.directory == directory):
            lines += ["", op.label]
            if op.provider is None:
                lines.append("    provider: none in the data")
            else:
                provider = f'{op.provider.iso} "{op.provider.name}"'
                lines.append(f"    provider: {provider} ({op.provider_note})")
            kind = "MMS" if directory == "mms" else "internet"
            lines.append(f"    entry: {op.entry_note or f'no {kind} entry in the data'}")
            found = [name for name in limits if op.values[name]]
            empty = [name for name in limits if not op.values[name]]
            lines.append(f"    found: {', '.join(found) or '-'}; empty: {', '.join(empty) or '-'}")
            lines += [f"    note: {note}" for note in op.notes]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--xml", default=provider_data.DEFAULT_XML, help="serviceproviders.xml")
    parser.add_argument("--repo", default=str(REPO_ROOT), help="repository root to write into")
    arguments = parser.parse_args()

    xml_path = Path(arguments.xml)
    if not xml_path.is_file():
        print(f"error: {xml_path} not found; install mobile-broadband-provider-info",
              file=sys.stderr)
        return 1
    digest = hashlib.sha256(xml_path.read_bytes()).hexdigest()
    source = f"serviceproviders.xml (sha256 {digest})"

    errors: list[str] = []
    operators = resolve(Lookup(provider_data.load(str(xml_path)), errors), errors)
    if errors:
        print("error: nothing written:", file=sys.stderr)
        for error in errors:
            print(f"  {error}", file=sys.stderr)
        return 1

    repo = Path(arguments.repo)
    write_cpp(repo / "mms" / "operator_params.cpp", operators, source)
    write_report(repo / "mms" / "operator_params_report.txt", operators, source)
    for directory in ("gprs", "mms"):
        covered, total, percent = coverage(operators, directory)
        below = percent < COVERAGE_TARGETS[directory]
        print(
            f"{'warning: ' if below else ''}{directory.upper()}: {covered}/{total} = {percent:.1f}%"
            f" with an APN (target {COVERAGE_TARGETS[directory]:.0f}%)",
            file=sys.stderr if below else sys.stdout,
        )
    return 0


if __name__ == "__main__":
    sys.exit(main())
