#!/usr/bin/env python3
"""Builds the script reference shipped beside the executables (Help/index.html and its
style sheet) and the example scripts its test runs.

Written by hand (docs/help/*.txt): the explanations, every example and what it shows.
Taken from the product, so that the reference cannot drift from it:
  - docs/help/interface.txt, which the help tests write from the running code: the
    natives of each registration table with their argument counts, the record classes
    and their fields, the script window's methods, the layout elements with the classes
    whose attributes they take, each class's attribute names and the window's;
  - resources/prelude.js: its functions with their parameters, its classes with their
    members, its constants with their values and its internal helpers.
The generator refuses a source that names what the product does not have (a native, a
prelude parameter list, an attribute) and reports names the product has that the
sources leave out; the help tests fail on those. It also refuses markup it would leave
unconverted, so that nothing reaches the page as it was typed.
docs/help/see-also.txt names the entries that belong together; each gets a 参见 line.

Source syntax: the files in name order; a block ends at a blank line.
  # Title {#id}, ## Title {#id}, ### Title   headings h2 to h4 (h2 and h3 with an id go
                                           to the contents)
  === signature / signature ...            an entry for one or more names, anchored
                                           g-NAME (globals), m-OWNER-NAME (methods) or
                                           f-OWNER-NAME (fields); signatures are checked
                                           against the interface list and the prelude,
                                           and a function entry needs 结果：, 出错： and
                                           an example
  === attrs CLASS / === element NAME       a class's attribute table (rows a-CLASS-NAME,
                                           checked against the product's names) / a
                                           layout element with the classes it asks
  === topic ID Title                       a box of its own (rows ID-NAME)
  - item, 1. step                          a list item, bulleted or numbered (the lines
                                           after it continue it); text before a list or
                                           a table in the same block is a paragraph
  | a | b |                                a table; the first row is its header; a first
                                           cell "!name" anchors the row (see above)
  ```js, ```xml, ```text ... ```           code
  ```example NAME ... ```                  a tested example script NAME.js
  ```output ... ```                        what the example before it logs ("…" stands
                                           for any run of characters)
  ```file PATH ... ```                     a file the example before it needs
  ```notepad ... ```                       what the example before it logs on a Windows
                                           notepad, where that differs from the stand-in
                                           the tests drive (@notepad marks the output)
  @directive ...                           how the test drives the example (not shown)
  %% ...                                   a note for the sources' editors (not shown)
  参数：, 结果：, 出错：, 注意： ...        labelled paragraphs
  {{index}}, {{a-z}}, {{internal-names}}, {{key-names}}   generated lists
Inline: `code`, **bold**, [text](#id), {=CONSTANT} (its value in the prelude).
"""

import argparse
import html
import os
import re
import shutil
import sys

# ---- the prelude ------------------------------------------------------------------------


def strip_strings_and_comments(line):
    """The line without string literals and line comments, for counting braces."""
    out = []
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def call_heading(callee, params):
    """A signature as the reference shows it: `callee(a, b)` with the parameters set off."""
    return "<code>%s(%s)</code>" % (html.escape(callee), ", ".join("<var>%s</var>" % html.escape(p) for p in params))


def params_of(text):
    return [p.strip() for p in text.split(",") if p.strip()]


class Prelude:
    """What resources/prelude.js defines at its top level and in its constructors."""

    def __init__(self, path):
        self.functions = {}   # name -> parameter list
        self.values = {}      # var name -> initial value text (None: declared only)
        self.members = {}     # class name -> {member: parameter list, or None for a field}
        self.prototypes = {}  # "Date" -> {"format": parameters}
        self.order = []       # top-level names in definition order
        with open(path, encoding="utf-8-sig") as f:
            lines = f.read().splitlines()
        self._read(lines)
        self._read_window_mouse_tables(lines)

    def _define(self, name):
        if name not in self.order:
            self.order.append(name)

    def _read(self, lines):
        depth = 0
        current = None
        pending = ""
        for line in lines:
            if pending or (depth == 0 and re.match(r"function [\w$]+\([^)]*$", line)):
                pending += line.strip() + " "  # a parameter list over several lines
                if ")" not in line:
                    continue
                line, pending = pending, ""
            if depth == 0:
                m = re.match(r"function ([\w$]+)\(([^)]*)\)", line)
                if m:
                    current = m.group(1)
                    self.functions[current] = params_of(m.group(2))
                    self._define(current)
                m = re.match(r"var ([\w$]+)\s*(?:=\s*(.*?))?;?$", line)
                if m:
                    value = m.group(2)
                    self.values[m.group(1)] = value.rstrip(";") if value else None
                    self._define(m.group(1))
                m = re.match(r"(\w+)\.prototype\.(\w+) = function \(([^)]*)\)", line)
                if m:
                    self.prototypes.setdefault(m.group(1), {})[m.group(2)] = params_of(m.group(3))
            elif depth == 1 and current:
                m = re.match(r"\s+this\.([\w$]+) = (.*)", line)
                if m:
                    self._member(current, m.group(1), m.group(2))
            depth += strip_strings_and_comments(line).count("{") - strip_strings_and_comments(line).count("}")
            if depth == 0:
                current = None

    def _member(self, cls, name, value):
        members = self.members.setdefault(cls, {})
        m = re.match(r"function \(([^)]*)\)", value)
        alias = re.match(r"this\.([\w$]+);", value)
        if m:
            members[name] = params_of(m.group(1))
        elif alias and alias.group(1) in members:
            members[name] = members[alias.group(1)]
        else:
            members[name] = None

    def _read_window_mouse_tables(self, lines):
        """WDWindow's mouse methods come from two tables; each takes (x, y)."""
        text = "\n".join(lines)
        self.mouse_messages = {}
        for table in ("__window_mouse_messages__", "__window_mouse_sequences__"):
            m = re.search(r"var %s = \[(.*?)\n\];" % table, text, re.S)
            if not m:
                raise SystemExit("make_help: the prelude has no table %s" % table)
            for row in re.finditer(r'\["(\w+)", ([^\]\[]+|\[[^\]]*\])\]', m.group(1)):
                self.members.setdefault("WDWindow", {})[row.group(1)] = ["x", "y"]
                if table == "__window_mouse_messages__":
                    self.mouse_messages[row.group(1)] = row.group(2)

    @staticmethod
    def is_internal(name):
        return name.startswith("__") and name.endswith("__")


