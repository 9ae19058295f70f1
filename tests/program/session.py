# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program tests share: the processes of a test's own session (an
X server, a D-Bus session bus, an accessibility bus) started and ended on
every way out of the test; real input and windows (xdotool, a window
manager's close request); polling; screenshots and their comparison; the
controls as the accessibility bus shows them; and which release runs.

Every process a test starts, and every process those start in turn, is
ended when the test ends: by the test itself on a normal end, an exception,
SIGINT, SIGTERM or SIGHUP; and by a watcher process of its own when the
test is killed outright (as ctest does on a time-out, with SIGKILL to the
test's process tree). Each test's processes carry a mark of that test in
their environment, which daemons keep when they leave the process tree, and
that mark is what the watcher looks for.

Nothing here imports pyatspi before a test has its buses: the library
reads their addresses when it is first imported.
"""
import atexit
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import types
import uuid

# The environment variable that marks the processes of one test run.
MARK = "VANTOREL_TEST_SESSION"

_processes = []
_state = {}


# ---- The test's processes ----------------------------------------------

def _marked(mark, exclude):
    """The processes whose environment carries the mark."""
    wanted = mark.encode()
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) in exclude:
            continue
        try:
            with open("/proc/%s/environ" % name, "rb") as environ:
                if wanted in environ.read().split(b"\0"):
                    found.append(int(name))
        except OSError:
            continue
    return found


def _signal_all(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except OSError:
            pass


def end_marked(mark, exclude=(), grace=5):
    """Ends every process that carries the mark: SIGTERM, and SIGKILL for
    those still there after the grace time. Returns the commands ended."""
    exclude = set(exclude) | {os.getpid()}
    pids = _marked(mark, exclude)
    names = []
    for pid in pids:
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
                names.append(cmdline.read().split(b"\0")[0].decode(errors="replace"))
        except OSError:
            pass
    _signal_all(pids, signal.SIGTERM)
    deadline = time.time() + grace
    while pids and time.time() < deadline:
        time.sleep(0.1)
        pids = _marked(mark, exclude)
    _signal_all(pids, signal.SIGKILL)
    return names


def _watch(mark, folder, read_end):
    """The watcher: waits until the test's end of the pipe closes, which it
    does however the test ends, then ends what the test left running and
    removes its folder."""
    while True:
        try:
            if not os.read(read_end, 64):
                break
        except InterruptedError:
            continue
    end_marked(mark)
    shutil.rmtree(folder, ignore_errors=True)


def _start_watcher(mark, folder):
    read_end, write_end = os.pipe()
    # The watcher leaves the test's process tree (a double fork): a kill of
    # the tree must not reach it. Its environment has no mark.
    env = {k: v for k, v in os.environ.items() if k != MARK}
    starter = subprocess.Popen(
        [sys.executable, os.path.abspath(__file__), "--watch", mark, folder, str(read_end)],
        env=env, pass_fds=[read_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(read_end)
    starter.wait()
    return write_end  # held open (not inherited) for as long as the test runs


def _end_on_signal(number, frame):
    raise SystemExit(128 + number)


def _at_exit():
    for process in reversed(_processes):
        stop(process)
    left = end_marked(_state["mark"])
    if left:
        print("session: ended what was left running: %s" % ", ".join(left), file=sys.stderr)
    shutil.rmtree(_state["folder"], ignore_errors=True)


def guard():
    """Makes the test's session its own, once per test: a mark for its
    processes, a watcher, a private folder and XDG_RUNTIME_DIR; SIGTERM,
    SIGHUP and the end of the process that started the test end the test
    as SIGINT does, through its clean-up."""
    if _state:
        return
    mark = "%s=%d-%s" % (MARK, os.getpid(), uuid.uuid4().hex)
    folder = tempfile.mkdtemp(prefix="vantorel-session-")
    os.environ[MARK] = mark.split("=", 1)[1]
    _state.update(mark=mark, folder=folder, pipe=_start_watcher(mark, folder))
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    # Nothing reaches the desktop the test was started from.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS",
                 "AT_SPI_BUS_ADDRESS"):
        os.environ.pop(name, None)
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, _end_on_signal)
    atexit.register(_at_exit)
    # A test whose runner dies (ctest killed) ends as on SIGTERM.
    parent = os.getppid()
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    if os.getppid() != parent:
        raise SystemExit("session: the test's runner has gone")


def private_folder(prefix):
    """A new folder inside the test's own, removed at its end."""
    guard()
    return tempfile.mkdtemp(prefix=prefix, dir=_state["folder"])


def start(command, env=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options):
    """Starts a process of the test, in a process group of its own; it is
    ended with its group at the test's end if the test has not ended it."""
    guard()
    if env is not None:
        env = dict(env, **{MARK: os.environ[MARK]})
    process = subprocess.Popen(command, env=env, stdout=stdout, stderr=stderr,
                               stdin=subprocess.DEVNULL, process_group=0, **options)
    _processes.append(process)
    return process


def stop(process, timeout=10):
    """Ends a process started by start() and what else runs in its group:
    SIGTERM, then SIGKILL after the timeout. Returns its exit code."""
    if process.poll() is None:
        for number in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, number)
            except OSError:
                pass
            try:
                process.wait(timeout=timeout)
                break
            except subprocess.TimeoutExpired:
                continue
    if not getattr(process, "group_ended", False):
        # The group's other members, while its number is still the group's.
        process.group_ended = True
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except OSError:
            pass
    return process.wait()


def _read_line(read_fd, process, what, timeout):
    """A line that a starting process writes to the pipe."""
    data = b""
    deadline = time.time() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.time()
        if left <= 0 or process.poll() is not None:
            break
        ready, _, _ = select.select([read_fd], [], [], min(left, 0.5))
        if ready:
            chunk = os.read(read_fd, 256)
            if not chunk:
                break
            data += chunk
    os.close(read_fd)
    if not data.strip():
        stop(process)
        raise RuntimeError("%s did not start" % what)
    return data.decode().strip()


def start_xvfb(screen="1280x1024x24"):
    """Starts Xvfb on a free display (it picks the number and takes its
    lock itself) and returns (process, display name). A program on it
    finds the test's own session bus, started here if there is none yet.

    With -noreset: an X server otherwise resets itself each time its last
    client leaves, and closes every connection that comes while it resets.
    A test's clients come and go one at a time (each xdotool, each program
    started anew), so a program started just after another one ended would
    now and then find no display, the more often the busier the machine.
    """
    guard()
    if "session bus" not in _state:
        start_session_bus()
    read_fd, write_fd = os.pipe()
    xvfb = start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen,
                  "-dpi", "96", "-nolisten", "tcp", "-noreset"], pass_fds=[write_fd])
    os.close(write_fd)
    return xvfb, ":" + _read_line(read_fd, xvfb, "Xvfb", 30)


