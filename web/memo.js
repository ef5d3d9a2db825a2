// A memo's aids, part of the registry screen: its insertion menus (a
// drop-down button beside it, the same menu as its context menu and its
// shortcut; a dialog-style one opens a list of its items), the item's text
// put in at the caret, and the script editor (the code editor the host
// serves under /codemirror/: colouring, completion, the server's hint and
// jump, Ctrl+J's templates); a memo holding a rich-text page (HTML) is
// edited in the rich-text editor (Quill, served under /planilha/quill/dist/),
// its menus' items put in at the editor's caret.
import { naInstancia, operar } from "./api.js";
import { atalhoConfere, aviso, carregarPacote, el, semAcelerador } from "./dom.js";
import { emEdicao } from "./formulario.js";
import { caixaDeGrade, desenharGrade } from "./grade.js";

const kBaseCodeMirror = "/codemirror/";
const kArquivosCodeMirror = {
  css: ["lib/codemirror.css", "addon/hint/show-hint.css", "addon/dialog/dialog.css"],
  js: ["lib/codemirror.js", "mode/pascal/pascal.js", "addon/hint/show-hint.js", "addon/selection/active-line.js",
       "addon/dialog/dialog.js", "addon/search/searchcursor.js", "addon/search/search.js", "addon/search/jump-to-line.js"],
};
// Ctrl+J's templates when the module gives none ("|" is where the caret goes).
const kModelosPadrao = [
  { name: "ifb", text: "if | then\nbegin\n\nend;" },
  { name: "forb", text: "for | :=  to  do\nbegin\n\nend;" },
  { name: "whileb", text: "while | do\nbegin\n\nend;" },
  { name: "trycf", text: "try\n  |\nfinally\n\nend;" },
  { name: "trye", text: "try\n  |\nexcept\n\nend;" },
  { name: "caseb", text: "case | of\n  : ;\nend;" },
];
const kMimeLinguagem = { pascal: "text/x-pascal" };

const kBaseQuill = "/planilha/quill/dist/";
const kArquivosQuill = { css: ["quill.snow.css"], js: ["quill.js"] };
const carregarQuill = () => carregarPacote(kBaseQuill, kArquivosQuill, "Não foi possível carregar o editor de texto formatado");

const carregarCodeMirror = () =>
  carregarPacote(kBaseCodeMirror, kArquivosCodeMirror, "Não foi possível carregar o editor de código");

// A completion line in the list's own markup: "\column{}" ends the kind's
// column, "\style{+B}" and "\style{-B}" turn bold on and off.
function linhaCompletar(texto, marcar) {
  const caixa = el("span", { class: "linha-completar" });
  let negrito = false, destino = caixa;
  const partes = String(texto || "").split(/(\\column\{\}|\\style\{[+-]B\})/);
  if (partes.includes("\\column{}")) caixa.append(destino = el("span", { class: "tipo-completar" }));
  for (const parte of partes) {
    if (parte === "\\column{}") { destino = caixa; continue; }
    if (parte === "\\style{+B}") { negrito = true; continue; }
    if (parte === "\\style{-B}") { negrito = false; continue; }
    if (!parte) continue;
    const pedaco = el(negrito ? "b" : "span", {});
    if (marcar) marcar(pedaco, parte); else pedaco.textContent = parte;
    destino.append(pedaco);
  }
  return caixa;
}

// The parameter list's n-th item (from 0) marked in a hint line "F(a: T; b: T): R".
function marcarParametro(n) {
  return (pedaco, texto) => {
    const abre = texto.indexOf("("), fecha = texto.indexOf(")", abre + 1);
    if (abre < 0 || fecha < 0) { pedaco.textContent = texto; return; }
    const itens = texto.slice(abre + 1, fecha).split(/([;,])/);
    pedaco.append(texto.slice(0, abre + 1));
    itens.forEach((item, i) => pedaco.append(i === n * 2 ? el("mark", { class: "parametro-atual", text: item }) : item));
    pedaco.append(texto.slice(fecha));
  };
}

// The identifier that ends at the caret (letters of Latin-1 too).
function palavraAntes(linha, ch) {
  let inicio = ch;
  while (inicio > 0 && /[0-9A-Za-z_\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]/.test(linha[inicio - 1])) inicio--;
  return { inicio, texto: linha.slice(inicio, ch) };
}

