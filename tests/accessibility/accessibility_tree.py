#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Xvfb with the accessibility bus, seen as a screen reader sees it.

Walks the AT-SPI tree of the main window, of the settings dialog, of the game's summary and
of the dialog of the computer's opponent: every control has a name; the board is a table of
64 cells named "e4, белый конь" / "d5, пусто"; the arrow keys move the focus from cell to
cell; a typed move changes the cells' names; the game's end and the computer's reply are
announced in the window's status region.

Usage: accessibility_tree.py PROGRAM DATA_DIR. Exits 77 (skipped) when the accessibility bus,
Xvfb or pyatspi is not to be had. With TAVLOREX_A11Y_SCREENSHOT=file.png a wait that fails
saves the screen there.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Long enough for a sanitizer build on a busy machine; the checks poll and go on at once.
DEADLINE = 90.0


def skip(why):
    print("SKIPPED: " + why)
    if "children" in globals():
        stop_children()
    sys.exit(SKIP)


if len(sys.argv) != 3:
    sys.exit(__doc__)
program, data_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# The session bus of our own: re-run inside dbus-run-session once. The accessibility bus that it
# starts keeps its socket in the user's runtime folder (or cache folder): a folder of this run's
# own, so that runs side by side, or the remains of an earlier one, never meet.
if "TAVLOREX_A11Y_WORK" not in os.environ:
    runner = shutil.which("dbus-run-session")
    if not runner:
        skip("dbus-run-session is not installed (package dbus)")
    work = tempfile.mkdtemp(prefix="tavlorex-a11y-")
    env = dict(os.environ, TAVLOREX_A11Y_WORK=work, XDG_RUNTIME_DIR=work,
               XDG_CACHE_HOME=os.path.join(work, "cache"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        code = subprocess.call([runner, "--", sys.executable] + sys.argv, env=env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(code)

try:
    import dbus
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as e:
    skip("python3-pyatspi is not installed (%s)" % e)

if not shutil.which("Xvfb"):
    skip("Xvfb is not installed (package xvfb)")
if not shutil.which("xdotool"):
    skip("xdotool is not installed (package xdotool)")

work = os.environ["TAVLOREX_A11Y_WORK"]
children = []


def stop_children():
    for child in reversed(children):
        child.kill()
        child.wait()


def finish(code):
    stop_children()
    sys.exit(code)


# Whatever happens, the display and the program go with the script.
sys.excepthook = lambda *info: (stop_children(), sys.__excepthook__(*info))


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)
    return condition


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(probe):
    """Polls probe() until it gives a true value or the deadline passes, pumping the AT-SPI
    events meanwhile. The program answers in its own time: a name read over the bus may be
    newer than the events already delivered, and a busy program may let a call time out."""
    end = time.monotonic() + DEADLINE
    while True:
        pump_events()
        try:
            value = probe()
        except GLib.GError as e:
            print("(retrying after %s)" % e)
            value = None
        if value or time.monotonic() >= end:
            return value
        time.sleep(0.05)


def eventually(condition, what):
    """A check on what the program shows once it has caught up: polled, then judged."""
    return check(poll(condition), what() if callable(what) else what)


def wait_for(what, probe):
    """Polls probe() until it gives a true value; without one the script cannot go on."""
    value = poll(probe)
    if value:
        return value
    print("FAILED: waited in vain for " + what)
    if os.environ.get("TAVLOREX_A11Y_SCREENSHOT"):
        subprocess.call(["import", "-window", "root", os.environ["TAVLOREX_A11Y_SCREENSHOT"]])
    finish(1)


# ---- The display, the accessibility bus and the program ------------------------------------
# A sanitizer build on a busy machine may take longer to answer than the library's default.
Atspi.set_timeout(25000, 15000)
read_end, write_end = os.pipe()
children.append(subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                  "1024x768x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                 stderr=subprocess.DEVNULL))
os.close(write_end)
display = os.read(read_end, 16).decode().strip()
if not display:
    skip("Xvfb did not start")
os.environ["DISPLAY"] = ":" + display
# A window manager gives the focus back to the main window when a dialog over it closes.
window_manager = shutil.which("openbox")
if window_manager:
    children.append(subprocess.Popen(["openbox", "--config-file", "/dev/null"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

try:
    dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
except dbus.DBusException as e:
    skip("the accessibility bus cannot start (package at-spi2-core): %s" % e)

for name in os.listdir(data_dir):
    if name.endswith(".chs"):
        shutil.copy(os.path.join(data_dir, name), work)
os.mkdir(os.path.join(work, "config"))
env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           TAVLOREX_CONFIG_DIR=os.path.join(work, "config"), LANG="C.UTF-8")
children.append(subprocess.Popen([program], cwd=work, env=env))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tavlorex":
            return app
    return None


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []


def window_titled(prefix):
    return next((w for w in windows() if w.name.startswith(prefix)), None)


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


# The roles of controls: the containers and the menus are not among them.
CONTROL_ROLES = {"push button", "check box", "radio button", "slider", "list", "text", "label",
                 "combo box", "spin button", "tree", "tree table", "page tab", "image", "table",
                 "table cell", "status bar"}


def unnamed_controls(window):
    """The controls without a name; a label is named by its text, and one without text is
    no control."""
    def empty_label(o):
        return o.getRoleName() == "label" and not o.queryText().getText(0, -1).strip()
    return ["%s under %s" % (o.getRoleName(), o.parent.getRoleName() if o.parent else "-")
            for o in walk(window)
            if o.getRoleName() in CONTROL_ROLES and not o.name.strip() and not empty_label(o)]


main = wait_for("the main window in the accessibility tree", lambda: window_titled("Tavlorex"))
main_window = subprocess.check_output(
    ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tavlorex"]).decode().split()[0]


def activate_main_window():
    subprocess.check_call(["xdotool", "windowactivate" if window_manager else "windowfocus",
                           "--sync", main_window])


activate_main_window()

# ---- Every control of the main window is named ----------------------------------------------
eventually(lambda: unnamed_controls(main) == [],
           lambda: "controls of the main window without a name: %s" % unnamed_controls(main))

# ---- The board: a table of 64 named cells ---------------------------------------------------
board = next((o for o in walk(main) if o.getRoleName() == "table"), None)
if not check(board is not None and board.name == "Шахматная доска", "the board is a table"):
    finish(1)
table = board.queryTable()
check((table.nRows, table.nColumns, board.childCount) == (8, 8, 64), "8 x 8 cells")
CELL = re.compile(r"^[a-h][1-8], (пусто|(белая|белый|чёрная|чёрный) "
                  r"(пешка|слон|конь|ладья|ферзь|король))$")
names = [board.getChildAtIndex(i).name for i in range(64)]
check(all(CELL.match(n) for n in names), "every cell named by its square and piece: %s" % names)
check(len({n.split(",")[0] for n in names}) == 64, "each square once")
for row, column, name in [(0, 0, "a8, чёрная ладья"), (0, 3, "d8, чёрный ферзь"),
                          (7, 4, "e1, белый король"), (6, 4, "e2, белая пешка"),
                          (3, 3, "d5, пусто"), (7, 6, "g1, белый конь")]:
    cell = table.getAccessibleAt(row, column)
    check(cell.name == name, "cell %d,%d is %r, not %r" % (row, column, name, cell.name))
    check(cell.getRoleName() == "table cell", "%s is a table cell" % name)
extents = [board.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
           for i in (0, 1, 8)]
check(extents[0].width == 40 and extents[1].x - extents[0].x == 40 and
      extents[2].y - extents[0].y == 40, "cells lie 40 pixels apart on the screen")

# ---- The keyboard cursor has the focus, and what it tells -----------------------------------
focus_events, name_events = [], []
pyatspi.Registry.registerEventListener(
    lambda e: e.detail1 and focus_events.append(e.source.name), "object:state-changed:focused")
pyatspi.Registry.registerEventListener(
    lambda e: name_events.append(e.source.name), "object:property-change:accessible-name")


def focused_cell():
    for i in range(64):
        cell = board.getChildAtIndex(i)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell.name
    return None


def key(*keys):
    subprocess.check_call(["xdotool", "key", "--delay", "20"] + list(keys))


def focus_board():
    """Tab goes round the controls; the board is one of its stops."""
    activate_main_window()
    for _ in range(40):
        pump_events()
        if focused_cell():
            return
        key("Tab")
        time.sleep(0.1)
    wait_for("the board to take the focus by Tab", focused_cell)


focus_board()
check(wait_for("the board's cursor cell to have the focus", focused_cell) == "e2, белая пешка",
      "the cursor starts on e2")
key("Up", "Up")
wait_for("the focus on e4", lambda: focused_cell() == "e4, пусто")
wait_for("a focus event from e4", lambda: "e4, пусто" in focus_events)
key("Left")
wait_for("the focus on d4", lambda: focused_cell() == "d4, пусто")

# ---- Typed moves, the cells that change, the game's end ------------------------------------
def press(window, name, role="push button"):
    button = wait_for("the %s %r" % (role, name), lambda: next(
        (o for o in walk(window) if o.getRoleName() == role and o.name == name), None))
    button.queryAction().doAction(0)


def status_region():
    return next((o for o in walk(main) if o.getRoleName() == "status bar"), None)


# The next game is against the computer; this one is between two people.
press(main, "Игра с человеком", "menu item")
key("e", "2", "e", "4", "Return")
wait_for("e4 named after the pawn", lambda: table.getAccessibleAt(4, 4).name == "e4, белая пешка")
wait_for("the name change of e4 told", lambda: "e4, белая пешка" in name_events)
for move in ["f7f6", "d2d4", "g7g5", "Фd1h5"]:
    subprocess.check_call(["xdotool", "type", "--delay", "20", move])
    key("Return")
result = wait_for("the game's summary", lambda: window_titled("Подведение итогов"))
wait_for("its buttons", lambda: any(o.getRoleName() == "push button" for o in walk(result)))
eventually(lambda: unnamed_controls(result) == [],
           lambda: "controls of the summary without a name: %s" % unnamed_controls(result))
status = wait_for("the status region", status_region)
eventually(lambda: status.name == "Партия окончена. Белыми объявлен мат на 3 ходу.",
           lambda: "the game's end announced: %r" % status.name)
press(result, "Начать новую игру")
press(wait_for("the question of saving", lambda: window_titled("Внимание")), "Нет")
press(wait_for("the choice of colour", lambda: window_titled("Выберите цвет")), "OK")

# ---- The computer's reply -------------------------------------------------------------------
wait_for("the board back in the new game", lambda: table.getAccessibleAt(4, 4).name == "e4, пусто")
focus_board()
key("e", "2", "e", "4", "Return")
reply = wait_for("the computer's reply announced",
                 lambda: status.name.startswith("Ход компьютера: ") and status.name)
check(re.match(r"^Ход компьютера: (пешка|конь) [a-h][1-8] (на|берёт) [a-h][1-8]\.$", reply)
      is not None, "the reply in words: %r" % reply)
eventually(lambda: reply in name_events, "the announcement told as a name change")

# ---- Every control of the settings dialog is named ------------------------------------------
key("F5")
settings = wait_for("the settings dialog", lambda: window_titled("Настройка"))
tabs = wait_for("the settings tabs", lambda: next(
    (o for o in walk(settings) if o.getRoleName() == "page tab list"), None))
check(tabs.childCount >= 9, "the settings pages are tabs")
for i in range(tabs.childCount):
    # Each page in turn, chosen as a screen reader's user does; its controls are shown then.
    page = tabs.getChildAtIndex(i)
    check(page.getRoleName() == "page tab" and page.name, "tab %d is a named page tab" % i)
    page.queryAction().doAction(0)
    wait_for("page %r shown" % page.name,
             lambda: tabs.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED))
    eventually(lambda: unnamed_controls(settings) == [],
               lambda: "controls of the settings page %r without a name: %s"
               % (page.name, unnamed_controls(settings)))
key("Escape")

# ---- And of the dialog of the computer's opponent -------------------------------------------
wait_for("the settings dialog closed", lambda: window_titled("Настройка") is None)
# The menu's action runs the dialog's own loop before it answers: the answer is not waited for.
Atspi.set_timeout(1000, 15000)
try:
    press(main, "Соперник компьютера...", "menu item")
except GLib.GError:
    pass
Atspi.set_timeout(25000, 15000)
opponent = wait_for("the dialog of the opponent", lambda: window_titled("Соперник компьютера"))
wait_for("its controls", lambda: any(o.getRoleName() == "push button" for o in walk(opponent)))
eventually(lambda: unnamed_controls(opponent) == [],
           lambda: "controls of the opponent's dialog without a name: %s"
           % unnamed_controls(opponent))
press(opponent, "Отмена")

print("%d checks failed" % len(failures) if failures else "all checks passed")
finish(1 if failures else 0)
