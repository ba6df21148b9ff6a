// The workbench page: shows a puzzle of the server's folder (or a pasted one) with its
// decipherment under each letter, and sends every change of the key to the server, which
// keeps it in the session files shared with the terminal workbench. Every change goes to the
// server one at a time and in order, so typed letters land where the cursor was when each was
// typed; the server's answer is what the page shows.
"use strict";

const token = document.body.dataset.token;
const $ = (id) => document.getElementById(id);
const blankPlain = ".";
const pollMs = 1500;
const runPollMs = 250;
const reportKeys = ["ideas", "total", "all", "first", "last", "single", "vowels", "data"];

const page = {
  puzzle: null,     // {id, name, text, key, version, canUndo, canRedo}
  letters: [],      // per letter of the text: {cell, plain (its element), cipher (capital), run}
  cellsOf: {},      // the letters' indices by cipher letter
  runs: [],         // [first, last] letter index of each run of letters
  cursor: 0,
  candidates: null, // {word, first, words, chosen}
  report: null,     // the name of the report shown
  run: null,        // {id, aim} of the solver run going on
  doubtful: "",     // cipher letters the solver was unsure of
  unsure: "",       // the same with their alternatives, as the status names them
  busy: Promise.resolve(),
  pending: 0,       // changes sent and not answered yet
};

function isLetter(c) {
  return (c >= "A" && c <= "Z") || (c >= "a" && c <= "z");
}

function indexOf(letter) {
  return letter.toUpperCase().charCodeAt(0) - 65;
}

function setStatus(text, warning) {
  const status = $("status");
  status.textContent = text || "";
  status.classList.toggle("warning", Boolean(warning));
}

