#!/usr/bin/env python3
"""The reference generator's reading of the sources' markup: what it converts, and the
markup it must refuse because it would reach the page as typed. Runs the generator's
renderer on one source text at a time, with the real prelude and interface list."""
import importlib.util
import os
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPEC = importlib.util.spec_from_file_location("make_help", os.path.join(ROOT, "tools", "make-help", "make_help.py"))
make_help = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(make_help)

PRELUDE = make_help.Prelude(os.path.join(ROOT, "resources", "prelude.js"))
INTERFACE = make_help.Interface(os.path.join(ROOT, "docs", "help", "interface.txt"))


class NoGroups:
    def others(self, name):
        return []


def rendered(text, ending="\n"):
    """The page text and the errors the generator makes of one source file holding
    `text` with `ending` at each line's end."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "t.txt"), "w", encoding="utf-8", newline="") as f:
            f.write(text.replace("\n", ending) + ending)
        problems = make_help.Problems()
        renderer = make_help.Renderer(PRELUDE, INTERFACE, problems, NoGroups())
        make_help.render(make_help.Source(folder), renderer)
    return "\n".join(renderer.out), problems.errors


class Markup(unittest.TestCase):
    def test_refuses_markup_it_would_leave_unconverted(self):
        rows = [
            ("bold left open", "正文 **粗体", "bold markup"),
            ("bold marks between code spans", "`a`**`b`", "bold markup"),
            ("a lone code mark", "用 `log 写", "code mark"),
            ("a link to an address", "见 [说明](help.html)", "a link"),
            ("a link with a blank before its target", "见 [说明] (#overview)", "a link"),
            ("a generated list inside a sentence", "全部名称：{{index}}", "generated list"),
            ("an anchor outside a heading", "正文 {#here}", "anchor"),
            ("bold markup in a heading", "## 标题 **粗", "bold markup"),
            ("a lone code mark in a table cell", "| a | b |\n|---|---|\n| `x | y |", "code mark"),
            ("bold markup in a list item", "- 第一项\n- **第二项", "bold markup"),
            ("a heading inside a paragraph", "第一行\n## 不是标题", "shown as typed"),
            ("an entry line inside a paragraph", "第一行\n=== alert(text)", "shown as typed"),
            ("a directive inside a paragraph", "第一行\n@notepad", "shown as typed"),
            ("a table row among list items", "- 第一项\n| a | b |", "shown as typed"),
            ("a line among table rows", "| a | b |\n|---|---|\n不是一行", "shown as typed"),
            ("a list that mixes its kinds", "1. 第一步\n- 另一种", "mixes"),
        ]
        for note, text, error in rows:
            for ending in ("\n", "\r\n"):
                with self.subTest(note=note, ending=repr(ending)):
                    _, errors = rendered(text, ending)
                    self.assertTrue(any(error in e for e in errors), "%s: %r" % (note, errors))

    def test_converts_what_it_reads(self):
        rows = [
            ("bold code", "**`Font`** 添加一种字体", "<p><b><code>Font</code></b> 添加一种字体</p>"),
            ("bold beside code", "**资源元素** `Image`", "<p><b>资源元素</b> <code>Image</code></p>"),
            ("stars inside code stay", "`2 ** 3` 是 8", "<p><code>2 ** 3</code> 是 8</p>"),
            ("a link around code", "见 [`log`](#g-log)", '<p>见 <a href="#g-log"><code>log</code></a></p>'),
            ("a labelled paragraph then its list", "参数：\n- `a` 一\n- `b` 二",
             '<p class="field"><span class="label">参数</span></p>\n<ul><li><code>a</code> 一</li>'
             "<li><code>b</code> 二</li></ul>"),
            ("numbered steps", "步骤：\n\n1. 打开\n2. 运行\n   到结束", "<ol><li>打开</li><li>运行 到结束</li></ol>"),
            ("a sentence then a table", "取值：\n| a | b |\n|---|---|\n| 1 | 2 |",
             "<table>\n<tr><th>a</th><th>b</th></tr>\n<tr><td>1</td><td>2</td></tr>\n</table>"),
            ("a generated list alone", "{{index}}", "<p>{{index}}</p>"),
        ]
        for note, text, expected in rows:
            for ending in ("\n", "\r\n"):
                with self.subTest(note=note, ending=repr(ending)):
                    html, errors = rendered(text, ending)
                    self.assertEqual(errors, [])
                    self.assertIn(expected, html)


class Finding(unittest.TestCase):
    def test_names_of_anchors(self):
        rows = [
            ("g-alert", "alert"),
            ("g-$$", "$$"),
            ("m-WDWindow-find", "WDWindow.find"),
            ("f-POINT-x", "POINT.x"),
            ("el-Button", "<Button>"),
            ("a-CLabelUI-textcolor", "textcolor (CLabelUI)"),
            ("natives-window", None),
            ("c-CLabelUI", None),
        ]
        for id_, name in rows:
            with self.subTest(id=id_):
                self.assertEqual(make_help.name_of_id(id_), name)

    def test_see_also_names_find_their_anchors(self):
        ids = {"g-alert", "m-WDWindow-find", "f-WDWindow-hwnd", "el-Button"}
        rows = [("alert", "g-alert"), ("WDWindow.find", "m-WDWindow-find"), ("WDWindow.hwnd", "f-WDWindow-hwnd"),
                ("<Button>", "el-Button"), ("WDWindow.gone", None), ("gone", None)]
        for name, id_ in rows:
            with self.subTest(name=name):
                self.assertEqual(make_help.id_of_name(name, ids), id_)

    def test_a_to_z_index_lists_names_under_their_first_letter(self):
        block = make_help.a_to_z_block({"g-alert", "g-$", "g-_sleep", "m-WDWindow-find", "el-Button", "overview"})
        order = [block.index(s) for s in ('<h4 id="az-0">$ _</h4>', "<code>$</code>", "<code>_sleep</code>",
                                          ">A</h4>", "<code>alert</code>", ">B</h4>", "<code>&lt;Button&gt;</code>",
                                          ">W</h4>", "<code>WDWindow.find</code>")]
        self.assertEqual(order, sorted(order))
        self.assertNotIn("overview", block)


if __name__ == "__main__":
    unittest.main()
