#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator as a blind user hears it: the real program under Xvfb with
a window manager (openbox), the screen reader Orca on a private
accessibility bus, speaking through speech-dispatcher to no sound device,
real keys only. What Orca speaks is read from its debug log, line by line
as it writes it. Checked: a result is spoken where it appears without the
focus moving; a value and a label box are spoken whole; a context menu and
the Edit menu speak their first item as they open; a table cell speaks its
row and step; the help and close windows speak their text as they open, and
Escape closes the help window; the angle-unit box says what it is.

Usage: screen_reader_test.py PATH-TO-vantorel-calculator [--explore]
"""
import os
import re
import shutil
import subprocess
import sys
import time

from session import accessible_calculator, focused_controls, poll, private_folder, \
    program_environment, request_close, start, start_accessibility_bus, start_xvfb, stop, \
    wait_for_window, window_ids, xdotool

# Generous: Orca and the program share two cores with other tests, and the
# sanitizer build runs the program several times slower.
SLOW = 3 if os.environ.get("ASAN_OPTIONS") else 1
TIMEOUT = 30 * SLOW

# Starts Orca's own entry point with its debug log written line by line:
# Orca 43 keeps the log in a buffer until it ends otherwise. Orca looks for
# other Orcas of the same user by process name across the whole machine,
# and refuses to start beside one, or with --replace kills them all: this
# one, in a session of its own, leaves the others alone and keeps the
# interpreter's process name, out of their reach.
ORCA_LAUNCHER = r"""
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file == log and "b" not in mode:
        kwargs["buffering"] = 1
        args = ()
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
entry = runpy.run_path("/usr/bin/orca", run_name="orca_entry")["main"]
entry.__globals__["otherOrcas"] = lambda: []
entry.__globals__["setProcessName"] = lambda name: None
sys.exit(entry())
"""


def private_home(folder):
    """A home and configuration folder of its own for Orca and
    speech-dispatcher: speech to libao's null driver, so to no device."""
    home = os.path.join(folder, "home")
    config = os.path.join(home, ".config")
    speechd = os.path.join(config, "speech-dispatcher")
    runtime = os.path.join(folder, "runtime")
    for path in (speechd, runtime, os.path.join(folder, "orca")):
        os.makedirs(path, exist_ok=True)
    os.chmod(runtime, 0o700)
    with open("/etc/speech-dispatcher/speechd.conf") as system:
        conf = [line for line in system if not line.lstrip().startswith("AudioOutputMethod")]
    with open(os.path.join(speechd, "speechd.conf"), "w") as out:
        out.writelines(conf)
        out.write('\nAudioOutputMethod "libao"\n')
    shutil.copytree("/etc/speech-dispatcher/modules", os.path.join(speechd, "modules"))
    shutil.copytree("/etc/speech-dispatcher/clients", os.path.join(speechd, "clients"))
    with open(os.path.join(home, ".libao"), "w") as out:
        out.write("default_driver=null\n")
    return {"HOME": home, "XDG_CONFIG_HOME": config, "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache")}


class SpokenLog:
    """The lines Orca speaks, read from its debug log as it writes them."""

    # The spoken text, up to the quote that ends the line or that the
    # voice's settings follow: Orca 43 writes "SPEECH OUTPUT: 'text'", Orca 48
    # "SPEECH OUTPUT: 'text' {'family': {...}, ...}", a dict of dicts after a
    # space. The text may hold quotes itself.
    PATTERN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\s*\{.*\})?\s*$")

    def __init__(self, path):
        self.path = path
        self.spoken = []
        self.offset = 0
        self.mark = 0

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n")
        if end < 0:
            return
        self.offset += end + 1
        for line in data[:end].decode("utf-8", "replace").splitlines():
            found = self.PATTERN.search(line)
            if found:
                self.spoken.append(found.group(1))

    def since_mark(self):
        self.read()
        return self.spoken[self.mark:]

    def set_mark(self):
        """From here on: what an action makes Orca speak."""
        self.read()
        self.mark = len(self.spoken)

    def wait_for(self, what, test, timeout=TIMEOUT, after=None):
        """The first line since the mark that passes the test; with `after`,
        the first such line after one that passes that test."""
        def found():
            lines = self.since_mark()
            if after is not None:
                start = next((i for i, line in enumerate(lines) if after(line)), None)
                if start is None:
                    return None
                lines = lines[start + 1:]
            return next((line for line in lines if test(line)), None)
        try:
            return poll(what, found, timeout=timeout)
        except AssertionError:
            raise AssertionError("Orca did not speak %s; it spoke %r"
                                 % (what, self.since_mark())) from None


