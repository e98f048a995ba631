#!/usr/bin/env python3
"""Turns a Qt Designer .ui layout into a C++ table of controls for the Win32 windows.

Both programs are built from the same stored layout: this reads a window's place, size, title
and controls (kind, name, parent, place, size, text, tab order, enabled, visible, read-only,
picture) and writes them as constexpr data. Fonts, colours and hints are not here: both
front-ends take those from the core's control style table.

Usage: generate_control_table.py LAYOUT.ui OUTPUT.h
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

KINDS = {
    "QFrame": "Panel",
    "QLineEdit": "Edit",
    "QPlainTextEdit": "Memo",
    "QPushButton": "Button",
}


class LayoutError(Exception):
    pass


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p
    return None


def text_of(widget, name):
    p = prop(widget, name)
    if p is None:
        return None
    s = p.find("string")
    return "" if s is None or s.text is None else s.text


def flag(widget, name, default):
    p = prop(widget, name)
    if p is None:
        return default
    return p.findtext("bool") == "true"


def geometry(widget):
    p = prop(widget, "geometry")
    if p is None:
        raise LayoutError(f"{widget.get('name')}: no geometry")
    rect = p.find("rect")
    return [int(rect.findtext(k)) for k in ("x", "y", "width", "height")]


def picture_file(widget, ui_path):
    """The file of a label's pixmap, relative to the resources folder, from the .qrc it names."""
    p = prop(widget, "pixmap")
    if p is None:
        return ""
    pixmap = p.find("pixmap")
    qrc = (ui_path.parent / pixmap.get("resource")).resolve()
    wanted = pixmap.text.strip()
    for resource in ET.parse(qrc).getroot().iter("qresource"):
        prefix = resource.get("prefix", "/").rstrip("/")
        for f in resource.iter("file"):
            if f"{prefix}/{f.get('alias') or f.text}".lstrip(":") == wanted.lstrip(":"):
                return str((qrc.parent / f.text).resolve().relative_to(qrc.parent.resolve()))
    raise LayoutError(f"{widget.get('name')}: {wanted} is not in {qrc}")


def kind_of(widget, promoted):
    cls = widget.get("class")
    # A promoted widget (a Qt subclass) is built as the class it extends.
    while cls in promoted:
        cls = promoted[cls]
    if cls == "QLabel":
        # A label without text shows a picture (or is one of the pictures the window sets).
        return "Label" if prop(widget, "text") is not None else "Picture"
    if cls not in KINDS:
        raise LayoutError(f"{widget.get('name')}: no Win32 control for {cls}")
    return KINDS[cls]


def wide_literal(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20:
            out.append(f"\\x{ord(ch):02x}\"L\"")
        else:
            out.append(ch)
    return 'L"' + "".join(out) + '"'


# The class of win32/controls.h that makes each kind.
CLASSES = {"Panel": "Panel", "Label": "Label", "Edit": "EditBox", "Memo": "Memo",
           "Button": "Button", "Picture": "Picture"}


def controls(parent_widget, parent_name, ui_path, tab_order, promoted, rows, typed):
    for widget in parent_widget.findall("widget"):
        name = widget.get("name")
        kind = kind_of(widget, promoted)
        typed.append((CLASSES[kind], name))
        x, y, w, h = geometry(widget)
        text = text_of(widget, "text")
        if text is None:
            text = text_of(widget, "plainText") or ""
        rows.append(
            "    {ControlKind::%s, \"%s\", \"%s\", %d, %d, %d, %d, %s, %d, %s, %s, %s, \"%s\"},"
            % (kind, name, parent_name, x, y, w, h, wide_literal(text),
               tab_order.get(name, -1),
               "true" if flag(widget, "enabled", True) else "false",
               "true" if flag(widget, "visible", True) else "false",
               "true" if flag(widget, "readOnly", False) else "false",
               picture_file(widget, ui_path)))
        controls(widget, name, ui_path, tab_order, promoted, rows, typed)


def generate(ui_path):
    root = ET.parse(ui_path).getroot()
    window = root.find("widget")
    class_name = root.findtext("class")
    tab_order = {t.text: i for i, t in enumerate(root.iter("tabstop"))}
    promoted = {c.findtext("class"): c.findtext("extends") for c in root.iter("customwidget")}
    rows = []
    typed = []
    controls(window, "", ui_path, tab_order, promoted, rows, typed)
    _, _, width, height = geometry(window)
    title = text_of(window, "windowTitle") or ""
    unit = ui_path.stem
    return "\n".join([
        f"// Generated from {ui_path.name} by generate_control_table.py; edit the .ui instead.",
        "#pragma once",
        "",
        '#include "control_table.h"',
        '#include "controls.h"',
        '#include "form.h"',
        "",
        f"namespace win32::{unit}_layout {{",
        "",
        "// In the .ui's order: parents before their children, later siblings stacked above.",
        "inline constexpr ControlSpec kControls[] = {",
        *rows,
        "};",
        "",
        f'inline constexpr WindowLayout kWindow{{"{class_name}", {wide_literal(title)}, '
        f"{width}, {height}, kControls}};",
        "",
        "// The window's controls by name, each of its own kind, bound to the form's control of",
        "// the same row of kControls.",
        "struct Controls {",
        "    explicit Controls(const Form& form)",
        "        : " + ",\n          ".join(
            f"{name}(static_cast<{cls}&>(form.controlAt({i})))"
            for i, (cls, name) in enumerate(typed)) + " {}",
        "",
        *(f"    {cls}& {name};" for cls, name in typed),
        "};",
        "",
        f"}} // namespace win32::{unit}_layout",
        "",
    ])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        text = generate(Path(sys.argv[1]).resolve())
    except (LayoutError, ET.ParseError, OSError) as e:
        sys.exit(f"{sys.argv[1]}: {e}")
    out = Path(sys.argv[2])
    # Unchanged output keeps its time stamp, so nothing that includes it is rebuilt.
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
