// The page: the three windows over the DOM. Each window is built from its layout (layouts.js,
// generated from the .ui files) and the core's style table; its view reads and writes its
// elements and forwards every event to the program (tamrik.js), where all the rules are.
"use strict";

const Tamrik = (() => {
    const desktop = document.getElementById("desktop");
    // Only the digit's pictures are drawn at twice the size as well.
    const highDensity = /^digit\//;
    const programName = "tamrik";

    // The windows' faces are asked for at once: the browser would fetch them only when the
    // first window, which waits for the program, lays out its text.
    for (const face of ['11px "Tahoma"', '17px "Times New Roman"', 'bold 17px "Times New Roman"'])
        document.fonts.load(face).catch(() => {});

    let program = null;
    let styles = [];
    let topLayer = 10;

    // ---- Failures: the same box as the desktop programs, never only the console. ----

    function messageOf(failure) {
        if (failure instanceof Error || (failure && typeof failure.message === "string"))
            return failure.message;
        return failure === undefined || failure === null ? "" : String(failure);
    }

    // A failure that repeats while its box is open (a timer's, every tick) adds no further box.
    const openErrors = new Set();

    function showError(message) {
        if (openErrors.has(message))
            return;
        openErrors.add(message);
        const shade = document.createElement("div");
        shade.className = "modal-shade";
        const box = makeFrame(programName, { closeBox: true });
        box.root.classList.add("error-box");
        box.root.setAttribute("role", "alertdialog");
        const stop = document.createElement("div");
        stop.className = "stop";
        stop.textContent = "\u00d7";
        const text = document.createElement("div");
        text.className = "message";
        text.textContent = message;
        const ok = document.createElement("button");
        ok.type = "button";
        ok.textContent = "OK";
        box.client.append(stop, text, ok);
        shade.append(box.root);
        document.body.append(shade);
        shade.style.zIndex = String(++topLayer + 1000);
        const previous = document.activeElement;
        const close = () => {
            openErrors.delete(message);
            shade.remove();
            if (previous && previous.isConnected)
                previous.focus();
        };
        ok.addEventListener("click", close);
        box.closeButton.addEventListener("click", close);
        box.root.addEventListener("keydown", (e) => {
            if (e.key === "Tab") // the box keeps the focus while it is open
                e.preventDefault();
            if (e.key === "Escape")
                close();
        });
        centre(box.root);
        ok.focus();
    }

    // Runs one event's work; whatever escapes it is shown in the error box.
    function guarded(work) {
        try {
            work();
        } catch (failure) {
            showError(messageOf(failure));
        }
    }

    window.addEventListener("error", (e) => showError(messageOf(e.error !== undefined ? e.error : e.message)));
    window.addEventListener("unhandledrejection", (e) => showError(messageOf(e.reason)));

    // ---- Windows ----

    function element(tag, className) {
        const el = document.createElement(tag);
        if (className)
            el.className = className;
        return el;
    }

    // A window's frame: an optional title bar (which drags the window) over its client area.
    function makeFrame(title, { titleBar = true, closeBox = false } = {}) {
        const root = element("div", "window");
        root.setAttribute("role", "dialog");
        root.setAttribute("aria-label", title);
        const frame = { root, client: element("div", "client"), closeButton: null };
        if (titleBar) {
            const bar = element("div", "title-bar");
            const caption = element("span", "title");
            caption.textContent = title;
            bar.append(caption);
            if (closeBox) {
                frame.closeButton = element("button", "close");
                frame.closeButton.type = "button";
                frame.closeButton.tabIndex = -1;
                frame.closeButton.setAttribute("aria-label", "Закрыть");
                frame.closeButton.textContent = "\u2715";
                bar.append(frame.closeButton);
            }
            dragBy(bar, root);
            root.append(bar);
        } else {
            root.classList.add("frameless");
        }
        root.append(frame.client);
        return frame;
    }

    function dragBy(handle, root) {
        handle.addEventListener("pointerdown", (e) => {
            if (e.button !== 0 || e.target.closest("button"))
                return;
            const startX = e.clientX - root.offsetLeft;
            const startY = e.clientY - root.offsetTop;
            handle.setPointerCapture(e.pointerId);
            const move = (m) => {
                root.style.left = `${m.clientX - startX}px`;
                root.style.top = `${m.clientY - startY}px`;
            };
            const end = () => {
                handle.removeEventListener("pointermove", move);
                handle.removeEventListener("pointerup", end);
                handle.removeEventListener("pointercancel", end);
            };
            handle.addEventListener("pointermove", move);
            handle.addEventListener("pointerup", end);
            handle.addEventListener("pointercancel", end);
        });
    }

    // Centred in the visible part of the page, as the desktop programs centre theirs on the
    // desktop; a window larger than that keeps its title bar in view.
    function centre(root) {
        const fixed = getComputedStyle(root.offsetParent || desktop).position === "fixed";
        const view = document.documentElement;
        const x = Math.floor((view.clientWidth - root.offsetWidth) / 2) + (fixed ? 0 : window.scrollX);
        const y = Math.floor((view.clientHeight - root.offsetHeight) / 2) + (fixed ? 0 : window.scrollY);
        root.style.left = `${Math.max(0, x)}px`;
        root.style.top = `${Math.max(0, y)}px`;
    }

    function raise(root) {
        root.style.zIndex = String(++topLayer);
    }

    function styleOf(windowClass, control) {
        return styles.find((s) => s.window === windowClass && s.control === control) || null;
    }

    function applyFont(el, font) {
        el.style.fontFamily = `"${font.family}"`;
        el.style.fontSize = `${font.pixelHeight}px`;
        el.style.fontWeight = font.bold ? "bold" : "normal";
        el.style.textDecoration = font.underline ? "underline" : "none";
    }

    function applyStyle(el, style) {
        if (style.font)
            applyFont(el, style.font);
        if (style.textColor)
            el.style.color = style.textColor;
        if (style.background)
            el.style.backgroundColor = style.background;
        if (style.hint) {
            el.title = style.hint;
            if (el.tagName === "IMG")
                el.alt = style.hint;
        }
        if (style.pointingHand)
            el.style.cursor = "pointer";
        if (el.tagName === "INPUT" || el.tagName === "TEXTAREA")
            el.readOnly = style.readOnly;
        if (el.tagName === "TEXTAREA") {
            el.wrap = style.wraps ? "soft" : "off";
            el.classList.toggle("wraps", style.wraps);
            el.style.overflowX = style.scrollBars === "both" ? "scroll" : "hidden";
            el.style.overflowY = style.scrollBars === "none" ? "hidden" : "scroll";
        }
        if (style.sizesToText) { // the layout's size is that of the start text
            el.style.width = "";
            el.style.height = "";
        }
    }

    function pictureFile(windowClass, spec) {
        if (spec.picture)
            return spec.picture;
        // The main window's digit and lit segments are set by the window, as on the desktop.
        return windowClass === "TForm3" && spec.kind === "Picture" ? `digit/${spec.name}.png` : "";
    }

    function setPicture(img, file) {
        img.src = `pictures/${file}`;
        if (highDensity.test(file))
            img.srcset = `pictures/${file} 1x, pictures/${file.replace(/\.png$/, "@2x.png")} 2x`;
        img.draggable = false;
        img.alt = "";
    }

    const tags = { Panel: "div", Label: "span", Edit: "input", Memo: "textarea", Button: "button", Picture: "img" };

    function makeControl(windowClass, spec) {
        const el = element(tags[spec.kind], spec.kind.toLowerCase());
        el.dataset.name = spec.name;
        el.style.left = `${spec.x}px`;
        el.style.top = `${spec.y}px`;
        el.style.width = `${spec.width}px`;
        el.style.height = `${spec.height}px`;
        switch (spec.kind) {
        case "Edit":
            el.type = "text";
            el.spellcheck = false;
            el.autocomplete = "off";
            el.value = spec.text;
            el.readOnly = spec.readOnly;
            break;
        case "Memo":
            el.spellcheck = false;
            el.value = spec.text;
            el.readOnly = spec.readOnly;
            break;
        case "Button":
            el.type = "button";
            el.textContent = spec.text;
            break;
        case "Label":
            el.textContent = spec.text;
            break;
        case "Picture":
            if (spec.visible)
                setPicture(el, pictureFile(windowClass, spec));
            else // fetched once the window is drawn: not in the way of what shows first
                requestAnimationFrame(() => requestAnimationFrame(() => setPicture(el, pictureFile(windowClass, spec))));
            break;
        }
        el.tabIndex = -1; // the window's own tab order moves the focus (keyboard())
        if (!spec.enabled)
            el.disabled = true;
        if (!spec.visible)
            el.hidden = true;
        return el;
    }

    // A window of a layout, with its controls by name.
    function makeWindow(className, options) {
        const layout = tamrikLayouts[className];
        const frame = makeFrame(layout.title, options);
        frame.root.dataset.window = className;
        frame.client.style.width = `${layout.width}px`;
        frame.client.style.height = `${layout.height}px`;
        const controls = new Map();
        layout.controls.forEach((spec, i) => {
            const el = makeControl(className, spec);
            el.style.zIndex = String(i);
            (spec.parent ? controls.get(spec.parent) : frame.client).append(el);
            controls.set(spec.name, el);
        });
        // A layout that lists no tab order takes its controls' own order, as the .ui does.
        const tabOrder = layout.tabOrder.length > 0
            ? layout.tabOrder.map((name) => controls.get(name))
            : layout.controls.filter((spec) => ["Edit", "Memo", "Button"].includes(spec.kind))
                .map((spec) => controls.get(spec.name));
        tabOrder.forEach((el) => { el.tabIndex = 0; });
        keyboard(frame.root, tabOrder);
        desktop.append(frame.root);
        const w = { ...frame, className, controls, tabOrder };
        if (styles.length > 0)
            applyStyles(w);
        return w;
    }

    // The style table's fonts, colours, hints and flags on a window and its controls.
    function applyStyles(w) {
        for (const style of styles) {
            if (style.window === w.className)
                applyStyle(style.control === w.className ? w.client : w.controls.get(style.control), style);
        }
    }

    function reachable(el) {
        return !el.disabled && el.getClientRects().length > 0;
    }

    // Tab and Shift+Tab go round the window's own controls in the layout's order.
    function keyboard(root, tabOrder) {
        root.addEventListener("keydown", (e) => {
            if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey)
                return;
            e.preventDefault();
            const stops = tabOrder.filter(reachable);
            if (stops.length === 0)
                return;
            const at = stops.indexOf(document.activeElement);
            const next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0)
                                : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
            stops[next].focus();
        });
    }

    // A click: the primary button pressed and released on the control itself.
    function onClick(el, handler) {
        el.addEventListener("click", (e) => {
            if (e.button === 0)
                guarded(() => handler(e));
        });
    }

    // A memo's click is on its text, not on its scroll bars.
    function onTextClick(memo, handler) {
        onClick(memo, (e) => {
            if (e.offsetX < memo.clientLeft + memo.clientWidth && e.offsetY < memo.clientTop + memo.clientHeight)
                handler();
        });
    }

    function pointerIn(el, e) {
        const box = el.getBoundingClientRect();
        return { x: Math.floor(e.clientX - box.left), y: Math.floor(e.clientY - box.top) };
    }

    // From the window's own place, which the page always sets in pixels: the pickers ask for it
    // every millisecond, and offsetLeft would lay the page out again after every change.
    function originOf(root) {
        return { x: parseInt(root.style.left, 10) || 0, y: parseInt(root.style.top, 10) || 0 };
    }

    function textOf(el) {
        return el.tagName === "INPUT" || el.tagName === "TEXTAREA" ? el.value : el.textContent;
    }

    function setTextOf(el, text) {
        if (el.tagName === "INPUT" || el.tagName === "TEXTAREA")
            el.value = text;
        else
            el.textContent = text;
    }

    // ---- The element picker ----

    function openPicker(id) {
        const w = makeWindow("TForm1", { titleBar: false });
        const c = w.controls;
        const event = (handler, x = 0) => program.pickerEvent(id, handler, x);
        for (const strip of ["Image1", "Image2"]) {
            const img = c.get(strip);
            img.addEventListener("pointermove", (e) => guarded(() => event(`${strip}MouseMove`, pointerIn(img, e).x)));
            onClick(img, () => event(`${strip}Click`));
        }
        onClick(c.get("Button1"), () => event("Button1Click"));
        // Ticks for the window's whole life, shown or hidden.
        setInterval(() => guarded(() => event("Timer1Timer")), 1);
        raise(w.root);
        c.get("Button1").focus();
        return {
            origin: () => originOf(w.root),
            move: (x, y) => {
                w.root.style.left = `${x}px`;
                w.root.style.top = `${y}px`;
            },
            hide: () => { w.root.hidden = true; },
        };
    }

    // ---- The About window ----

    function openAbout(id) {
        const w = makeWindow("TForm2", { closeBox: true });
        const event = (handler) => program.aboutEvent(id, handler);
        onClick(w.controls.get("Button1"), () => event("Button1Click"));
        onClick(w.controls.get("Label3"), () => event("Label3Click"));
        // Any close only hides the window, as its OK does.
        onClick(w.closeButton, () => event("Button1Click"));
        w.root.addEventListener("pointerdown", () => raise(w.root));
        raise(w.root);
        centre(w.root);
        w.controls.get("Button1").focus();
        return {
            hide: () => { w.root.hidden = true; },
            openLink: (link) => Tamrik.openExternal(link),
        };
    }

    // ---- The main window ----

    function openMain() {
        const w = makeWindow("TForm3", {});
        const c = w.controls;
        const event = (handler, x = 0, y = 0) => program.mainEvent(handler, x, y);
        let timer = null;

        const view = {
            text: (name) => textOf(c.get(name)),
            setText: (name, text) => setTextOf(c.get(name), text),
            enable: (name, on) => { c.get(name).disabled = !on; },
            show: (name, on) => { c.get(name).hidden = !on; },
            memo: (name) => ({ text: () => c.get(name).value, setText: (text) => { c.get(name).value = text; } }),
            timerRunning: () => timer !== null,
            startTimer: () => { timer = setInterval(() => guarded(() => event("Timer1Timer")), 100); },
            stopTimer: () => {
                clearInterval(timer);
                timer = null;
            },
            openPicker,
            openAbout,
            origin: () => originOf(w.root),
            showError,
        };

        onClick(c.get("Button1"), () => event("Button1Click"));
        onTextClick(c.get("Memo1"), () => event("Memo1Click"));
        onTextClick(c.get("Memo2"), () => event("Memo2Click"));
        const digit = c.get("Image1");
        digit.addEventListener("pointermove", (e) => guarded(() => {
            const at = pointerIn(digit, e);
            event("Image1MouseMove", at.x, at.y);
        }));
        onClick(digit, () => event("Image1Click"));
        for (const letter of "ABCDEFGH")
            onClick(c.get(letter), () => event(`${letter}Click`));
        onClick(c.get("Button2"), () => event("Button2Click"));
        onClick(c.get("Button4"), () => event("Button4Click"));
        onClick(c.get("Image2"), () => event("Image2Click"));
        c.get("Memo3").addEventListener("input", () => guarded(() => program.arrayTextEdited()));

        w.root.style.zIndex = "1";
        centre(w.root);
        return { window: w, view };
    }

    // The main window is built once the program is there: its styles come from it. (Building it
    // unseen while the program compiles measured no faster: both then share the one thread.)
    function start() {
        if (typeof TamrikModule !== "function" || typeof tamrikLayouts !== "object") {
            showError("tamrik.js or layouts.js could not be loaded");
            return;
        }
        TamrikModule({ onAbort: (what) => showError(messageOf(what)) }).then((module) => guarded(() => {
            styles = module.styleTable();
            const main = openMain();
            program = new module.Program(main.view);
            main.window.controls.get("Edit1").focus();
            document.body.dataset.ready = "true";
        }), (failure) => showError(messageOf(failure)));
    }

    start();

    // The table workbench is a script and module of its own, fetched on first use (the page
    // scrolled to it, or its heading touched or a file dragged over it), so the windows start
    // without it: the windows fill the first screen, and the workbench begins below it.
    function loadWorkbenchOnce() {
        const section = document.getElementById("workbench");
        if (!section)
            return;
        let loaded = false;
        const load = () => {
            if (loaded)
                return;
            loaded = true;
            observer.disconnect();
            const script = document.createElement("script");
            script.src = "workbench.js";
            script.onerror = () => showError("workbench.js could not be loaded");
            document.body.append(script);
        };
        const observer = new IntersectionObserver((entries) => {
            if (entries.some((e) => e.isIntersecting))
                load();
        }, { rootMargin: "-40px 0px" }); // scrolled into view, not merely next to it
        observer.observe(section);
        for (const type of ["focusin", "pointerdown", "dragenter"])
            section.addEventListener(type, load, { once: true });
    }
    loadWorkbenchOnce();

    return {
        get program() { return program; },
        // The mail link goes to the browser, which hands it to the visitor's mail program.
        openExternal: (link) => { window.location.href = link; },
        showError,
    };
})();
