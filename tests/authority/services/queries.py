"""The services that change nothing: status, situation, manifests not yet closed, and the taxpayer register."""

from ..books import APPLICATION, now
from ..call import same_holder
from ..families import NFE, STATES
from ..markup import element, fields
from ..pki import COMPANY, OTHER_COMPANY, PERSON
from ..verdicts import Verdict
from .reception import AUTHORISING, protocol_xml

# The register: state registration -> name, CNPJ or CPF.
TAXPAYERS = {"110042490114": COMPANY, "110042490115": OTHER_COMPANY, "110042490116": PERSON}


def status(call):
    verdict, _ = call.decide(lambda: (Verdict(107, "Serviço em Operação"), ""))
    content = fields(cUF=call.state(call.message["cUF"]), dhRecbto=now(), tMed=1)
    return call.root(call.operation.root.replace("cons", "retCons", 1), call.opening(verdict), content)


def situation(call):
    def decision():
        document = call.books.document(call.check_key(key), call.authoriser)
        call.require(document, 217)
        events = [event.xml for event in call.books.events if event.key == key]
        if call.fault.kind == "wrapped-events":
            events = [element(f"procEvento{family.tag}", event, versao=call.version) for event in events]
        return _situation_of(document, family), protocol_xml(call, document.protocol) + "".join(events)

    family = call.family
    key = call.message[f"ch{family.tag}"]
    verdict, content = call.decide(decision)
    echoed = fields(dhRecbto=now(), chNFe=key if len(key) == 44 else "0" * 44) if family is NFE else ""
    return call.root(f"retConsSit{family.tag}", call.opening(verdict), fields(cUF=call.state(key[:2])), echoed, content)


def _situation_of(document, family):
    if document.cancelled:
        return Verdict(101, f"Cancelamento de {family.title} homologado")
    if document.closed:
        return Verdict(132, f"Encerramento de {family.title} homologado")
    return document.protocol.verdict


def not_closed(call):
    def decision():
        issuer = call.message.tax_id
        call.require(same_holder(call.client, issuer), 213)
        manifests = "".join(
            element("infMDFe", fields(chMDFe=key, nProt=document.protocol.number))
            for key, document in call.books.documents.items()
            if key.issuer == issuer.zfill(14) and _situation_of(document, call.family).code in AUTHORISING
        )
        if manifests:
            return Verdict(111, "Consulta não encerrados localizou MDF-e nessa situação"), manifests
        return Verdict(112, "Consulta não encerrados não localizou MDF-e nessa situação"), ""

    verdict, content = call.decide(decision)
    return call.root("retConsMDFeNaoEnc", call.opening(verdict), fields(cUF=call.state()), content)


def register(call):
    def decision():
        for registration, (name, tax_id) in TAXPAYERS.items():
            if asked in (registration, tax_id):
                entry = _register_entry(registration, name, tax_id, state)
                return Verdict(111, "Consulta cadastro com uma ocorrência"), entry
        raise call.rejection(259)

    query = call.message.find("infCons")
    state = query["UF"] if query["UF"] in STATES else "SP"
    field = next((name for name in ("IE", "CPF") if query[name]), "CNPJ")
    asked = query[field] or "0" * 14
    verdict, entry = call.decide(decision)
    echoed = fields(UF=state, **{field: asked}, dhCons=now(), cUF=STATES[state])
    return call.root("retConsCad", element("infCons", fields(verAplic=APPLICATION), verdict.xml, echoed, entry))


def _register_entry(registration, name, tax_id, state):
    address = fields(xLgr="Rua das Acácias", nro=100, xBairro="Centro", cMun=3550308, xMun="São Paulo", CEP="01001000")
    content = fields(
        IE=registration,
        **{"CNPJ" if len(tax_id) == 14 else "CPF": tax_id},
        UF=state,
        cSit=1,
        indCredNFe=1,
        indCredCTe=1,
        xNome=name,
        xRegApur="NORMAL",
        CNAE=4711302,
        dIniAtiv="2010-03-01",
    )
    return element("infCad", content, element("ender", address))