async function api(method, path, body, query) {
  const params = new URLSearchParams(query || {});
  const url = "/api/" + path + (params.toString() ? "?" + params : "");
  const options = { method, headers: { "X-Keywright-Token": token } };
  if (body !== undefined) {
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  let response;
  try {
    response = await fetch(url, options);
  } catch (error) {
    return { status: 0, data: { error: "The server does not answer: is keywright serve running?" } };
  }
  const type = response.headers.get("Content-Type") || "";
  const data = type.startsWith("application/json") ? await response.json() : await response.text();
  return { status: response.status, data, response };
}

// Runs changes one after another, each after the answer to the one before.
function inTurn(action) {
  page.pending += 1;
  page.busy = page.busy.then(action).catch((error) => setStatus(String(error), true))
    .finally(() => { page.pending -= 1; });
  return page.busy;
}

// --- the text ---------------------------------------------------------------------------

function shownChar(c) {
  const code = c.codePointAt(0);
  return code < 32 || code === 127 ? "?" : c;
}

function renderText(text) {
  const box = $("text");
  box.textContent = "";
  page.letters = [];
  page.cellsOf = {};
  page.runs = [];
  let lines = text.replace(/\r\n/g, "\n").split("\n");
  if (lines.length > 1 && lines[lines.length - 1] === "") {
    lines = lines.slice(0, -1);
  }
  let runStart = -1;
  const endRun = () => {
    if (runStart >= 0) {
      page.runs.push([runStart, page.letters.length - 1]);
      runStart = -1;
    }
  };
  for (const line of lines) {
    const row = document.createElement("div");
    row.className = "line";
    for (const word of line.split(/[ \t]+/)) {
      if (word === "") {
        continue;
      }
      const group = document.createElement("span");
      group.className = "word";
      for (const c of word) {
        const cell = document.createElement("span");
        const cipher = document.createElement("span");
        const plain = document.createElement("span");
        cell.className = "cell";
        cipher.className = "c";
        plain.className = "p";
        cipher.textContent = shownChar(c);
        cell.append(cipher, plain);
        if (isLetter(c)) {
          if (runStart < 0) {
            runStart = page.letters.length;
          }
          const index = page.letters.length;
          const capital = c.toUpperCase();
          cell.classList.add("letter");
          cell.dataset.index = index;
          page.letters.push({ cell, plain, cipher: capital, run: page.runs.length });
          (page.cellsOf[capital] = page.cellsOf[capital] || []).push(index);
        } else {
          endRun();
          plain.textContent = shownChar(c);
        }
        group.append(cell);
      }
      endRun();
      row.append(group);
    }
    endRun();
    box.append(row);
  }
}

// The key a chosen word of the open list would give, or the key itself.
function shownKey() {
  const key = page.puzzle.key.split("");
  const list = page.candidates;
  if (list && list.words.length > 0) {
    const reading = list.words[list.chosen].toLowerCase();
    for (let i = 0; i < list.word.length; i += 1) {
      key[indexOf(list.word[i])] = reading[i];
    }
  }
  return key;
}

function showKey() {
  if (!page.puzzle) {
    return;
  }
  const key = shownKey();
  const own = page.puzzle.key;
  for (const letter of page.letters) {
    const at = indexOf(letter.cipher);
    const plain = key[at];
    const shown = plain === blankPlain ? "" : plain;
    // Only a letter that changed is written, so that the text is not laid out again whole.
    if (letter.plain.textContent !== shown) {
      letter.plain.textContent = shown;
    }
    letter.cell.classList.toggle("trial", plain !== own[at]);
    letter.cell.classList.toggle("doubt", plain !== blankPlain && page.doubtful.includes(letter.cipher));
  }
  showKeyTables(own);
  $("undo").disabled = !page.puzzle.canUndo;
  $("redo").disabled = !page.puzzle.canRedo;
}

// A key table in two halves (A to M, N to Z), each a row of letters over a row of what they
// stand for, so that it fits a narrow panel.
const half = 13;

function tableRows(table, top, bottom) {
  table.querySelectorAll("tr").forEach((row) => row.remove());
  for (const start of [0, half]) {
    for (const cells of [top, bottom]) {
      const row = document.createElement("tr");
      row.className = cells === top ? "letters" : "values";
      for (const c of cells.slice(start, start + half)) {
        const cell = document.createElement("td");
        cell.textContent = c;
        row.append(cell);
      }
      table.append(row);
    }
  }
}

function showKeyTables(key) {
  const cipherRow = [];
  const plainRow = [];
  const plainToCipher = new Array(26).fill(" ");
  for (let i = 0; i < 26; i += 1) {
    cipherRow.push(String.fromCharCode(65 + i));
    plainRow.push(key[i] === blankPlain ? " " : key[i]);
    if (key[i] !== blankPlain) {
      plainToCipher[indexOf(key[i])] = String.fromCharCode(65 + i);
    }
  }
  tableRows($("key-cipher"), cipherRow, plainRow);
  tableRows($("key-plain"), cipherRow.map((c) => c.toLowerCase()), plainToCipher);
}

function showCursor() {
  document.querySelectorAll(".cell.cursor, .cell.same").forEach((cell) => {
    cell.classList.remove("cursor", "same");
  });
  const letter = page.letters[page.cursor];
  if (!letter) {
    return;
  }
  for (const index of page.cellsOf[letter.cipher]) {
    page.letters[index].cell.classList.add("same");
  }
  letter.cell.classList.add("cursor");
  // Scrolled into sight with the next frame's layout rather than by a layout of its own now.
  const cell = letter.cell;
  requestAnimationFrame(() => cell.scrollIntoView({ block: "nearest" }));
}

function moveTo(index) {
  if (page.letters.length === 0) {
    return;
  }
  page.cursor = Math.max(0, Math.min(index, page.letters.length - 1));
  showCursor();
}

// The letter on the row above (or below) nearest to the cursor's column.
function letterOnNextRow(direction) {
  const here = page.letters[page.cursor].cell.getBoundingClientRect();
  const middle = here.left + here.width / 2;
  let bestRow = null;
  let best = -1;
  let bestDistance = Infinity;
  page.letters.forEach((letter, index) => {
    const box = letter.cell.getBoundingClientRect();
    const beyond = direction < 0 ? box.bottom <= here.top : box.top >= here.bottom;
    if (!beyond) {
      return;
    }
    const row = box.top;
    const nearer = bestRow === null || (direction < 0 ? row > bestRow + 1 : row < bestRow - 1);
    const distance = Math.abs(box.left + box.width / 2 - middle);
    if (nearer || (Math.abs(row - bestRow) <= 1 && distance < bestDistance)) {
      bestRow = row;
      best = index;
      bestDistance = distance;
    }
  });
  return best < 0 ? page.cursor : best;
}

// After a letter is typed: on to the next letter that has no plain letter yet.
function nextOpenLetter(from) {
  const key = page.puzzle.key;
  for (let step = 1; step <= page.letters.length; step += 1) {
    const index = (from + step) % page.letters.length;
    if (key[indexOf(page.letters[index].cipher)] === blankPlain) {
      return index;
    }
  }
  return Math.min(from + 1, page.letters.length - 1);
}

// --- the puzzle and its key ---------------------------------------------------------------

function takeView(view) {
  if (!page.puzzle || view.id !== page.puzzle.id) {
    return;
  }
  if (view.key !== page.puzzle.key) {
    page.doubtful = "";
    page.unsure = "";
  }
  Object.assign(page.puzzle, {
    key: view.key, version: view.version, canUndo: view.canUndo, canRedo: view.canRedo,
  });
  showKey();
  if (page.report) {
    showReport(page.report);
  }
}

function solvedCount() {
  const key = page.puzzle.key;
  const present = Object.keys(page.cellsOf);
  const known = present.filter((letter) => key[indexOf(letter)] !== blankPlain).length;
  return [known, present.length];
}

function openPuzzle(answer) {
  page.puzzle = answer;
  page.candidates = null;
  page.doubtful = "";
  page.unsure = "";
  $("candidates").hidden = true;
  renderText(answer.text);
  page.cursor = Math.min(answer.cursor || 0, Math.max(page.letters.length - 1, 0));
  showKey();
  showCursor();
  const [known, total] = solvedCount();
  const named = answer.name || "the pasted text";
  setStatus(answer.message ||
    `${named}: ${known} of ${total} cipher letters have a plain letter`, answer.warning);
  history.replaceState(null, "", location.pathname + location.search + "#" +
    (answer.name ? "name=" + encodeURIComponent(answer.name) : "id=" + answer.id));
  document.title = "Keywright: " + named;
  if (page.report) {
    showReport(page.report);
  }
  $("text").focus({ preventScroll: true });
}

async function openByName(name) {
  const { status, data } = await api("POST", "open", { name });
  if (status !== 200) {
    setStatus(data.error || "The puzzle cannot be opened", true);
    return;
  }
  openPuzzle(data);
}

async function openPasted(text) {
  const { status, data } = await api("POST", "open", { text });
  if (status !== 200) {
    setStatus(data.error || "The text cannot be opened", true);
    return;
  }
  openPuzzle(data);
}

async function openById(id) {
  const { status, data } = await api("GET", "puzzle", undefined, { id, text: 1 });
  if (status !== 200) {
    setStatus("The pasted puzzle is no longer open on the server: paste it again", true);
    return;
  }
  openPuzzle(data);
}

// Sends one change of the key and shows the server's answer.
function change(body, after) {
  return inTurn(async () => {
    if (!page.puzzle) {
      return;
    }
    const { status, data } = await api("POST", "key", Object.assign({
      id: page.puzzle.id, version: page.puzzle.version, cursor: page.cursor,
    }, body));
    if (data && data.id) {
      takeView(data);
    }
    if (status === 200 && after) {
      after(data);
    }
    const message = status === 409 ? data.message : data.message || data.error;
    setStatus(message, status !== 200 || data.warning);
  });
}

function assign(plain) {
  const letter = page.letters[page.cursor];
  if (!letter) {
    return;
  }
  const at = page.cursor;
  change({ op: "assign", cipher: letter.cipher, plain }, (data) => {
    if (data.changed || data.key[indexOf(letter.cipher)] === plain) {
      moveTo(nextOpenLetter(at));
    }
  });
}

function removeAt(index) {
  const letter = page.letters[index];
  if (letter) {
    change({ op: "remove", cipher: letter.cipher });
  }
}

async function poll() {
  if (!page.puzzle || page.pending > 0 || document.hidden) {
    return;
  }
  const { status, data } = await api("GET", "puzzle", undefined, { id: page.puzzle.id });
  if (status === 200 && page.pending === 0 && data.version !== page.puzzle.version) {
    takeView(data);
    setStatus(data.message || "The key was changed in another tab", true);
  }
}

// --- the word list ------------------------------------------------------------------------

async function openCandidates() {
  const letter = page.letters[page.cursor];
  if (!letter) {
    return;
  }
  const [first, last] = page.runs[letter.run];
  const word = page.letters.slice(first, last + 1).map((l) => l.cipher).join("");
  const { status, data } = await api("POST", "candidates", { id: page.puzzle.id, word });
  if (status !== 200) {
    setStatus(data.error, true);
    return;
  }
  if (data.words.length === 0) {
    setStatus(`No word of ${data.list} fits ${word}`);
    return;
  }
  page.candidates = { word, first, words: data.words, chosen: 0 };
  const list = $("candidates-list");
  list.textContent = "";
  data.words.forEach((candidate, index) => {
    const item = document.createElement("li");
    item.textContent = candidate;
    item.id = "candidate-" + index;
    item.setAttribute("role", "option");
    item.addEventListener("click", () => {
      if (page.candidates && page.candidates.chosen === index) {
        takeCandidate();
      } else {
        chooseCandidate(index);
      }
    });
    list.append(item);
  });
  const count = data.words.length;
  $("candidates-lead").textContent =
    `${count} ${count === 1 ? "word fits" : "words fit"} ${word} (${data.list}), commonest first. ` +
    "Up and Down preview each in the text, Enter takes it, Esc closes.";
  $("candidates").hidden = false;
  chooseCandidate(0);
}

function chooseCandidate(index) {
  const list = page.candidates;
  list.chosen = Math.max(0, Math.min(index, list.words.length - 1));
  document.querySelectorAll("#candidates-list li").forEach((item, at) => {
    item.setAttribute("aria-selected", at === list.chosen ? "true" : "false");
  });
  const chosen = $("candidate-" + list.chosen);
  chosen.scrollIntoView({ block: "nearest" });
  $("candidates-list").setAttribute("aria-activedescendant", chosen.id);
  showKey();
  setStatus(`${list.word} as ${list.words[list.chosen]}: ${list.chosen + 1} of ${list.words.length}`);
}

function closeCandidates() {
  page.candidates = null;
  $("candidates").hidden = true;
  showKey();
}

function takeCandidate() {
  const list = page.candidates;
  if (!list) {
    return;
  }
  const reading = list.words[list.chosen];
  closeCandidates();
  change({ op: "word", word: list.word, reading });
  $("text").focus({ preventScroll: true });
}

// --- the reports --------------------------------------------------------------------------

function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) {
    made.textContent = text;
  }
  if (className) {
    made.className = className;
  }
  return made;
}

