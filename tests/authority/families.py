"""What tells NF-e, CT-e and MDF-e apart: names, forms, modals and events."""

import dataclasses
import enum

STATES = {
    "AC": 12, "AL": 27, "AM": 13, "AP": 16, "BA": 29, "CE": 23, "DF": 53, "ES": 32, "GO": 52,
    "MA": 21, "MG": 31, "MS": 50, "MT": 51, "PA": 15, "PB": 25, "PE": 26, "PI": 22, "PR": 41,
    "RJ": 33, "RN": 24, "RO": 11, "RR": 14, "RS": 43, "SC": 42, "SE": 28, "SP": 35, "TO": 17,
}  # fmt: skip


class Effect(enum.Enum):
    """What an event needs of its document, and does to it."""

    ANNOTATES = enum.auto()
    CANCELS = enum.auto()
    CLOSES = enum.auto()
    MAY_PRECEDE = enum.auto()  # is taken even while the document is unknown


@dataclasses.dataclass(frozen=True)
class EventType:
    description: str
    effect: Effect = Effect.ANNOTATES
    detail: str = "detEvento"  # the element that has a schema of its own
    schema: str = ""  # the stem of that schema's name, where it is not the element's name
    by_anyone: bool = False  # else only the document's issuer may be the author


@dataclasses.dataclass(frozen=True)
class Form:
    """A kind of document."""

    schema: str  # the stem of its schema's name
    wrapper: str  # the root that joins it to its protocol


@dataclasses.dataclass(frozen=True, eq=False)
class Family:
    tag: str  # as in chNFe, protNFe and procEventoNFe
    title: str
    number: str  # the fields that hold a document's number and its random code
    code: str
    forms: dict  # by root element
    modals: dict  # element -> stem of its schema's name
    events: dict  # by tpEvento

    @property
    def namespace(self):
        return f"http://www.portalfiscal.inf.br/{self.tag.lower()}"

    def event_schema(self, code, version):
        event = self.events[code]
        return f"{f'e{code}' if self is NFE else event.schema or event.detail}_v{version}.xsd"


NFE = Family(
    "NFe", "NF-e", "nNF", "cNF",
    forms={"NFe": Form("nfe", "nfeProc")},
    modals={},
    events={
        "110001": EventType("Cancelamento de Evento", by_anyone=True),
        "110110": EventType("Carta de Correção registrada"),
        "110111": EventType("Cancelamento registrado", Effect.CANCELS),
        "110112": EventType("Cancelamento por substituição", Effect.CANCELS),
        "110130": EventType("Comprovante de Entrega da NF-e"),
        "110131": EventType("Cancelamento do Comprovante de Entrega"),
        "110140": EventType("EPEC autorizado", Effect.MAY_PRECEDE),
        "110150": EventType("Ator interessado na NF-e", by_anyone=True),
        "110192": EventType("Insucesso na Entrega da NF-e"),
        "110193": EventType("Cancelamento do Insucesso na Entrega"),
        "110750": EventType("Conciliação Financeira"),
        "110751": EventType("Cancelamento da Conciliação Financeira"),
        **dict.fromkeys(("111500", "111501"), EventType("Pedido de Prorrogação")),
        **dict.fromkeys(("111502", "111503"), EventType("Cancelamento de Pedido de Prorrogação")),
        "210200": EventType("Confirmacao da Operacao", Effect.MAY_PRECEDE, by_anyone=True),
        "210210": EventType("Ciencia da Operacao", Effect.MAY_PRECEDE, by_anyone=True),
        "210220": EventType("Desconhecimento da Operacao", Effect.MAY_PRECEDE, by_anyone=True),
        "210240": EventType("Operacao nao Realizada", Effect.MAY_PRECEDE, by_anyone=True),
        **dict.fromkeys(("112110", "112120", "112130", "112140"), EventType("Evento de IBS e CBS do emitente")),
        **dict.fromkeys(
            ("211110", "211120", "211124", "211128", "211130", "211140", "211150", "212110", "212120"),
            EventType("Evento de IBS e CBS do adquirente", by_anyone=True),
        ),
    },
)  # fmt: skip

CTE = Family(
    "CTe", "CT-e", "nCT", "cCT",
    forms={
        "CTe": Form("cte", "cteProc"),
        "CTeOS": Form("cteOS", "cteOSProc"),
        "CTeSimp": Form("cteSimp", "cteSimpProc"),
        "GTVe": Form("GTVe", "GTVeProc"),
    },
    modals={
        "rodo": "cteModalRodoviario",
        "rodoOS": "cteModalRodoviarioOS",
        "aereo": "cteModalAereo",
        "aquav": "cteModalAquaviario",
        "ferrov": "cteModalFerroviario",
        "duto": "cteModalDutoviario",
        "multimodal": "cteMultiModal",
    },
    events={
        "110110": EventType("Carta de Correção", detail="evCCeCTe"),
        "110111": EventType("Cancelamento", Effect.CANCELS, "evCancCTe"),
        "110113": EventType("EPEC autorizado", Effect.MAY_PRECEDE, "evEPECCTe"),
        "110160": EventType("Registro Multimodal", detail="evRegMultimodal"),
        "110170": EventType("Informações da GTV", detail="evGTV"),
        "110180": EventType("Comprovante de Entrega do CT-e", detail="evCECTe"),
        "110181": EventType("Cancelamento do Comprovante de Entrega", detail="evCancCECTe"),
        "110190": EventType("Insucesso na Entrega do CT-e", detail="evIECTe"),
        "110191": EventType("Cancelamento do Insucesso de Entrega", detail="evCancIECTe"),
        "610110": EventType("Prestação do Serviço em Desacordo", detail="evPrestDesacordo", by_anyone=True),
        "610111": EventType("Cancelamento da Prestação em Desacordo", detail="evCancPrestDesacordo", by_anyone=True),
    },
)  # fmt: skip

MDFE = Family(
    "MDFe", "MDF-e", "nMDF", "cMDF",
    forms={"MDFe": Form("mdfe", "mdfeProc")},
    modals={
        "rodo": "mdfeModalRodoviario",
        "aereo": "mdfeModalAereo",
        "aquav": "mdfeModalAquaviario",
        "ferrov": "mdfeModalFerroviario",
    },
    events={
        "110111": EventType("Cancelamento", Effect.CANCELS, "evCancMDFe"),
        "110112": EventType("Encerramento", Effect.CLOSES, "evEncMDFe", by_anyone=True),
        "110114": EventType("Inclusão de Condutor", detail="evIncCondutorMDFe"),
        "110115": EventType("Inclusão de DF-e", detail="evIncDFeMDFe", schema="evInclusaoDFeMDFe"),
        "110116": EventType("Pagamento da Operação", detail="evPagtoOperMDFe"),
        "110117": EventType("Confirmação do Serviço", detail="evConfirmaServMDFe", by_anyone=True),
        "110118": EventType("Alteração do Pagamento", detail="evAlteracaoPagtoServMDFe"),
    },
)  # fmt: skip

FAMILIES = (NFE, CTE, MDFE)
