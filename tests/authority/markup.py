"""Reading XML without losing a signed byte, and writing it."""

import dataclasses
from xml.parsers import expat
from xml.sax.saxutils import escape, quoteattr


@dataclasses.dataclass
class Node:
    """An element that remembers its own bytes. One that was looked for in vain is empty and false."""

    name: str = ""
    namespace: str = ""
    attributes: dict = dataclasses.field(default_factory=dict)
    children: list = dataclasses.field(default_factory=list)
    text: str = ""
    source: memoryview = memoryview(b"")

    def __bool__(self):
        return bool(self.name)

    def all(self, name):
        return [child for child in self.children if name in ("*", child.name)]

    def find(self, path):
        """The first element at a path of local names, in which "*" is any name."""
        node = self
        for name in path.split("/"):
            node = next(iter(node.all(name)), Node())
        return node

    def __getitem__(self, path):
        return self.find(path).text

    @property
    def tax_id(self):
        return self["CNPJ"] or self["CPF"]

    @property
    def xml(self):
        """The element as a document of its own: its bytes, declaring the default namespace that it inherited."""
        text = str(self.source, "utf-8")
        start_tag = text.partition(">")[0]
        if self.namespace and "xmlns=" not in start_tag:
            return text.replace(self.name, f'{self.name} xmlns="{self.namespace}"', 1)
        return text


def parse(data):
    """The root of a UTF-8 document. Raises ValueError when it is malformed or has a DTD."""
    parser = expat.ParserCreate("utf-8", " ")
    view = memoryview(data)
    open_nodes = [(Node(), 0)]

    def start(tag, attributes):
        namespace, _, name = tag.rpartition(" ")
        node = Node(name, namespace, attributes)
        open_nodes[-1][0].children.append(node)
        open_nodes.append((node, parser.CurrentByteIndex))

    def end(_):
        node, first = open_nodes.pop()
        last = parser.CurrentByteIndex  # where the end tag starts; but behind an empty-element tag
        if node.children or node.text or not data.endswith(b"/>", first, last):
            last = data.index(b">", last) + 1
        node.source = view[first:last]

    def characters(text):
        open_nodes[-1][0].text += text

    def doctype(*_):
        raise ValueError("a DTD is not allowed")

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = characters
    parser.StartDoctypeDeclHandler = doctype
    try:
        parser.Parse(data, True)
    except expat.ExpatError as error:
        raise ValueError(str(error)) from error
    return open_nodes[0][0].children[0]


def element(name, *content, **attributes):
    """An element around pieces of markup. Attributes without a value are left out."""
    written = "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items() if value)
    return f"<{name}{written}>{''.join(content)}</{name}>"


def fields(**values):
    """One element for each value, in the order given. Empty texts are left out."""
    return "".join(element(name, escape(str(value))) for name, value in values.items() if value != "")
