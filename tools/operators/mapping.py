# SPDX-License-Identifier: GPL-3.0-or-later
"""How the directory's operators are found in serviceproviders.xml, with the reason for each
exception to plain name matching.

Operators are matched within their country by name, ignoring case, blanks and punctuation.
Every other decision is written down here, one line of reason each, so that a refresh of the
data can be reviewed against it.
"""

from typing import NamedTuple


class Alias(NamedTuple):
    provider: str  # provider name as written in the data, same country
    reason: str


class EntrySource(NamedTuple):
    iso: str
    provider: str
    apn: str  # value attribute of the APN entry to take
    reason: str


# Listed name -> provider of the same country, for both directories.
PROVIDER_ALIASES: dict[tuple[str, str], Alias] = {
    ("de", "T-Mobile"): Alias("T-Mobile(Telekom)", "T-Mobile Germany now trades as Telekom"),
    ("gb", "O2 Payandgo"): Alias("O2", "O2's pay-as-you-go tariff, on O2's network"),
    ("gb", "Orange"): Alias("EE", "Orange UK merged with T-Mobile UK into EE"),
    ("gb", "T-Mobile"): Alias("EE", "T-Mobile UK merged with Orange UK into EE"),
    ("gb", "Virgin"): Alias("Virgin Mobile", "the data uses the full brand name"),
    ("gb", "Vodafone Prepay"): Alias("Vodafone", "Vodafone UK's prepaid tariff"),
    ("si", "Izi Mobil"): Alias("Mobitel", "izimobil is Mobitel's prepaid brand"),
    ("si", "izimobil"): Alias("Mobitel", "izimobil is Mobitel's prepaid brand"),
    ("si", "Si Mobil"): Alias("Vodafone / Simobil", "Si.mobil is listed with its Vodafone tie"),
    ("si", "Simobil"): Alias("Vodafone / Simobil", "Si.mobil is listed with its Vodafone tie"),
    ("si", "Bob"): Alias("Vodafone / Simobil", "Bob is Si.mobil's prepaid brand"),
    ("pt", "MEO"): Alias("TMN", "TMN was renamed MEO in 2014"),
    ("ch", "Orange"): Alias("Salt", "Orange Switzerland was renamed Salt in 2015"),
    ("es", "Telefonica"): Alias("Movistar (Telefónica)", "Movistar is Telefónica's mobile brand"),
    ("es", "Movistar"): Alias("Movistar (Telefónica)", "listed together with its owner's name"),
    ("sk", "T-Mobile"): Alias("Slovak Telekom", "T-Mobile Slovakia merged into Slovak Telekom"),
    ("ru", "МТС"): Alias("MTS", "the data spells MTS in Latin letters only"),
    ("pl", "ERA"): Alias("T-Mobile", "Era was renamed T-Mobile Polska in 2011"),
    ("it", "TRE"): Alias("3", "3 Italia is listed as '3'"),
    ("hu", "Pannon (contract)"): Alias("Telenor", "Pannon was renamed Telenor Hungary in 2010"),
    ("gr", "T-Cosmote"): Alias("Cosmote", "listed without the Telekom prefix"),
    ("fr", "Bouygues"): Alias("Bouygues Telecom", "the data uses the full company name"),
    ("fr", "Free"): Alias("Free Mobile", "the data uses the full brand name"),
    ("au", "Virgin"): Alias("Virgin Mobile", "the data uses the full brand name"),
    ("at", "A1"): Alias("A1/Telekom Austria", "listed together with its owner's name"),
    ("br", "Brazil Telecom"): Alias("Brasil Telecom", "the data uses the Portuguese spelling"),
    ("bg", "Telenor"): Alias("GloBul", "GloBul was renamed Telenor Bulgaria in 2014"),
    ("hr", "T-mobile HR"): Alias("T-Mobile", "listed without the country suffix"),
    ("cz", "Eurotel"): Alias("O2", "Eurotel became Telefónica O2 Czech Republic in 2006"),
    ("dk", "Sonofon"): Alias("Telenor", "Sonofon was renamed Telenor Denmark in 2009"),
    ("fi", "Radiolinja"): Alias("Elisa", "Radiolinja was renamed Elisa in 2004"),
    ("fi", "Sonera"): Alias("Telia", "Sonera now trades as Telia Finland"),
    ("no", "Teila N"): Alias("Netcom", "Telia Norway, formerly NetCom, is still listed as Netcom"),
    ("za", "Virgin"): Alias("Virgin Mobile", "the data uses the full brand name"),
    ("eg", "MobilNil"): Alias("MobiNil", "the data spells it MobiNil"),
    ("ua", "KiyvStar"): Alias("kyivstar", "the data spells it Kyivstar"),
    ("ua", "Beeline UA"): Alias("Beeline", "listed without the country suffix"),
    ("ua", "UMC Ukraine"): Alias("MTS", "UMC was renamed MTS Ukraine in 2007"),
    ("ua", "Vodafone-MTS"): Alias("MTS", "MTS Ukraine has traded as Vodafone Ukraine since 2015"),
    ("lt", "Omnitel"): Alias("Omnitel (contract)", "listed with its contract plan in the name"),
    ("lt", "Omnitel Ezio"): Alias("Omnitel (contract)", "Ežys is Omnitel's prepaid brand"),
    ("lt", "Tele2 Pildyk"): Alias("TELE2 GPRS", "Pildyk is Tele2 Lithuania's prepaid brand"),
    ("in", "Idea"): Alias("Idea Cellular", "the data uses the full company name"),
    ("in", "CellOne"): Alias("BSNL/CellOne", "CellOne is BSNL's mobile brand"),
    ("lv", "Okarte"): Alias("LMT", "O!karte is LMT's prepaid brand"),
    ("lv", "Zelta zivtina"): Alias("Tele2", "Zelta Zivtiņa is Tele2 Latvia's prepaid brand"),
    ("lv", "BITE Latvia"): Alias("Bite", "listed without the country suffix"),
    ("ee", "Telia"): Alias("EMT", "EMT was renamed Telia Estonia in 2016"),
    ("cy", "Cyta"): Alias("Cytamobile-Vodafone", "Cyta's mobile service, listed with its partner"),
    ("ba", "BH TELECOM"): Alias("BH GSM", "BH Telecom's mobile network BH Mobile"),
    ("ba", "ERONET"): Alias("HT-ERONET", "listed with its owner HT's prefix"),
}

