#!/usr/bin/env python3
"""Turns the windows' Qt Designer .ui layouts into the page's layout script.

The page is built from the same stored layouts as the Qt and Win32 windows, read by the Win32
generator's own functions: each window's class, title, client size, tab order and controls
(kind, name, parent, place, size, text, enabled, visible, read-only, picture). Fonts, colours
and hints are not here: the page takes those from the core's control style table.

Usage: generate_page_layout.py OUTPUT.js LAYOUT.ui...
"""

import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# Imported from the source tree: no compiled copy is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "win32"))
import generate_control_table as ui  # noqa: E402


def controls(parent_widget, parent_name, ui_path, promoted, out):
    for widget in parent_widget.findall("widget"):
        name = widget.get("name")
        x, y, w, h = ui.geometry(widget)
        text = ui.text_of(widget, "text")
        if text is None:
            text = ui.text_of(widget, "plainText") or ""
        out.append({
            "kind": ui.kind_of(widget, promoted),
            "name": name,
            "parent": parent_name,
            "x": x, "y": y, "width": w, "height": h,
            "text": text,
            "enabled": ui.flag(widget, "enabled", True),
            "visible": ui.flag(widget, "visible", True),
            "readOnly": ui.flag(widget, "readOnly", False),
            "picture": ui.picture_file(widget, ui_path),
        })
        controls(widget, name, ui_path, promoted, out)


def window(ui_path):
    root = ET.parse(ui_path).getroot()
    top = root.find("widget")
    promoted = {c.findtext("class"): c.findtext("extends") for c in root.iter("customwidget")}
    rows = []
    controls(top, "", ui_path, promoted, rows)
    _, _, width, height = ui.geometry(top)
    return {
        "className": root.findtext("class"),
        "title": ui.text_of(top, "windowTitle") or "",
        "width": width,
        "height": height,
        "tabOrder": [t.text for t in root.iter("tabstop")],
        # In the .ui's order: parents before their children, later siblings stacked above.
        "controls": rows,
    }


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    layouts = {}
    for arg in sys.argv[2:]:
        try:
            w = window(Path(arg).resolve())
        except (ui.LayoutError, ET.ParseError, OSError) as e:
            sys.exit(f"{arg}: {e}")
        layouts[w["className"]] = w
    text = ("// Generated from the .ui layouts by generate_page_layout.py; edit the .ui instead.\n"
            "const tamrikLayouts = " + json.dumps(layouts, ensure_ascii=False, separators=(",", ":")) + ";\n")
    out = Path(sys.argv[1])
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
