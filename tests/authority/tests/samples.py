"""The smallest documents and events that the published schemas accept, unsigned."""

from ..access_key import AccessKey
from ..families import CTE, MDFE, NFE
from ..markup import element, fields
from ..pki import COMPANY

CNPJ = COMPANY[1]
TIME = "2026-03-10T14:30:00-03:00"
REASON = "Emitido com erro & refeito"
ADDRESS = fields(xLgr="Rua A", nro=1, xBairro="Centro", cMun=3550308, xMun="São Paulo", CEP="01001000", UF="SP")
PARTY = fields(CNPJ=CNPJ, IE="110042490114", xNome="Padaria São João")


def key(model, number, code="12345678"):
    return AccessKey.compose(35, "2603", CNPJ, model, 1, number, 1, code)


def nfe(number, model=55, code="12345678"):
    k = key(model, number, code)
    ide = fields(
        cUF=35, cNF=code, natOp="Venda", mod=model, serie=1, nNF=number, dhEmi=TIME, tpNF=1, idDest=1, cMunFG=3550308,
        tpImp=1, tpEmis=1, cDV=k[-1], tpAmb=2, finNFe=1, indFinal=1, indPres=1, procEmi=0, verProc="1",
    )  # fmt: skip
    address = fields(xLgr="Rua A", nro=1, xBairro="Centro", cMun=3550308, xMun="São Paulo", UF="SP", CEP="01001000")
    issuer = fields(CNPJ=CNPJ, xNome="Padaria São João"), element("enderEmit", address), fields(IE=110042490114, CRT=1)
    product = fields(
        cProd=1, cEAN="SEM GTIN", xProd="Pão & café", NCM=19059090, CFOP=5102, uCom="UN", qCom=1, vUnCom=0, vProd=0,
        cEANTrib="SEM GTIN", uTrib="UN", qTrib=1, vUnTrib=0, indTot=1,
    )  # fmt: skip
    totals = "vBC vICMS vICMSDeson vFCP vBCST vST vFCPST vFCPSTRet vProd vFrete vSeg vDesc vII vIPI vIPIDevol vPIS"
    info = element(
        "infNFe",
        element("ide", ide),
        element("emit", *issuer),
        element("det", element("prod", product), "<imposto/>", nItem="1"),
        element("total", element("ICMSTot", fields(**dict.fromkeys(f"{totals} vCOFINS vOutro vNF".split(), 0)))),
        element("transp", fields(modFrete=9)),
        element("pag", element("detPag", fields(tPag="01", vPag=0))),
        versao="4.00",
        Id=f"NFe{k}",
    )
    return element("NFe", info, xmlns=NFE.namespace)


def cte(number, root="CTe", version="4.00", rntrc="12345678"):
    """A CT-e of any form."""
    model = {"CTeOS": 67, "GTVe": 64}.get(root, 57)
    k = key(model, number)
    ide = fields(
        cUF=35, cCT=k[35:43], CFOP=5353, natOp="Frete", mod=model, serie=1, nCT=number, dhEmi=TIME, tpImp=1, tpEmis=1,
        cDV=k[-1], tpAmb=2, tpCTe={"CTeSimp": 5, "GTVe": 4}.get(root, 0), procEmi="" if root == "GTVe" else 0,
        verProc="1", cMunEnv=3550308, xMunEnv="São Paulo", UFEnv="SP", modal="01",
        tpServ={"CTeOS": 7, "GTVe": 9}.get(root, 0),
    )  # fmt: skip
    regime = fields(CRT=3) if version == "4.00" and root != "GTVe" else ""
    issuer = element("emit", PARTY, element("enderEmit", ADDRESS), regime)
    more_ide, body = _cte_form(root, element("infModal", element("rodo", fields(RNTRC=rntrc)), versaoModal=version))
    info = element("infCte", element("ide", ide, more_ide), issuer, *body, versao=version, Id=f"CTe{k}")
    return element(root, info, xmlns=CTE.namespace, versao=version if root in ("CTeOS", "GTVe") else "")