# ---- the product's interface list ----------------------------------------------------------


class Interface:
    """docs/help/interface.txt: one fact per line, "kind key name [more]"."""

    def __init__(self, path):
        self.natives = []        # (group, name, argument count) in registration order
        self.classes = []        # (group, name)
        self.fields = {}         # record class -> field names
        self.methods = {}        # "CVQWindow", "control" -> [(name, count)]
        self.elements = []       # (element, [classes from its own])
        self.attributes = {}     # class -> attribute names
        self.window_attributes = []
        self.keys = []           # (key name, virtual-key code)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                self._read(line.split(), path, number)

    def _read(self, words, path, number):
        kind = words[0]
        if kind == "function" and len(words) == 4:
            self.natives.append((words[1], words[2], int(words[3])))
        elif kind == "class" and len(words) == 3:
            self.classes.append((words[1], words[2]))
        elif kind == "field" and len(words) == 3:
            self.fields.setdefault(words[1], []).append(words[2])
        elif kind == "method" and len(words) == 4:
            self.methods.setdefault(words[1], []).append((words[2], int(words[3])))
        elif kind == "element" and len(words) >= 3:
            self.elements.append((words[1], words[2:]))
        elif kind == "attribute" and len(words) == 3:
            self.attributes.setdefault(words[1], []).append(words[2])
        elif kind == "window-attribute" and len(words) == 2:
            self.window_attributes.append(words[1])
        elif kind == "key" and len(words) == 3:
            self.keys.append((words[1], int(words[2])))
        else:
            raise SystemExit("%s:%d: cannot read this line" % (path, number))

    def native(self, name):
        for group, native, count in self.natives:
            if native == name:
                return group, count
        return None



# ---- sources -------------------------------------------------------------------------------


class Source:
    """The hand-written text: lines with where they came from."""

    def __init__(self, folder):
        self.lines = []  # (file, line number, text)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt") and name not in ("interface.txt", SEE_ALSO_FILE):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    for number, text in enumerate(f.read().splitlines(), 1):
                        if not text.startswith("%%"):  # a note for the sources' editors
                            self.lines.append((path, number, text.rstrip()))
                self.lines.append((path, number + 1, ""))  # a file ends its last block


SEE_ALSO_FILE = "see-also.txt"


class SeeAlso:
    """docs/help/see-also.txt: one group of names that belong together a line ("#" starts
    a comment). Every entry of a group gets a 参见 line linking to the others."""

    def __init__(self, path):
        self.groups = []  # ([names], where)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                names = line.split("#", 1)[0].split()
                if names:
                    self.groups.append((names, (path, number)))

    def others(self, name):
        """The names that share a group with `name`, each once, in the groups' order."""
        found = []
        for names, _ in self.groups:
            if name in names:
                found += [n for n in names if n != name and n not in found]
        return found


def name_of_id(id_):
    """The name an anchor stands for, as scripts write it: g-alert "alert",
    m-WDWindow-find "WDWindow.find", el-Button "<Button>", a-CLabelUI-text
    "text (CLabelUI)"; None for the anchors of topics and sections."""
    kind, _, rest = id_.partition("-")
    if kind == "g":
        return rest
    if kind in ("m", "f"):
        return rest.replace("-", ".", 1)
    if kind == "el":
        return "<%s>" % rest
    if kind == "a":
        owner, _, attribute = rest.partition("-")
        return "%s (%s)" % (attribute, owner)
    return None


def id_of_name(name, ids):
    """The anchor of a name as see-also.txt writes it (see name_of_id), or None."""
    if name.startswith("<") and name.endswith(">"):
        candidates = ["el-" + name[1:-1]]
    elif "." in name:
        candidates = [kind + name.replace(".", "-", 1) for kind in ("m-", "f-")]
    else:
        candidates = ["g-" + name]
    return next((c for c in candidates if c in ids), None)