def start_session_bus():
    """A D-Bus session bus of the test's own; its address is in os.environ
    from here on, so that nothing reaches another session's bus or starts
    one of its own (as a Qt program does without one)."""
    read_fd, write_fd = os.pipe()
    bus = start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 "--print-address=%d" % write_fd], pass_fds=[write_fd])
    os.close(write_fd)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_fd, bus, "dbus-daemon", 30)
    _state["session bus"] = bus
    return bus


def _accessibility_bus_address():
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    if not owned:
        return None
    address = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                            None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                            5000, None).unpack()[0]
    return address or None


def start_accessibility_bus():
    """at-spi's accessibility bus on the test's session bus (started here
    if there is none yet), once it answers there: from then on the test,
    the program and a screen reader find it as on a desktop, over the
    session bus. Its socket lies in the test's XDG_RUNTIME_DIR. Returns its
    address."""
    guard()
    if "session bus" not in _state:
        start_session_bus()
    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    try:
        return poll("the accessibility bus", _accessibility_bus_address, timeout=60)
    except AssertionError:
        stop(launcher)
        raise


def accessible_desktop(screen="1280x1024x24"):
    """Xvfb, a session bus and an accessibility bus of the test's own;
    DISPLAY and the session bus's address in os.environ. Returns the
    display."""
    _, display = start_xvfb(screen)
    os.environ["DISPLAY"] = display
    start_accessibility_bus()
    return display


