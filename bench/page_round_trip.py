#!/usr/bin/python3
"""A key's round trip in the browser face, from the key pressed to the page's change.

keywright serve runs on a scratch copy of the Austen example. Real headless Chromium pages
open it and type letters, Ctrl-Z and Ctrl-Y, while other clients type keys through the JSON
interface at once (each on a text of its own, so that no two share a key). A probe injected
into each page takes the time of every keydown event and the moment the letter cells show
the key's change (a MutationObserver on the text sees the new plain letters), and then the
start of the next frame (requestAnimationFrame) and the end of that frame's work (a message
posted from it): what the page shows, what the next frame draws. The other clients time each
request to its answer.

Run as: page_round_trip.py KEYWRIGHT [--keys N] [--clients N] [--pages N] [--gap MS]
[--client-gap MS] [--seed N]. Everything it writes goes to a scratch folder that it removes
at the end, the browser's profile and home folder too. A benchmark, not a test: it reports
its figures against the target and exits 0 unless something failed (a key whose change
never showed, a request refused or unanswered).
"""

import argparse
import json
import os
import random
import sys
import threading
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e", "browser"))

from selenium.webdriver.common.keys import Keys  # noqa: E402

from keywright_page import Page, Scratch, Server, start_browser  # noqa: E402

PUZZLE = "08-long-austen.txt"
TARGET_P99_MS = 20.0
CHANGE_WAIT_MS = 5000
LETTER, UNDO, REDO = "letter", "undo", "redo"

# Injected into the page once its puzzle is open. The keydown listener on the window, in the
# capture phase, runs before the page's own; the reading is every letter cell's plain letter
# ("." for none), as the page shows it.
PROBE = """
const probe = window.keyProbe = { records: [], current: null };
const reading = () => page.letters.map((l) => l.plain.textContent || ".").join("");
window.addEventListener("keydown", (event) => {
  if (event.key === "Control") { return; }
  probe.current = { key: event.key, pressed: event.timeStamp, handled: performance.now(),
                    before: reading() };
}, true);
// The page's requests, timed: the latest key change sent and its answer's arrival.
const fetched = window.fetch;
window.fetch = (url, options) => {
  const current = probe.current;
  const timing = { sent: performance.now(), answered: null };
  if (current && String(url).startsWith("/api/key")) { current.request = timing; }
  return fetched(url, options).then((answer) => {
    timing.answered = performance.now();
    return answer;
  });
};
const channel = new MessageChannel();
let painted = null;
channel.port1.onmessage = () => { if (painted) { painted(); painted = null; } };
new MutationObserver(() => {
  const current = probe.current;
  if (!current) { return; }
  const now = reading();
  if (now === current.before) { return; }
  probe.current = null;
  const record = { key: current.key, pressed: current.pressed, handled: current.handled,
                   shown: performance.now(), after: now, framed: null, drawn: null,
                   request: current.request || { sent: null, answered: null } };
  requestAnimationFrame(() => {
    record.framed = performance.now();
    painted = () => { record.drawn = performance.now(); probe.records.push(record); };
    channel.port2.postMessage(0);
  });
}).observe(document.getElementById("text"),
           { subtree: true, childList: true, characterData: true });
"""

# Waits (asynchronously) for the record of the n-th key; null when it does not come.
WAIT_RECORD = """
const [count, waitMs, done] = arguments;
const started = performance.now();
const look = () => {
  const records = window.keyProbe.records;
  if (records.length > count) { done(records[count]); return; }
  if (performance.now() - started > waitMs) { done(null); return; }
  setTimeout(look, 1);
};
look();
"""

STATE = """
const letter = page.letters[page.cursor];
return { cipher: letter.cipher, plain: letter.plain.textContent || ".",
         canUndo: page.puzzle.canUndo, canRedo: page.puzzle.canRedo,
         cells: page.letters.map((l) => l.cipher).join("") };
"""


def percentile(values, share):
    if not values:
        return 0.0
    ordered = sorted(values)
    return ordered[int(share * (len(ordered) - 1))]


def summary(values):
    return {"keys": len(values), "median": percentile(values, 0.5),
            "p99": percentile(values, 0.99), "worst": max(values, default=0.0)}


def austen():
    with open(os.path.join(SOURCE, "examples", PUZZLE), encoding="utf-8") as text:
        return text.read()


def own_text(client):
    """A text of the client's own (a line of digits before the puzzle): its own session."""
    return f"{client}\n" + austen()


class Failures:
    def __init__(self):
        self.lock = threading.Lock()
        self.items = []

    def add(self, what):
        with self.lock:
            self.items.append(what)


