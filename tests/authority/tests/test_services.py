"""Each family's life cycle. Every answer on the way is judged by its published schema."""

from pathlib import Path

from ..families import CTE, MDFE, NFE
from ..markup import element, fields, parse
from ..schemas import published_folder
from ..signatures import Verifier
from . import samples
from .. import soap
from .client import ClientTest, envelope, operation_of, require_published, start
from .samples import CNPJ, key

PROTOCOL = "protNFe/infProt/"
NFE_EVENT = "retEvento/infEvento/"


class NFeTest(ClientTest):
    def register(self, *events, **settings):
        return self.ask("nfe.event", fields(idLote=7) + "".join(events), **settings)

    def test_a_note_is_authorised_once_cancelled_once_and_distributed(self):
        note = self.sign(samples.nfe(1))
        self.assert_status(self.situation(NFE, key(55, 1)), 217)
        answer = self.authorise_nfe(note)
        self.assert_status(answer, 104)
        self.assert_status(answer, 100, PROTOCOL)
        self.assertIn(f"<DigestValue>{answer[PROTOCOL + 'digVal']}<", note)
        self.assert_status(self.authorise_nfe(note), 204, PROTOCOL)
        self.assert_status(self.authorise_nfe(self.sign(samples.nfe(1, code="87654321"))), 539, PROTOCOL)

        number = answer[PROTOCOL + "nProt"]
        cancellation = self.sign(samples.cancellation(NFE, "1.00", key(55, 1), number))
        by_stranger = samples.cancellation(NFE, "1.00", key(55, 1), number, "99999999000191")
        results = self.register(
            self.sign(samples.cancellation(NFE, "1.00", key(55, 1), "135260000000999")),
            self.sign(samples.cancellation(NFE, "1.00", key(55, 2), number)),
            self.sign(samples.event(NFE, "1.00", "210210", key(55, 2), fields(descEvento="Ciencia da Operacao"))),
        ).all("retEvento")
        self.assertEqual([result["infEvento/cStat"] for result in results], ["222", "217", "136"])
        for event, status in (self.sign(by_stranger, "other-company"), 574), (cancellation, 135), (cancellation, 573):
            self.assert_status(self.register(event), status, NFE_EVENT)

        situation = self.situation(NFE, key(55, 1))
        self.assert_status(situation, 101)
        self.assertEqual(situation[PROTOCOL + "nProt"], number)
        self.assertEqual([event.find("evento").xml for event in situation.all("procEventoNFe")], [cancellation])
        parcels = ["resNFe", "nfeProc"] + ["resEvento", "procEventoNFe"] * 2
        self.assertEqual(self.unpacked(NFE, self.distributed(NFE)), parcels)
        by_key = self.distributed(NFE, element("consChNFe", fields(chNFe=key(55, 1))))
        self.assertEqual(self.unpacked(NFE, by_key), ["nfeProc"])
        self.assert_status(self.distributed(NFE, element("distNSU", fields(ultNSU=f"{6:015}"))), 137)
        self.assert_status(self.distributed(NFE, element("consNSU", fields(NSU=f"{7:015}"))), 589)

    def test_a_result_may_come_signed_and_in_latin1(self):
        number = self.authorise_nfe(self.sign(samples.nfe(1)))[PROTOCOL + "nProt"]
        cancellation = self.sign(samples.cancellation(NFE, "1.00", key(55, 1), number))
        self.script("signed-results", encoding="ISO-8859-1")
        operation = operation_of("nfe.event")
        message = element(operation.root, fields(idLote=7) + cancellation, xmlns=NFE.namespace, versao="1.00")
        headers = {"Content-Type": soap.CONTENT_TYPE, "SOAPAction": f'"{operation.action}"'}
        data = self.post("/UF/H/nfe.event", envelope(operation, message), headers).data
        self.assertTrue(data.startswith(b'<?xml version="1.0" encoding="ISO-8859-1"?>'), data)
        self.assertIn("Evento registrado e vinculado a NF-e".encode("latin-1"), data)
        as_utf8 = data.decode("latin-1").replace("ISO-8859-1", "utf-8", 1).encode()
        result = parse(as_utf8).find("Body/nfeResultMsg/retEnvEvento/retEvento")
        self.assert_status(result, 135, "infEvento/")
        self.assertEqual(Verifier(self.authority.pki.ca_file).verify(result)[0], "")

    def test_an_authoriser_knows_what_it_authorised_and_the_country_knows_all(self):
        contingency = {"authoriser": "SVC-AN"}
        number = self.authorise_nfe(self.sign(samples.nfe(1)), **contingency)[PROTOCOL + "nProt"]
        self.assertEqual([document["authoriser"] for document in self.authority.office.documents("NFe")], ["SVC-AN"])
        for authoriser, status in ("SVC-AN", 100), ("SVC-RS", 217), ("UF", 217):
            self.assert_status(self.situation(NFE, key(55, 1), authoriser=authoriser), status)

        cancellation = self.sign(samples.cancellation(NFE, "1.00", key(55, 1), number))
        self.assert_status(self.register(cancellation), 217, NFE_EVENT)
        acknowledgement = samples.event(NFE, "1.00", "210210", key(55, 1), fields(descEvento="Ciencia da Operacao"))
        self.assert_status(self.register(self.sign(acknowledgement), authoriser="AN"), 135, NFE_EVENT)
        self.assert_status(self.register(cancellation, **contingency), 135, NFE_EVENT)

        self.authority.office.synchronise()
        self.assert_status(self.situation(NFE, key(55, 1)), 101)

    def test_a_zipped_batch_is_polled_and_each_note_gets_its_own_verdict(self):
        verdicts = {
            self.sign(samples.nfe(1)): "100",
            self.sign(samples.nfe(2)).replace("Venda", "Vendo"): "297",
            self.sign(samples.nfe(3), "other-company"): "213",
            self.sign(samples.nfe(4).replace("<nNF>4<", "<nNF>5<")): "502",
            self.sign(samples.nfe(6).replace("<tpAmb>2<", "<tpAmb>1<")): "252",
            self.sign(samples.nfe(7, model=65)): "394",
            self.sign(samples.nfe(8), "expired"): "297",
        }
        self.assert_status(self.authorise_nfe(*verdicts), 764)
        received = self.authorise_nfe(*verdicts, synchronous=0, packed=True)
        self.assert_status(received, 103)
        self.script("processing", times=2)
        answers = [self.receipt(NFE, received["infRec/nRec"]) for _ in range(3)]
        self.assertEqual([answer["cStat"] for answer in answers], ["105", "105", "104"])
        self.assertEqual([p["infProt/cStat"] for p in answers[-1].all("protNFe")], list(verdicts.values()))
        self.assert_status(self.receipt(NFE, "135269999999999"), 106)

    def test_what_the_published_schemas_refuse_is_rejected(self):
        require_published(self, published_folder())
        answer = self.authorise_nfe(self.sign(samples.nfe(1).replace("<NCM>19059090", "<NCM>1")))
        self.assert_status(answer, 215)
        self.assertIn("NCM", answer["xMotivo"])
        self.assert_status(self.register(self.sign(samples.cancellation(NFE, "1.00", key(55, 1), 1))), 493, NFE_EVENT)
        self.assert_status(self.send("cte.authorisation", self.sign(samples.cte(1, rntrc="x"))), 580)

    def test_a_cnpj_with_letters_passes_where_the_authorities_take_it(self):
        require_published(self, published_folder())
        lettered = self.sign(samples.nfe(1).replace(CNPJ, "12ABC34501DE35"))
        self.assertEqual(self.authority.schemas.error(NFE, "nfe_v4.00.xsd", lettered), "")
        lower_case = lettered.replace("12ABC34501DE35", "12abc34501de35")
        self.assertNotEqual(self.authority.schemas.error(NFE, "nfe_v4.00.xsd", lower_case), "")

    def test_voided_numbers_and_used_numbers_exclude_each_other(self):
        self.authorise_nfe(self.sign(samples.nfe(20)))
        for first, last, status in (5, 9, 102), (5, 9, 563), (9, 12, 256), (18, 22, 241), (31, 30, 224):
            self.assert_status(self.send("nfe.voiding", self.sign(samples.voiding(NFE, first, last))), status, "*/")
        self.assert_status(self.authorise_nfe(self.sign(samples.nfe(7))), 206, PROTOCOL)

    def test_the_register_knows_its_taxpayers(self):
        for asked, status in ({"CNPJ": CNPJ}, 111), ({"CPF": "52998224725"}, 111), ({"IE": "123"}, 259):
            answer = self.ask("nfe.register", element("infCons", fields(xServ="CONS-CAD", UF="MT", **asked)))
            self.assert_status(answer, status, "infCons/")

    def test_security_codes_are_made_listed_and_revoked(self):
        def administer(operation, code=""):
            return self.ask("nfe.csc", fields(tpAmb=2, indOp=operation, raizCNPJ=CNPJ[:8]) + code)

        self.assert_status(administer(1), 151)
        first, second, third = (administer(2) for _ in range(3))
        self.assert_status(third, 802)
        self.assert_status(administer(3, first.find("dadosCsc").xml), 153)
        self.assert_status(administer(3, first.find("dadosCsc").xml), 804)
        self.assertEqual([code.xml for code in administer(1).all("dadosCsc")], [second.find("dadosCsc").xml])


