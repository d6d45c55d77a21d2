"""Registering events: NF-e takes them in batches, CT-e and MDF-e one at a time."""

from ..books import APPLICATION, Event, Parcel, now
from ..families import NFE, Effect
from ..markup import element, fields
from ..verdicts import Rejection, Verdict

REGISTERING = (134, 135, 136, 155)
EPEC = "110140"


def batch(call):
    def decision():
        answers = (_answer(call, event, item) for item, event in enumerate(call.message.all("evento"), 1))
        return Verdict(128, "Lote de Evento Processado"), "".join(answers)

    verdict, answers = call.decide(decision, verdict_of_items=True)
    lot = call.message["idLote"]
    opening = _opening(call, call.message.find("evento/infEvento"), verdict)
    return call.root("retEnvEvento", fields(idLote=lot if lot.isdigit() else 0), opening, answers)


def single(call):
    try:
        call.check_message()
    except Rejection as rejection:
        return _result(call, _opening(call, call.message.find("infEvento"), rejection.verdict))
    return _answer(call, call.message, 1)


def _answer(call, event, item):
    info = event.find("infEvento")
    try:
        verdict = _judge(call, event, info)
        if call.fault.strikes("verdict", item):
            verdict = call.scripted_verdict()
    except Rejection as rejection:
        verdict = rejection.verdict

    key_tag = f"ch{call.family.tag}"
    key, registered = info[key_tag], verdict.code in REGISTERING
    number = call.books.next_number(key[:2]) if registered else ""
    content = fields(
        **{key_tag: key},
        tpEvento=info["tpEvento"],
        xEvento=call.family.events[info["tpEvento"]].description if registered else "",
        nSeqEvento=info["nSeqEvento"],
        cOrgaoAutor=_author(call, info),
        dhRegEvento=now(),
        nProt=number,
    )
    answer = _result(call, _opening(call, info, verdict) + content, number)
    if registered:
        _keep(call, event, answer, number)
    return answer


def _author(call, info):
    """Whose an NF-e's EPEC is, which its answer repeats as the EPEC's schema demands; no other answer names it."""
    return info.find("detEvento")["cOrgaoAutor"] if call.family is NFE and info["tpEvento"] == EPEC else ""


def _judge(call, event, info):
    family, code, sequence = call.family, info["tpEvento"], info["nSeqEvento"]
    key = call.check_key(info[f"ch{family.tag}"])
    call.check_environment(info["tpAmb"])
    call.require(code in family.events, 491)
    kind = family.events[code]
    detail = info.find("detEvento" if family is NFE else "detEvento/*")
    call.check_schema(detail, family.event_schema(code, call.version), 493)
    identifiers = (f"ID{code}{key}{sequence:0>{width}}" for width in (2, 3))  # the schema fixes the width
    call.require(info.attributes.get("Id") in identifiers, 572)
    call.check_signature(event, info.tax_id)
    call.require(kind.by_anyone or info.tax_id.zfill(14) == key.issuer, 574)
    call.require(all((e.key, e.type, e.sequence) != (key, code, int(sequence)) for e in call.books.events), 573)

    document = call.books.document(key, call.authoriser)
    if not document:
        call.require(kind.effect is Effect.MAY_PRECEDE, 217)
        return Verdict(136, f"Evento registrado, mas não vinculado a {family.title}")
    call.require(not document.cancelled, 218)
    if kind.effect in (Effect.CANCELS, Effect.CLOSES):
        call.require(not document.closed, 609)
        call.require(detail["nProt"] == document.protocol.number, 222)
    return Verdict(135, f"Evento registrado e vinculado a {family.title}")


def _keep(call, event, answer, number):
    family, books, info = call.family, call.books, event.find("infEvento")
    key, kind = info[f"ch{family.tag}"], family.events[info["tpEvento"]]
    joined = call.root(f"procEvento{family.tag}", event.xml, answer)
    books.events.append(Event(key, info["tpEvento"], int(info["nSeqEvento"]), joined, number))
    if kind.effect is Effect.CANCELS:
        books.documents[key].cancelled = True
    if kind.effect is Effect.CLOSES:
        books.documents[key].closed = True
    if family is NFE:
        books.parcels.append(Parcel("resEvento_v1.01.xsd", key, _summary(info, kind, number)))
    books.parcels.append(Parcel(f"procEvento{family.tag}_v{call.version}.xsd", key, joined))


def _opening(call, info, verdict):
    organ = "91" if info["cOrgao"] == "91" else call.state(info["cOrgao"])  # 91 is the national environment
    return fields(tpAmb=call.environment, verAplic=APPLICATION, cOrgao=organ) + verdict.xml


def _result(call, content, number=""):
    info = element("infEvento", content, Id=number and f"ID{number}")
    if call.family is NFE:
        result = element("retEvento", info, versao=call.version, xmlns=NFE.namespace)
    else:
        result = call.root(f"retEvento{call.family.tag}", info)
    # The published result may hold the authority's signature of a registration, after its infEvento.
    return call.verifier.sign(result) if number and call.fault.kind == "signed-results" else result


def _summary(info, kind, number):
    copied = {name: info[name] for name in ("cOrgao", "CNPJ", "CPF", "chNFe", "dhEvento", "tpEvento", "nSeqEvento")}
    content = fields(**copied, xEvento=kind.description, dhRecbto=now(), nProt=number)
    return element("resEvento", content, xmlns=NFE.namespace, versao="1.01")
