#!/usr/bin/python3
"""Lays and reads every reading with the keyboard alone, as a screen reader's user does, and checks
through the accessibility bus what such a user hears.

Usage: tools/accessibility-walk.py [PROGRAM]   (default: build/bin/quintaraoffice)

Starts the program on a screen of its own (Xvfb with openbox) on a session bus of its own, with Qt's
accessibility switched on, and sends keys as a user types them. Everything it checks it reads back
from the bus: the names of the focused controls, the names the program announces, the panes' texts.
It prints each step and ends with status 1 at the first thing that is not as it should be.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

PACKAGES = ["python3-gi", "gir1.2-atspi-2.0", "at-spi2-core", "dbus-daemon", "xvfb", "xauth", "openbox",
            "xdotool"]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INNER = "QUINTARA_WALK_INNER"


def outer(program):
    """Installs what is missing and runs this script again on its own bus and screen."""
    subprocess.run([os.path.join(ROOT, "tools", "install-packages.sh")] + PACKAGES, check=True)
    env = dict(os.environ, **{INNER: "1"})
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1366x768x24",
               "/usr/bin/python3", os.path.abspath(__file__), program]
    return subprocess.run(command, env=env).returncode


class Failure(Exception):
    pass


def say(text):
    print(text, flush=True)


def check(condition, text):
    if not condition:
        raise Failure(text)
    say("  ok: " + text)


class Walk:
    """The program under test, seen through the bus."""

    def __init__(self, program):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib = Atspi, GLib
        self.home = tempfile.mkdtemp(prefix="quintara-walk-")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.home, "config"), QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.focused = None
        self.names = []  # (object, name) as the program announced them
        self.listeners = []
        self.listen("object:state-changed:focused", self.on_focus)
        self.listen("object:property-change:accessible-name", self.on_name)
        self.process = subprocess.Popen([program], env=env)
        self.app = self.wait_for(self.find_app, 30, "the program on the accessibility bus")
        self.wait_for(lambda: self.find(self.app, self.Atspi.Role.PUSH_BUTTON, "Schließen"), 20,
                      "the welcome window")
        # A window that maps before the window manager is ready is not given the keyboard: the
        # user would click it once.
        if not self.active():
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Quintara Office", "windowactivate", "--sync"],
                           check=True, stdout=subprocess.DEVNULL)
        self.wait_for(self.active, 20, "the main window active")

    def close(self):
        for listener, event in self.listeners:
            listener.deregister(event)
        for process in (self.process, self.wm):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.home, ignore_errors=True)

    # Events of the bus.
    def listen(self, event, handler):
        listener = self.Atspi.EventListener.new(handler)
        listener.register(event)
        self.listeners.append((listener, event))

    def on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    def on_name(self, event):
        try:
            self.names.append((event.source, event.source.get_name()))
        except Exception:  # gone since
            pass

    def pump(self, seconds):
        context = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(self, probe, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump(0.1)
            found = probe()
            if found:
                return found
        raise Failure("not found in %d s: %s" % (seconds, what))

    # The accessible tree.
    def find_app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == "quintaraoffice":
                return app
        return None

    def active(self):
        for i in range(self.app.get_child_count()):
            window = self.app.get_child_at_index(i)
            if window and window.get_state_set().contains(self.Atspi.StateType.ACTIVE):
                return window
        return None

    def objects(self, root):
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            yield node
            try:
                count = node.get_child_count()
            except Exception:
                continue
            stack.extend(node.get_child_at_index(i) for i in reversed(range(count)))

    def showing(self, node):
        return node.get_state_set().contains(self.Atspi.StateType.SHOWING)

    def find(self, root, role, name, prefix=False):
        for node in self.objects(root):
            try:
                if node.get_role() != role:
                    continue
                text = node.get_name()
                if (text.startswith(name) if prefix else text == name) and self.showing(node):
                    return node
            except Exception:
                continue
        return None

    def text_of(self, node):
        Text = self.Atspi.Text
        return Text.get_text(node, 0, Text.get_character_count(node))

    def focus_name(self):
        try:
            return self.focused.get_name() if self.focused else ""
        except Exception:
            return ""

    # Keys, as the user types them.
    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)
        self.pump(0.4)

    def hold(self, key, seconds):
        subprocess.run(["xdotool", "keydown", key], check=True)
        self.pump(seconds)
        subprocess.run(["xdotool", "keyup", key], check=True)
        self.pump(0.3)

    def tab_to(self, accept, what, limit=80):
        for _ in range(limit):
            if accept(self.focus_name()):
                return self.focus_name()
            self.keys("Tab")
        raise Failure("Tab never reaches " + what + " (focus: " + self.focus_name() + ")")

    def open_from_menu(self, entry):
        """Opens an entry of the menu "Kartenlegen" with its access key and the arrow keys."""
        in_menu = lambda: self.focused and self.focused.get_role() == self.Atspi.Role.MENU_ITEM
        self.keys("alt+l")
        try:
            self.wait_for(in_menu, 3, "the menu")
        except Failure:
            # Just after the start the window may not have the keyboard yet: the user tries again.
            say("  Alt+L again (focus: %s)" % self.focus_name())
            self.keys("Escape", "alt+l")
            self.wait_for(in_menu, 5, "the menu Kartenlegen opened by Alt+L (focus: %s)" % self.focus_name())
        for _ in range(12):
            if self.focus_name() == entry:
                self.keys("Return")
                self.pump(1.5)
                return
            self.keys("Down")
        raise Failure("the menu Kartenlegen has no entry " + entry)

    # The steps of a reading.
    def lay_and_turn(self, place, pick=lambda name: name == "Karte, verdeckt"):
        """Lays a face-down card on the place by its number and turns it; returns the turned name and
        the text the pane shows then."""
        face_down = self.tab_to(pick, "a face-down card")
        say("  focus: " + face_down)
        self.keys(*list(str(place)))
        laid = self.focus_name()
        check(laid.endswith(", Platz %d" % place) and laid.startswith("Karte, verdeckt"),
              "laid on place %d: %s" % (place, laid))
        self.names.clear()
        self.keys("Return")
        self.pump(0.5)
        turned = self.focus_name()
        check(turned.startswith("Karte ") and (", aufgedeckt, Platz %d" % place) in turned,
              "turned: " + turned)
        heard = [name for _, name in self.names]
        check(heard.count(turned) == 1, "a screen reader hears \"%s\" once (heard: %s)" % (turned, heard))
        card = ", ".join(turned.split(", ")[:2])
        shown = "Kartentext, " + card
        check(heard.count(shown) == 1, "the pane announces \"%s\" once" % shown)
        pane = self.find(self.app, self.Atspi.Role.TEXT, shown)
        check(pane is not None, "the pane is named \"%s\"" % shown)
        return turned, self.text_of(pane)

    def three_cards(self):
        say("3 Karten (VGZ)")
        self.open_from_menu("3 Karten (VGZ)")
        for place in (1, 2, 3):
            _, text = self.lay_and_turn(place)
            check(len(text.strip()) > 40, "the card's text: " + text.strip()[:60].replace("\n", " ") + "…")

    def small_cross(self):
        say("Kleines Kreuz")
        self.open_from_menu("Kleines Kreuz")
        # Tab stops once in the group of patterns; the arrow keys choose among them.
        self.tab_to(lambda n: n == "Kleines Kreuz", "the patterns")
        for _ in range(8):
            if self.focus_name() == "Zweifel":
                break
            self.keys("Down")
        check(self.focus_name() == "Zweifel", "pattern chosen: Zweifel")
        pane = self.find(self.app, self.Atspi.Role.TEXT, "Kartentext")
        check(pane is not None and "Zweifel" in self.text_of(pane)[:400],
              "the pane shows the pattern's instructions")
        for place in (1, 2, 3, 4):
            self.lay_and_turn(place)
        # The fifth card turned where it lies.
        self.tab_to(lambda n: n == "Karte, verdeckt", "a face-down card")
        self.names.clear()
        self.keys("space")
        turned = self.focus_name()
        check(turned.startswith("Karte ") and ", aufgedeckt" in turned, "fifth card turned: " + turned)

    def grand_tableau(self):
        say("Große Tafel")
        self.open_from_menu("Große Tafel")
        self.tab_to(lambda n: n == "Auslegen", "the button Auslegen")
        self.keys("Return")
        self.pump(1)
        # Place 12 by its two digits; the card there changes places with it.
        dealt = "Karte, verdeckt, Platz "
        _, text = self.lay_and_turn(12, lambda n: n.startswith(dealt) and n != dealt + "12")
        shown = "Nähe" in text and "Platz 12" in text
        check(shown, "the reading of place 12 is shown: "
              + (text[text.find("Platz 12"):] if shown else text)[:80].replace("\n", " ") + "…")

    def daily_card(self):
        say("Tageskarte")
        self.open_from_menu("Tageskarte")
        self.tab_to(lambda n: n == "Malfläche", "the drawing surface")
        self.hold("Right", 0.8)
        self.hold("Down", 0.5)
        self.keys("Return")
        self.tab_to(lambda n: n == "Tageskarte öffnen", "the lily")
        description = self.focused.get_description()
        check(not description.startswith("Zuerst"), "a card is drawn: " + description)
        self.keys("Return")
        self.pump(1.5)
        pane = self.wait_for(lambda: self.find(self.app, self.Atspi.Role.TEXT, "Kartentext", prefix=True), 10,
                             "the card of the day")
        text = self.text_of(pane)
        check(len(text.strip()) > 40, "the card of the day: " + pane.get_name() + ": "
              + text.strip()[:60].replace("\n", " ") + "…")


def inner(program):
    walk = None
    try:
        walk = Walk(program)
        for step in (walk.three_cards, walk.small_cross, walk.grand_tableau, walk.daily_card):
            step()
        say("all readings laid and read with the keyboard")
        return 0
    except Failure as failure:
        say("FAILED: %s" % failure)
        return 1
    finally:
        if walk:
            walk.close()


if __name__ == "__main__":
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin",
                                                                                  "quintaraoffice"))
    if not os.access(program, os.X_OK):
        sys.exit("no program at %s: build it first (tools/setup.sh)" % program)
    sys.exit(inner(program) if os.environ.get(INNER) else outer(program))