class TransportTest(ClientTest):
    def test_every_status_service_is_in_operation_in_its_own_environment_only(self):
        for service, version in ("nfe", "4.00"), ("cte", "4.00"), ("cte", "3.00"), ("mdfe", "3.00"):
            content = fields(tpAmb=2, cUF=35 if version == "4.00" else "", xServ="STATUS")
            self.assert_status(self.ask(f"{service}.status", content, version), 107)
            self.assert_status(self.ask(f"{service}.status", content, version, environment="P"), 252)

    def test_every_form_of_cte_is_authorised_and_distributed(self):
        forms = [("cte.authorisation", "CTe"), ("cte.os", "CTeOS"), ("cte.gtve", "GTVe"), ("cte.simplified", "CTeSimp")]
        cases = [(*form, "4.00") for form in forms] + [(*form, "3.00") for form in forms[:3]]
        for number, (service, root, version) in enumerate(cases, 1):
            document = self.sign(samples.cte(number, root, version))
            self.assert_status(self.send(service, document, version), 100, "protCTe/infProt/")
            self.assert_status(self.send(service, document, version), 204)
        self.assertEqual(self.unpacked(CTE, self.distributed(CTE)), [CTE.forms[root].wrapper for _, root, _ in cases])

    def test_a_cte_is_cancelled_in_both_layouts(self):
        protocols = []
        for number, version in enumerate(("3.00", "4.00"), 1):
            protocol = self.authority.office.hold(samples.cte(number, version=version).encode())
            protocols.append(protocol)
            cancellation = self.sign(samples.cancellation(CTE, version, key(57, number), protocol))
            self.assert_status(self.send("cte.event", cancellation, version), 135, "infEvento/")
            self.assert_status(self.send("cte.event", cancellation, version), 631, "infEvento/")
            situation = self.situation(CTE, key(57, number), version)
            self.assert_status(situation, 101)
            self.assertEqual(situation["procEventoCTe/retEventoCTe/infEvento/tpEvento"], "110111")
        held = [
            {"key": key(57, n), "nProt": protocol, "cancelled": True, "authoriser": "UF"}
            for n, protocol in enumerate(protocols, 1)
        ]
        self.assertEqual(self.authority.office.documents("CTe"), held)
        registered = [event["nProt"] for event in self.authority.office.events("CTe")]
        self.assertEqual(len(registered), 2)
        self.assertTrue(all(registered))

    def test_the_older_services_take_batches_and_voidings(self):
        for family, document in (CTE, samples.cte(1, version="3.00")), (MDFE, samples.mdfe(1)):
            received = self.ask(f"{family.tag.lower()}.batch", fields(idLote=1) + self.sign(document))
            self.assert_status(self.receipt(family, received["infRec/nRec"]), 100, f"prot{family.tag}/infProt/")
        for status in 102, 682:
            self.assert_status(self.send("cte.voiding", self.sign(samples.voiding(CTE, 5, 9))), status, "infInut/")

    def test_a_manifest_is_listed_until_it_is_closed(self):
        def not_closed():
            return self.ask("mdfe.not-closed", fields(tpAmb=2, xServ="CONSULTAR NÃO ENCERRADOS", CNPJ=CNPJ))

        protocol = self.send("mdfe.authorisation", self.sign(samples.mdfe(1)))["protMDFe/infProt/nProt"]
        self.assertEqual([(m["chMDFe"], m["nProt"]) for m in not_closed().all("infMDFe")], [(key(58, 1), protocol)])
        detail = fields(descEvento="Encerramento", nProt=protocol, dtEnc="2026-03-11", cUF=35, cMun=3509502)
        closing = self.sign(samples.event(MDFE, "3.00", "110112", key(58, 1), detail))
        self.assert_status(self.send("mdfe.event", closing), 135, "infEvento/")
        self.assert_status(not_closed(), 112)
        self.assert_status(self.situation(MDFE, key(58, 1)), 132)
        cancellation = self.sign(samples.cancellation(MDFE, "3.00", key(58, 1), protocol))
        self.assert_status(self.send("mdfe.event", cancellation), 609, "infEvento/")
        self.assertEqual(self.unpacked(MDFE, self.distributed(MDFE)), ["mdfeProc", "procEventoMDFe"])


