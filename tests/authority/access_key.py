"""The 44 characters that name a document."""


class AccessKey(str):
    @classmethod
    def compose(cls, state, year_month, issuer, model, series, number, emission, code):
        body = f"{state:0>2}{year_month}{issuer:0>14}{model:0>2}{series:0>3}{number:0>9}{emission}{code:0>8}"
        total = sum((ord(character) - ord("0")) * (2 + place % 8) for place, character in enumerate(reversed(body)))
        return cls(f"{body}{(11 - total % 11) % 11 % 10}")

    @classmethod
    def of_document(cls, document):
        """The key in a document's identifier."""
        return cls(document.find("*").attributes.get("Id", "")[-44:])

    @property
    def state(self):
        return self[:2]

    @property
    def issuer(self):
        return self[6:20]

    @property
    def series(self):
        """Issuer, model and series: that within which a number may be used once."""
        return self[6:25]

    @property
    def number(self):
        return int(self[25:34])

    def with_number(self, number):
        return self.compose(self.state, self[2:6], self.issuer, self[20:22], self[22:25], number, self[34], self[35:43])

    def is_valid(self):
        return len(self) == 44 and self[25:34].isdigit() and self == self.with_number(self.number)
