#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader on Linux hears in every kind of settings dialog.

Starts velltarn-setup with Qt's AT-SPI bridge switched on, once for a model of each dialog
family, opens its camera, MMS and e-mail dialogs through the main window's buttons as a
screen reader user would (the AT-SPI "press" action), and reads every list and field of each
dialog from the accessibility bus. A list or field whose only name is its value (the list's
selection, the field's text) or nothing fails: the user would hear "Minute" or "0" and not
what it is for. Run it under an X server and a private session bus:

    xvfb-run -a dbus-run-session -- python3 screen_reader_names.py build/app/velltarn-setup

Each model costs seconds; `--part K/N` checks only the K-th of N shares of the models, so that
N runs side by side check them all.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# One model of each dialog family: the camera dialogs of the standard, C140, B380, C380, B450
# and A270 families, the MMS dialog, the extended one and the B381MG-1080P's, and both e-mail
# dialogs.
MODELS = [3, 4, 6, 8, 13, 14, 17]
SETUP_BUTTONS = ["Camera Setup", "MMS Setup", "Smtp Setup"]
TIMEOUT = 20.0


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")


def program_application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == process.pid:
                return application
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window_with_button(process, name):
    """The showing window of the program that holds a button called `name`."""
    # The application is looked up afresh each time: the bus may have cached it without the
    # windows it opened since.
    application = program_application(process)
    if application is None:
        return None
    try:
        for index in range(application.childCount):
            window = application.getChildAtIndex(index)
            if window is None or not showing(window):
                continue
            for accessible in descendants(window):
                if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == name:
                    return window, accessible
    except GLib.Error:  # a window closing while it is read; the next look finds the new one
        pass
    return None


def press(button):
    action = button.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("press", "Press", "click"):
            action.doAction(index)
            return
    action.doAction(0)


def value_of(accessible):
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        return accessible.name
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def labels_of(accessible):
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for index in range(relation.getNTargets()):
            target = relation.getTarget(index)
            if target is not None and target.name.strip():
                labels.append(target.name.strip())
    return labels


def unnamed_controls(window):
    """The lists and fields of `window` that are heard only by their value."""
    problems = []
    for accessible in descendants(window):
        role = accessible.getRole()
        if role not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
                        pyatspi.ROLE_ENTRY):
            continue
        if not showing(accessible):
            continue
        value = value_of(accessible)
        labels = [label for label in labels_of(accessible) if label != value]
        name = accessible.name.strip()
        if not labels and (not name or name == value.strip()):
            problems.append(f"a {accessible.getRoleName()} heard only as \"{value}\"")
    return problems


def check_model(program, model, home):
    settings = os.path.join(home, "velltarn")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "velltarn-setup.ini"), "w", encoding="utf-8") as ini:
        ini.write(f"[Vell%20Tarn]\nlanguage=2\nmodel={model}\n")
    environment = dict(os.environ, XDG_CONFIG_HOME=home, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       LANG="en_US.UTF-8", LANGUAGE="en")
    process = subprocess.Popen([program], env=environment)
    problems = []
    try:
        for button_name in SETUP_BUTTONS:
            _, button = wait_for("the main window",
                                 lambda: window_with_button(process, button_name))
            if not button.getState().contains(pyatspi.STATE_SENSITIVE):
                continue
            press(button)
            dialog, exit_button = wait_for(f"the dialog behind {button_name}",
                                           lambda: window_with_button(process, "Exit"))
            # Let the dialog finish filling its lists.
            time.sleep(0.5)
            print(f"model {model}: {dialog.name}, {button_name}", flush=True)
            for problem in unnamed_controls(dialog):
                problems.append(f"model {model}, {button_name}: {problem}")
            press(exit_button)
            wait_for("the dialog to close", lambda: None if showing(dialog) else True)
    finally:
        process.terminate()
        process.wait(timeout=10)
    return problems


def models_of_part(arguments):
    """The models the command line asks for: all, or one share of them with --part K/N."""
    if len(arguments) == 2 and arguments[0] == "--part":
        part, parts = (int(number) for number in arguments[1].split("/"))
        if not 1 <= part <= parts or parts > len(MODELS):
            raise SystemExit(f"no part {part} of {parts}: there are {len(MODELS)} models")
        return MODELS[part - 1::parts]
    if arguments:
        raise SystemExit(f"unknown arguments: {' '.join(arguments)}")
    return MODELS


def main():
    program = sys.argv[1]
    models = models_of_part(sys.argv[2:])
    problems = []
    checked = 0
    with tempfile.TemporaryDirectory() as home:
        for model in models:
            problems += check_model(program, model, home)
            checked += 1
    for problem in problems:
        print(problem)
    print(f"{checked} models checked, {len(problems)} unnamed lists or fields")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
