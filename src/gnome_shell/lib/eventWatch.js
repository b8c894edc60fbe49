// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

import Gio from 'gi://Gio';
import GLib from 'gi://GLib';

import {BackOff} from './backOff.js';

// The countdown comes from the program alone, so that the top bar can never disagree with the
// window, the signature file or a status bar: `--watch` prints a line whenever the text changes.
const PROGRAM = 'tarrowby';

// Exit statuses of the printing modes, as `tarrowby --help` lists them.
const NO_EVENT_STATUS = 1;
const USAGE_STATUS = 2;

// The program complains in a line or two; a stream gone wild must not fill the shell's memory.
const MAX_ERROR_LENGTH = 1000;

// A run this long was no crash loop: the next failure waits the shortest time again, and is
// worth a line in the journal again.
const HEALTHY_SECONDS = 60;

export const WatchState = Object.freeze({
    STARTING: 'starting',
    COUNTING: 'counting',
    NOT_INSTALLED: 'not-installed',
    NO_EVENT: 'no-event',
    REFUSED: 'refused',
    STOPPED: 'stopped',
});

// One event's `tarrowby --print --watch`, restarted with a growing wait whenever it ends.
// onChange receives {state, line, message}: the countdown line while counting, and the
// program's own complaint, if it made one, otherwise.
export class EventWatch {
    constructor(name, onChange) {
        this._name = name;
        this._onChange = onChange;
        this._backOff = new BackOff();
        this._run = null;
        this._retrySource = 0;
        this._state = null;
        this._lastFailure = null;
    }

    get argv() {
        const argv = [PROGRAM, '--print', '--watch'];
        if (this._name)
            argv.push('--name', this._name);
        return argv;
    }

    start() {
        this._cancelRetry();
        this._stopRun();
        if (this._state === null)
            this._change({state: WatchState.STARTING});

        let child;
        try {
            child = Gio.Subprocess.new(this.argv,
                Gio.SubprocessFlags.STDOUT_PIPE | Gio.SubprocessFlags.STDERR_PIPE);
        } catch (e) {
            if (e.matches?.(GLib.SpawnError, GLib.SpawnError.NOENT))
                this._fail({state: WatchState.NOT_INSTALLED}, 0);
            else
                this._fail({state: WatchState.STOPPED, message: e.message}, 0);
            return;
        }

        // Every callback of a run checks its own cancellable, so that nothing a stopped run
        // still has in flight reaches the top bar.
        const run = {
            child,
            cancellable: new Gio.Cancellable(),
            startedAt: GLib.get_monotonic_time(),
            printed: false,
            errors: '',
            pending: 3,
        };
        this._run = run;
        this._readLines(run, child.get_stdout_pipe(), line => {
            run.printed = true;
            this._change({state: WatchState.COUNTING, line});
        });
        this._readLines(run, child.get_stderr_pipe(), line => {
            if (run.errors.length < MAX_ERROR_LENGTH)
                run.errors = `${run.errors} ${line}`.trim().slice(0, MAX_ERROR_LENGTH);
        });
        child.wait_async(run.cancellable, (source, result) => {
            if (run.cancellable.is_cancelled())
                return;
            try {
                source.wait_finish(result);
            } catch (e) {
                // The exit status below tells what there is to know.
            }
            this._ended(run);
        });
    }

    // After the user has mended what kept the countdown away, there is no point in waiting.
    retryNow() {
        this._backOff.reset();
        this.start();
    }

    destroy() {
        this._cancelRetry();
        this._stopRun();
        this._onChange = () => {};
    }

    _readLines(run, pipe, onLine) {
        const stream = new Gio.DataInputStream({base_stream: pipe, close_base_stream: true});
        const next = () => {
            stream.read_line_async(GLib.PRIORITY_DEFAULT, run.cancellable, (source, result) => {
                let line = null;
                if (!run.cancellable.is_cancelled()) {
                    try {
                        [line] = source.read_line_finish_utf8(result);
                    } catch (e) {
                        // Unreadable output ends the run like the end of the output does.
                    }
                }
                if (line === null) {
                    // Closed here, where no read is pending any more, so the pipe goes at once.
                    stream.close(null);
                    if (!run.cancellable.is_cancelled())
                        this._ended(run);
                    return;
                }
                onLine(line);
                next();
            });
        };
        next();
    }

    // A run is over once its output, its complaints and the process itself have all ended.
    _ended(run) {
        run.pending -= 1;
        if (run.pending > 0 || run !== this._run)
            return;
        this._run = null;
        const {child} = run;
        const status = child.get_if_exited() ? child.get_exit_status() : null;
        const message = run.errors;
        const ranSeconds = (GLib.get_monotonic_time() - run.startedAt) / GLib.USEC_PER_SEC;

        if (status === USAGE_STATUS)
            this._fail({state: WatchState.REFUSED, message}, ranSeconds);
        else if (status === NO_EVENT_STATUS && !run.printed)
            this._fail({state: WatchState.NO_EVENT, message}, ranSeconds);
        else
            this._fail({state: WatchState.STOPPED, message}, ranSeconds);
    }

    _fail(change, ranSeconds) {
        if (ranSeconds >= HEALTHY_SECONDS) {
            this._backOff.reset();
            this._lastFailure = null;
        }
        // Once per kind of failure, never once per retry, so that a program that keeps failing
        // leaves one line in the journal, not one every half minute.
        if (change.state !== this._lastFailure) {
            const detail = change.message ? `: ${change.message}` : '';
            console.warn(`Tarrowby: ${this.argv.join(' ')}: ${change.state}${detail}`);
            this._lastFailure = change.state;
        }
        this._change(change);
        // A name the program refuses stays refused until the settings change, which starts a
        // new watch anyway.
        if (change.state !== WatchState.REFUSED)
            this._retryAfter();
    }

    _retryAfter() {
        const wait = this._backOff.next();
        this._retrySource = GLib.timeout_add(GLib.PRIORITY_DEFAULT, wait * 1000, () => {
            this._retrySource = 0;
            this.start();
            return GLib.SOURCE_REMOVE;
        });
    }

    _cancelRetry() {
        if (this._retrySource) {
            GLib.source_remove(this._retrySource);
            this._retrySource = 0;
        }
    }

    _stopRun() {
        if (!this._run)
            return;
        this._run.cancellable.cancel();
        this._run.child.force_exit();
        this._run = null;
    }

    _change(change) {
        this._state = change.state;
        this._onChange(change);
    }
}
