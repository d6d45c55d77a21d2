"""The services. Each is a function from a `Call` to the text of its answer, and serves every family that has it."""
