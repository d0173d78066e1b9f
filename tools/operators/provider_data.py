# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading serviceproviders.xml (Debian package mobile-broadband-provider-info)."""

import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

DEFAULT_XML = "/usr/share/mobile-broadband-provider-info/serviceproviders.xml"


@dataclass(frozen=True)
class ApnEntry:
    value: str
    # "mms-internet-hipri" lists several uses in one attribute.
    usages: frozenset[str]
    plans: frozenset[str]
    name: str
    username: str
    password: str
    mmsc: str
    mmsproxy: str

    def describe(self) -> str:
        usage = "+".join(sorted(self.usages)) or "unspecified use"
        plan = "+".join(sorted(self.plans))
        label = f' "{self.name}"' if self.name else ""
        centre = f", MMS centre {self.mmsc}" if self.mmsc else ""
        return f'APN "{self.value}"{label} ({usage}{", " + plan if plan else ""}{centre})'


@dataclass(frozen=True)
class Provider:
    iso: str
    names: tuple[str, ...]
    apns: tuple[ApnEntry, ...]

    @property
    def name(self) -> str:
        return self.names[0]


def _text(element, tag: str) -> str:
    child = element.find(tag)
    return (child.text or "").strip() if child is not None else ""


def _apn_entry(element) -> ApnEntry:
    usages = set()
    for usage in element.findall("usage"):
        usages.update(usage.get("type", "").split("-"))
    return ApnEntry(
        value=element.get("value", "").strip(),
        usages=frozenset(usages - {""}),
        plans=frozenset(plan.get("type", "") for plan in element.findall("plan")),
        name=_text(element, "name"),
        username=_text(element, "username"),
        password=_text(element, "password"),
        mmsc=_text(element, "mmsc"),
        mmsproxy=_text(element, "mmsproxy"),
    )


def load(path: str) -> dict[str, list[Provider]]:
    """Providers of each country code, in the order of the file."""
    root = ElementTree.parse(path).getroot()
    countries: dict[str, list[Provider]] = {}
    for country in root.findall("country"):
        iso = country.get("code", "")
        providers = countries.setdefault(iso, [])
        for provider in country.findall("provider"):
            names = tuple((name.text or "").strip() for name in provider.findall("name"))
            apns = tuple(_apn_entry(apn) for apn in provider.iter("apn"))
            providers.append(Provider(iso, names, apns))
    return countries


def normalized(name: str) -> str:
    """Name for matching: case, blanks and punctuation do not count ("Cell C" = "Cell-c")."""
    return re.sub(r"\W|_", "", name.casefold())


def find_provider(countries: dict[str, list[Provider]], iso: str, name: str) -> Provider | None:
    wanted = normalized(name)
    for provider in countries.get(iso, []):
        if any(normalized(candidate) == wanted for candidate in provider.names):
            return provider
    return None


def mms_candidates(provider: Provider) -> list[ApnEntry]:
    """MMS entries, those with an MMS centre first; failing any, an internet entry that
    carries the MMS centre itself."""
    mms = [apn for apn in provider.apns if "mms" in apn.usages]
    if mms:
        return sorted(mms, key=lambda apn: not apn.mmsc)
    return [apn for apn in provider.apns if "internet" in apn.usages and apn.mmsc]


def internet_candidates(provider: Provider) -> list[ApnEntry]:
    """Internet entries, postpaid first; failing any, entries that state no use at all."""
    internet = [apn for apn in provider.apns if "internet" in apn.usages]
    if not internet:
        internet = [apn for apn in provider.apns if not apn.usages]
    return sorted(internet, key=lambda apn: "postpaid" not in apn.plans)
