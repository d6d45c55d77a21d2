"""Administering the security codes (CSC) with which an NFC-e issuer proves its QR codes."""

import uuid

from ..markup import element, fields
from ..verdicts import Verdict

QUERY, CREATE, REVOKE = "1", "2", "3"
MOST_ACTIVE = 2


def administer(call):
    def decision():
        call.require(operation in (QUERY, CREATE, REVOKE), 215)
        call.require(call.message["raizCNPJ"] == call.client[:8], 213)
        codes = call.books.security_codes.setdefault(call.client[:8], {})
        if operation == CREATE:
            call.require(len(codes) < MOST_ACTIVE, 802)
            identifier = f"{next(call.books.security_code_ids):06}"
            codes[identifier] = str(uuid.uuid4()).upper()
            return Verdict(152, "CSC gerado"), _listed({identifier: codes[identifier]})
        if operation == REVOKE:
            identifier = call.message["dadosCsc/idCsc"]
            call.require(codes.get(identifier) == call.message["dadosCsc/codigoCsc"], 804)
            del codes[identifier]
            return Verdict(153, "CSC revogado"), ""
        if codes:
            return Verdict(150, "Consulta de CSC ativo realizada com sucesso"), _listed(codes)
        return Verdict(151, "Consulta de CSC realizada com sucesso, sem CSC ativo"), ""

    operation = call.message["indOp"]
    verdict, content = call.decide(decision)
    return call.root("retAdmCscNFCe", fields(tpAmb=call.environment, indOp=operation), verdict.xml, content)


def _listed(codes):
    return "".join(element("dadosCsc", fields(idCsc=identifier, codigoCsc=code)) for identifier, code in codes.items())