class Session:
    """Xvfb, openbox, the private accessibility bus, the calculator and Orca:
    processes of the test, ended with it (the calculator first)."""

    def __init__(self, program):
        self.folder = private_folder("orca-")
        self.log = SpokenLog(os.path.join(self.folder, "orca.log"))
        self.outputs = 0
        try:
            self.start_all(program)
        except BaseException:
            self.show_output()
            raise

    def start_all(self, program):
        _, self.display = start_xvfb()
        os.environ.update(private_home(self.folder), DISPLAY=self.display)
        start_accessibility_bus()
        base = dict(os.environ)
        self.start_window_manager(base)
        self.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.log.path,
                    "-u", os.path.join(self.folder, "orca")], base)
        self.log.wait_for("that it is on", lambda line: True, timeout=60 * SLOW)
        self.calculator = self.start([program], program_environment(self.display, True))
        self.main_window = wait_for_window(self.display, "Vantorel calculator", TIMEOUT,
                                           process=self.calculator)
        # Orca has found the window and its focused control.
        self.log.wait_for("the main window", lambda line: "Vantorel calculator" in line,
                          timeout=60 * SLOW)

    def start_window_manager(self, env):
        """Openbox, once it manages the screen: it gives new windows the focus."""
        def managing():
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                   capture_output=True, text=True, timeout=30)
            return "window id" in check.stdout or None
        for _ in range(3):
            openbox = self.start(["openbox", "--sm-disable"], env)
            deadline = time.time() + TIMEOUT
            while openbox.poll() is None and time.time() < deadline:
                if managing():
                    return
                time.sleep(0.2)
            stop(openbox)
        raise AssertionError("openbox did not start")

    def start(self, command, env):
        """A process of the session; what it writes goes to a file of its own."""
        path = os.path.join(self.folder, "output-%d.txt" % self.outputs)
        self.outputs += 1
        with open(path, "w") as output:
            output.write(" ".join(command[:1]) + "\n")
            output.flush()
            return start(command, env, stdout=output, stderr=subprocess.STDOUT)

    def keys(self, *names):
        xdotool(self.display, "key", "--delay", "60", *names)

    def type(self, text):
        xdotool(self.display, "type", "--delay", "60", text)

    def press(self, *names, what, test):
        """Presses the keys and waits until Orca speaks a line that passes
        the test; gives that line."""
        self.log.set_mark()
        self.keys(*names)
        return self.log.wait_for(what, test)

    def focused(self):
        """(role, name) of the control of the program that has the focus, or
        None; the role is a pyatspi.ROLE_* value."""
        try:
            app = accessible_calculator(timeout=1)
        except AssertionError:
            return None
        controls = focused_controls(app)
        return controls[0][:2] if controls else None

    def focus(self, wanted, key="Tab"):
        """Presses the key until `wanted` (role, name) holds for the control
        with the focus. Orca's log is marked before the last press, so what
        it spoke as the control took the focus is read since the mark."""
        now = self.focused()
        for _ in range(80):
            if now is not None and wanted(*now):
                return
            self.log.set_mark()
            self.keys(key)
            before = now
            try:
                now = poll("the focus to move on from %r" % (before,),
                           lambda: (lambda f: f if f != before else None)(self.focused()),
                           timeout=10 * SLOW)
            except AssertionError:
                now = self.focused()
        raise AssertionError("%s never reached the control; the focus is on %r" % (key, now))

    def escape_to(self, wanted):
        """Presses Escape until the focus is back on (role, name) `wanted`:
        out of a menu, then out of the menu bar."""
        for _ in range(4):
            self.keys("Escape")
            try:
                poll("the focus on %r" % (wanted,),
                     lambda: self.focused() == wanted or None, timeout=5 * SLOW)
                return
            except AssertionError:
                continue
        raise AssertionError("Escape did not return to %r; the focus is on %r"
                             % (wanted, self.focused()))

    def show_output(self):
        """What the programs wrote, and the end of Orca's log: for a failure."""
        for name in sorted(os.listdir(self.folder)):
            if name.startswith("output-"):
                with open(os.path.join(self.folder, name), errors="replace") as output:
                    text = output.read()
                print("---- %s\n%s" % (name, text[-3000:]))
        if os.path.exists(self.log.path):
            with open(self.log.path, errors="replace") as log:
                print("---- end of Orca's log\n" + log.read()[-6000:])


