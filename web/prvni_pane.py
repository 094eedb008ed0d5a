# Writes the main window's first panes (prvni_pane's JSON) into the site's page, so that a visitor
# reads them before the core has loaded; the core draws the same lines again once it is ready.
# Nothing changes when the start needs the page (null), as with a description file missing.
import html
import json
import pathlib
import re
import sys

stranka = pathlib.Path(sys.argv[1])
z = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
text = stranka.read_text(encoding="utf-8")
if z:
    def pane(m):
        p = z["pane"][m.group(2)]
        return m.group(1) + "".join("<div>" + html.escape(r, quote=False) + "</div>" for r in p["radky"]) + "</div>"
    text, n = re.subn(r'^(\s*<div id="(Memo\d)" [^>]*>).*</div>$', pane, text, flags=re.M)
    assert n == 6, n
    text = text.replace('<div id="hlavni_form" class="okno">', '<div id="hlavni_form" class="okno" data-predkresleno="1">', 1)
    text = text.replace('enterkeyhint="send">', 'enterkeyhint="send" value="%s"%s>' % (
        html.escape(z["Edit1"]), " readonly" if z["jenCteni"] else ""), 1)
    if z["vlevo"]:
        text = text.replace('<div id="Memo4" class="memo"', '<div id="Memo4" class="memo vlevo"', 1)
stranka.write_text(text, encoding="utf-8")