// A pop-up menu at a place: groups as sub-menus, items with their hints;
// `escolher(item)` runs on a click, `abrirDialogo(menu)` for a dialog-style menu.
let menuTextoAberto = null;
function fecharMenuTexto() {
  if (menuTextoAberto) menuTextoAberto.remove();
  menuTextoAberto = null;
}
function mostrarMenuTexto(menus, x, y, escolher, abrirDialogo) {
  fecharMenuTexto();
  // A click opens a group as hovering does (touch screens, keyboards).
  const abrirGrupo = (e) => {
    e.stopPropagation();
    if (e.target.closest("li") === e.currentTarget) e.currentTarget.classList.toggle("aberto");
  };
  const itemMenu = (item) => el("li", { role: "menuitem", tabindex: "-1", class: "item-texto", title: item.hint || "",
    "data-item": item.name, text: item.caption, onclick: (e) => { e.stopPropagation(); fecharMenuTexto(); escolher(item); } });
  const grupos = (menu) => (menu.groups || []).flatMap((g) => (g.caption
    ? [el("li", { class: "grupo-texto", title: g.hint || "", "data-group": g.caption, tabindex: "-1", onclick: abrirGrupo },
        el("span", { text: g.caption }), el("ul", { role: "menu" }, (g.items || []).map(itemMenu)))]
    : (g.items || []).map(itemMenu)));
  const linhas = menus.length === 1 && !menus[0].dialog ? grupos(menus[0]) : menus.map((m) => (m.dialog
    ? el("li", { role: "menuitem", tabindex: "-1", class: "item-texto", "data-menu": m.name, title: m.hint || "", text: semAcelerador(m.caption),
        onclick: (e) => { e.stopPropagation(); fecharMenuTexto(); abrirDialogo(m); } })
    : el("li", { class: "grupo-texto", "data-menu": m.name, title: m.hint || "", tabindex: "-1", onclick: abrirGrupo },
        el("span", { text: semAcelerador(m.caption) }), el("ul", { role: "menu" }, grupos(m)))));
  const menu = el("ul", { class: "menu-texto", role: "menu" }, linhas);
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  document.body.append(menu);
  menuTextoAberto = menu;
  setTimeout(() => document.addEventListener("click", fecharMenuTexto, { once: true }), 0);
  // Esc closes the menu only (the form's Esc would cancel the edit).
  const aoEsc = (e) => {
    if (menuTextoAberto !== menu) return document.removeEventListener("keydown", aoEsc, true);
    if (e.key !== "Escape") return;
    e.preventDefault();
    e.stopPropagation();
    document.removeEventListener("keydown", aoEsc, true);
    fecharMenuTexto();
  };
  document.addEventListener("keydown", aoEsc, true);
  return menu;
}

// A dialog-style menu: its items in a grid (caption and hint as the two
// columns); OK or a double click inserts the chosen one.
function escolherItemDialogo(menu) {
  return new Promise((resolver) => {
    const itens = (menu.groups || []).flatMap((g) => g.items || []);
    let escolhido = itens.length ? 0 : -1;
    const dialogo = el("dialog", { class: "dialogo-insercao", "data-menu": menu.name });
    const ok = el("button", { type: "button", class: "primario", text: "OK", onclick: () => fechar(itens[escolhido]) });
    const caixa = caixaDeGrade();
    const grade = menu.dialog.grid;
    const desenhar = () => desenharGrade(caixa, { ...grade, selection: { row: escolhido, kind: "local" } }, {
      selecionar: (i) => { escolhido = i; },
      abrir: (i) => fechar(itens[i]),
    });
    const fechar = (item) => {
      dialogo.close();
      dialogo.remove();
      resolver(item || null);
    };
    dialogo.addEventListener("cancel", (e) => { e.preventDefault(); fechar(null); });
    // The arrows move the choice from anywhere in the dialog (a row moves it itself).
    dialogo.addEventListener("keydown", (e) => {
      if (e.defaultPrevented) return;
      if (e.key === "ArrowDown" || e.key === "ArrowUp") {
        e.preventDefault();
        escolhido = Math.max(0, Math.min(itens.length - 1, escolhido + (e.key === "ArrowDown" ? 1 : -1)));
        desenhar();
      } else if (e.key === "Enter" && escolhido >= 0) {
        e.preventDefault();
        fechar(itens[escolhido]);
      }
    });
    dialogo.append(el("h2", { text: menu.dialog.caption }), desenhar(),
      el("p", { class: "botoes" }, ok, el("button", { type: "button", text: "Cancelar", onclick: () => fechar(null) })));
    document.body.append(dialogo);
    dialogo.showModal();
    ok.focus();
  });
}