class Problems:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, text):
        self.errors.append("%s:%d: error: %s" % (where[0], where[1], text))

    def warn(self, text):
        self.warnings.append("make_help: warning: %s" % text)


# ---- rendering -------------------------------------------------------------------------------

LABELS = ("参数", "结果", "出错", "示例", "注意", "说明", "取值", "默认")

LINK = re.compile(r"\[([^\]]+)\]\(#([^)\s]+)\)")
CODE = re.compile(r"`([^`]*)`")
BOLD = re.compile(r"\*\*(.+?)\*\*")
# What running text must not hold once links, code and bold are converted.
LEFTOVER_MARKUP = (
    (r"\*\*", "bold markup (**)"),
    (r"`", "a code mark (`) without its pair"),
    (r"\]\(|\[[^\]]*\]\s+\(", "a link that is not [text](#id)"),
    (r"\{\{[^}]*\}\}", "a generated list ({{...}}) inside running text"),
    (r"\{#[^}]*\}", "an anchor ({#id}) outside a heading"),
)
LIST_ITEM = re.compile(r"- |\d+\. ")
NUMBERED_ITEM = re.compile(r"\d+\. ")
BLOCK_MARK = re.compile(r"#{1,3} |=== |@\S")
# The examples that drive a notepad run in the tests against a stand-in; their output
# says so, and the overview tells how a Windows notepad differs.
NOTEPAD_DIRECTIVES = {"@notepad", "@notepad-here"}
NOTEPAD_OUTPUT_CAPTION = ('<p class="caption">输出 <span class="checked">（在测试用的记事本替身上核对，'
                          '见<a href="#notepad-examples">操作记事本的示例</a>）</span></p>')
# A see-also link before its target is known: main() resolves it over the page's ids.
SEE_ALSO_LINK = '<a href="#?%s"></a>'
# Paragraphs that stand for a generated part of the page.
PLACEHOLDERS = ("{{index}}", "{{internal-names}}", "{{key-names}}", "{{a-z}}")