class ApiClient(threading.Thread):
    """Types keys through the JSON interface until told to stop, each request timed."""

    def __init__(self, server, number, gap, stop, failures, seed):
        super().__init__(daemon=True)
        self.base = f"http://127.0.0.1:{server.port}/api/"
        self.token = server.token
        self.number = number
        self.gap = gap
        self.stop = stop
        self.failures = failures
        self.random = random.Random(seed)
        self.times = []

    def request(self, path, body):
        data = json.dumps(body).encode("utf-8")
        call = urllib.request.Request(self.base + path, data=data, method="POST", headers={
            "X-Keywright-Token": self.token, "Content-Type": "application/json"})
        with urllib.request.urlopen(call, timeout=30) as answer:
            return json.loads(answer.read())

    def run(self):
        try:
            text = own_text(self.number)
            puzzle = self.request("open", {"text": text})
            ciphers = sorted({c.upper() for c in text if c.isascii() and c.isalpha()})
            count = 0
            while not self.stop.is_set():
                body = {"id": puzzle["id"], "version": puzzle["version"]}
                if count % 5 == 4:
                    body["op"] = "undo"
                else:
                    body.update(op="assign", cipher=self.random.choice(ciphers),
                                plain=chr(ord("a") + self.random.randrange(26)))
                sent = time.perf_counter()
                answer = self.request("key", body)
                self.times.append((time.perf_counter() - sent) * 1000)
                if answer["version"] < puzzle["version"]:
                    self.failures.add(f"client {self.number}: the version went back")
                puzzle = answer
                count += 1
                if self.gap:
                    self.stop.wait(self.gap)
        except Exception as error:  # every failure of a client is reported, none ends the run
            self.failures.add(f"client {self.number}: {error!r}")


class Typist:
    """A person at one browser page: letters, Ctrl-Z and Ctrl-Y, each timed by the probe."""

    def __init__(self, browser, number, keys, gap, failures, seed):
        self.browser = browser
        self.page = Page(browser, None)
        self.number = number
        self.keys = keys
        self.gap = gap
        self.failures = failures
        self.random = random.Random(seed)
        self.records = []
        self.kinds = []

    def open(self, url, name):
        self.browser.get(url)
        self.page.open_puzzle(name)
        self.page.settled()
        self.browser.execute_script(PROBE)
        self.text = self.page.find("#text")

    def choose(self, state):
        """The next key, always one that changes what the cells show."""
        roll = self.random.random()
        if state["canUndo"] and roll < 0.25:
            return UNDO, Keys.CONTROL + "z"
        if state["canRedo"] and roll < 0.4:
            return REDO, Keys.CONTROL + "y"
        plain = self.random.choice([c for c in "abcdefghijklmnopqrstuvwxyz"
                                    if c != state["plain"]])
        return LETTER, plain

    def check(self, kind, state, record, history, at):
        """Whether the change shown is the key's: the letter under every occurrence, or the
        reading of the step before or after."""
        after = record["after"]
        if kind == LETTER:
            plain = record["key"].lower()
            return all(p == plain for c, p in zip(state["cells"], after) if c == state["cipher"])
        if kind == UNDO:
            return at > 0 and after == history[at - 1]
        return at + 1 < len(history) and after == history[at + 1]

    def type_keys(self):
        history = [self.browser.execute_script(
            "return page.letters.map((l) => l.plain.textContent || '.').join('');")]
        at = 0
        for n in range(self.keys):
            state = self.browser.execute_script(STATE)
            kind, keys = self.choose(state)
            started = time.perf_counter()
            self.text.send_keys(keys)
            record = self.browser.execute_async_script(WAIT_RECORD, n, CHANGE_WAIT_MS)
            if record is None:
                self.failures.add(f"page {self.number}: the change of key {n} ({kind}) never showed")
                return
            if not self.check(kind, state, record, history, at):
                self.failures.add(f"page {self.number}: key {n} ({kind}) showed a wrong reading")
            if kind == LETTER:
                del history[at + 1:]
                history.append(record["after"])
                at += 1
            else:
                at += -1 if kind == UNDO else 1
            self.records.append(record)
            self.kinds.append(kind)
            rest = self.gap - (time.perf_counter() - started)
            if rest > 0:
                time.sleep(rest)


def run_pages(typists, url, names):
    threads = []
    for typist, name in zip(typists, names):
        def work(typist=typist, name=name):
            try:
                typist.open(url, name)
                typist.type_keys()
            except Exception as error:  # reported with the run's failures
                typist.failures.add(f"page {typist.number}: {error!r}")
        threads.append(threading.Thread(target=work, daemon=True))
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def print_line(what, figures):
    print(f"{what}: {figures['keys']} keys, median {figures['median']:.2f} ms, "
          f"p99 {figures['p99']:.2f} ms, worst {figures['worst']:.2f} ms")


