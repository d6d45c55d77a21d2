"""Outline schemas of our own, under the published files' names. Each demands its root element, in the family's
namespace and not empty, and takes any content."""

from .catalogue import OPERATIONS
from .families import CTE, MDFE, NFE

OUTLINE = """<?xml version="1.0" encoding="UTF-8"?>
<!-- An outline by the stand-in authority. This is not the published schema. -->
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="{namespace}" elementFormDefault="qualified">
  <xs:element name="{root}">
    <xs:complexType>
      <xs:sequence><xs:any processContents="skip" minOccurs="{least}" maxOccurs="unbounded"/></xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
"""

LAYOUTS = {NFE: ("4.00",), CTE: ("3.00", "4.00"), MDFE: ("3.00",)}


def outlines(family):
    """The name and text of each outline of a family."""
    for name, root in _roots(family):
        least = 0 if root in family.modals else 1
        yield name, OUTLINE.format(namespace=family.namespace, root=root, least=least)


def _roots(family):
    yield from ((operation.schema, operation.root) for operation in OPERATIONS if operation.family is family)
    for version in LAYOUTS[family]:
        for root, form in family.forms.items():
            if (root, version) != ("CTeSimp", "3.00"):
                yield f"{form.schema}_v{version}.xsd", root
                yield f"proc{root}_v{version}.xsd", form.wrapper
        yield from ((f"{stem}_v{version}.xsd", root) for root, stem in family.modals.items())
        event_version = "1.00" if family is NFE else version
        yield f"procEvento{family.tag}_v{event_version}.xsd", f"procEvento{family.tag}"
        yield from ((family.event_schema(code, event_version), event.detail) for code, event in family.events.items())
    if family is NFE:
        yield "eventoEPEC_v1.00.xsd", "envEvento"  # by which the libraries check São Paulo's NFC-e EPEC