function figuresTable(headings, rows) {
  const table = element("table", undefined, "figures");
  const head = element("tr");
  headings.forEach((heading) => head.append(element("th", heading)));
  table.append(head);
  for (const cells of rows) {
    const row = element("tr");
    for (const cell of cells) {
      if (cell instanceof Node) {
        const holder = element("td");
        holder.append(cell);
        row.append(holder);
      } else {
        row.append(element("td", String(cell), typeof cell === "number" ? "number" : ""));
      }
    }
    table.append(row);
  }
  return table;
}

function bars(percent, english, scale) {
  const holder = element("span", undefined, "bars");
  const text = element("span", undefined, "bar-text");
  text.style.width = (100 * percent / scale) + "%";
  holder.append(text);
  if (english !== undefined) {
    const usual = element("span", undefined, "bar-english");
    usual.style.width = (100 * english / scale) + "%";
    holder.append(usual);
  }
  return holder;
}

function legend() {
  const line = element("p", undefined, "legend");
  const mine = element("span", undefined, "swatch bar-text");
  const usual = element("span", undefined, "swatch bar-english");
  line.append(mine, "this text", usual, "English");
  return line;
}

function renderReport(name, data) {
  const body = $("report-body");
  body.textContent = "";
  $("report-title").textContent = data.title;
  if (data.empty) {
    body.append(element("p", data.empty));
    return;
  }
  if (data.lead) {
    body.append(element("p", data.lead));
  }
  if (name === "ideas") {
    body.append(figuresTable(["Cipher", "Plain letters"], data.rows.map((row) =>
      [row.letter, row.plain ? "= " + row.plain : row.candidates.split("").join(" ") || "-"])));
  } else if (name === "total") {
    const scale = Math.max(...data.rows.map((row) => Math.max(row.percent, row.english)), 1);
    body.append(legend());
    body.append(figuresTable(["Letter", "Count", "%", "Beside English"], data.rows.map((row) =>
      [row.letter, row.count, row.percent.toFixed(1), bars(row.percent, row.english, scale)])));
  } else if (data.rows) {
    const scale = Math.max(...data.rows.map((row) => row.percent), 1);
    body.append(figuresTable(["Letter", "Count", "%", "", "English"], data.rows.map((row) =>
      [row.letter, row.count, row.percent.toFixed(1), bars(row.percent, undefined, scale),
        row.english])));
  } else if (name === "vowels") {
    body.append(element("p", "Possible consonants: " + (data.consonants.split("").join(" ") || "none")));
    body.append(element("p", data.lead));
    body.append(figuresTable(["Letter", "Before", "After"], data.vowels.map((row) =>
      [row.letter, row.before, row.after])));
  } else if (name === "data") {
    body.append(element("p", "The commonest two-letter words: " + data.twoLetterWords.join(" ")));
    body.append(element("p", "Their shapes: " + data.twoLetterShapes.join(" ")));
    body.append(element("p", "The commonest three-letter words: " + data.threeLetterWords.join(" ")));
    const vowels = data.vowels.split("");
    body.append(element("p", "Successive vowels, per cent of vowel pairs:"));
    body.append(figuresTable(["", ...vowels], data.successiveVowels.map((row, at) =>
      [vowels[at], ...row.map((share) => share.toFixed(1))])));
  }
}

