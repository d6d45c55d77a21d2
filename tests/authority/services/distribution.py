"""Distribution. Unlike the real service it gives a taxpayer all that it holds, their own documents included."""

import base64
import gzip

from ..books import now
from ..call import same_holder
from ..families import NFE
from ..faults import gzip_bomb, tiny_elements
from ..markup import element, fields
from ..verdicts import Verdict

MOST_IN_ONE_ANSWER = 50


def distribute(call):
    def decision():
        call.require(same_holder(call.client, call.message.tax_id), 593)
        numbers = _wanted(call, parcels)[:MOST_IN_ONE_ANSWER]
        if not numbers:
            return Verdict(137, "Nenhum documento localizado"), ""
        packed = (_pack(call, parcels[number - 1], number, item) for item, number in enumerate(numbers, 1))
        return Verdict(138, "Documento localizado"), position(numbers[-1]) + element("loteDistDFeInt", *packed)

    def position(last):
        return fields(ultNSU=f"{last:015}", maxNSU=f"{len(parcels):015}")

    parcels = call.books.parcels
    verdict, content = call.decide(decision)
    time = now() if call.family is NFE else now()[:19]  # the others' schemas allow no offset
    return call.root("retDistDFeInt", call.opening(verdict), fields(dhResp=time), content or position(len(parcels)))


def _wanted(call, parcels):
    """The NSUs that the request asks for."""
    if key := call.message[f"consCh{call.family.tag}/*"]:
        return [n for n, parcel in enumerate(parcels, 1) if parcel.key == key and parcel.schema.startswith("proc")][:1]
    one = call.message["consNSU/NSU"]
    number = int(one or call.message["distNSU/ultNSU"] or 0)
    call.require(number <= len(parcels), 589)
    return [n for n in range(1, len(parcels) + 1) if (n == number if one else n > number)]


def _pack(call, parcel, number, item):
    bomb = call.fault.strikes("gzip-bomb", item) and (call.fault.item or item == 1)  # one is enough
    data = gzip_bomb() if bomb else gzip.compress(call.fault.spoil(parcel.xml).encode())
    if call.fault.strikes("tiny-elements", item):
        data = tiny_elements()
    return element("docZip", base64.b64encode(data).decode(), NSU=f"{number:015}", schema=parcel.schema)
