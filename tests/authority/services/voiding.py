"""Voiding a range of numbers that will never be used."""

from ..books import VoidedRange, now
from ..families import NFE
from ..markup import element, fields
from ..verdicts import Verdict


def void(call):
    def decision():
        call.check_environment(info["tpAmb"])
        call.check_signature(call.message, info.tax_id)
        series = f"{info.tax_id:0>14}{info['mod']}{info['serie']:0>3}"
        first, last = (int(info[name]) for name in bounds)
        year = info["ano"] if call.family is NFE else ""
        call.require(info.attributes.get("Id") == f"ID{info['cUF']}{year}{series}{first:09}{last:09}", 502)
        call.require(first <= last, 224)
        for earlier in call.books.voided:
            if (earlier.series, earlier.first, earlier.last) == (series, first, last):
                return call.rejection(563).verdict, earlier.protocol
            call.require(not earlier.overlaps(series, first, last), 256)
        voided = VoidedRange(series, first, last, call.books.next_number(state))
        call.require(not any(voided.overlaps(key.series, key.number, key.number) for key in call.books.documents), 241)
        call.books.voided.append(voided)
        return Verdict(102, "Inutilização de número homologado"), voided.protocol

    info = call.message.find("infInut")
    state = call.state(info["cUF"])
    bounds = (f"{call.family.number}Ini", f"{call.family.number}Fin")
    verdict, number = call.decide(decision)
    echoed = {name: info[name] for name in ("ano", "CNPJ", "mod", "serie", *bounds)} if number else {}
    content = fields(cUF=state, **echoed, dhRecbto=now(), nProt=number)
    return call.root(f"retInut{call.family.tag}", element("infInut", call.opening(verdict), content))
