"""The statuses that the authority gives, with its wording."""

import dataclasses
import re

from .families import NFE
from .markup import fields

# In a reason, {} stands for the family's title.
REJECTIONS = {
    204: "Duplicidade de {}",
    206: "{} já está inutilizada na Base de dados da SEFAZ",
    213: "CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital",
    215: "Falha no schema XML",
    217: "{} não consta na base de dados da SEFAZ",
    218: "{} já está cancelada na base de dados da SEFAZ",
    222: "Protocolo de Autorização de Uso difere do cadastrado",
    224: "A faixa inicial é maior que a faixa final",
    236: "Chave de Acesso com dígito verificador inválido",
    241: "Um número da faixa já foi utilizado",
    242: "Cabeçalho - Falha no Schema XML",
    243: "XML Mal Formado",
    244: "Falha na descompactação da área de dados",
    252: "Ambiente informado diverge do Ambiente de recebimento",
    256: "Uma {} da faixa já está inutilizada na Base de dados da SEFAZ",
    259: "CNPJ da consulta não cadastrado como contribuinte na UF",
    297: "Assinatura difere do calculado",
    394: "Nota Fiscal sem a informação do QR-Code",
    491: "O tpEvento informado inválido",
    493: "Evento não atende o Schema XML específico",
    502: "Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes",
    539: "Duplicidade de {} com diferença na Chave de Acesso",
    563: "Já existe pedido de Inutilização com a mesma faixa de inutilização",
    572: "Erro Atributo ID do evento não corresponde a concatenação dos campos",
    573: "Duplicidade de Evento",
    574: "O autor do evento diverge do emissor da {}",
    580: "Falha no Schema XML específico para o modal",
    589: "Número do NSU informado superior ao maior NSU da base de dados do Ambiente Nacional",
    593: "CNPJ-Base consultado difere do CNPJ-Base do Certificado Digital",
    609: "{} já está encerrado na base de dados da SEFAZ",
    764: "Solicitada resposta síncrona para Lote com mais de uma {}",
    802: "Contribuinte possui número máximo de CSC ativo",
    804: "O CSC informado não pertence ao solicitante da revogação",
}

# Where CT-e and MDF-e number a rejection differently from NF-e.
TRANSPORT_CODES = {491: 629, 493: 630, 502: 227, 563: 682, 572: 628, 573: 631, 574: 632}


@dataclasses.dataclass(frozen=True)
class Verdict:
    code: int
    reason: str

    @property
    def xml(self):
        # The schemas allow 255 Latin-1 characters on one line.
        return fields(cStat=self.code, xMotivo=re.sub(r"[^!-ÿ]+", " ", self.reason)[:255].strip())


class Rejection(Exception):
    def __init__(self, verdict):
        super().__init__(verdict.reason)
        self.verdict = verdict

    @classmethod
    def of(cls, family, code, detail=""):
        reason = f"Rejeição: {REJECTIONS[code].format(family.title)}" + (f" [{detail}]" if detail else "")
        return cls(Verdict(code if family is NFE else TRANSPORT_CODES.get(code, code), reason))
