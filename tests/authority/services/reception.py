"""Authorising documents: at once, or in a batch whose result is fetched by its receipt."""

import base64
import dataclasses
import hashlib

from ..access_key import AccessKey
from ..books import APPLICATION, Document, Parcel, Protocol, now
from ..families import CTE, NFE
from ..markup import element, fields
from ..service_tables import ANY_STATE
from ..verdicts import Rejection, Verdict

RECEIVED = Verdict(103, "Lote recebido com sucesso")
PROCESSED = Verdict(104, "Lote processado")
PROCESSING = Verdict(105, "Lote em processamento")
NOT_FOUND = Verdict(106, "Lote não localizado")
AUTHORISING = (100, 150)
DENYING = (110, 301, 302, 303)  # such a document is kept and numbered, but may not be used


def authorised(family):
    return Verdict(100, f"Autorizado o uso {'da' if family is NFE else 'do'} {family.title}")


def nfe_batch(call):
    def decision():
        notes = call.message.all("NFe")
        synchronous = call.message["indSinc"] == "1" and call.fault.kind != "asynchronous"
        call.require(len(notes) == 1 or not synchronous, 764)
        protocols = _judge_all(call, notes)
        if synchronous:
            return PROCESSED, protocol_xml(call, protocols[0])
        return RECEIVED, element("infRec", fields(nRec=_file_batch(call, state, protocols), tMed=1))

    state = call.state(call.message["NFe/infNFe/ide/cUF"])
    verdict, content = call.decide(decision, verdict_of_items=True)
    return call.root("retEnviNFe", call.opening(verdict), fields(cUF=state, dhRecbto=now()), content)


def batch(call):
    def decision():
        receipt_number = _file_batch(call, state, _judge_all(call, call.message.all(call.family.tag)))
        return RECEIVED, element("infRec", fields(nRec=receipt_number, dhRecbto=now(), tMed=1))

    state = call.state(call.message[f"{call.family.tag}/*/ide/cUF"])
    name = "retEnviCte" if call.family is CTE else "retEnviMDFe"
    return _transport_answer(call, name, state, *call.decide(decision, verdict_of_items=True))


def single(call):
    def decision():
        protocol = _judge(call, call.message, 1)
        return protocol.verdict, protocol_xml(call, protocol) if protocol.number else ""

    state = call.state(call.message["*/ide/cUF"])
    return _transport_answer(call, f"ret{call.operation.root}", state, *call.decide(decision, verdict_of_items=True))


def receipt(call):
    def decision():
        if call.fault.kind == "processing":
            return PROCESSING, ""
        if number not in call.books.batches:
            return NOT_FOUND, ""
        return PROCESSED, "".join(protocol_xml(call, p, item) for item, p in enumerate(call.books.batches[number], 1))

    number = call.message["nRec"]
    if not (len(number) == 15 and number.isdigit()):
        number = "0" * 15
    verdict, protocols = call.decide(decision)
    return call.root(
        f"retConsReci{call.family.tag}",
        fields(tpAmb=call.environment, verAplic=APPLICATION, nRec=number),
        verdict.xml,
        fields(cUF=call.state(number[1:3]), dhRecbto=now() if call.family is NFE else ""),
        protocols,
    )


def protocol_xml(call, protocol, item=1):
    """A protocol as this call shows it, which a scripted fault may falsify."""
    another_digest = base64.b64encode(hashlib.sha1(b"another document").digest()).decode()
    if call.fault.strikes("wrong-digest", item):
        protocol = dataclasses.replace(protocol, digest=another_digest)
    if call.fault.strikes("other-protocol", item):
        another_key = protocol.key.with_number(999_999_999 - protocol.key.number)
        protocol = dataclasses.replace(protocol, key=another_key, digest=another_digest)
    return protocol.xml(call.family, call.version)


def keep(family, books, document, verdict, authoriser=ANY_STATE):
    """Gives a document its protocol, enters it in the books and readies it for distribution."""
    info = document.find("*")
    key = AccessKey.of_document(document)
    protocol = Protocol(key, info["ide/tpAmb"], verdict, _digest(document), books.next_number(key.state))
    books.documents[key] = Document(protocol, authoriser)
    if family is NFE:
        books.parcels.append(Parcel("resNFe_v1.01.xsd", key, _summary(info, protocol)))
    version = info.attributes.get("versao", "")
    wrapper = family.forms[document.name].wrapper
    joined = element(wrapper, document.xml, protocol.xml(family, version), xmlns=family.namespace, versao=version)
    books.parcels.append(Parcel(f"proc{document.name}_v{version}.xsd", key, joined))
    return protocol


def _judge_all(call, documents):
    return [_judge(call, document, item) for item, document in enumerate(documents, 1)]


def _judge(call, document, item):
    try:
        _check_document(call, document)
        _check_number(call, AccessKey.of_document(document))
        verdict = call.scripted_verdict() if call.fault.strikes("verdict", item) else authorised(call.family)
    except Rejection as rejection:
        verdict = rejection.verdict
    if verdict.code in AUTHORISING + DENYING:
        return keep(call.family, call.books, document, verdict, call.authoriser)
    return Protocol(AccessKey.of_document(document), call.environment, verdict, _digest(document))


def _check_document(call, document):
    family, info = call.family, document.find("*")
    ide, issuer = info.find("ide"), info.find("emit").tax_id
    call.check_signature(document, issuer)
    call.check_environment(ide["tpAmb"])
    year_month = ide["dhEmi"][2:4] + ide["dhEmi"][5:7]
    key = AccessKey.compose(
        ide["cUF"], year_month, issuer, ide["mod"], ide["serie"], ide[family.number], ide["tpEmis"], ide[family.code]
    )
    call.require(AccessKey.of_document(document) == key and ide["cDV"] == key[-1], 502, key)
    call.require(ide["mod"] != "65" or document["infNFeSupl/qrCode"], 394)
    if modal := info.find("infModal/*") or info.find("infCTeNorm/infModal/*"):
        call.require(modal.name in family.modals, 580, modal.name)
        call.check_schema(modal, f"{family.modals[modal.name]}_v{call.version}.xsd", 580)


def _check_number(call, key):
    for held, document in call.books.documents.items():
        if (held.series, held.number) == (key.series, key.number):
            if held != key:
                raise call.rejection(539, f"ch{call.family.tag}:{held}")
            raise call.rejection(218 if document.cancelled else 204, f"nProt:{document.protocol.number}")
    call.require(not any(voided.overlaps(key.series, key.number, key.number) for voided in call.books.voided), 206)


def _file_batch(call, state, protocols):
    number = call.books.next_number(state)
    call.books.batches[number] = protocols
    return number


def _transport_answer(call, name, state, verdict, content):
    return call.root(name, fields(tpAmb=call.environment, cUF=state, verAplic=APPLICATION), verdict.xml, content)


def _digest(document):
    return document["Signature/SignedInfo/Reference/DigestValue"]


def _summary(info, protocol):
    issuer = info.find("emit")
    content = fields(
        chNFe=protocol.key,
        CNPJ=issuer["CNPJ"],
        CPF=issuer["CPF"],
        xNome=issuer["xNome"],
        IE=issuer["IE"],
        dhEmi=info["ide/dhEmi"],
        tpNF=info["ide/tpNF"],
        vNF=info["total/ICMSTot/vNF"],
        digVal=protocol.digest,
        dhRecbto=protocol.time,
        nProt=protocol.number,
        cSitNFe=2 if protocol.verdict.code in DENYING else 1,
    )
    return element("resNFe", content, xmlns=NFE.namespace, versao="1.01")