class Renderer:
    def __init__(self, prelude, interface, problems, see_also):
        self.see_also = see_also
        self.prelude = prelude
        self.interface = interface
        self.problems = problems
        self.out = []
        self.toc = []            # (level, id, title)
        self.ids = set()
        self.entry = None        # the open entry: {"prefix": row id prefix, ...}
        self.examples = []       # {"name", "code", "output", "files", "directives", "where"}
        self.documented = set()  # ids written
        self.sections = set()    # the ids of headings, which name no name

    # -- inline text --

    def inline(self, text, where):
        """Links [text](#id) first, their text rendered like any other; then `code`
        and **bold** (which may hold code)."""
        out = []
        at = 0
        for link in LINK.finditer(text):
            out.append(self.spans(text[at:link.start()], where))
            out.append('<a href="#%s">%s</a>' % (html.escape(link.group(2)), self.spans(link.group(1), where)))
            at = link.end()
        out.append(self.spans(text[at:], where))
        return "".join(out)

    def spans(self, text, where):
        """Code spans stand aside while bold is found, so that **`name`** is bold code."""
        codes = []

        def set_aside(m):
            codes.append("<code>%s</code>" % html.escape(self.values(m.group(1), where), quote=False))
            return "\0%d\0" % (len(codes) - 1)

        text = html.escape(self.values(CODE.sub(set_aside, text), where), quote=False)
        text = BOLD.sub(r"<b>\1</b>", text)
        self.refuse_leftovers(text, where)
        return re.sub("\0(\\d+)\0", lambda m: codes[int(m.group(1))], text)

    def refuse_leftovers(self, text, where):
        """Markup that text still holds after conversion would reach the reader as it was
        typed: a source error, not a page."""
        for pattern, what in LEFTOVER_MARKUP:
            m = re.search(pattern, text)
            if m:
                self.problems.error(where, "%s is left unconverted: %r" % (what, html.unescape(m.group(0))))

    def values(self, text, where):
        def value(m):
            name = m.group(1)
            if self.prelude.values.get(name) is None:
                self.problems.error(where, "{=%s}: the prelude defines no such value" % name)
                return name
            return self.prelude.values[name]
        return re.sub(r"\{=([\w$]+)\}", value, text)

    # -- anchors --

    def anchor(self, id_, where):
        if id_ in self.ids:
            self.problems.error(where, "the anchor %s is used twice" % id_)
        self.ids.add(id_)
        return id_

    # -- blocks --

    def heading(self, level, text, where):
        m = re.match(r"(.*?)\s*\{#([\w$-]+)\}$", text)
        title, id_ = (m.group(1), m.group(2)) if m else (text, None)
        self.close_entry()
        attr = ' id="%s"' % self.anchor(id_, where) if id_ else ""
        if id_:
            self.sections.add(id_)
        if id_ and level <= 3:
            self.toc.append((level, id_, title))
        self.out.append("<h%d%s>%s</h%d>" % (level, attr, self.inline(title, where), level))

    def paragraph(self, lines, where):
        text = " ".join(l.strip() for l in lines)
        if text in PLACEHOLDERS:
            self.out.append("<p>%s</p>" % text)  # main() puts the generated part in its place
            return
        m = re.match(r"(%s)：\s*(.*)" % "|".join(LABELS), text)
        if m:
            cls = {"注意": "note"}.get(m.group(1), "field")
            self.out.append('<p class="%s"><span class="label">%s</span>%s</p>'
                            % (cls, m.group(1), self.inline(m.group(2), where)))
            if self.entry is not None:
                self.entry["labels"].add(m.group(1))
        else:
            self.out.append("<p>%s</p>" % self.inline(text, where))

    def item_list(self, lines, where):
        """"- " items make a bulleted list, "1. " items a numbered one; other lines
        continue the item before them."""
        ordered = bool(NUMBERED_ITEM.match(lines[0]))
        items = []
        for line in lines:
            marker = LIST_ITEM.match(line)
            if marker and bool(NUMBERED_ITEM.match(line)) != ordered:
                self.problems.error(where, "a list mixes '- ' and numbered items: %r" % line)
            if marker:
                items.append(line[marker.end():].strip())
            else:
                items[-1] += " " + line.strip()
        tag = "ol" if ordered else "ul"
        self.out.append("<%s>%s</%s>" % (tag, "".join("<li>%s</li>" % self.inline(i, where) for i in items), tag))

    def table(self, lines, where):
        rows = [[c.strip() for c in l.strip().strip("|").split("|")] for l in lines
                if not re.match(r"^\|[\s|:-]+\|$", l.strip())]  # the |---| line under the header
        out = ["<table>", "<tr>%s</tr>" % "".join("<th>%s</th>" % self.inline(c, where) for c in rows[0])]
        for cells in rows[1:]:
            row_id = ""
            more = ""
            if cells and cells[0].startswith("!"):
                name = cells[0][1:]
                prefixes = self.row_prefixes()
                row_id = ' id="%s"' % self.anchor(prefixes[0] + name, where)
                more = "".join('<a id="%s"></a>' % self.anchor(p + name, where) for p in prefixes[1:])
                if self.entry is not None:
                    self.entry["rows"].append(name)
                cells[0] = "`%s`" % name
            tds = ["<td>%s</td>" % self.inline(c, where) for c in cells]
            if more:
                tds[0] = tds[0].replace("<td>", "<td>" + more, 1)
            out.append("<tr%s>%s</tr>" % (row_id, "".join(tds)))
        out.append("</table>")
        self.out.append("\n".join(out))

    def row_prefixes(self):
        """Row ids: the open entry's field prefix for each of its names, else "g-"."""
        return self.entry["prefixes"] if self.entry else ["g-"]

    def code(self, kind, lines, where):
        text = "\n".join(lines)
        if kind == "example":
            return  # examples are rendered by example()
        self.out.append('<pre class="code">%s</pre>' % html.escape(text, quote=False))

    # -- entries --

    def close_entry(self):
        if self.entry is None:
            return
        entry = self.entry
        if entry.get("check"):
            entry["check"](entry)
        names = [name_of_id(i) for i in entry["ids"]]
        others = []
        for name in names:
            others += [n for n in self.see_also.others(name) if n not in others and n not in names]
        if others:
            self.out.append('<p class="field see"><span class="label">参见</span>%s</p>'
                            % "、".join(SEE_ALSO_LINK % html.escape(n, quote=False) for n in others))
        self.out.append("</div>")
        self.entry = None

    def open_entry(self, classes, ids, heading, where, prefixes=("g-",), check=None):
        self.close_entry()
        anchors = "".join('<a id="%s"></a>' % self.anchor(i, where) for i in ids[1:])
        self.out.append('<div class="entry %s" id="%s">%s<h4>%s</h4>'
                        % (classes, self.anchor(ids[0], where), anchors, heading))
        self.entry = {"prefixes": list(prefixes), "rows": [], "labels": set(), "examples": 0, "where": where,
                      "check": check, "ids": ids}

    def entry_line(self, text, where):
        """=== one or more signatures (" / " between them), or "attrs CLASS", "element NAME"."""
        text = text.strip()
        m = re.match(r"attrs (\w+)$", text)
        if m:
            return self.attrs_entry(m.group(1), where)
        m = re.match(r"element (\w+)$", text)
        if m:
            return self.element_entry(m.group(1), where)
        m = re.match(r"topic ([\w$-]+) (.+)$", text)
        if m:
            self.open_entry("topic", [m.group(1)], self.inline(m.group(2), where), where,
                            prefixes=[m.group(1) + "-"])
            return
        ids, headings = [], []
        is_function = False
        for signature in text.split(" / "):
            id_, heading, function = self.signature(signature.strip(), where)
            ids.append(id_)
            headings.append(heading)
            is_function = is_function or function
        self.open_entry("fn" if is_function else "value", ids, " / ".join(headings), where,
                        prefixes=[self.field_prefix(i) for i in ids], check=self.check_entry if is_function else None)

    @staticmethod
    def field_prefix(id_):
        return "f-" + id_.split("-", 1)[1] + "-"

    def signature(self, text, where):
        """The anchor id, the heading and whether it is a function, for one signature."""
        m = re.match(r"(new )?([\w$]+)(?:\.([\w$]+))?(\((.*)\))?$", text)
        if not m:
            self.problems.error(where, "cannot read the signature %r" % text)
            return "bad", html.escape(text), False
        is_new, owner, member, call, params = m.groups()
        if member:
            return self.member_signature(owner, member, call, params, where)
        name = owner
        shown_params = params_of(params) if call else None
        native = self.interface.native(name)
        if native:
            count = native[1]
            if shown_params is None:
                self.problems.error(where, "the native %s needs its parameters written" % name)
                shown_params = []
            required = [p for p in shown_params if not p.startswith("[")]
            if count and len(required) != count:
                self.problems.error(where, "%s takes %d arguments in the product, the entry shows %d"
                                    % (name, count, len(required)))
        elif name in self.prelude.functions:
            actual = self.prelude.functions[name]
            if shown_params is not None and shown_params != actual:
                self.problems.error(where, "%s has the parameters (%s) in the prelude, not (%s)"
                                    % (name, ", ".join(actual), ", ".join(shown_params)))
            shown_params = actual
        elif name in (n for _, n in self.interface.classes):
            shown_params = shown_params or []
        elif name in self.prelude.values:
            if shown_params is None:
                return "g-" + name, "<code>%s</code>" % html.escape(name), False
            # a variable that holds a function, such as $
        else:
            self.problems.error(where, "the product has no global named %s" % name)
            shown_params = shown_params or []
        return "g-" + name, call_heading(("new " if is_new else "") + name, shown_params), True

    def member_signature(self, owner, member, call, params, where):
        shown = params_of(params) if call else None
        members = self.prelude.members.get(owner)
        protos = self.prelude.prototypes.get(owner)
        natives = dict(self.interface.methods.get(owner, []))
        fields = self.interface.fields.get(owner, [])
        if members is not None and member in members:
            actual = members[member]
            if actual is None:
                return "f-%s-%s" % (owner, member), "<code>%s.%s</code>" % (owner, member), False
            if shown is not None and shown != actual:
                self.problems.error(where, "%s.%s has the parameters (%s) in the prelude, not (%s)"
                                    % (owner, member, ", ".join(actual), ", ".join(shown)))
            shown = actual
        elif protos is not None and member in protos:
            return "m-%s-%s" % (owner, member), call_heading("%s.prototype.%s" % (owner, member), protos[member]), True
        elif member in natives:
            if shown is None:
                self.problems.error(where, "the native method %s.%s needs its parameters written" % (owner, member))
                shown = []
        elif member in fields:
            return "f-%s-%s" % (owner, member), "<code>%s.%s</code>" % (owner, member), False
        else:
            self.problems.error(where, "the product has no member %s.%s" % (owner, member))
            shown = shown or []
        return "m-%s-%s" % (owner, member), call_heading("%s.%s" % (owner, member), shown), True

    def check_entry(self, entry):
        missing = [l for l in ("结果", "出错") if l not in entry["labels"]]
        if not entry["examples"]:
            missing.append("示例")
        if missing:
            self.problems.error(entry["where"], "the entry %s has no %s" % (entry["ids"][0], "、".join(missing)))

    def attrs_entry(self, cls, where):
        if cls == "Window":
            known = self.interface.window_attributes
            users = "布局的根元素 <code>Window</code>"
        else:
            known = self.interface.attributes.get(cls)
            if known is None:
                self.problems.error(where, "the product has no attribute table for %s" % cls)
                known = []
            elements = [e for e, chain in self.interface.elements if cls in chain]
            users = "、".join('<a href="#el-%s"><code>%s</code></a>' % (e, e) for e in elements) or "—"
        heading = "<code>%s</code> 的属性" % html.escape(cls)

        def check(entry):
            rows = entry["rows"]
            for name in known:
                if name not in rows:
                    self.problems.warn("%s: the attribute %s is not described" % (cls, name))
            for name in rows:
                if name not in known:
                    self.problems.error(where, "%s has no attribute %s in the product" % (cls, name))

        self.open_entry("attrs", ["c-" + cls], heading, where, prefixes=["a-%s-" % cls], check=check)
        self.out.append('<p class="field"><span class="label">用于</span>%s</p>' % users)

    def element_entry(self, element, where):
        chains = dict(self.interface.elements)
        if element not in chains:
            self.problems.error(where, "the product builds no element %s" % element)
            chain = []
        else:
            chain = chains[element]
        self.open_entry("element", ["el-" + element], "<code>&lt;%s&gt;</code>" % element, where)
        if chain:
            links = " → ".join('<a href="#c-%s"><code>%s</code></a>' % (c, c) for c in chain)
            self.out.append('<p class="field"><span class="label">属性</span>依次查找 %s</p>' % links)

    # -- examples --

    def example(self, name, lines, where):
        if not re.match(r"^[\w-]+$", name):
            self.problems.error(where, "an example name is letters, digits, '-' and '_': %r" % name)
        if any(e["name"] == name for e in self.examples):
            self.problems.error(where, "the example %s is there twice" % name)
        example = {"name": name, "code": "\n".join(lines), "output": None, "files": [], "directives": [],
                   "where": where, "output_at": None, "notepad_block": False}
        self.examples.append(example)
        if self.entry is not None:
            self.entry["examples"] += 1
        self.out.append('<div class="example"><p class="caption">示例 <span class="file">%s.js</span></p>'
                        '<pre class="code">%s</pre>' % (html.escape(name), html.escape(example["code"], quote=False)))
        self.out.append("</div>")

    def example_part(self, kind, argument, lines, where):
        if not self.examples:
            self.problems.error(where, "```%s needs an example before it" % kind)
            return
        example = self.examples[-1]
        text = "\n".join(lines)
        self.out.pop()  # reopen the example's box
        if kind == "output":
            example["output"] = text
            example["output_at"] = len(self.out)
            self.out.append('<p class="caption">输出</p><pre class="output">%s</pre>' % html.escape(text, quote=False))
        elif kind == "notepad":
            example["notepad_block"] = True
            self.out.append('<p class="caption">Windows 记事本上的输出</p><pre class="output">%s</pre>'
                            % html.escape(text, quote=False))
        else:
            example["files"].append((argument, text))
            self.out.append('<p class="caption">文件 <span class="file">%s</span></p><pre class="code">%s</pre>'
                            % (html.escape(argument), html.escape(text, quote=False)))
        self.out.append("</div>")

    def directive(self, text, where):
        if not self.examples:
            self.problems.error(where, "%s needs an example before it" % text)
            return
        example = self.examples[-1]
        example["directives"].append(text)
        if text in NOTEPAD_DIRECTIVES and example["output_at"] is not None:
            at = example["output_at"]
            self.out[at] = self.out[at].replace('<p class="caption">输出</p>', NOTEPAD_OUTPUT_CAPTION, 1)

    def check_examples(self):
        """A notepad's own output belongs only to an example that drives the stand-in."""
        for example in self.examples:
            if example["notepad_block"] and not NOTEPAD_DIRECTIVES.intersection(example["directives"]):
                self.problems.error(example["where"], "the example %s shows a notepad's output but drives no "
                                                      "notepad (@notepad)" % example["name"])