def program_environment(display, accessible=False, **extra):
    """The environment for the calculator on the X display: the xcb
    platform, scale factor 1 unless given, and, if accessible, on the
    accessibility bus whether or not a screen reader listens."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    if accessible:
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.update(extra)
    return env


def start_program(program, display, accessible=False, arguments=(), **extra):
    """The calculator on the X display, as a process of the test."""
    return start([program, *arguments], program_environment(display, accessible, **extra))


def start_accessible_calculator(program):
    """The calculator on a desktop of the test's own (accessible_desktop()),
    once its main window shows, has the keyboard focus and is on the
    accessibility bus. Gives display, process, window (its X window), app
    and frame (its application's and its main window's nodes)."""
    import pyatspi
    display = accessible_desktop()
    process = start_program(program, display, accessible=True)
    window = wait_for_window(display, "Vantorel calculator", process=process)
    xdotool(display, "windowfocus", "--sync", str(window))
    app = accessible_calculator()
    frame = poll("main window", lambda: find(app, "Vantorel calculator", pyatspi.ROLE_FRAME))
    return types.SimpleNamespace(display=display, process=process, window=window, app=app,
                                 frame=frame)


# ---- Polling, input and windows ----------------------------------------

def poll(what, find, timeout=20):
    """What find() gives once it is not None, asked every tenth of a second."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError("not found: " + what)


def xdotool(display, *args):
    """Runs xdotool on the display; (exit code, output)."""
    env = dict(os.environ, DISPLAY=display)
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                            timeout=30)
    return result.returncode, result.stdout.strip()


def windows_named(display, pattern):
    """The visible windows whose title the regular expression finds."""
    code, out = xdotool(display, "search", "--onlyvisible", "--name", pattern)
    return [int(w) for w in out.split()] if code == 0 and out else []


def window_ids(display, title):
    """The visible windows titled exactly so."""
    return windows_named(display, "^%s$" % title)


def wait_for_window(display, title, timeout=20, known=(), process=None):
    """The first visible window titled so that is not among the known. With
    the process that is to show it, fails as soon as that process ends."""
    def window():
        if process is not None and process.poll() is not None:
            return "ended"
        return next((w for w in window_ids(display, title) if w not in known), None)
    try:
        found = poll("window", window, timeout)
    except AssertionError:
        raise AssertionError("no visible window titled %r" % title) from None
    if found == "ended":
        raise AssertionError("the program ended with status %d before its window %r showed"
                             % (process.returncode, title))
    return found


def window_geometry(display, window):
    """(x, y, width, height) of a window on the screen."""
    _, out = xdotool(display, "getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def window_position(display, window):
    return window_geometry(display, window)[:2]


def _xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                             ctypes.c_long, ctypes.c_void_p]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


class XClient:
    """Just enough Xlib to do what a window manager does to a window."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    def __init__(self, display):
        self.x = _xlib()
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def request_close(self, window):
        """The close request of a window manager's close box."""
        protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        delete = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        message = XClient.ClientMessage()
        message.type = 33  # ClientMessage
        message.send_event = 1
        message.display = self.display
        message.window = window
        message.message_type = protocols
        message.format = 32
        message.data[0] = delete
        message.data[1] = 0  # CurrentTime
        buffer = (ctypes.c_long * 24)()
        ctypes.memmove(buffer, ctypes.byref(message), ctypes.sizeof(message))
        self.x.XSendEvent(self.display, window, 0, 0, buffer)
        self.x.XFlush(self.display)

    def drop_focus(self):
        """Gives the keyboard focus to no window."""
        self.x.XSetInputFocus(self.display, 0, 0, 0)  # None, RevertToNone, CurrentTime
        self.x.XFlush(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)


def request_close(display, window):
    client = XClient(display)
    try:
        client.request_close(window)
    finally:
        client.close()


def drop_focus(display):
    """Gives the keyboard focus to no window: no caret blinks and no focus
    frame shows while a picture is taken."""
    client = XClient(display)
    try:
        client.drop_focus()
    finally:
        client.close()


# ---- Pictures -----------------------------------------------------------

def screenshot(display, window, path):
    """The window's picture as the X server holds it ("root" for the screen)."""
    subprocess.run(["import", "-display", display, "-window", str(window), path], check=True,
                   timeout=30)


def picture_size(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                         text=True, check=True, timeout=30).stdout
    return tuple(int(v) for v in out.split())