class OutlineTest(ClientTest):
    def test_without_published_schemas_outlines_still_judge_the_root(self):
        self.authority = start(Path("/no/such/folder"))
        self.assertFalse(self.authority.schemas.published)
        self.assert_status(self.authorise_nfe(self.sign(samples.nfe(1))), 100, PROTOCOL)
        self.assert_status(self.send("cte.authorisation", self.sign(samples.cte(1))), 100)
        self.assert_status(self.send("cte.authorisation", self.sign(samples.mdfe(1))), 215)

    def test_outlines_bear_the_published_names_and_roots(self):
        require_published(self, published_folder())
        outlined = start(Path("/no/such/folder")).schemas.folder
        unpublished = []
        for outline in outlined.glob("*/*.xsd"):
            published = published_folder() / outline.relative_to(outlined)
            if not published.exists():
                unpublished.append(outline.name)
                continue
            roots = [node.attributes["name"] for node in parse(published.read_bytes()).all("element")]
            self.assertIn(parse(outline.read_bytes()).find("element").attributes["name"], roots, published)
        # Beside these, only the details of events that the published folder lacks.
        others = {name for name in unpublished if not name[1].isdigit() and not name.endswith("CTe_v3.00.xsd")}
        self.assertEqual(others, {"admCscNFCe_v1.00.xsd", "eventoEPEC_v1.00.xsd", "evCancPrestDesacordo_v3.00.xsd"})