def render(source, renderer):
    lines = source.lines
    i = 0
    while i < len(lines):
        path, number, text = lines[i]
        where = (path, number)
        if not text.strip():
            i += 1
            continue
        if text.startswith("```"):
            words = text[3:].split(None, 1)
            kind = words[0] if words else "text"
            argument = words[1] if len(words) > 1 else ""
            body = []
            i += 1
            while i < len(lines) and lines[i][2] != "```":
                body.append(lines[i][2])
                i += 1
            if i == len(lines):
                renderer.problems.error(where, "the code block is not closed")
            i += 1
            if kind == "example":
                renderer.example(argument, body, where)
            elif kind in ("output", "file", "notepad"):
                renderer.example_part(kind, argument, body, where)
            else:
                renderer.code(kind, body, where)
            continue
        block = []
        while i < len(lines) and lines[i][2].strip() and not lines[i][2].startswith("```"):
            block.append(lines[i][2])
            i += 1
        first = block[0]
        m = re.match(r"(#{1,3}) (.*)", first)
        if m:
            renderer.heading(len(m.group(1)) + 1, m.group(2), where)
            rest = block[1:]
        elif first.startswith("=== "):
            renderer.entry_line(first[4:], where)
            rest = block[1:]
        else:
            rest = block
        if not rest:
            continue
        if rest[0].startswith("@"):
            for l in rest:
                if not l.startswith("@"):
                    renderer.problems.error(where, "a directive block holds a line that is none: %r" % l)
                renderer.directive(l, where)
        else:
            for kind, part in block_parts(rest, renderer.problems, where):
                {"text": renderer.paragraph, "list": renderer.item_list, "table": renderer.table}[kind](part, where)
    renderer.close_entry()
    renderer.check_examples()


