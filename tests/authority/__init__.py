"""A stand-in for the tax authorities' NF-e, CT-e and MDF-e web services. See README.md."""