// The hint's tooltip under the caret, gone at the next move.
function mostrarDicaScript(cm, ed, dica) {
  // The function's own line leads, its parameter marked, unless the module's lines bring it.
  const palavra = (ed.words || []).find((w) => w.insert.toUpperCase() === String(dica.function).toUpperCase());
  const linhas = (dica.lines || []).filter(Boolean);
  if (!linhas.some((l) => l.includes("("))) linhas.unshift(palavra ? palavra.shown : String(dica.function));
  const caixa = el("div", { class: "dica-script", role: "tooltip", "data-function": dica.function, "data-parameter": String(dica.parameter) },
    linhas.map((l) => el("div", {}, linhaCompletar(l, marcarParametro(dica.parameter)))));
  const onde = cm.cursorCoords(null, "window");
  caixa.style.left = `${onde.left}px`;
  caixa.style.top = `${onde.bottom + 2}px`;
  document.body.append(caixa);
  const fechar = () => {
    caixa.remove();
    cm.off("cursorActivity", fechar);
    cm.off("blur", fechar);
  };
  cm.on("cursorActivity", fechar);
  cm.on("blur", fechar);
}

// A template's text in place of [de, ate), indented as the line, the caret where its "|" stands.
function expandirModelo(cm, modelo, de, ate) {
  const recuo = /^\s*/.exec(cm.getLine(de.line))[0];
  const texto = modelo.text.replace(/\n/g, "\n" + recuo);
  const marca = texto.indexOf("|");
  cm.replaceRange(texto.replace("|", ""), de, ate);
  const inicio = cm.indexFromPos(de);
  cm.setCursor(cm.posFromIndex(inicio + (marca < 0 ? texto.length : marca)));
}

export class MemoCadastro {
  menusDoCampo(nome) {
    return (this.d.textMenus || []).filter((m) => String(m.field).toUpperCase() === nome.toUpperCase());
  }

  richTextDoCampo(nome) {
    return (this.d.richTextFields || []).some((f) => String(f).toUpperCase() === nome.toUpperCase());
  }

  editorDoCampo(nome) {
    return (this.d.scriptEditors || []).find((e) => String(e.field).toUpperCase() === nome.toUpperCase()) || null;
  }

  // The drop-down buttons beside a memo (the script editor shows its menus
  // in its context menu only), the context menu and the menus' shortcuts.
  montarAjudasMemo(c) {
    const menus = this.menusDoCampo(c.f.name);
    const ed = this.editorDoCampo(c.f.name);
    c.botoesMenu = [];
    if (!ed) for (const m of menus.filter((x) => !x.dialog)) {
      const botao = el("button", { type: "button", class: "botao-menu-texto", "data-menu": m.name, title: m.hint || "",
        "aria-haspopup": "menu", tabindex: "-1" }, el("span", { class: "legenda", text: semAcelerador(m.caption) }), el("span", { class: "seta", text: "▾" }));
      // The button itself inserts nothing: it opens its menu.
      botao.addEventListener("click", (e) => {
        e.stopPropagation();
        const r = botao.getBoundingClientRect();
        this.abrirMenuMemo(c, [m], r.left, r.bottom);
      });
      c.botoesMenu.push(botao);
    }
    c.entrada.addEventListener("contextmenu", (e) => {
      if (!menus.length) return;
      e.preventDefault();
      this.abrirMenuMemo(c, menus, e.clientX, e.clientY);
    });
    c.entrada.addEventListener("keydown", (e) => {
      const m = menus.find((x) => !x.dialog && atalhoConfere(x.shortCut, e));
      if (!m) return;
      e.preventDefault();
      const r = c.entrada.getBoundingClientRect();
      this.abrirMenuMemo(c, [m], r.left, r.top);
    });
    // A selection released over the memo: the server may edit it (a token
    // reopened in its dialog).
    const editavel = menus.find((x) => x.editSelection);
    if (editavel) c.entrada.addEventListener("mouseup", (e) => {
      if (e.button !== 0 || c.entrada.selectionStart === c.entrada.selectionEnd) return;
      if (c.entrada.readOnly && !this.podeEditarMemo(c)) return;
      this.inserirNoServidor(c, editavel, editavel.name);
    });
    if (ed) this.montarEditorScript(c, ed);
    else if (this.richTextDoCampo(c.f.name)) this.montarEditorRichText(c, menus);
    return c.botoesMenu;
  }

