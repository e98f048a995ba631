// The table workbench: a form that builds a tamrik-cli argument vector, runs it through the
// command's own runCli in WebAssembly (workbench_module.js, in a worker where the browser allows
// one) with the pasted text as standard input, and shows what the command prints, word for
// word. The glyph pictures are the table library's, drawn as SVG by the module; nothing here
// knows a rule of the tables.
"use strict";

(() => {
    const $ = (id) => document.getElementById(id);
    const section = $("workbench");
    // The page keeps the form in a template until now (index.html).
    const body = $("wb-body");
    if (body)
        body.replaceWith(body.content);
    const form = $("wb-form");
    const input = $("wb-input");
    const output = $("wb-output");
    const errorLine = $("wb-error");
    const status = $("wb-status");
    const commandLine = $("wb-command-line");
    const pictures = $("wb-pictures");
    const picturesNote = $("wb-pictures-note");
    const commandSelect = $("wb-command");
    const runButton = $("wb-run");

    // A table of 100,000 values is read whole but drawn only in part: the pictures cost the page
    // far more than the reading does.
    const pictureLimit = 400;
    const outputFiles = { identify: "identify.txt", convert: "converted.c", show: "show.txt", font: "font.c" };

    // call(name, ...args): a function of the module, answered by a promise. Over HTTP the module
    // runs in a worker; a page opened from the disk may start none, and runs it here instead.
    let call = null;
    // Ends the run under way, where the module runs in a worker: a table that takes too long.
    let stop = null;
    let lastResult = null;
    // A file's text as read: the text box keeps no carriage return, the file's line ends are kept.
    let fileText = null;

    function setError(message) {
        errorLine.textContent = message;
        errorLine.hidden = message === "";
    }

    // ---- The command line the form stands for ----

    function activeOptions() {
        return form.querySelector(`.wb-options[data-command="${commandSelect.value}"]`);
    }

    function showActiveOptions() {
        for (const set of form.querySelectorAll(".wb-options"))
            set.hidden = set.dataset.command !== commandSelect.value;
    }

    // Every control of the command's fieldset in document order: a ticked box is its flag, a
    // text or choice its option and value when not empty, a list one option for every line.
    function argumentsOf() {
        const words = [commandSelect.value];
        let argument = null;
        for (const control of activeOptions().querySelectorAll("input, select, textarea")) {
            if (control.disabled || control.closest("#wb-picker"))
                continue;
            const option = control.dataset.option;
            if ("argument" in control.dataset) {
                argument = control.value;
            } else if ("choice" in control.dataset) {
                if (control.value)
                    words.push(control.value);
            } else if (control.type === "checkbox") {
                if (control.checked)
                    words.push(option);
            } else if ("repeat" in control.dataset) {
                for (const line of control.value.split("\n"))
                    if (line.trim() !== "")
                        words.push(option, line.replace(/\r$/, ""));
            } else if (option && control.value !== "") {
                words.push(option, control.value);
            }
        }
        if (argument !== null && argument !== "")
            words.push("--", argument);
        return words;
    }

    // How the same run is typed in a shell.
    function quoted(word) {
        return /^[A-Za-z0-9_.,:=\/+-]+$/.test(word) ? word : `'${word.replace(/'/g, "'\\''")}'`;
    }

    // ---- Running ----

    function run() {
        if (!call)
            return;
        const words = argumentsOf();
        const stdin = commandSelect.value === "font" ? "" : fileText !== null ? fileText : input.value;
        commandLine.textContent = "tamrik-cli " + words.map(quoted).join(" ") +
            (commandSelect.value === "font" ? "" : " < input");
        setError("");
        status.textContent = "Working\u2026";
        runButton.disabled = true;
        $("wb-stop").disabled = stop === null;
        const started = performance.now();
        const request = pictureRequest(words[0]);
        // Without a worker the status is painted before the work holds the thread.
        new Promise((resolve) => setTimeout(resolve, 20))
            .then(() => call("runAndDraw", words, stdin, request))
            .then((result) => {
                lastResult = { words, ...result };
                showResult(lastResult);
            })
            .catch((failure) => {
                setError(failure instanceof Error ? failure.message : String(failure));
                status.textContent = "";
            })
            .finally(() => {
                runButton.disabled = call === null;
                $("wb-stop").disabled = true;
                document.body.dataset.workbenchRuns = String(Number(document.body.dataset.workbenchRuns || 0) + 1);
                status.dataset.milliseconds = String(Math.round(performance.now() - started));
            });
    }

    function showResult(result) {
        output.value = result.out;
        output.dataset.arguments = JSON.stringify(result.words);
        output.dataset.code = String(result.code);
        const notes = result.err.split("\n").filter((line) => line !== "");
        if (result.code !== 0 && result.out === "") {
            setError(notes.join("\n"));
            status.textContent = `Exit ${result.code}: nothing written.`;
            clearPictures("");
            return;
        }
        status.textContent = (result.code === 0 ? "Done." :
            `Exit ${result.code}: values stay unexplained.`) + (notes.length ? " " + notes.join(" ") : "");
        drawPictures(result.tables);
    }

    // ---- Pictures ----

    function clearPictures(note) {
        pictures.replaceChildren();
        picturesNote.textContent = note;
    }

    function valueOf(selector) {
        const control = activeOptions().querySelector(selector);
        return control ? control.value : "";
    }

    function checked(selector) {
        const control = activeOptions().querySelector(selector);
        return control ? control.checked : false;
    }

    // What the run's tables are drawn by: the input's own readings for identify, show's wiring
    // for show, the written tables by the wiring and polarity written for convert, the font's
    // own settings.
    function pictureRequest(command) {
        const request = {
            source: command === "identify" || command === "show" ? "input" : "output",
            display: valueOf('[data-option="--display"]') || "auto",
            noPoint: checked('[data-option="--no-dp"]'),
            wiring: "auto", polarity: "auto", limit: pictureLimit,
        };
        const polarity = (anode) => anode ? "anode" : "cathode";
        if (command === "show") {
            request.wiring = valueOf('[data-option="--wiring"]') || "auto";
            request.polarity = polarity(checked('[data-option="--anode"]'));
        } else if (command === "convert") {
            request.wiring = valueOf('[data-option="--to"]') || "auto";
            const to = valueOf("[data-choice]");
            // Without a polarity asked for, --from auto keeps each table's own.
            request.polarity = to ? polarity(to === "--to-anode") :
                valueOf('[data-option="--from"]') === "auto" ? "auto" : polarity(checked('[data-option="--from-anode"]'));
        } else if (command === "font") {
            request.wiring = valueOf('[data-option="--wiring"]') || "default";
            request.polarity = polarity(checked('[data-option="--anode"]'));
        }
        return request;
    }

    function drawPictures(tables) {
        if (!Array.isArray(tables)) {
            clearPictures(tables.error);
            return;
        }
        const fragment = document.createDocumentFragment();
        let values = 0;
        let drawn = 0;
        for (const table of tables) {
            const block = document.createElement("section");
            block.className = "wb-table";
            const title = document.createElement("h3");
            title.textContent = table.error ? `${table.label}: ${table.error}` :
                `${table.label}: ${table.display}, ${table.reading}`;
            const grid = document.createElement("ol");
            grid.className = "wb-glyphs";
            grid.start = 0;
            for (const [i, value] of table.values.entries()) {
                const item = document.createElement("li");
                item.innerHTML = value.svg;
                item.querySelector("svg").setAttribute("aria-label", `${i}: ${value.text}, line ${value.line}`);
                const caption = document.createElement("span");
                caption.textContent = value.text;
                caption.title = `element ${i}, line ${value.line}`;
                item.append(caption);
                grid.append(item);
            }
            values += table.valueCount || 0;
            drawn += table.values.length;
            block.append(title, grid);
            fragment.append(block);
        }
        pictures.replaceChildren(fragment);
        picturesNote.textContent = tables.length === 0 ? "No table to draw." :
            drawn < values ? `Drawn: the first ${drawn} of ${values} values.` : `Drawn: all ${values} values.`;
    }

    // ---- Copy and download ----

    async function copyOutput() {
        try {
            await navigator.clipboard.writeText(lastResult ? lastResult.out : output.value);
            status.textContent = "Copied.";
        } catch (failure) {
            // Without the clipboard permission the text is selected for the visitor to copy.
            output.select();
            status.textContent = "The browser refused the clipboard: the output is selected, press Ctrl+C.";
        }
    }

    // A header is saved under its array's name, as an include line would name it.
    function outputFileName(words) {
        const options = words.includes("--") ? words.slice(0, words.indexOf("--")) : words;
        if (words[0] === "font" && options.includes("--header")) {
            const at = options.indexOf("--name");
            return `${at > 0 ? options[at + 1] : "buf"}.h`;
        }
        return outputFiles[words[0]];
    }

    function downloadOutput() {
        const name = lastResult ? outputFileName(lastResult.words) : outputFiles[commandSelect.value];
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([lastResult ? lastResult.out : output.value], { type: "text/plain;charset=utf-8" }));
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        status.textContent = `Downloaded as ${name}.`;
    }

    // ---- Files ----

    async function readFile(file) {
        if (!file)
            return;
        status.textContent = `Reading ${file.name}\u2026`;
        const text = await file.text();
        input.value = text;
        fileText = text;
        status.textContent = `Read ${file.name}: ${input.value.length} characters.`;
    }

    input.addEventListener("input", () => { fileText = null; });
    const drop = $("wb-drop");
    for (const target of [drop, input]) {
        target.addEventListener("dragover", (e) => {
            e.preventDefault();
            drop.classList.add("wb-dragging");
        });
        target.addEventListener("dragleave", () => drop.classList.remove("wb-dragging"));
        target.addEventListener("drop", (e) => {
            e.preventDefault();
            drop.classList.remove("wb-dragging");
            readFile(e.dataTransfer.files[0]).catch((failure) => setError(String(failure)));
        });
    }
    $("wb-file").addEventListener("change", (e) => {
        readFile(e.target.files[0]).catch((failure) => setError(String(failure)));
    });

    // ---- The segment picker ----

    const picker = { digit: $("wb-picker-digit"), boxes: $("wb-picker-boxes"), names: [], lit: 0 };

    function pickerDisplay() {
        return { kind: $("wb-font-display").value, noPoint: $("wb-font-no-dp").checked };
    }

    async function drawPicker() {
        const { kind, noPoint } = pickerDisplay();
        const lit = picker.lit;
        const svg = await call("glyph", kind, noPoint, lit);
        if (lit !== picker.lit)
            return; // a later click draws its own
        picker.digit.innerHTML = svg;
        picker.digit.querySelector("svg").setAttribute("aria-hidden", "true");
        for (const box of picker.boxes.querySelectorAll("input"))
            box.checked = (picker.lit >>> Number(box.value) & 1) === 1;
    }

    async function rebuildPicker() {
        const { kind, noPoint } = pickerDisplay();
        picker.names = await call("segmentNames", kind, noPoint);
        picker.lit = 0;
        picker.boxes.replaceChildren(...picker.names.map((name, i) => {
            const label = document.createElement("label");
            const box = document.createElement("input");
            box.type = "checkbox";
            box.value = String(i);
            box.dataset.segment = name;
            box.addEventListener("change", () => {
                picker.lit = box.checked ? (picker.lit | (1 << i)) >>> 0 : (picker.lit & ~(1 << i)) >>> 0;
                drawPicker().catch(pickerFailed);
            });
            label.append(box, " " + name);
            return label;
        }));
        await drawPicker();
    }

    picker.digit.addEventListener("click", (e) => {
        const segment = e.target.closest("[data-segment]");
        if (!segment)
            return;
        const i = picker.names.indexOf(segment.dataset.segment);
        picker.lit = (picker.lit ^ (1 << i)) >>> 0;
        drawPicker().catch(pickerFailed);
    });

    $("wb-picker-add").addEventListener("click", () => {
        const character = $("wb-picker-char").value;
        if ([...character].length !== 1) {
            setError("Name one character for the glyph.");
            $("wb-picker-char").focus();
            return;
        }
        setError("");
        const lit = picker.names.filter((_, i) => (picker.lit >>> i & 1) === 1);
        const letters = lit.length === 0 ? "none" :
            pickerDisplay().kind === "7" ? lit.join("") : lit.join(" ");
        const list = $("wb-font-glyphs");
        list.value += (list.value === "" || list.value.endsWith("\n") ? "" : "\n") + `${character}=${letters}\n`;
        status.textContent = `Added ${character}=${letters}.`;
    });
    $("wb-picker-clear").addEventListener("click", () => {
        picker.lit = 0;
        drawPicker().catch(pickerFailed);
    });
    const pickerFailed = (failure) => setError(failure instanceof Error ? failure.message : String(failure));
    $("wb-font-display").addEventListener("change", () => rebuildPicker().catch(pickerFailed));
    $("wb-font-no-dp").addEventListener("change", () => rebuildPicker().catch(pickerFailed));

    // ---- Start ----

    // --ascii takes no characters.
    $("wb-ascii").addEventListener("change", () => { $("wb-chars").disabled = $("wb-ascii").checked; });
    commandSelect.addEventListener("change", showActiveOptions);
    form.addEventListener("submit", (e) => {
        e.preventDefault();
        run();
    });
    $("wb-stop").addEventListener("click", () => {
        if (stop)
            stop();
    });
    $("wb-copy").addEventListener("click", () => copyOutput());
    $("wb-download").addEventListener("click", downloadOutput);
    showActiveOptions();
    setError("");

    function failedToStart(message) {
        setError("The workbench could not start: " + message);
        section.setAttribute("aria-busy", "false");
    }

    function started(how) {
        call = how;
        (picker.names.length ? drawPicker() : rebuildPicker()).then(() => {
            runButton.disabled = false;
            section.setAttribute("aria-busy", "false");
            document.body.dataset.workbench = "ready";
        }, (failure) => failedToStart(failure instanceof Error ? failure.message : String(failure)));
    }

    // The module on this thread: for a page whose browser starts no worker for it.
    function startHere() {
        const script = document.createElement("script");
        script.src = "workbench_module.js";
        script.onerror = () => failedToStart("workbench_module.js could not be loaded");
        script.onload = () => {
            WorkbenchModule().then((module) => {
                section.dataset.runs = "page";
                started((name, ...args) => new Promise((resolve) => resolve(module[name](...args))));
            }, (failure) => failedToStart(failure instanceof Error ? failure.message : String(failure)));
        };
        document.body.append(script);
    }

    function startWorker() {
        let worker;
        try {
            worker = new Worker("workbench_worker.js");
        } catch (refused) {
            startHere();
            return;
        }
        const waiting = new Map();
        stop = () => {
            worker.terminate();
            call = null;
            stop = null;
            for (const { reject } of waiting.values())
                reject(new Error("Stopped before the run ended."));
            waiting.clear();
            startWorker();
        };
        let next = 0;
        let ready = false;
        worker.onerror = (e) => {
            e.preventDefault();
            if (!ready) {
                worker.terminate();
                startHere();
            }
        };
        worker.onmessage = (e) => {
            const message = e.data;
            if (message.ready) {
                ready = true;
                section.dataset.runs = "worker";
                started((name, ...args) => new Promise((resolve, reject) => {
                    const id = ++next;
                    waiting.set(id, { resolve, reject });
                    worker.postMessage({ id, name, args });
                }));
            } else if (message.failed) {
                failedToStart(message.failed);
            } else {
                const { resolve, reject } = waiting.get(message.id);
                waiting.delete(message.id);
                if ("error" in message)
                    reject(new Error(message.error));
                else
                    resolve(message.value);
            }
        };
    }

    if (location.protocol === "file:")
        startHere();
    else
        startWorker();
})();
