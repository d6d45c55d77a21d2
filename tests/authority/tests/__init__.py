"""The stand-in's own tests. From tests/: python3 -m unittest discover -s authority/tests -t ."""
