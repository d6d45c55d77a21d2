"""Every operation that the authority offers, with the names of its service description."""

import dataclasses
from typing import Callable

from .families import CTE, MDFE, NFE, Family
from .services import distribution, events, queries, reception, security_codes, voiding


@dataclasses.dataclass(frozen=True)
class Operation:
    service: str  # our name for it: the end of its address, and what a fault is aimed at
    wsdl: str  # the end of the service's namespace
    method: str  # the end of the SOAP action
    root: str  # of the request
    version: str
    answer: Callable
    stem: str = ""  # of the request schema's name, where it is not the root
    packed: bool = False  # the message is Base64 of gzip
    header: bool = False  # cUF and versaoDados are demanded in the SOAP header
    bodies: tuple = ()  # the paths from the SOAP body to the message, where it is not just ...DadosMsg
    results: tuple = ()  # the elements around the answer, where it is not the family's usual one

    @property
    def family(self) -> Family:
        return {"nfe": NFE, "cte": CTE, "mdfe": MDFE}[self.service.partition(".")[0]]

    @property
    def namespace(self):
        return f"{self.family.namespace}/wsdl/{self.wsdl}"

    @property
    def action(self):
        return f"{self.namespace}/{self.method}"

    @property
    def schema(self):
        return f"{self.stem or self.root}_v{self.version}.xsd"

    @property
    def body_paths(self):
        return self.bodies or (f"{self.family.tag.lower()}DadosMsg",)

    @property
    def result_elements(self):
        return self.results or ("nfeResultMsg" if self.family is NFE else f"{self.method}Result",)


def _zipped(method):
    return Operation("nfe.authorisation", "NFeAutorizacao4", method, "enviNFe", "4.00", reception.nfe_batch,
                     packed=True, bodies=("nfeDadosMsgZip",))  # fmt: skip


def _single(service, wsdl, method, root, version, **settings):
    """The reception of one transport document, answered at once."""
    stem = (CTE.forms | MDFE.forms)[root].schema
    return Operation(service, wsdl, method, root, version, reception.single, stem, **{"packed": True} | settings)


def _national_distribution(prefix, tag, version):
    method = f"{prefix}DistDFeInteresse"
    return Operation(f"{prefix}.distribution", f"{tag}DistribuicaoDFe", method, "distDFeInt", version,
                     distribution.distribute, bodies=(f"{method}/{prefix}DadosMsg",),
                     results=(f"{method}Response", f"{method}Result"))  # fmt: skip


# fmt: off
OPERATIONS = (
    Operation("nfe.status", "NFeStatusServico4", "nfeStatusServicoNF", "consStatServ", "4.00", queries.status),
    Operation("nfe.authorisation", "NFeAutorizacao4", "nfeAutorizacaoLote", "enviNFe", "4.00", reception.nfe_batch),
    _zipped("nfeAutorizacaoLoteZip"),
    _zipped("nfeAutorizacaoLoteZIP"),  # as the libraries spell it
    Operation("nfe.receipt", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote", "consReciNFe", "4.00", reception.receipt),
    Operation("nfe.situation", "NFeConsultaProtocolo4", "nfeConsultaNF", "consSitNFe", "4.00", queries.situation),
    Operation("nfe.event", "NFeRecepcaoEvento4", "nfeRecepcaoEvento", "envEvento", "1.00", events.batch),
    Operation("nfe.voiding", "NFeInutilizacao4", "nfeInutilizacaoNF", "inutNFe", "4.00", voiding.void),
    # CT-e uses this register too. Mato Grosso wraps the message once more.
    Operation("nfe.register", "CadConsultaCadastro4", "consultaCadastro", "ConsCad", "2.00", queries.register,
              "consCad", bodies=("consultaCadastro/nfeDadosMsg", "nfeDadosMsg/nfeDadosMsg", "nfeDadosMsg")),
    Operation("nfe.csc", "CscNFCe", "admCscNFCe", "admCscNFCe", "1.00", security_codes.administer,
              header=True, results=("admCscNFCeResult",)),
    _national_distribution("nfe", "NFe", "1.01"),

    Operation("cte.status", "CTeStatusServicoV4", "cteStatusServicoCT", "consStatServCTe", "4.00", queries.status),
    _single("cte.authorisation", "CTeRecepcaoSincV4", "cteRecepcao", "CTe", "4.00"),
    _single("cte.os", "CTeRecepcaoOSV4", "cteRecepcaoOS", "CTeOS", "4.00"),
    _single("cte.gtve", "CTeRecepcaoGTVeV4", "cteRecepcaoGTVe", "GTVe", "4.00"),
    _single("cte.simplified", "CTeRecepcaoSimpV4", "cteRecepcaoSimp", "CTeSimp", "4.00"),
    Operation("cte.situation", "CTeConsultaV4", "cteConsultaCT", "consSitCTe", "4.00", queries.situation),
    Operation("cte.event", "CTeRecepcaoEventoV4", "cteRecepcaoEvento", "eventoCTe", "4.00", events.single),
    _national_distribution("cte", "CTe", "1.00"),

    Operation("cte.status", "CteStatusServico", "cteStatusServicoCT", "consStatServCte", "3.00", queries.status,
              "consStatServCTe", header=True),
    _single("cte.authorisation", "CteRecepcaoSinc", "cteRecepcaoSinc", "CTe", "3.00"),
    _single("cte.os", "CteRecepcaoOS", "cteOSRecepcao", "CTeOS", "3.00", packed=False, header=True),
    _single("cte.gtve", "CTeRecepcaoGTVe", "cteRecepcaoGTVe", "GTVe", "3.00"),
    Operation("cte.batch", "CteRecepcao", "cteRecepcaoLote", "enviCTe", "3.00", reception.batch, header=True),
    Operation("cte.receipt", "CteRetRecepcao", "cteRetRecepcao", "consReciCTe", "3.00", reception.receipt, header=True),
    Operation("cte.situation", "CteConsulta", "cteConsultaCT", "consSitCTe", "3.00", queries.situation, header=True),
    Operation("cte.event", "CteRecepcaoEvento", "cteRecepcaoEvento", "eventoCTe", "3.00", events.single),
    Operation("cte.voiding", "CteInutilizacao", "cteInutilizacaoCT", "inutCTe", "3.00", voiding.void, header=True),

    Operation("mdfe.status", "MDFeStatusServico", "mdfeStatusServicoMDF", "consStatServMDFe", "3.00", queries.status,
              header=True),
    _single("mdfe.authorisation", "MDFeRecepcaoSinc", "mdfeRecepcao", "MDFe", "3.00"),
    Operation("mdfe.batch", "MDFeRecepcao", "mdfeRecepcaoLote", "enviMDFe", "3.00", reception.batch, header=True),
    Operation("mdfe.receipt", "MDFeRetRecepcao", "mdfeRetRecepcao", "consReciMDFe", "3.00", reception.receipt,
              header=True),
    Operation("mdfe.situation", "MDFeConsulta", "mdfeConsultaMDF", "consSitMDFe", "3.00", queries.situation,
              header=True),
    Operation("mdfe.event", "MDFeRecepcaoEvento", "mdfeRecepcaoEvento", "eventoMDFe", "3.00", events.single,
              header=True),
    Operation("mdfe.not-closed", "MDFeConsNaoEnc", "mdfeConsNaoEnc", "consMDFeNaoEnc", "3.00", queries.not_closed,
              header=True),
    Operation("mdfe.distribution", "MDFeDistribuicaoDFe", "mdfeDistDFeInteresse", "distDFeInt", "1.00",
              distribution.distribute, header=True),
)
# fmt: on
