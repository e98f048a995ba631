// The workbench's module off the page's thread: a 10 MB table is read here while the windows
// and the form go on answering. Each message names a function of the module and its arguments.
"use strict";

importScripts("workbench_module.js");

WorkbenchModule().then((module) => {
    onmessage = (e) => {
        const { id, name, args } = e.data;
        try {
            postMessage({ id, value: module[name](...args) });
        } catch (failure) {
            postMessage({ id, error: failure instanceof Error ? failure.message : String(failure) });
        }
    };
    postMessage({ ready: true });
}, (failure) => postMessage({ failed: failure instanceof Error ? failure.message : String(failure) }));