  abrirMenuMemo(c, menus, x, y) {
    if (c.entrada.readOnly && !this.podeEditarMemo(c)) return;
    mostrarMenuTexto(menus, x, y, (item) => this.inserirNoMemo(c, item),
      async (m) => this.inserirNoMemo(c, await escolherItemDialogo(m)));
  }

  podeEditarMemo(c) {
    const s = (this.form && this.form.fields && this.form.fields[c.f.name]) || {};
    if (s.enabled === false || s.readOnly) return false;
    return emEdicao(this.form) || (!!this.chave && !!(this.form.editing && this.form.editing.edit));
  }

  // The item's text replaces the selection (at the caret when none); a row
  // being browsed goes into edit first; the field is then typed as any edit.
  async inserirNoMemo(c, item) {
    if (!item) return;
    const dono = this.menusDoCampo(c.f.name).find((m) => (m.groups || []).some((g) => (g.items || []).includes(item)));
    if (dono && dono.server) return this.inserirNoServidor(c, dono, item.name);
    const t = c.entrada, cm = c.cm;
    if (c.quill) return this.inserirNoRichText(c, item);
    const selecao = cm ? [cm.getCursor("from"), cm.getCursor("to")] : [t.selectionStart, t.selectionEnd];
    if (!emEdicao(this.form)) {
      if (!this.chave) return;
      const r = await this.acao("edit", { key: this.chave });
      if (!r || !emEdicao(this.form) || t.readOnly) return;
    }
    let cursor;
    if (cm) {
      cm.setSelection(selecao[0], selecao[1]);
      cm.replaceSelection(item.text, "end");
      cm.focus();
      cursor = cm.getCursor();
      t.value = cm.getValue();
    } else {
      t.setRangeText(item.text, selecao[0], selecao[1], "end");
      t.focus();
      cursor = t.selectionEnd;
    }
    await this.definirCampo(c.f.name, t);
    if (cm) cm.setCursor(cursor);
    else t.setSelectionRange(cursor, cursor);
  }

  // An item the server composes (its dialog asked there): the selection, in
  // code points, is sent with the text as typed, and the memo takes the
  // server's text and caret.
  async inserirNoServidor(c, menu, nome) {
    const t = c.entrada, cm = c.cm;
    if (!emEdicao(this.form) && !this.chave) return;
    const valor = cm ? cm.getValue() : t.value;
    const [a, b] = cm ? [cm.indexFromPos(cm.getCursor("from")), cm.indexFromPos(cm.getCursor("to"))]
      : [t.selectionStart, t.selectionEnd];
    const pontos = (n) => [...valor.slice(0, n)].length;
    if (emEdicao(this.form) && t.dataset.digitado) await this.definirCampo(c.f.name, t);
    let r;
    try {
      r = await operar("POST", naInstancia(this.instancia, "insertText"),
        { menu: menu.name, item: nome, from: pontos(a), to: pontos(b) });
    } catch (e) {
      this.mostrarErro(e);
      return;
    }
    if (!r.result.inserted) return;
    this.aplicarForm(r.result.form);
    const texto = r.result.text;
    const cursor = [...texto].slice(0, r.result.caret).join("").length;
    if (cm) {
      cm.setValue(texto);
      cm.focus();
      cm.setCursor(cm.posFromIndex(cursor));
      t.value = texto;
    } else {
      t.value = texto;
      t.focus();
      t.setSelectionRange(cursor, cursor);
    }
  }

