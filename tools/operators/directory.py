# SPDX-License-Identifier: GPL-3.0-or-later
"""The countries and operator names of the built-in directory, in the program's order.

Must stay in step with mms/operator_directory.cpp: every generated row carries its operator
name, and tests/engine/test_operator_directory.cpp compares those names with the directory.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Country:
    index: int
    iso: str  # country code of serviceproviders.xml
    name: str
    mms: tuple[str, ...]
    gprs: tuple[str, ...] | None  # None: the country has no GPRS position


COUNTRIES = (
    Country(0, "cn", "China", ("China Mobile", "China Unicom"), ("China Mobile", "China Unicom")),
    Country(1, "us", "United States", ("T-Mobile", "AT&T"), ("T-Mobile", "AT&T")),
    Country(
        2,
        "de",
        "Deutschland",
        ("Vodafone", "T-Mobile", "E-Plus", "O2"),
        ("Vodafone", "T-Mobile", "E-Plus", "O2"),
    ),
    Country(
        3,
        "gb",
        "United Kingdom",
        (
            "Vodafone",
            "O2",
            "O2 Payandgo",
            "Orange",
            "3",
            "Virgin",
            "Vodafone Prepay",
            "BT Mobile",
            "ASDA Mobile",
        ),
        ("Vodafone", "O2", "T-Mobile", "Orange", "3", "Virgin", "Tesco Mobile", "ASDA Mobile"),
    ),
    Country(4, "ca", "Canada", ("Fido", "Rogers"), ("Fido", "Rogers")),
    Country(5, "se", "Sweden", ("Telenor", "Telia", "Tele2 "), ("Telenor", "Telia", "Tele2")),
    Country(
        6,
        "si",
        "Slovenia",
        ("Mobitel", "Izi Mobil", "Si Mobil", "Bob", "Telemach"),
        ("Mobitel", "Simobil", "izimobil", "Bob", "Telemach"),
    ),
    Country(7, "pt", "Portugal", ("Optimus", "Vodafone", "MEO"), ("Optimus", "Vodafone", "MEO")),
    Country(8, "tr", "Turkey", ("Avea", "Turkcell"), ("Avea", "Turkcell")),
    Country(
        9, "ch", "Schweiz", ("Orange", "Sunrise", "Swisscom"), ("Orange", "Sunrise", "Swisscom")
    ),
    Country(
        10,
        "es",
        "Spain",
        ("Orange", "Vodafone", "Telstra", "Movistar"),
        ("Amena", "Vodafone", "Telefonica", "Orange"),
    ),
    Country(11, "sk", "Slovakia", ("T-Mobile", "Orange", "O2"), ("T-Mobile", "Orange", "O2")),
    Country(
        12,
        "ru",
        "Russia",
        ("Мегафон", "Билайн", "МТС", "Tele2"),
        ("Мегафон", "Билайн", "МТС", "Tele2"),
    ),
    Country(13, "ro", "Romania", ("Orange", "Telekom", "Vodafone"), ("Orange",)),
    Country(14, "pl", "Poland", ("ERA", "Orange", "Plus", "Heyah", "Play"), ("ERA", "Orange")),
    Country(15, "nl", "Netherlands", ("T-Mobile", "Vodafone"), ("T-Mobile", "Vodafone")),
    Country(
        16, "it", "Italy", ("TIM", "Vodafone", "WIND", "TRE"), ("TIM", "Vodafone", "WIND", "TRE")
    ),
    Country(17, "ie", "Ireland", ("Meteor", "Vodafone"), ("Meteor", "Vodafone")),
    Country(
        18,
        "hu",
        "Hungary",
        ("T-Mobile", "Vodafone"),
        ("Pannon (contract)", "Vodafone", "T-Mobile"),
    ),
    Country(19, "gr", "Greece", ("T-Cosmote", "Vodafone"), ("T-Cosmote", "Vodafone")),
    Country(20, "fr", "France", ("Bouygues", "Orange", "SFR", "Free"), ("Bouygues", "Orange")),
    Country(
        21,
        "au",
        "Australia",
        ("Optus", "Telstra", "Mic1", "Vodafone", "Three", "Virgin"),
        ("Optus", "Telstra", "Vodafone", "Three", "Virgin"),
    ),
    Country(22, "at", "Oesterreich", ("A1", "T-Mobile"), ("A1", "T-Mobile")),
    Country(23, "br", "Brazil", ("Brazil Telecom", "Claro"), ("Brazil Telecom", "Claro")),
    Country(
        24, "bg", "Bulgaria", ("M-tel", "Vivacom", "Telenor"), ("M-tel", "Vivacom", "Telenor")
    ),
    Country(25, "hr", "Croatia", ("VIPNet", "T-mobile HR"), ("VIPNet",)),
    Country(
        26,
        "cz",
        "Ceska republika",
        ("Eurotel", "O2", "T-Mobile", "Vodafone"),
        ("Eurotel", "O2", "T-Mobile", "Vodafone"),
    ),
    Country(27, "dk", "Denmark", ("Sonofon", "TDC", "Telia"), ("TDC", "Telia")),
    Country(
        28,
        "fi",
        "Finland",
        ("Alands", "DNA", "Sonera", "Elisa"),
        ("Radiolinja", "DNA", "Sonera", "Elisa"),
    ),
    Country(29, "nz", "New Zealand", ("Vodafone",), ("Vodafone",)),
    Country(
        30,
        "no",
        "Norway",
        ("Teila N", "Telenor", "Onecall", "Tele2", "NetworkNorway", "Chess"),
        ("Teila N", "Telenor", "Tele2", "NetworkNorway"),
    ),
    Country(
        31,
        "za",
        "South Africa",
        ("Cell C", "Virgin", "MTN", "Vodacom"),
        ("Cell C", "Vodacom", "MTN"),
    ),
    Country(32, "eg", "Egypt", ("MobilNil", "Vodafone"), ("MobilNil", "Vodafone")),
    Country(
        33,
        "ua",
        "Ukraine",
        ("KiyvStar", "MTS", "LIFE", "Beeline UA", "UMC Ukraine", "Vodafone-MTS"),
        ("KiyvStar", "MTS", "LIFE", "Beeline UA", "Vodafone-MTS"),
    ),
    Country(
        34,
        "lt",
        "Lithuania",
        ("Omnitel", "Omnitel Ezio", "Tele2 Pildyk", "Bite"),
        ("Omnitel", "Bite"),
    ),
    Country(
        35,
        "in",
        "India",
        ("Idea", "CellOne", "BPL", "Airtel", "VodaFone"),
        ("Idea", "BPL", "Airtel", "VodaFone"),
    ),
    Country(36, "lv", "Latvia", ("Okarte", "Zelta zivtina", "BITE Latvia"), ("LMT",)),
    Country(37, "na", "Namibia", ("MTC",), ("MTC",)),
    Country(
        38, "ee", "Estonia", ("EMT", "ELISA", "TELE2", "Telia"), ("EMT", "ELISA", "TELE2", "Telia")
    ),
    Country(
        39, "be", "Belgium", ("Proximus", "Mobistar", "Base"), ("Proximus", "Mobistar", "Base")
    ),
    Country(40, "cy", "Cyprus", ("Cyta",), ("Cyta",)),
    Country(41, "ky", "Cayman Islands", ("Digicel",), None),
    Country(42, "il", "Israel", ("Golan Telecom",), ("Golan Telecom",)),
    Country(
        43,
        "ba",
        "Bosnia and Herzegovina",
        ("BH TELECOM", "M TEL", "ERONET"),
        ("BH TELECOM", "M TEL", "ERONET"),
    ),
)