def block_parts(lines, problems, where):
    """A block's running text, then the list or table that starts at its first marked
    line and runs to the block's end. Marks that only begin a block (a heading, an entry,
    a directive) or a table row inside a list would reach the page as typed: refused."""
    start = next((i for i, l in enumerate(lines) if LIST_ITEM.match(l) or l.startswith("|")), len(lines))
    text, marked = lines[:start], lines[start:]
    parts = [("text", text)] if text else []
    if marked and marked[0].startswith("|"):
        stray = [l for l in marked if not l.startswith("|")]
        parts.append(("table", marked))
    elif marked:
        stray = [l for l in marked if not LIST_ITEM.match(l) and (BLOCK_MARK.match(l) or l.startswith("|"))]
        parts.append(("list", marked))
    else:
        stray = []
    stray += [l for l in text if BLOCK_MARK.match(l)]
    for line in stray:
        problems.error(where, "a line that would be shown as typed (a mark that only begins a block, or "
                              "a table row among other lines): %r" % line)
    return parts


# ---- generated parts ------------------------------------------------------------------------


def internal_names_block(prelude, interface, documented_ids):
    """The prelude's own helpers that no entry describes, listed so that scripts leave
    them alone."""
    names = [n for n in prelude.order if Prelude.is_internal(n)]
    names += [n for _, n, _ in interface.natives if Prelude.is_internal(n)]
    names = [n for n in names if "g-" + n not in documented_ids]
    rows = "".join('<tr id="g-%s"><td><code>%s</code></td></tr>' % (n, html.escape(n)) for n in names)
    return names, '<table class="internal"><tr><th>名称</th></tr>%s</table>' % rows