def report(typists, clients, arguments, seconds):
    records = [r for t in typists for r in t.records]
    kinds = [k for t in typists for k in t.kinds]
    shown = [r["shown"] - r["pressed"] for r in records]
    framed = [r["framed"] - r["pressed"] for r in records]
    drawn = [r["drawn"] - r["pressed"] for r in records]
    handler = [r["handled"] - r["pressed"] for r in records]
    sent = [r["request"]["sent"] - r["pressed"] for r in records if r["request"]["sent"]]
    fetched = [r["request"]["answered"] - r["request"]["sent"] for r in records
               if r["request"]["answered"]]
    after = [r["shown"] - r["request"]["answered"] for r in records if r["request"]["answered"]]
    answers = [t for c in clients for t in c.times]
    print(f"{arguments.pages} page(s) in headless Chromium and {len(clients)} clients through "
          f"the JSON interface, {seconds:.1f} s; keys typed: "
          + ", ".join(f"{kinds.count(k)} {k}" for k in (LETTER, UNDO, REDO)))
    print("load average at the end: " + " ".join(f"{x:.2f}" for x in os.getloadavg()))
    print_line("keydown to the cells showing the change", summary(shown))
    print_line("keydown to the next frame's start", summary(framed))
    print_line("keydown to the end of that frame's work", summary(drawn))
    print_line("keydown event to the probe's listener", summary(handler))
    print_line("keydown event to the request sent", summary(sent))
    print_line("request sent to its answer (fetch)", summary(fetched))
    print_line("answer to the cells showing the change", summary(after))
    for kind in (LETTER, UNDO, REDO):
        print_line(f"  {kind}, keydown to the cells",
                   summary([s for s, k in zip(shown, kinds) if k == kind]))
        print_line(f"  {kind}, keydown to the end of the frame",
                   summary([s for s, k in zip(drawn, kinds) if k == kind]))
    if answers:
        print_line("the other clients, request to answer", summary(answers))
    verdict = "met" if percentile(shown, 0.99) < TARGET_P99_MS else "MISSED"
    print(f"target: p99 of keydown to the cells under {TARGET_P99_MS:.0f} ms: {verdict}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("keywright", help="the keywright program to serve with")
    parser.add_argument("--keys", type=int, default=500, help="keys typed in each page")
    parser.add_argument("--clients", type=int, default=20,
                        help="clients working at once, the pages among them")
    parser.add_argument("--pages", type=int, default=1, help="browser pages typing")
    parser.add_argument("--gap", type=float, default=150,
                        help="ms from one key of a page to its next (a brisk typist)")
    parser.add_argument("--client-gap", type=float, default=100,
                        help="ms between the keys of each other client (0: flat out)")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    if not 1 <= arguments.pages <= arguments.clients:
        parser.error("--pages must be 1 to --clients")

    scratch = Scratch()
    saved_environment = dict(os.environ)
    server = None
    browsers = []
    failures = Failures()
    stop = threading.Event()
    clients = []
    try:
        # Chromium keeps a few files in the home folder whatever its profile: the scratch's.
        home = os.path.join(scratch.root, "home")
        os.mkdir(home)
        os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"))
        names = [PUZZLE]
        with open(os.path.join(scratch.puzzles, PUZZLE), "w", encoding="utf-8") as copy:
            copy.write(austen())
        for n in range(1, arguments.pages):
            names.append(f"page-{n:02d}.txt")
            with open(os.path.join(scratch.puzzles, names[-1]), "w", encoding="utf-8") as copy:
                copy.write(own_text(1000 + n))
        server = Server(arguments.keywright, scratch.puzzles, scratch.state).start()
        typists = []
        for n in range(arguments.pages):
            profile = os.path.join(scratch.root, f"profile-{n}")
            os.mkdir(profile)
            browsers.append(start_browser(profile, scratch.downloads))
            typists.append(Typist(browsers[-1], n, arguments.keys, arguments.gap / 1000,
                                  failures, arguments.seed * 1000 + n))
        clients = [ApiClient(server, n, arguments.client_gap / 1000, stop, failures,
                             arguments.seed * 1000 + 500 + n)
                   for n in range(arguments.clients - arguments.pages)]
        for client in clients:
            client.start()
        started = time.perf_counter()
        run_pages(typists, server.url, names)
        seconds = time.perf_counter() - started
        stop.set()
        for client in clients:
            client.join()
        report(typists, clients, arguments, seconds)
    finally:
        stop.set()
        for browser in browsers:
            browser.quit()
        status = server.stop() if server else None
        os.environ.clear()
        os.environ.update(saved_environment)
        scratch.remove()
    if status not in (0, None):
        failures.add(f"keywright serve ended with status {status}")
    for failure in failures.items[:20]:
        print("failed: " + failure)
    if failures.items:
        print(f"{len(failures.items)} failure(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