  // The memo as a rich-text page: the editor in place of the text area, which
  // keeps the page's HTML for the form; the server reduces it to the
  // editor's own markup when the row is posted.
  async montarEditorRichText(c, menus) {
    try {
      await carregarQuill();
    } catch (e) {
      aviso(e.message, true);
      return;  // the plain text area stays
    }
    if (!c.entrada.isConnected || c.quill) return;
    const caixa = el("div", { class: "editor-rich-text", "data-field": c.f.name });
    c.entrada.after(caixa);
    c.entrada.hidden = true;
    const quill = new window.Quill(caixa, { theme: "snow", readOnly: c.entrada.readOnly,
      modules: { toolbar: [["bold", "italic", "underline", "strike"], [{ header: [1, 2, 3, false] }],
        [{ list: "ordered" }, { list: "bullet" }], [{ align: [] }], ["clean"]] } });
    // The row's page as the server answers it; what the person is typing
    // stays as typed.
    let mostrado = null;
    quill.mostrarHTML = (html) => {
      const texto = html || "";
      if (texto === mostrado || texto === quill.getSemanticHTML()) return;
      mostrado = texto;
      quill.setContents(quill.clipboard.convert({ html: texto }), "silent");
    };
    quill.mostrarHTML(c.entrada.value);
    quill.on("text-change", async (_d, _antes, origem) => {
      if (origem !== "user") return;
      if (!emEdicao(this.form)) {
        if (!this.chave) return;
        await this.acao("edit", { key: this.chave });
      }
      c.entrada.value = quill.getSemanticHTML();
      c.entrada.dataset.digitado = "1";
    });
    // The caret the editor had: a menu's button takes the focus from it.
    quill.on("selection-change", (faixa) => {
      if (faixa) c.faixaQuill = faixa;
      if (!faixa && c.entrada.dataset.digitado && emEdicao(this.form)) this.definirCampo(c.f.name, c.entrada);
    });
    c.quill = quill;
    c.entrada._quill = quill;
    quill.root.addEventListener("contextmenu", (e) => {
      if (!menus.length) return;
      e.preventDefault();
      this.abrirMenuMemo(c, menus, e.clientX, e.clientY);
    });
    quill.root.addEventListener("keydown", (e) => {
      const m = menus.find((x) => !x.dialog && atalhoConfere(x.shortCut, e));
      if (!m) return;
      e.preventDefault();
      const r = caixa.getBoundingClientRect();
      this.abrirMenuMemo(c, [m], r.left, r.top);
    });
  }

  // A merge field at the editor's caret (the end when it has none).
  async inserirNoRichText(c, item) {
    const quill = c.quill;
    const faixa = quill.getSelection() || c.faixaQuill || { index: Math.max(0, quill.getLength() - 1), length: 0 };
    if (!emEdicao(this.form)) {
      if (!this.chave) return;
      const r = await this.acao("edit", { key: this.chave });
      if (!r || !emEdicao(this.form)) return;
    }
    quill.deleteText(faixa.index, faixa.length, "silent");
    quill.insertText(faixa.index, item.text, "silent");
    quill.setSelection(faixa.index + item.text.length, 0, "silent");
    c.entrada.value = quill.getSemanticHTML();
    await this.definirCampo(c.f.name, c.entrada);
  }