def key_names_block(interface):
    """The key-name table, three names to a row."""
    per_row = 3
    keys = interface.keys
    rows = []
    for start in range(0, len(keys), per_row):
        cells = "".join("<td><code>%s</code></td><td>0x%02X</td>" % (html.escape(name), code)
                        for name, code in keys[start:start + per_row])
        rows.append("<tr>%s</tr>" % cells)
    header = "<tr>%s</tr>" % ("<th>名称</th><th>代码</th>" * per_row)
    return '<table class="keys">%s%s</table>' % (header, "".join(rows))


GROUP_TITLES = {
    "script": "脚本基础",
    "window": "窗口、消息与输入",
    "process": "进程、ini 文件与扩展库",
    "shell": "外壳",
    "scriptwindow": "脚本窗口",
}


def index_block(prelude, interface, documented_ids):
    """Every script-visible name, grouped as the scripts get them, linked to its entry."""
    out = []
    groups = []
    for group, name, _ in interface.natives:
        if group not in groups:
            groups.append(group)
    for group, _ in interface.classes:
        if group not in groups:
            groups.append(group)
    for group in groups:
        names = [n for g, n, _ in interface.natives if g == group and not Prelude.is_internal(n)]
        names += [n for g, n in interface.classes if g == group]
        out.append("<h4>%s（原生）</h4>" % GROUP_TITLES.get(group, group))
        out.append('<p class="index">%s</p>' % name_links(names, documented_ids))
    public = [n for n in prelude.order if not Prelude.is_internal(n)]
    out.append("<h4>预置脚本</h4>")
    out.append('<p class="index">%s</p>' % name_links(public, documented_ids))
    return "\n".join(out)


def a_to_z_block(ids):
    """Every described name in alphabetical order under its first letter, a letter bar
    above; names that begin with "$" or "_" come first, under "$ _"."""
    names = sorted(((name_of_id(i), i) for i in ids if name_of_id(i)),
                   key=lambda n: (n[0].lstrip("<").lower(), n[0]))
    groups = []
    for name, id_ in names:
        first = name.lstrip("<")[:1].upper()
        letter = first if "A" <= first <= "Z" else "$ _"
        if not groups or groups[-1][0] != letter:
            groups.append((letter, []))
        groups[-1][1].append('<li><a href="#%s"><code>%s</code></a></li>' % (id_, html.escape(name, quote=False)))
    bar = " ".join('<a href="#az-%d">%s</a>' % (n, html.escape(letter)) for n, (letter, _) in enumerate(groups))
    lists = "".join('<h4 id="az-%d">%s</h4><ul class="az">%s</ul>' % (n, html.escape(letter), "".join(items))
                    for n, (letter, items) in enumerate(groups))
    return '<p class="letters">%s</p><div id="a-z-names">%s</div>' % (bar, lists)


def resolve_see_also(body, see_also, ids, problems):
    """Points each see-also link at its name's anchor; a name without one is an error."""
    for names, where in see_also.groups:
        for name in names:
            if not id_of_name(name, ids):
                problems.error(where, "%s is named as belonging with others, but has no entry" % name)

    def link(m):
        name = html.unescape(m.group(1))
        return '<a href="#%s"><code>%s</code></a>' % (id_of_name(name, ids) or "?", m.group(1))
    return re.sub(r'<a href="#\?([^"]*)"></a>', link, body)


def interface_names(prelude, interface):
    """The globals that the product's own tables and the prelude define."""
    return ([n for _, n, _ in interface.natives] + [n for _, n in interface.classes] +
            [n for n in prelude.order if not Prelude.is_internal(n)])


def name_links(names, documented_ids):
    links = []
    for name in names:
        target = "g-" + name
        if target in documented_ids:
            links.append('<a href="#%s"><code>%s</code></a>' % (target, html.escape(name)))
        else:
            links.append("<code>%s</code>" % html.escape(name))
    return " ".join(links)


PAGE = """<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<title>Tessavond 脚本参考</title>
<link rel="stylesheet" type="text/css" href="help.css">
</head>
<body>
<div class="page">
<h1>Tessavond 脚本参考</h1>
<div class="contents"><h2>目录</h2>
<div id="finder"></div>
%(toc)s
</div>
%(body)s
</div>
<script type="text/javascript">
%(finder)s
</script>
</body>
</html>
"""