def rmse(a, b):
    """The normalised root-mean-square difference (0..1) of two pictures."""
    result = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"],
                            capture_output=True, text=True, timeout=60)
    return float(result.stderr.split("(")[1].split(")")[0])


# ---- The accessibility bus ----------------------------------------------

def walk(node, depth=0):
    """The node and every node below it."""
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(root, name, role=None):
    """The first node below root with the name (and the role, a
    pyatspi.ROLE_* value), or None."""
    for node in walk(root):
        try:
            if node.name == name and (role is None or node.getRole() == role):
                return node
        except Exception:
            continue
    return None


def centre(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(display, node):
    """A click of the real mouse in the middle of the node."""
    x, y = centre(node)
    xdotool(display, "mousemove", str(x), str(y))
    xdotool(display, "click", "--delay", "30", "1")


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def names_of(node):
    """The names of a node's children."""
    names = []
    for i in range(node.childCount):
        try:
            names.append(node.getChildAtIndex(i).name)
        except Exception:
            names.append(None)
    return names


def accessible_calculator(timeout=20):
    """The running calculator's application node on the accessibility bus."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for app in desktop:
            if app is not None and app.name == "vantorel-calculator":
                return app
        return None

    return poll("the calculator on the accessibility bus", application, timeout)


def focused_controls(root):
    """(role, name, enabled, showing) of every control below root that has
    the focus. (The inner area of a memo or of the table, a filler, reports
    the focus of its control, and the table's current cell reports it
    whether or not the table has it: both are left out.)"""
    import pyatspi
    found = []
    for node in walk(root):
        try:
            states = node.getState()
            role = node.getRole()
            if states.contains(pyatspi.STATE_FOCUSED) and \
                    role not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_TABLE_CELL):
                found.append((role, node.name, states.contains(pyatspi.STATE_ENABLED),
                              states.contains(pyatspi.STATE_SHOWING)))
        except Exception:
            continue
    return found


def wait_focus(root, name, timeout=10):
    """Waits until the named control below root alone has the focus."""
    def there():
        focused = focused_controls(root)
        return len(focused) == 1 and focused[0][1] == name or None
    try:
        poll("the focus on %r" % name, there, timeout=timeout)
    except AssertionError:
        raise AssertionError("the focus is on %r, not on %r" % (focused_controls(root), name))


class Events:
    """Events of the accessibility bus as a screen reader gets them. Each is
    noted when it comes, with the role (a pyatspi.ROLE_* value), name,
    description and children's names of its source, which may be gone when
    the test reads it (a menu that has closed)."""

    def __init__(self, *kinds):
        import pyatspi
        from gi.repository import GLib
        self.seen = []
        self.context = GLib.MainContext.default()
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self._note, kind)

    def _note(self, event):
        try:
            source = event.source
            self.seen.append({"type": event.type, "detail": event.detail1,
                              "role": source.getRole(), "name": source.name,
                              "description": source.description, "items": names_of(source)})
        except Exception:
            pass

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def clear(self):
        self.pump()
        self.seen = []

    def wait_for(self, what, **match):
        """The first event whose fields equal the given ones."""
        def found():
            self.pump()
            for event in self.seen:
                if all(event.get(k) == v for k, v in match.items()):
                    return event
            return None
        return poll(what, found)


# ---- What differs between releases --------------------------------------

def qt_version():
    """The version of the Qt libraries the program runs with, as a tuple
    of numbers, e.g. (6, 4, 2)."""
    core = ctypes.CDLL("libQt6Core.so.6")
    core.qVersion.restype = ctypes.c_char_p
    return tuple(int(part) for part in core.qVersion().decode().split("."))


def debian_release():
    """The release's code name from /etc/os-release ("bookworm", "trixie",
    ...), or "" where it names none."""
    try:
        with open("/etc/os-release") as release:
            for line in release:
                key, _, value = line.strip().partition("=")
                if key == "VERSION_CODENAME":
                    return value.strip('"')
    except OSError:
        pass
    return ""


if __name__ == "__main__" and len(sys.argv) == 5 and sys.argv[1] == "--watch":
    # Started by _start_watcher: the second fork leaves the test's tree.
    if os.fork() == 0:
        _watch(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    os._exit(0)