def word(text):
    """A test for a line that holds the text as a whole word or number."""
    pattern = re.compile(r"(?<![\w.])" + re.escape(text) + r"(?![\w])(?!\.\w)")
    return lambda line: pattern.search(line) is not None


def named(name, role=None):
    """A test of (role, name) for the control of that name (and role, a
    pyatspi.ROLE_* value)."""
    return lambda r, n: n == name and (role is None or r == role)


class Checks:
    """Each point checked in turn; a point that fails is noted, and the
    others are still checked."""

    def __init__(self, session):
        self.session = session
        self.failed = []

    def expect(self, point, what, test, after=None):
        """Orca speaks a line that passes the test, since the mark (and
        after a line that passes `after`)."""
        try:
            line = self.session.log.wait_for(what, test, after=after)
            print("%s: Orca spoke %r" % (point, line))
            return line
        except AssertionError as failure:
            print("FAILED %s: %s" % (point, failure))
            self.failed.append(point)
            return None

    def require(self, point, what, held):
        if not held:
            print("FAILED %s: %s" % (point, what))
            self.failed.append(point)


def entering(s, c, point, name, what, test):
    """The focus enters the named box from the next control (Shift+Tab);
    the text that Orca speaks after the box's name and role passes the test.
    (Orca may speak the selected text first, from the selection's event, and
    that is not what is checked.) Tries again where Orca spoke no line after
    the name, as it may skip a focus event when events come fast."""
    import pyatspi

    def named_line(line):
        return line.startswith(name + " ")
    for _ in range(3):
        s.focus(lambda r, n: n != name)
        s.focus(named(name, pyatspi.ROLE_TEXT), "shift+Tab")
        try:
            s.log.wait_for("anything after %r" % name, lambda line: True, after=named_line,
                           timeout=15 * SLOW)
        except AssertionError:
            continue
        return c.expect(point, what, test, after=named_line)
    c.require(point, "Orca never spoke the box %r as it took the focus" % name, False)
    return None


def caught_up(s, name):
    """Waits until Orca has spoken the control that took the focus: it may
    lag behind the program, and a change of a control's description that
    comes before it has the control as its focus is not spoken."""
    s.log.wait_for("%s as it took the focus" % name, lambda line: line.startswith(name + " "))


def menu_heard(s, c, key, what, test, back):
    """The key opens a menu, and Orca speaks a line that passes the test as
    it opens; Escape then returns the focus to `back`. Tries again where
    Orca spoke nothing at all: a key that comes while the last menu is still
    closing may open none, and under load Orca may lag that far behind."""
    for _ in range(2):
        s.log.set_mark()
        s.keys(key)
        try:
            s.log.wait_for(what, test, timeout=20 * SLOW)
            break
        except AssertionError:
            if s.log.since_mark():
                break  # Orca spoke, but not the item: that is the failure
            s.escape_to(back)
    line = c.expect("menu heard", what, test)
    s.escape_to(back)
    return line