# Listed name -> the APN entry that holds the operator's MMS service, where the operator's own
# provider has none or a wrong one. Misfiled entries are recognised by their APN or MMS centre.
MMS_ENTRY_SOURCES: dict[tuple[str, str], EntrySource] = {
    ("de", "Vodafone"): EntrySource(
        "de", "Bild Mobil", "event.vodafone.de",
        "Vodafone's own entry has none; Bild Mobil lists Vodafone Germany's 'VF DE MMS'"),
    ("de", "E-Plus"): EntrySource(
        "de", "AldiTalk/MedionMobile", "mms.eplus.de",
        "E-Plus's own entry has none; its reseller Aldi Talk lists the 'E-plus MMS' entry"),
    ("gb", "Vodafone"): EntrySource(
        "gb", "Asda Mobile", "asdamobiles.co.uk",
        "Vodafone UK's own entry has none; Asda Mobile, on Vodafone, uses Vodafone's MMS proxy"),
    ("gb", "Vodafone Prepay"): EntrySource(
        "gb", "Asda Mobile", "asdamobiles.co.uk",
        "Vodafone UK's own entry has none; Asda Mobile, on Vodafone, uses Vodafone's MMS proxy"),
    ("gb", "O2"): EntrySource(
        "gb", "giffgaff", "wap.o2.co.uk",
        "O2's own entry has none; the 'O2 MMS' entry is listed under its sub-brand giffgaff"),
    ("gb", "O2 Payandgo"): EntrySource(
        "gb", "giffgaff", "wap.o2.co.uk",
        "O2's own entry has none; the 'O2 MMS' entry is listed under its sub-brand giffgaff"),
    ("gb", "3"): EntrySource(
        "at", "Drei (3)", "three.co.uk",
        "Three UK's MMS entry (APN three.co.uk) is misfiled under Austria's Drei"),
    ("se", "Telia"): EntrySource(
        "se", "Halebop", "mms.telia.se",
        "Telia's own entry has none; its brand Halebop lists Telia's mms.telia.se"),
    ("se", "Tele2"): EntrySource(
        "se", "Comviq", "internet.tele2.se",
        "Tele2's own entry has none; its brand Comviq lists the 'Tele2 MMS' entry"),
    ("si", "Mobitel"): EntrySource(
        "kh", "Cellcard", "internet",
        "Mobitel Slovenia's entry (mms.mobitel.si) is misfiled under Cambodia's Mobitel"),
    ("si", "Izi Mobil"): EntrySource(
        "kh", "Cellcard", "internet",
        "Mobitel Slovenia's entry (mms.mobitel.si) is misfiled under Cambodia's Mobitel"),
    ("pt", "Optimus"): EntrySource(
        "pt", "Kanguru", "umts",
        "Optimus's own entry has none; its broadband brand Kanguru lists 'Optimus MMS'"),
    ("es", "Orange"): EntrySource(
        "am", "Orange", "orangemms",
        "Orange Spain's MMS entry (mms.orange.es) is misfiled under Armenia's Orange"),
    ("es", "Movistar"): EntrySource(
        "bn", "DSTCOM", "mms.movistar.es",
        "Movistar Spain's MMS entry (APN mms.movistar.es) is misfiled under Brunei's DSTCOM"),
    ("ru", "МТС"): EntrySource(
        "by", "MTS", "mms.mts.ru",
        "MTS Russia's MMS entry (APN mms.mts.ru) is misfiled under MTS Belarus"),
    ("it", "TIM"): EntrySource(
        "br", "TIM", "unico.tim.it",
        "TIM Italy's MMS entry (APN unico.tim.it, mms.tim.it) is misfiled under TIM Brasil"),
    ("it", "TRE"): EntrySource(
        "it", "Fastweb", "tre.it",
        "3 Italia's own entry has none; Fastweb, on 3's network, lists 3's MMS (APN tre.it)"),
    ("ie", "Meteor"): EntrySource(
        "ie", "E-Mobile", "mms.mymeteor.ie",
        "Meteor's own entry has none; eMobile, on Meteor's network, lists mms.mymeteor.ie"),
    ("gr", "T-Cosmote"): EntrySource(
        "gh", "GloGhana", "mms",
        "Cosmote's MMS entry (mmsc.cosmote.gr) is misfiled under Ghana's GloGhana"),
    ("au", "Optus"): EntrySource(
        "au", "Amaysim", "mms",
        "Optus's own MMS entry has no MMS centre; Amaysim, on Optus, lists the full 'Optus MMS'"),
    ("au", "Three"): EntrySource(
        "at", "Drei (3)", "3services",
        "Three Australia's MMS entry (mmsc.three.net.au) is misfiled under Austria's Drei"),
    ("at", "T-Mobile"): EntrySource(
        "at", "VOLmobil", "gprsmms",
        "T-Mobile's own entries carry UK and US MMS centres; VOLmobil lists mmsc.t-mobile.at"),
    ("br", "Claro"): EntrySource(
        "ar", "Claro", "mms.claro.com.br",
        "Claro Brasil's MMS entry (APN mms.claro.com.br) is misfiled under Claro Argentina"),
    ("fi", "Elisa"): EntrySource(
        "fi", "Saunalahti", "mms.saunalahti.fi",
        "Elisa's own entry has none; Saunalahti, Elisa's brand, lists its MMS service"),
    ("no", "Onecall"): EntrySource(
        "no", "Network Norway", "mms",
        "One Call was a Network Norway brand; its own entry has no MMS APN"),
    ("za", "Virgin"): EntrySource(
        "gb", "Virgin Mobile", "vmms",
        "Virgin South Africa's entry (mms.virginmobile.co.za) is misfiled under the UK"),
    ("ua", "MTS"): EntrySource(
        "by", "MTS", "mms.umc.ua",
        "MTS Ukraine's (formerly UMC) MMS entry (APN mms.umc.ua) is misfiled under MTS Belarus"),
    ("ua", "UMC Ukraine"): EntrySource(
        "by", "MTS", "mms.umc.ua",
        "UMC's MMS entry (APN mms.umc.ua) is misfiled under MTS Belarus"),
    ("ua", "Vodafone-MTS"): EntrySource(
        "by", "MTS", "mms.umc.ua",
        "MTS Ukraine's (formerly UMC) MMS entry (APN mms.umc.ua) is misfiled under MTS Belarus"),
    ("ua", "LIFE"): EntrySource(
        "bw", "Mascom Wireless", "mms",
        "life:)'s MMS entry (mms.life.com.ua) is misfiled under Botswana's Mascom"),
    ("ua", "Beeline UA"): EntrySource(
        "am", "Beeline", "mms.beeline.ua",
        "Beeline Ukraine's MMS entry (APN mms.beeline.ua) is misfiled under Beeline Armenia"),
    ("in", "VodaFone"): EntrySource(
        "al", "Vodafone", "portalnmms",
        "Vodafone India's own entry lacks the MMS centre; the full one is misfiled under Albania"),
    ("lv", "Zelta zivtina"): EntrySource(
        "lt", "TELE2 GPRS", "mms.tele2.lv",
        "Tele2 Latvia's MMS entry (APN mms.tele2.lv) is misfiled under Tele2 Lithuania"),
}