async function showReport(name) {
  if (!page.puzzle) {
    setStatus("Open a puzzle first");
    return;
  }
  page.report = name;
  document.querySelectorAll("[data-report]").forEach((button) => {
    button.setAttribute("aria-pressed", button.dataset.report === name ? "true" : "false");
  });
  const { status, data } = await api("GET", "report", undefined, { id: page.puzzle.id, name });
  if (status !== 200) {
    setStatus(data.error, true);
    return;
  }
  renderReport(name, data);
  $("report").hidden = false;
}

function closeReport() {
  page.report = null;
  $("report").hidden = true;
  document.querySelectorAll("[data-report]").forEach((button) => {
    button.setAttribute("aria-pressed", "false");
  });
}

// --- the solver ---------------------------------------------------------------------------

function showRunButtons() {
  $("solve").textContent = page.run ? "Stop" : "Solve";
  $("hint").disabled = Boolean(page.run);
}

async function startRun(aim) {
  if (!page.puzzle) {
    return;
  }
  if (page.run) {
    await api("POST", "cancel", { run: page.run.id });
    return;
  }
  const body = { id: page.puzzle.id, aim };
  if (aim === "hint") {
    const letter = page.letters[page.cursor];
    if (!letter) {
      return;
    }
    body.letter = letter.cipher;
  }
  const { status, data } = await api("POST", "solve", body);
  if (status !== 200) {
    setStatus(data.error, true);
    return;
  }
  page.run = { id: data.run, aim };
  showRunButtons();
  setStatus(aim === "hint" ? "Looking for a hint…" : "The solver is searching… (Stop ends it)");
  followRun();
}