  // The memo edited as a script: colouring, completion, the server's hint
  // and jump, templates, the context menu of its insertion menus.
  async montarEditorScript(c, ed) {
    try {
      await carregarCodeMirror();
    } catch (e) {
      aviso(e.message, true);
      return;  // the plain text area stays
    }
    if (!c.entrada.isConnected || c.cm) return;
    const modelos = ed.templates && ed.templates.length ? ed.templates : kModelosPadrao;
    const completar = (cm) => {
      const cur = cm.getCursor();
      const { inicio, texto } = palavraAntes(cm.getLine(cur.line), cur.ch);
      const prefixo = texto.toLowerCase();
      const list = (ed.words || []).filter((w) => w.insert.toLowerCase().startsWith(prefixo)).map((w) => ({
        text: w.insert, className: "palavra-completar", render: (lugar) => lugar.append(linhaCompletar(w.shown)),
      }));
      return { list, from: CodeMirror.Pos(cur.line, inicio), to: cur };
    };
    const cm = CodeMirror.fromTextArea(c.entrada, {
      mode: kMimeLinguagem[ed.language] || ed.language,
      lineNumbers: true,
      styleActiveLine: true,
      indentUnit: 2,
      readOnly: c.entrada.readOnly,
      extraKeys: {
        // What inserts text waits for the row to be in edit, as typing does.
        "Ctrl-Space": (editor) => { if (!editor.getOption("readOnly")) editor.showHint({ hint: completar, completeSingle: false }); },
        "Shift-Ctrl-Space": () => this.dicaScript(c, ed),
        "Ctrl-J": (editor) => { if (!editor.getOption("readOnly")) this.modeloScript(editor, modelos); },
        "Ctrl-Alt-Left": () => this.saltoScript(c),
      },
    });
    c.cm = cm;
    c.entrada._cm = cm;
    const caixa = cm.getWrapperElement();
    caixa.classList.add("editor-script");
    caixa.dataset.field = c.f.name;
    caixa.style.fontFamily = `"${ed.font}", monospace`;
    caixa.style.fontSize = `${ed.fontSize}pt`;
    cm.refresh();
    cm.on("change", (editor, mudanca) => {
      if (mudanca.origin === "setValue") return;
      c.entrada.value = editor.getValue();
      c.entrada.dataset.digitado = "1";
    });
    cm.on("blur", () => {
      if (c.entrada.dataset.digitado && emEdicao(this.form)) this.definirCampo(c.f.name, c.entrada);
    });
    cm.on("inputRead", (editor, mudanca) => {
      const digitado = mudanca.text.join("");
      if (digitado.length === 1 && (ed.triggers || "").includes(digitado)) editor.showHint({ hint: completar, completeSingle: false });
    });
    const menus = this.menusDoCampo(c.f.name);
    caixa.addEventListener("contextmenu", (e) => {
      if (!menus.length) return;
      e.preventDefault();
      this.abrirMenuMemo(c, menus, e.clientX, e.clientY);
    });
  }

  async dicaScript(c, ed) {
    const cm = c.cm, cur = cm.getCursor();
    const linha = cm.getLine(cur.line);
    try {
      const r = await operar("POST", naInstancia(this.instancia, "scriptHint"),
        { field: c.f.name, line: linha, column: [...linha.slice(0, cur.ch)].length });
      if (r.result.hint) mostrarDicaScript(cm, ed, r.result.hint);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  async saltoScript(c) {
    const cm = c.cm, cur = cm.getCursor();
    try {
      const r = await operar("POST", naInstancia(this.instancia, "scriptJump"), {
        field: c.f.name, text: cm.getValue(), line: cur.line, column: [...cm.getLine(cur.line).slice(0, cur.ch)].length });
      const linha = cm.getLine(r.result.line) || "";
      cm.setCursor({ line: r.result.line, ch: [...linha].slice(0, r.result.column).join("").length });
      cm.focus();
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  // Ctrl+J: the template named before the caret, else the list of them.
  modeloScript(cm, modelos) {
    const cur = cm.getCursor();
    const { inicio, texto } = palavraAntes(cm.getLine(cur.line), cur.ch);
    const exato = texto && modelos.find((m) => m.name.toLowerCase() === texto.toLowerCase());
    if (exato) return expandirModelo(cm, exato, CodeMirror.Pos(cur.line, inicio), cur);
    cm.showHint({ completeSingle: false, hint: (editor) => {
      const agora = editor.getCursor();
      const antes = palavraAntes(editor.getLine(agora.line), agora.ch);
      const list = modelos.filter((m) => m.name.toLowerCase().startsWith(antes.texto.toLowerCase())).map((m) => ({
        text: m.name, displayText: `${m.name}  ${m.text.split("\n")[0].replace("|", "")}`,
        hint: (ed, dados) => expandirModelo(ed, m, dados.from, dados.to),
      }));
      return { list, from: CodeMirror.Pos(agora.line, antes.inicio), to: agora };
    } });
  }
}