# APN entries never taken for the provider they are filed under: they belong to another network.
# Keyed by country, provider, APN value and MMS centre.
FOREIGN_ENTRIES: dict[tuple[str, str, str, str], str] = {
    ("gb", "Virgin Mobile", "orange.acte", "http://mms.orange.fr"): "Orange France's MMS service",
    ("gb", "Virgin Mobile", "vmms", "http://mms.virginmobile.co.za"):
        "Virgin Mobile South Africa's MMS service",
    ("ee", "Elisa", "mms", "http://mms.elisa.fi"): "Elisa Finland's MMS centre",
    ("ee", "Tele2", "internet.tele2.fi", "http://mmsc.tele2.fi"): "Tele2 Finland's MMS service",
    ("in", "Idea Cellular", "mms", "http://mms.idea.pl"):
        "a Polish MMS centre behind Orange Poland's proxy",
}

# Values found in the data that the camera cannot take, left empty on purpose. A value over its
# limit without an entry here stops the generator.
DROPPED_VALUES: dict[tuple[str, str, str, str], str] = {
    ("mms", "us", "T-Mobile", "url"): "the data has no shorter MMS centre for T-Mobile US",
    ("mms", "gb", "Vodafone", "url"): "the data has no shorter MMS centre for Vodafone UK",
    ("mms", "gb", "Vodafone Prepay", "url"): "the data has no shorter MMS centre for Vodafone UK",
    ("mms", "gb", "ASDA Mobile", "url"): "the data has no shorter MMS centre for Asda Mobile",
    ("mms", "fr", "Bouygues", "url"): "the data has no shorter MMS centre for Bouygues",
    ("mms", "eg", "Vodafone", "url"): "the data has no shorter MMS centre for Vodafone Egypt",
}

# Operators the camera reaches without an MMS proxy: gateway and port stay empty whatever the
# data holds.
WITHOUT_MMS_PROXY: dict[tuple[str, str], str] = {
    ("fr", "Free"): "the camera sends MMS on Free without a proxy",
    ("ee", "EMT"): "the camera sends MMS on Estonian networks without a proxy",
    ("ee", "ELISA"): "the camera sends MMS on Estonian networks without a proxy",
    ("ee", "TELE2"): "the camera sends MMS on Estonian networks without a proxy",
    ("ee", "Telia"): "the camera sends MMS on Estonian networks without a proxy",
}