async function followRun() {
  const run = page.run;
  if (!run) {
    return;
  }
  const { status, data } = await api("GET", "run", undefined, { run: run.id });
  if (status === 200 && (data.state === "queued" || data.state === "running")) {
    setTimeout(followRun, runPollMs);
    return;
  }
  page.run = null;
  showRunButtons();
  if (status !== 200) {
    setStatus(data.error, true);
    return;
  }
  if (data.puzzle) {
    takeView(data.puzzle);
  }
  if (data.taken && run.aim === "solve") {
    page.doubtful = data.doubtful;
    page.unsure = data.unsure;
    showKey();
  }
  const doubt = page.doubtful ? ` Unsure (marked): ${page.unsure}.` : "";
  setStatus(data.message + doubt, !data.taken);
}

// --- export and print ---------------------------------------------------------------------

async function exportPuzzle() {
  if (!page.puzzle) {
    return;
  }
  const { status, data, response } = await api("GET", "export", undefined, { id: page.puzzle.id });
  if (status !== 200) {
    setStatus(data.error || "The export failed", true);
    return;
  }
  const disposition = response.headers.get("Content-Disposition") || "";
  const match = /filename="([^"]+)"/.exec(disposition);
  const name = match ? match[1] : "puzzle-solution.txt";
  const link = element("a");
  link.href = URL.createObjectURL(new Blob([data], { type: "text/plain" }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  setStatus("Exported as " + name);
}

// --- keys ---------------------------------------------------------------------------------

function candidateKey(event) {
  const list = page.candidates;
  const moves = {
    ArrowUp: list.chosen - 1, ArrowDown: list.chosen + 1, Home: 0, End: list.words.length - 1,
    PageUp: list.chosen - 10, PageDown: list.chosen + 10,
  };
  if (event.key in moves) {
    chooseCandidate(moves[event.key]);
  } else if (event.key === "Enter") {
    takeCandidate();
  } else if (event.key === "Escape") {
    closeCandidates();
    setStatus("");
  } else {
    return false;
  }
  return true;
}

function textKey(event) {
  if (!page.puzzle || page.letters.length === 0) {
    return false;
  }
  const key = event.key;
  const control = event.ctrlKey || event.metaKey;
  if (page.candidates && !control && candidateKey(event)) {
    return true;
  }
  if (control && !event.altKey) {
    const lower = key.toLowerCase();
    if (lower === "z" && !event.shiftKey) {
      change({ op: "undo" });
    } else if (lower === "y" || (lower === "z" && event.shiftKey)) {
      change({ op: "redo" });
    } else {
      return false;
    }
    return true;
  }
  if (event.altKey) {
    return false;
  }
  if (key.length === 1 && isLetter(key)) {
    if (page.candidates) {
      closeCandidates();
    }
    assign(key.toLowerCase());
  } else if (key >= "1" && key <= "8" && key.length === 1) {
    showReport(reportKeys[Number(key) - 1]);
  } else if (key === "ArrowLeft") {
    moveTo(page.cursor - 1);
  } else if (key === "ArrowRight") {
    moveTo(page.cursor + 1);
  } else if (key === "ArrowUp") {
    moveTo(letterOnNextRow(-1));
  } else if (key === "ArrowDown") {
    moveTo(letterOnNextRow(1));
  } else if (key === "Home") {
    moveTo(0);
  } else if (key === "End") {
    moveTo(page.letters.length - 1);
  } else if (key === " " || key === "Delete") {
    removeAt(page.cursor);
  } else if (key === "Backspace") {
    moveTo(page.cursor - 1);
    removeAt(page.cursor);
  } else if (key === "Enter") {
    openCandidates();
  } else if (key === "Escape") {
    closeReport();
    setStatus("");
  } else {
    return false;
  }
  return true;
}

// --- start --------------------------------------------------------------------------------

async function listPuzzles() {
  const { status, data } = await api("GET", "puzzles");
  const select = $("puzzle-list");
  select.textContent = "";
  if (status !== 200) {
    setStatus(data.error || String(data), true);
    return;
  }
  for (const puzzle of data.puzzles) {
    select.append(new Option(puzzle.name, puzzle.name));
  }
  if (data.puzzles.length === 0) {
    select.append(new Option("(no puzzle in " + data.folder + ")", ""));
  }
}

function start() {
  $("open-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const name = $("puzzle-list").value;
    if (name) {
      openByName(name);
    }
  });
  $("paste-button").addEventListener("click", () => {
    $("paste-text").value = "";
    $("paste-dialog").showModal();
  });
  $("paste-dialog").addEventListener("close", () => {
    const text = $("paste-text").value;
    if ($("paste-dialog").returnValue === "open" && text.trim() !== "") {
      openPasted(text);
    }
  });
  $("text").addEventListener("keydown", (event) => {
    if (textKey(event)) {
      event.preventDefault();
    }
  });
  $("text").addEventListener("click", (event) => {
    const cell = event.target.closest(".cell.letter");
    if (cell) {
      if (page.candidates) {
        closeCandidates();
      }
      moveTo(Number(cell.dataset.index));
    }
  });
  $("candidates-list").addEventListener("keydown", (event) => {
    if (page.candidates && candidateKey(event)) {
      event.preventDefault();
    }
  });
  $("undo").addEventListener("click", () => change({ op: "undo" }));
  $("redo").addEventListener("click", () => change({ op: "redo" }));
  $("clear").addEventListener("click", () => change({ op: "clear" }));
  $("candidates-button").addEventListener("click", () => openCandidates());
  $("hint").addEventListener("click", () => startRun("hint"));
  $("solve").addEventListener("click", () => startRun("solve"));
  $("export").addEventListener("click", () => exportPuzzle());
  $("print").addEventListener("click", () => window.print());
  $("report-close").addEventListener("click", () => closeReport());
  document.querySelectorAll("[data-report]").forEach((button) => {
    button.addEventListener("click", () => showReport(button.dataset.report));
  });
  setInterval(poll, pollMs);
  listPuzzles().then(() => {
    const wanted = new URLSearchParams(location.hash.slice(1));
    if (wanted.get("name")) {
      $("puzzle-list").value = wanted.get("name");
      openByName(wanted.get("name"));
    } else if (wanted.get("id")) {
      openById(wanted.get("id"));
    }
  });
}

start();
