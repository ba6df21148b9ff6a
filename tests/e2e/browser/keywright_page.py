"""A keywright serve and a headless Chromium for the browser face's end-to-end tests.

The server runs in a scratch folder of the test's own with its own session folder; Chromium
runs through chromedriver with a new empty profile and every background connection off, so
nothing leaves the machine. --no-sandbox is passed only when running as root, where Chromium
will not start without it.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ADDRESS = re.compile(r"^(http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]+))$", re.M)
WAIT_SECONDS = 20
# How many times the driver is started before a failed start fails the test.
DRIVER_STARTS = 5


def find_program(setting, *names):
    """The program named by the environment variable setting, or the first of names on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError(f"none of {names} is installed (or set {setting})")


class Server:
    """keywright serve on a folder, with its address once it is listening."""

    def __init__(self, keywright, folder, state):
        self.keywright = keywright
        self.folder = folder
        self.state = state
        self.process = None
        self.url = None

    def start(self):
        env = dict(os.environ, XDG_STATE_HOME=self.state, HOME=self.state, LC_ALL="C.UTF-8")
        self.process = subprocess.Popen(
            [self.keywright, "serve", "--solve-time", "5000", self.folder],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, text=True)
        printed = ""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            line = self.process.stdout.readline()
            if not line:
                break
            printed += line
            match = ADDRESS.search(printed)
            if match:
                self.url, self.port, self.token = match.group(1), int(match.group(2)), match.group(3)
                return self
        self.stop()
        raise RuntimeError("keywright serve printed no address: " + printed)

    def stop(self):
        """Ends the server as Ctrl-C would; its exit status."""
        if self.process is None:
            return None
        self.process.send_signal(signal.SIGINT)
        try:
            status = self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
        self.process.stdout.close()
        self.process.stderr.close()
        self.process = None
        return status


def start_browser(profile, downloads, width=1280, height=900):
    options = Options()
    options.binary_location = find_program("KEYWRIGHT_CHROMIUM", "chromium", "chromium-browser")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile,
                 f"--window-size={width},{height}"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {
        "download.default_directory": downloads,
        "download.prompt_for_download": False,
    })
    driver = find_program("KEYWRIGHT_CHROMEDRIVER", "chromedriver")
    # The driver's port is picked free before the driver binds it, so a test starting beside
    # this one may take it first; the driver then exits at once, and another port is tried.
    for attempt in range(DRIVER_STARTS):
        try:
            browser = webdriver.Chrome(service=Service(driver), options=options)
            break
        except WebDriverException as error:
            if "unexpectedly exited" not in str(error) or attempt + 1 == DRIVER_STARTS:
                raise
    browser.set_page_load_timeout(WAIT_SECONDS)
    return browser


class Page:
    """What a person sees and does on the page, in the browser."""

    def __init__(self, browser, shots):
        self.browser = browser
        self.shots = shots

    def wait(self, condition, what):
        return WebDriverWait(self.browser, WAIT_SECONDS).until(lambda _: condition(), what)

    def find(self, css):
        return self.browser.find_element(By.CSS_SELECTOR, css)

    def find_all(self, css):
        return self.browser.find_elements(By.CSS_SELECTOR, css)

    def status(self):
        return self.find("#status").text

    def open_puzzle(self, name):
        self.wait(lambda: any(o.get_attribute("value") == name
                              for o in self.find_all("#puzzle-list option")), "the puzzle list")
        self.browser.execute_script(
            "document.getElementById('puzzle-list').value = arguments[0];", name)
        self.find("#open-button").click()
        self.wait(lambda: len(self.find_all(".cell.letter")) > 0, "the text's letters")

    def cells(self):
        """Each letter of the text as (cipher, plain) shown."""
        return self.browser.execute_script(
            "return [...document.querySelectorAll('.cell.letter')].map("
            "c => [c.querySelector('.c').textContent, c.querySelector('.p').textContent]);")

    def plain_of(self, cipher):
        """The plain letters shown under every occurrence of a cipher letter."""
        return {p for c, p in self.cells() if c.upper() == cipher}

    def cursor(self):
        return int(self.find(".cell.cursor").get_attribute("data-index"))

    def reading(self):
        return "".join(p or "." for _, p in self.cells())

    def type(self, keys):
        self.find("#text").send_keys(keys)

    def settled(self):
        """Waits until every change sent has been answered."""
        self.wait(lambda: self.browser.execute_script("return page.pending === 0;"),
                  "the server's answers")

    def shot(self, name):
        path = os.path.join(self.shots, name + ".png")
        self.browser.save_screenshot(path)
        return path


class Scratch:
    """A scratch folder with the puzzles, the session folder and the browser's profile."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="keywright-browser-")
        self.puzzles = os.path.join(self.root, "puzzles")
        self.state = os.path.join(self.root, "state")
        self.profile = os.path.join(self.root, "profile")
        self.downloads = os.path.join(self.root, "downloads")
        for folder in (self.puzzles, self.state, self.profile, self.downloads):
            os.mkdir(folder)

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)