def check_program(s):
    import pyatspi
    c = Checks(s)
    on = s.focused
    # The focus starts in z.
    poll("the focus in the window", lambda: on(), timeout=TIMEOUT)

    # A value is spoken whole as the focus enters its box: "0.5", not "0.".
    s.focus(named("x", pyatspi.ROLE_TEXT))
    s.type("0.5")
    entering(s, c, "0.5 whole", "x", "0.5 whole on entering x", word("0.5"))

    # "x + y" pressed with Space: its result is spoken without the focus
    # moving, naming its box.
    s.type("2")  # over the selected 0.5
    s.focus(named("y", pyatspi.ROLE_TEXT))
    s.type("3")
    # A label box too: "result (z)", not "result (z".
    entering(s, c, "0.5 whole", "result label", "result (z) whole on entering its label box",
             lambda line: "result (z)" in line)
    s.focus(named("x + y", pyatspi.ROLE_PUSH_BUTTON), "shift+Tab")
    caught_up(s, "x + y")
    s.log.set_mark()
    s.keys("space")
    c.expect("result heard", "z 5 after x + y", lambda line: word("5")(line) and "z" in line)
    time.sleep(0.5 * SLOW)
    c.require("result heard", "the focus stays on x + y",
              on() == (pyatspi.ROLE_PUSH_BUTTON, "x + y"))
    # "z -> x" moves z into x and empties z; it turns itself off, and the
    # focus moves on before the change is spoken.
    s.focus(named("z -> x", pyatspi.ROLE_PUSH_BUTTON), "shift+Tab")
    caught_up(s, "z -> x")
    s.log.set_mark()
    s.keys("space")
    c.expect("result heard", "x 5, z empty after z -> x", lambda line: "x 5, z empty" in line)

    # A table cell is spoken with its row's name and its step.
    s.focus(lambda r, n: r == pyatspi.ROLE_TABLE)
    for _ in range(3):
        s.log.set_mark()
        s.keys("Down")
        try:
            s.log.wait_for("a cell", lambda line: True, timeout=5 * SLOW)
        except AssertionError:
            continue
        time.sleep(0.5 * SLOW)
        if any(word("x")(line) for line in s.log.since_mark()):
            break
    c.expect("table headings", "a cell of row x with its step",
             lambda line: re.search(r"(?<!\w)x\b.*\bstep \d+\b.*\d", line) is not None)

    # The context menu opened from the keyboard speaks its first item.
    menu_heard(s, c, "shift+F10", "Copy table as the table's menu opens", word("Copy table"),
               (pyatspi.ROLE_TABLE, "tracking table"))
    s.focus(named("x", pyatspi.ROLE_TEXT), "shift+Tab")
    menu_heard(s, c, "shift+F10", "the first item as the menu of x opens",
               lambda line: re.match(r"(Undo|Redo|Cut|Copy|Paste|Delete|Select All)\b", line),
               (pyatspi.ROLE_TEXT, "x"))
    menu_heard(s, c, "F10", "Cut as the Edit menu opens", word("Cut"), (pyatspi.ROLE_TEXT, "x"))

    # The angle-unit box says what it is (in scientific mode, where it is on).
    s.focus(named("Elementary mode", pyatspi.ROLE_RADIO_BUTTON))
    s.keys("Right")
    poll("scientific mode", lambda: on() == (pyatspi.ROLE_RADIO_BUTTON, "Scientific mode") or None,
         timeout=TIMEOUT)
    s.focus(lambda r, n: r == pyatspi.ROLE_COMBO_BOX)
    c.expect("angle unit named", "angle unit on the combo box",
             lambda line: "angle unit" in line and "combo box" in line)

    # The help window speaks its text as it opens; Escape closes it.
    s.focus(named("Help", pyatspi.ROLE_PUSH_BUTTON))
    s.log.set_mark()
    s.keys("space")
    c.expect("help heard", "the help text as the window opens",
             lambda line: "Start by entering x and/or y data" in line)
    wait_for_window(s.display, "Help form", TIMEOUT)
    s.log.set_mark()
    s.keys("Escape")
    try:
        poll("the help window closed",
             lambda: xdotool(s.display, "search", "--onlyvisible", "--name", "^Help form$")[1]
             == "" or None, timeout=10 * SLOW)
        print("Escape closed the help window")
    except AssertionError:
        c.require("help closes", "Escape closes the help window", False)
        for window in window_ids(s.display, "Help form"):
            request_close(s.display, window)
    s.log.wait_for("the main window again", lambda line: "Vantorel calculator" in line)

    # The close window speaks its thank-you line as it opens; Return ends.
    s.log.set_mark()
    request_close(s.display, s.main_window)
    c.expect("thanks heard", "the thank-you line as the close window opens",
             lambda line: "Thank you for using the calculator" in line)
    wait_for_window(s.display, "Close calculator", TIMEOUT)
    poll("the focus in the close window",
         lambda: on() is not None and on()[1] != "x + y" or None, timeout=TIMEOUT)
    s.keys("Return")
    code = s.calculator.wait(timeout=TIMEOUT)
    c.require("program ends", "exit code 0, not %s" % code, code == 0)
    return c.failed


def main():
    program = os.path.abspath(sys.argv[1])
    session = Session(program)
    try:
        failed = check_program(session)
        if failed:
            session.show_output()
            sys.exit("Not heard: " + ", ".join(dict.fromkeys(failed)))
        print("Every point heard")
    except BaseException:
        session.show_output()
        raise


if __name__ == "__main__":
    main()
