"""Reads layers.txt: each layer's name and the layers it may use, in the
order of the file (bottom first)."""
import os


def read_layers(root):
    layers = {}
    with open(os.path.join(root, "layers.txt")) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, _, deps = line.partition(":")
                layers[name.strip()] = deps.split()
    return layers