def _cte_form(root, modal):
    """What a form has in its `ide` beyond the common fields, and after its issuer."""
    price = element("vPrest", fields(vTPrest=0, vRec=0))
    tax = element("imp", element("ICMS", element("ICMS45", fields(CST=40))))
    quantity = element("infQ", fields(cUnid="01", tpMed="01", qCarga=0))
    cargo = element("infCarga", fields(vCarga=0, proPred="Pão"), quantity)
    origin, destination = fields(cMunIni=3550308, xMunIni="São Paulo"), fields(cMunFim=3509502, xMunFim="Campinas")
    if root == "CTeOS":
        service = element("infServico", fields(xDescServ="Valores"))
        return fields(indIEToma=1), (price, tax, element("infCTeNorm", service))
    if root == "GTVe":
        money = element("infEspecie", fields(tpEspecie=1, vEspecie=0, tpNumerario=1))
        return fields(indIEToma=1, dhSaidaOrig=TIME, dhChegadaDest=TIME) + element("toma", fields(toma=0)), (
            element("rem", PARTY, element("enderReme", ADDRESS)),
            element("dest", PARTY, element("enderDest", ADDRESS)),
            element("detGTV", money, fields(qCarga=0), element("infVeiculo", fields(placa="ABC1D23"))),
        )
    if root == "CTeSimp":
        note = element("infNFe", fields(chNFe=key(55, 1)))
        return fields(UFIni="SP", UFFim="SP", retira=1), (
            element("toma", fields(toma=0, indIEToma=1), PARTY, element("enderToma", ADDRESS)),
            cargo,
            element("det", origin, destination, fields(vPrest=0, vRec=0), note, nItem="1"),
            modal + tax + element("total", fields(vTPrest=0, vTRec=0)),
        )
    route = origin + fields(UFIni="SP") + destination + fields(UFFim="SP", retira=1, indIEToma=1)
    return route + element("toma3", fields(toma=0)), (price, tax, element("infCTeNorm", cargo, modal))


def mdfe(number):
    k = key(58, number)
    ide = fields(
        cUF=35, tpAmb=2, tpEmit=2, mod=58, serie=1, nMDF=number, cMDF=k[35:43], cDV=k[-1], modal=1, dhEmi=TIME,
        tpEmis=1, procEmi=0, verProc="1", UFIni="SP", UFFim="SP",
    )  # fmt: skip
    driver = element("condutor", fields(xNome="José", CPF="52998224725"))
    vehicle = element("veicTracao", fields(placa="ABC1D23", tara=9000), driver, fields(tpRod="01", tpCar="02"))
    info = element(
        "infMDFe",
        element("ide", ide, element("infMunCarrega", fields(cMunCarrega=3550308, xMunCarrega="São Paulo"))),
        element("emit", PARTY, element("enderEmit", ADDRESS)),
        element("infModal", element("rodo", vehicle), versaoModal="3.00"),
        element("infDoc", element("infMunDescarga", fields(cMunDescarga=3509502, xMunDescarga="Campinas"))),
        element("tot", fields(vCarga=0, cUnid="01", qCarga=0)),
        versao="3.00",
        Id=f"MDFe{k}",
    )
    return element("MDFe", info, xmlns=MDFE.namespace)


def event(family, version, code, document_key, detail, author=CNPJ):
    head = fields(cOrgao=35, tpAmb=2, CNPJ=author, **{f"ch{family.tag}": document_key}, dhEvento=TIME, tpEvento=code)
    if family is NFE:
        root, tail = "evento", fields(verEvento=version) + element("detEvento", detail, versao=version)
    else:
        root = f"evento{family.tag}"
        tail = element("detEvento", element(family.events[code].detail, detail), versaoEvento=version)
    identifier = f"ID{code}{document_key}{'001' if version == '4.00' else '01'}"
    info = element("infEvento", head, fields(nSeqEvento=1), tail, Id=identifier)
    return element(root, info, xmlns=family.namespace, versao=version)


def cancellation(family, version, document_key, protocol, author=CNPJ):
    detail = fields(descEvento="Cancelamento", nProt=protocol, xJust=REASON)
    return event(family, version, "110111", document_key, detail, author)


def voiding(family, first, last):
    model, year, version = (55, 26, "4.00") if family is NFE else (57, "", "3.00")
    bounds = {f"{family.number}Ini": first, f"{family.number}Fin": last}
    content = fields(tpAmb=2, xServ="INUTILIZAR", cUF=35, ano=26, CNPJ=CNPJ, mod=model, serie=1, **bounds, xJust=REASON)
    info = element("infInut", content, Id=f"ID35{year}{CNPJ}{model}001{first:09}{last:09}")
    return element(f"inut{family.tag}", info, xmlns=family.namespace, versao=version)
