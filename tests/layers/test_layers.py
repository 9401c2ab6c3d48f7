"""The layers of src/ depend one way: each folder includes only the folders below it, and the rules
library reaches for no widget. A file that breaks this fails here with its line."""

import os
import re
import unittest

SRC = os.environ.get("KERAV_SOURCE_DIR") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")

# Each layer and the folders its files may include (its own included). main.cpp starts the program
# and may include anything.
MAY_INCLUDE = {
    "platform": {"platform"},
    "modules": {"platform"},
    "rules": {"rules", "platform"},
    "ui": {"ui", "rules", "platform"},
    "engine": {"engine", "rules", "ui", "platform"},
    "quiz": {"quiz", "engine", "rules", "ui", "platform"},
    "app": {"app", "quiz", "engine", "rules", "ui", "platform"},
}
# The rules library links Qt's core module only, so a plain <QWidget> does not even compile there;
# this catches the module-qualified form, which would.
GUI_HEADER = re.compile(r"^Qt(Gui|Widgets|PrintSupport|Network|WebEngine\w*|WebChannel)/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources(layer):
    folder = os.path.join(SRC, layer)
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith((".h", ".cpp")):
            yield os.path.join(folder, name)


def includes(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


class Layers(unittest.TestCase):
    def test_each_layer_includes_only_the_layers_below(self):
        faults = []
        for layer, allowed in MAY_INCLUDE.items():
            for path in sources(layer):
                for number, kind, name in includes(path):
                    if kind != '"':
                        continue
                    # A bare name is a file of the same folder.
                    target = name.split("/")[0] if "/" in name else layer
                    if target not in allowed:
                        faults.append(f"{os.path.relpath(path, SRC)}:{number}: {layer} includes {name}")
        self.assertEqual(faults, [])

    def test_rules_include_no_gui_or_widget_header(self):
        faults = []
        for path in sources("rules"):
            for number, kind, name in includes(path):
                if kind == "<" and GUI_HEADER.search(name):
                    faults.append(f"{os.path.relpath(path, SRC)}:{number}: {name}")
        self.assertEqual(faults, [])

    def test_every_folder_is_a_known_layer(self):
        folders = {d for d in os.listdir(SRC) if os.path.isdir(os.path.join(SRC, d))} - {"banks"}
        self.assertEqual(folders - set(MAY_INCLUDE), set())


if __name__ == "__main__":
    unittest.main()
