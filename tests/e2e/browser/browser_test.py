"""The browser face end to end: keywright serve driven through a real headless Chromium.

Run as: browser_test.py KEYWRIGHT SOURCE_DIR SHOTS_DIR. The screenshots of the main views are
left in SHOTS_DIR for a person to look at.
"""

import os
import shutil
import sys
import time
import unittest
import urllib.error
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from keywright_page import Page, Scratch, Server, start_browser

KEYWRIGHT, SOURCE, SHOTS = sys.argv[1:4]
del sys.argv[1:4]
PUZZLE = "08-long-austen.txt"


def source(name):
    with open(os.path.join(SOURCE, name), encoding="utf-8") as data:
        return data.read()


def answer_key():
    """The Austen puzzle's key, cipher letter to plain letter."""
    lines = source("answers/08-long-austen.key.txt").splitlines()
    cipher = lines[0].split(":")[1].strip()
    plain = lines[1].split(":")[1].strip()
    return dict(zip(cipher, plain))


class BrowserFace(unittest.TestCase):
    def setUp(self):
        os.makedirs(SHOTS, exist_ok=True)
        self.scratch = Scratch()
        shutil.copy(os.path.join(SOURCE, "examples", PUZZLE), self.scratch.puzzles)
        self.server = Server(KEYWRIGHT, self.scratch.puzzles, self.scratch.state).start()
        self.browser = start_browser(self.scratch.profile, self.scratch.downloads)
        self.page = Page(self.browser, SHOTS)

    def tearDown(self):
        self.browser.quit()
        self.assertEqual(self.server.stop(), 0, "keywright serve ends cleanly on Ctrl-C")
        self.scratch.remove()

    def test_a_whole_session(self):
        page = self.page
        key = answer_key()
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        page.shot("01-opened")
        self.assertIn("0 of", page.status())

        # Typing a letter shows it under every occurrence and moves on to a letter without one.
        cells = page.find_all(".cell.letter")
        cells[0].click()
        self.assertEqual(page.cursor(), 0)
        first = page.cells()[0][0]
        page.type(key[first])
        page.settled()
        self.assertEqual(page.plain_of(first), {key[first]})
        self.assertNotEqual(page.cursor(), 0)
        second = page.cells()[page.cursor()][0]
        page.type(key[second])
        page.settled()
        self.assertEqual(page.plain_of(second), {key[second]})
        page.shot("02-typed")

        # Undo takes the last letter back, and only that one.
        page.type(Keys.CONTROL + "z")
        page.settled()
        self.assertEqual(page.plain_of(second), {""})
        self.assertEqual(page.plain_of(first), {key[first]})

        # The word list of the fourth word (TRUTH), previewed, then taken.
        word_start = self.browser.execute_script("return page.runs[3][0];")
        cells[word_start].click()
        page.type(Keys.ENTER)
        page.wait(lambda: not page.find("#candidates").get_attribute("hidden"), "the word list")
        words = [item.text for item in page.find_all("#candidates-list li")]
        self.assertIn("TRUTH", words)
        self.assertIn("words fit", page.find("#candidates-lead").text)
        for _ in range(words.index("TRUTH")):
            page.type(Keys.ARROW_DOWN)
        cipher_word = self.browser.execute_script("return page.candidates.word;")
        trial = {c: p for c, p in page.cells() if c.upper() in cipher_word}
        self.assertEqual({c.upper(): p for c, p in trial.items()},
                         {c: key[c] for c in cipher_word}, "the chosen word is previewed")
        page.shot("03-word-list")
        page.type(Keys.ENTER)
        page.settled()
        for c in cipher_word:
            self.assertEqual(page.plain_of(c), {key[c]})
        self.assertTrue(page.find("#candidates").get_attribute("hidden"))

        # A report: the letter counts with their bars beside English.
        page.type("2")
        page.wait(lambda: "Total" in page.find("#report-title").text, "the Total report")
        rows = page.find_all("#report-body .figures tr")
        self.assertEqual(len(rows), 27)
        self.assertEqual(len(page.find_all("#report-body td .bar-english")), 26)
        page.shot("04-report-total")
        page.type("3")
        page.wait(lambda: "All" in page.find("#report-title").text, "the All report")
        page.type(Keys.ESCAPE)

        # Solve: the solver runs on the server; its reading is the key.
        page.find("#solve").click()
        page.wait(lambda: page.find("#solve").text == "Solve" and "solver" not in page.status()
                  or "Solved" in page.status(), "the solver's answer")
        page.settled()
        expected = "".join(key[c.upper()] for c, _ in page.cells())
        self.assertEqual(page.reading(), expected)
        page.shot("05-solved")

        # A reload finds the key as it was.
        before = page.reading()
        self.browser.refresh()
        page.wait(lambda: len(page.find_all(".cell.letter")) > 0, "the text after reloading")
        page.wait(lambda: page.reading() == before, "the key after reloading")

        # Export: the text, its reading in the text's capitals and the key both ways.
        page.find("#export").click()
        exported = os.path.join(self.scratch.downloads, "08-long-austen-solution.txt")
        page.wait(lambda: os.path.exists(exported), "the exported file")
        time.sleep(0.2)
        with open(exported, encoding="utf-8") as data:
            text = data.read()
        plain = source("answers/08-long-austen.plain.txt")
        self.assertIn(plain.splitlines()[0], text)
        self.assertIn("The key, plain to cipher:", text)

    def test_the_key_is_kept_across_a_restart(self):
        page = self.page
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        page.find_all(".cell.letter")[0].click()
        page.type("q")
        page.settled()
        cipher = page.cells()[0][0]
        self.assertEqual(page.plain_of(cipher), {"q"})
        self.assertEqual(self.server.stop(), 0)
        self.server.start()
        self.browser.get(self.server.url + "#name=" + PUZZLE)
        page.wait(lambda: len(page.find_all(".cell.letter")) > 0, "the puzzle reopened")
        page.wait(lambda: page.plain_of(cipher) == {"q"}, "the kept key")

    def test_two_tabs_see_each_others_changes(self):
        page = self.page
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        first_tab = self.browser.current_window_handle
        self.browser.switch_to.new_window("tab")
        self.browser.get(self.server.url + "#name=" + PUZZLE)
        page.wait(lambda: len(page.find_all(".cell.letter")) > 0, "the second tab's puzzle")
        page.find_all(".cell.letter")[0].click()
        page.type("q")
        page.settled()
        cipher = page.cells()[0][0]
        self.browser.switch_to.window(first_tab)
        # The first tab learns of the change, and a letter typed there does not undo it.
        page.wait(lambda: page.plain_of(cipher) == {"q"}, "the other tab's letter")
        page.find_all(".cell.letter")[1].click()
        page.type("w")
        page.settled()
        self.assertEqual(page.plain_of(cipher), {"q"})

    def test_nothing_without_the_token(self):
        address = f"http://127.0.0.1:{self.server.port}/"
        for url in (address, address + "?token=0000", address + "api/puzzles"):
            with self.assertRaises(urllib.error.HTTPError) as refused:
                urllib.request.urlopen(url, timeout=10)
            self.assertEqual(refused.exception.code, 403, url)
        self.browser.get(address)
        self.assertIn("Refused", self.browser.find_element(By.TAG_NAME, "body").text)
        # Another name for the loopback address (as DNS rebinding would give) is refused too.
        request = urllib.request.Request(self.server.url, headers={"Host": "keywright.example"})
        with self.assertRaises(urllib.error.HTTPError) as refused:
            urllib.request.urlopen(request, timeout=10)
        self.assertEqual(refused.exception.code, 403)

    def test_the_print_layout(self):
        page = self.page
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        page.find_all(".cell.letter")[0].click()
        page.type("i")
        page.settled()
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        for hidden in (".tools", ".bar", "#status"):
            self.assertFalse(page.find(hidden).is_displayed(), hidden)
        self.assertTrue(page.find("#text").is_displayed())
        self.assertTrue(page.find(".keypanel").is_displayed())
        self.assertIn("i", page.plain_of(page.cells()[0][0]))
        page.shot("07-print")

    def test_a_phone_sized_window(self):
        page = self.page
        self.browser.set_window_size(390, 844)
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        width = self.browser.execute_script("return document.documentElement.scrollWidth;")
        inner = self.browser.execute_script("return window.innerWidth;")
        self.assertLessEqual(width, inner, "nothing wider than the window")
        page.shot("06-phone")

    def tab_to(self, element_id, most=40):
        """Presses Tab until the element of that id has the focus, as a keyboard user would."""
        for _ in range(most):
            if self.browser.switch_to.active_element.get_attribute("id") == element_id:
                return
            ActionChains(self.browser).send_keys(Keys.TAB).perform()
        self.fail(f"Tab never reached #{element_id}")

    def test_the_keyboard_alone(self):
        page = self.page
        key = answer_key()
        self.browser.get(self.server.url)
        page.wait(lambda: len(page.find_all("#puzzle-list option")) > 0, "the puzzle list")

        # Open the puzzle, reach the text and type a letter, with no click at all.
        self.tab_to("puzzle-list")
        self.tab_to("open-button")
        ActionChains(self.browser).send_keys(Keys.ENTER).perform()
        page.wait(lambda: len(page.find_all(".cell.letter")) > 0, "the text's letters")
        self.tab_to("text")
        first = page.cells()[page.cursor()][0]
        ActionChains(self.browser).send_keys(key[first]).perform()
        page.settled()
        self.assertEqual(page.plain_of(first), {key[first]})

        # The word list and a report, chosen and left by keys.
        ActionChains(self.browser).send_keys(Keys.ENTER).perform()
        page.wait(lambda: not page.find("#candidates").get_attribute("hidden"), "the word list")
        ActionChains(self.browser).send_keys(Keys.ESCAPE).perform()
        page.wait(lambda: page.find("#candidates").get_attribute("hidden"), "the list closed")
        ActionChains(self.browser).send_keys("2").perform()
        page.wait(lambda: "Total" in page.find("#report-title").text, "the Total report")

        # Every button can be reached with Tab and shows where the focus is.
        self.tab_to("solve")
        outline = self.browser.execute_script(
            "const s = getComputedStyle(document.activeElement);"
            "return s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0;")
        self.assertTrue(outline, "the focused button is outlined")

    def test_two_hundred_percent_zoom(self):
        page = self.page
        # A 1280 by 900 window at 200%: the page lays itself out in 640 by 450 CSS pixels.
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 640, "height": 450, "deviceScaleFactor": 2, "mobile": False})
        self.browser.get(self.server.url)
        page.open_puzzle(PUZZLE)
        scroll = self.browser.execute_script("return document.documentElement.scrollWidth;")
        inner = self.browser.execute_script("return window.innerWidth;")
        self.assertLessEqual(scroll, inner, "nothing wider than the window")
        clipped = self.browser.execute_script(
            "return [...document.querySelectorAll('button, select, .cell')]"
            ".filter(e => e.offsetParent !== null)"
            ".filter(e => { const r = e.getBoundingClientRect();"
            "               return r.left < 0 || r.right > window.innerWidth; })"
            ".map(e => e.id || e.textContent);")
        self.assertEqual(clipped, [], "every button and letter lies within the window")
        size = self.browser.execute_script(
            "return parseFloat(getComputedStyle(document.querySelector('.cell.letter')).fontSize);")
        self.assertGreaterEqual(size, 12, "the letters keep a readable size")
        page.shot("07-zoom-200")


if __name__ == "__main__":
    unittest.main(verbosity=2)