# The name finder: a field above the contents that lists, as one types, the names of
# the alphabetical index that hold the text (those that begin with it first). Without
# scripts the page is the same but for the field. ES3 for old browser controls.
FINDER_SCRIPT = r"""(function () {
    var box = document.getElementById("finder");
    var index = document.getElementById("a-z-names");
    if (!box || !index || !document.createElement) return;
    var links = index.getElementsByTagName("a");
    var names = [];
    for (var i = 0; i < links.length; i++)
        names.push({ text: links[i].innerText || links[i].textContent, href: links[i].getAttribute("href") });
    var input = document.createElement("input");
    input.type = "text";
    input.title = "查找名称";
    input.setAttribute("placeholder", "查找名称");
    var list = document.createElement("ul");
    box.appendChild(input);
    box.appendChild(list);
    var shown = "";
    function add(text, href) {
        var item = document.createElement("li");
        var node = item;
        if (href) {
            node = document.createElement("a");
            node.href = href;
            item.appendChild(node);
        }
        node.appendChild(document.createTextNode(text));
        list.appendChild(item);
    }
    function update() {
        var text = input.value.replace(/^\s+|\s+$/g, "").toLowerCase();
        if (text == shown) return;
        shown = text;
        while (list.firstChild) list.removeChild(list.firstChild);
        if (!text) return;
        var starts = [], holds = [];
        for (var i = 0; i < names.length; i++) {
            var at = names[i].text.toLowerCase().indexOf(text);
            if (at == 0) starts.push(names[i]);
            else if (at > 0) holds.push(names[i]);
        }
        var found = starts.concat(holds);
        for (var j = 0; j < found.length && j < 60; j++) add(found[j].text, found[j].href);
        if (found.length > 60) add("……共 " + found.length + " 个", "");
        if (!found.length) add("没有这个名称", "");
    }
    input.onkeyup = update;
    input.oninput = update;
    input.onchange = update;
})();"""


def toc_html(toc):
    out = ["<ul>"]
    open_sub = False
    for level, id_, title in toc:
        item = '<a href="#%s">%s</a>' % (id_, html.escape(re.sub(r"`|\*\*", "", title), quote=False))
        if level == 2:
            if open_sub:
                out.append("</ul></li>")
                open_sub = False
            elif len(out) > 1:
                out.append("</li>")
            out.append("<li>" + item)
        else:
            if not open_sub:
                out.append("<ul>")
                open_sub = True
            out.append("<li>%s</li>" % item)
    if open_sub:
        out.append("</ul>")
    out.append("</li></ul>")
    return "\n".join(out)


def write_examples(examples, folder):
    """NAME/ holds the script NAME.js and its files; NAME.output.txt what it logs;
    NAME.directives.txt how the test drives it; examples.txt the names in order."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    write_text(os.path.join(folder, "examples.txt"), "".join(e["name"] + "\n" for e in examples))
    for example in examples:
        base = os.path.join(folder, example["name"])
        os.makedirs(base)
        write_text(os.path.join(base, example["name"] + ".js"), example["code"] + "\n")
        for path, text in example["files"]:
            target = os.path.join(base, *path.replace("\\", "/").split("/"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            write_text(target, text + "\n")
        if example["output"] is not None:
            write_text(base + ".output.txt", example["output"] + "\n")
        write_text(base + ".directives.txt", "".join(d + "\n" for d in example["directives"]))


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sources", required=True)
    parser.add_argument("--prelude", required=True)
    parser.add_argument("--html-dir", required=True)
    parser.add_argument("--examples-dir", required=True)
    args = parser.parse_args()

    problems = Problems()
    prelude = Prelude(args.prelude)
    interface = Interface(os.path.join(args.sources, "interface.txt"))
    see_also = SeeAlso(os.path.join(args.sources, SEE_ALSO_FILE))
    renderer = Renderer(prelude, interface, problems, see_also)
    render(Source(args.sources), renderer)
    body = "\n".join(renderer.out)

    internal_names, internal_table = internal_names_block(prelude, interface, renderer.ids)
    body = body.replace("<p>{{internal-names}}</p>", internal_table)
    body = body.replace("<p>{{key-names}}</p>", key_names_block(interface))
    body = body.replace("<p>{{index}}</p>", index_block(prelude, interface, renderer.ids | {"g-" + n for n in internal_names}))
    body = body.replace("<p>{{a-z}}</p>", a_to_z_block(renderer.ids - renderer.sections))
    body = resolve_see_also(body, see_also, renderer.ids, problems)

    documented = renderer.ids | {"g-" + n for n in internal_names}
    for name in interface_names(prelude, interface):
        if "g-" + name not in documented:
            problems.warn("%s has no entry" % name)
    ids = set(re.findall(r' id="([^"]+)"', body))
    for target in sorted(set(re.findall(r'href="#([^"]+)"', body)) - ids):
        problems.errors.append("make_help: error: a link goes to #%s, which nothing is" % target)

    for warning in problems.warnings:
        print(warning, file=sys.stderr)
    if problems.errors:
        for error in problems.errors:
            print(error, file=sys.stderr)
        return 1
    os.makedirs(args.html_dir, exist_ok=True)
    page = PAGE % {"toc": toc_html(renderer.toc), "body": body, "finder": FINDER_SCRIPT}
    write_text(os.path.join(args.html_dir, "index.html"), page)
    shutil.copyfile(os.path.join(args.sources, "help.css"), os.path.join(args.html_dir, "help.css"))
    write_examples(renderer.examples, args.examples_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
