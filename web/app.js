// The host's web client's screens: registries and processes over the JSON
// API. The calls are api.js's, the helpers dom.js's, the page around the
// screens shell.js's.
import { ErroApi, aoConcluir, http, liberarInstancia, naInstancia, operar, perguntar } from "./api.js";
import {
  agruparNumero, atalhoConfere, aviso, corBGR, ehData, ehFracionario, ehLogico, ehNumerico, el, especieDoTipo, estilizar,
  ligarAgrupamento, ligarMascara, limparErrosEntradas, listaCampos, marcarErroEntrada, mascaraData, mesmaChave, semAcelerador,
  textoBR as textoEspecieBR, tipoDe,
} from "./dom.js";
import { abrirAction, abrirProcessoPedido, fecharTela, marcarEndereco, podeSairDaTela, registrarTelas, telaAtual } from "./rotas.js";
import { iniciar } from "./shell.js";

const textoBR = (valor, tipo, escala) => textoEspecieBR(valor, especieDoTipo({ type: tipo }), escala);

// A screen's alerts and status cards (cards run their action on a click);
// closed alerts stay closed for the screen's life.
function desenharWidgets(w, aoClicarCartao, fechados) {
  if (!w) return [];
  const partes = [];
  for (const a of w.alerts || []) {
    if (fechados && fechados.has(a.name)) continue;
    const caixa = el("div", { class: `alerta alerta-${a.kind || "info"}`, role: "note", "data-alert": a.name });
    if (a.title) caixa.append(el("strong", { class: "titulo-alerta", text: a.title }), el("br"));
    for (const [i, linha] of String(a.text).split("\n").entries()) { if (i) caixa.append(el("br")); caixa.append(linha); }
    if (a.size) estilizar(caixa, { fontSize: `${a.size}px` });
    if (a.closable) caixa.append(el("button", { type: "button", class: "fechar-alerta", "aria-label": "Fechar", text: "×",
      onclick: () => { if (fechados) fechados.add(a.name); caixa.remove(); } }));
    partes.push(caixa);
  }
  if ((w.cards || []).length)
    partes.push(el("div", { class: "cartoes" }, w.cards.map((c) => el("button", {
      type: "button", class: `cartao cartao-${c.style}${c.active ? " ativo" : ""}`, "data-card": c.name, title: c.text,
      onclick: c.action && aoClicarCartao ? () => aoClicarCartao(c.action) : undefined },
      el("span", { class: "titulo-cartao", text: c.title }),
      estilizar(el("strong", { class: "valor-cartao", text: c.value }), { color: corBGR(c.valueColor) }),
      el("span", { class: "texto-cartao", text: c.text })))));
  return partes;
}

// A badge column's value drawn as a coloured label.
function badge(w, campo, valor, texto) {
  const b = (w && w.badges || []).find((x) => x.field === campo);
  if (!b) return null;
  const cor = b.colors[String(valor)];
  const rotulo = (b.texts || {})[String(valor)];
  return estilizar(el("span", { class: "badge", text: rotulo === undefined ? texto : rotulo }), { backgroundColor: corBGR(cor === undefined ? 0x808080 : cor) });
}


// A row of sums under a grid's columns (the server's texts), its caption in
// the first cell left without a sum.
function linhaSomas(colunas, somas, classe, legenda) {
  return el("tr", { class: classe }, colunas.map((c, i) => el("td", { class: c.field in somas ? "numero" : "",
    text: c.field in somas ? somas[c.field] : i === 0 ? legenda : "" })));
}

// The grid's rows under their groups: each group's caption across the grid,
// its rows (hidden while the groups are closed) and its sums; the rows as
// they are when the grid has no groups.
function agruparLinhas(totais, linhas, largura, colunas) {
  if (!totais || !totais.groups.length) return linhas;
  const saida = [];
  for (const g of totais.groups) {
    saida.push(el("tr", { class: "grupo-grade" }, el("td", { colspan: String(largura), text: g.caption })));
    for (const n of g.rows) {
      if (!totais.expanded) linhas[n].hidden = true;
      saida.push(linhas[n]);
    }
    if (Object.keys(g.sums).length) saida.push(linhaSomas(colunas, g.sums, "rodape-grupo", "Subtotal"));
  }
  return saida;
}


// The grid's key column stays in view when the grid scrolls sideways.
function classeColuna(f, campos) {
  const chave = campos.find((c) => c.key) || campos[0];
  return f === chave ? "coluna-chave" : "";
}


// ---------------------------------------------------------------- screens kept in step

// The registry screens on the page, by instance: an answer naming some
// in "synced" (a save that changed their rows elsewhere) reloads their grids.
const telasAbertas = new Map();
function recarregarSincronizadas(instancias) {
  for (const instancia of instancias) {
    const tela = telasAbertas.get(instancia);
    if (!tela || !tela.raiz.isConnected) {
      telasAbertas.delete(instancia);
      continue;
    }
    if (!emEdicao(tela.form)) setTimeout(() => tela.carregarLinhas(), 0);
  }
}

// A screen coming back into view (another tab of the same session may have
// changed its rows) reads its grid again, unless a row is being typed.
document.addEventListener("visibilitychange", () => {
  const tela = telaAtual();
  if (document.visibilityState === "visible" && tela && tela.carregarLinhas && !emEdicao(tela.form)) tela.carregarLinhas();
});

const emEdicao = (form) => form && /edit|insert/i.test(form.state || "");
// The form's "editing" flags and the buttons they govern.
const kBotoesEdicao = [["insert", "incluir"], ["edit", "alterar"], ["delete", "excluir"], ["post", "gravar"]];

// ---------------------------------------------------------------- memo aids

// A memo's insertion menus (a drop-down button beside it, the same menu as
// its context menu; a dialog-style one opens a grid of its items) and the
// script editor (the code editor the host serves under /codemirror/).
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

let carregandoCodeMirror = null;
function carregarCodeMirror() {
  if (carregandoCodeMirror) return carregandoCodeMirror;
  for (const css of kArquivosCodeMirror.css) document.head.append(el("link", { rel: "stylesheet", href: kBaseCodeMirror + css }));
  carregandoCodeMirror = kArquivosCodeMirror.js.reduce((antes, js) => antes.then(() => new Promise((pronto, falha) => {
    const script = el("script", { src: kBaseCodeMirror + js });
    script.addEventListener("load", pronto);
    script.addEventListener("error", () => falha(new Error("Não foi possível carregar o editor de código")));
    document.head.append(script);
  })), Promise.resolve());
  carregandoCodeMirror.catch(() => { carregandoCodeMirror = null; });
  return carregandoCodeMirror;
}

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
    const [colunaNome, colunaDica] = (menu.dialog && menu.dialog.columns) || [];
    const dialogo = el("dialog", { class: "dialogo-insercao", "data-menu": menu.name });
    const ok = el("button", { type: "button", class: "primario", text: "OK", onclick: () => fechar(itens[escolhido]) });
    const linhas = itens.map((item, i) => el("tr", { tabindex: "-1", "data-item": item.name, class: i === escolhido ? "selecionada" : "",
      onclick: () => marcar(i), ondblclick: () => fechar(item) }, el("td", { text: item.caption }), el("td", { text: item.hint || "" })));
    const marcar = (i) => {
      escolhido = i;
      linhas.forEach((tr, j) => tr.classList.toggle("selecionada", j === i));
    };
    const fechar = (item) => {
      dialogo.close();
      dialogo.remove();
      resolver(item || null);
    };
    dialogo.addEventListener("cancel", (e) => { e.preventDefault(); fechar(null); });
    dialogo.addEventListener("keydown", (e) => {
      if (e.key === "ArrowDown" || e.key === "ArrowUp") {
        e.preventDefault();
        marcar(Math.max(0, Math.min(itens.length - 1, escolhido + (e.key === "ArrowDown" ? 1 : -1))));
      } else if (e.key === "Enter" && escolhido >= 0) {
        e.preventDefault();
        fechar(itens[escolhido]);
      }
    });
    dialogo.append(el("h2", { text: menu.dialog.caption }),
      el("div", { class: "grade-caixa" }, el("table", { class: "grade" },
        el("thead", {}, el("tr", {}, el("th", { text: colunaNome || "" }), el("th", { text: colunaDica || "" }))),
        el("tbody", {}, linhas))),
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

// A registry screen: a paged grid (sort by a header's click, a filter), the
// edit form built from the field definitions, and the details under it.
// With `aoEscolher` it is a lookup: a row's click picks it.
class TelaCadastro {
  constructor(container, descricao, opcoes) {
    this.d = descricao;
    this.instancia = descricao.instance;
    this.opcoes = opcoes || {};
    this.pagina = 0;
    this.tamanho = 20;
    this.ordem = "";
    this.filtro = "";
    this.busca = "";
    this.linhas = [];
    this.selecionada = 0;
    this.chave = null;  // the current record's key, as the server holds it
    this.form = descricao.form;
    this.entradas = new Map();
    this.recusados = new Map();  // field -> the message its typed value got
    this.detalhes = [];
    this.raiz = el("section", { class: "tela cadastro", "data-instance": this.instancia });
    telasAbertas.set(this.instancia, this);
    container.replaceChildren(this.raiz);
    this.montar();
    this.carregarLinhas();
  }

  montar() {
    const titulo = el(this.opcoes.detalhe ? "h3" : "h2", { text: semAcelerador(this.d.caption) });
    const lookup = !!this.opcoes.aoEscolher;
    this.botoes = {
      incluir: el("button", { type: "button", text: "Incluir", onclick: () => this.acao("insert") }),
      alterar: el("button", { type: "button", text: "Alterar", onclick: () => this.acao("edit", { key: this.chave }) }),
      excluir: el("button", { type: "button", text: "Excluir", onclick: () => this.excluir() }),
      gravar: el("button", { type: "button", class: "primario", text: "Gravar", onclick: () => this.gravar() }),
      cancelar: el("button", { type: "button", text: "Cancelar", onclick: () => this.acao("cancel") }),
    };
    const fechar = this.opcoes.detalhe || lookup ? null : el("button", { type: "button", text: "Fechar", onclick: () => fecharTela() });
    const filtro = el("span", { class: "ferramentas-grade" }, this.montarBusca(), this.montarExportacao());
    this.estado = el("span", { class: "estado" });
    this.erro = el("p", { class: "erro", role: "alert" });
    this.grade = el("div", { class: "grade-caixa" });
    this.paginacao = el("div", { class: "paginacao" });
    this.formulario = el("form", { class: "formulario", onsubmit: (e) => e.preventDefault() });
    this.areaDetalhes = el("div", { class: "detalhes" });
    const barra = lookup ? el("div", { class: "barra" }, filtro)
      : el("div", { class: "barra" }, Object.values(this.botoes), fechar, filtro, this.estado);
    this.barraAcoes = lookup ? null : this.montarAcoes();
    // A detail's totals (the sums of its rows for the master's row), under its grid.
    this.areaTotais = el("div", { class: "totais", hidden: true });
    // The module's alerts and status cards, above its grid.
    this.areaWidgets = el("div", { class: "widgets" });
    this.alertasFechados = new Set();
    this.raiz.append(titulo, barra, this.barraAcoes || "", this.areaWidgets, this.erro, this.grade, this.paginacao, this.areaTotais);
    if (!lookup) {
      this.areaPainel = el("div", { class: "painel-modulo", hidden: true });
      this.itensPainel = new Map();
      this.raiz.append(this.formulario, this.areaPainel, this.areaDetalhes);
      this.montarFormulario();
      this.montarDetalhes();
      this.abrirDetalhesEmGrade();
      this.ligarTecladoFormulario();
    }
    this.aplicarForm(this.form);
  }

  // The quick search (plain text over the shown columns) and, folded away,
  // the filter expression for whoever needs more.
  montarBusca() {
    const aplicar = () => { this.pagina = 0; this.carregarLinhas(); };
    const busca = el("input", { type: "search", class: "busca-rapida", placeholder: "Pesquisar", "aria-label": "Pesquisar" });
    busca.addEventListener("change", () => { this.busca = busca.value; aplicar(); });
    const filtro = el("input", { type: "search", class: "filtro-avancado", placeholder: "Filtro (ex.: NOME = 'Ana')", "aria-label": "Filtro" });
    filtro.addEventListener("change", () => { this.filtro = filtro.value; aplicar(); });
    // Down arrow from either box moves into the grid's first row.
    for (const caixa of [busca, filtro]) caixa.addEventListener("keydown", (e) => {
      const tr = e.key === "ArrowDown" && this.grade.querySelector("tbody tr");
      if (tr) { e.preventDefault(); tr.focus(); }
    });
    return el("span", { class: "busca" }, busca,
      el("details", { class: "avancado" }, el("summary", { text: "Filtro avançado" }), filtro));
  }

  // The grid as shown (its filter, search and order) as a file the browser saves.
  montarExportacao() {
    const botao = (formato) => el("button", { type: "button", class: "exportar", "data-format": formato,
      text: "Exportar " + formato.toUpperCase(), onclick: () => this.exportar(formato) });
    return [botao("csv"), botao("xlsx")];
  }

  async exportar(formato) {
    const q = this.consultaDaGrade();
    const corpo = { format: formato };
    for (const nome of ["sort", "filter", "search"]) if (q.has(nome)) corpo[nome] = q.get(nome);
    try {
      const r = await operar("POST", naInstancia(this.instancia, "export"), corpo);
      const arquivo = (r.result.files || [])[0];
      if (!arquivo) return;
      const a = el("a", { href: `/api/files/${encodeURIComponent(arquivo.id)}`, download: arquivo.name, hidden: true });
      document.body.append(a);
      a.click();
      a.remove();
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  // The query the grid shows: its page, order, search and filter.
  consultaDaGrade() {
    const q = new URLSearchParams({ page: this.pagina, size: this.tamanho });
    if (this.ordem) q.set("sort", this.ordem);
    if (this.filtro) q.set("filter", this.filtro);
    if (this.busca) q.set("search", this.busca);
    return q;
  }

  // ---- grid

  async carregarLinhas() {
    try {
      const r = await operar("GET", naInstancia(this.instancia, "rows") + "?" + this.consultaDaGrade());
      // A refused filter's message goes once the grid loads again.
      if (this.erroDaGrade) this.erro.textContent = "";
      this.erroDaGrade = false;
      this.total = r.result.total;
      this.linhas = r.result.rows;
      if (await this.irParaChaveInicial()) return;
      this.mostrarRegistroAtual(r.result.form);
      this.desenharGrade();
    } catch (e) {
      this.mostrarErro(e);
      this.erroDaGrade = !!this.erro.textContent;
    }
  }

  desenharGrade() {
    const campos = this.colunasVisiveis();
    const cabeca = el("tr", {}, campos.map((f) => {
      const seta = this.ordem === f.name ? " ▲" : this.ordem === "-" + f.name ? " ▼" : "";
      return el("th", { class: classeColuna(f, campos) + (ehNumerico(f.type) && !f.description ? " numero" : ""), text: f.label + seta,
        "data-field": f.name, tabindex: "0", onclick: () => this.ordenar(f.name),
        onkeydown: (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); this.ordenar(f.name); } } });
    }));
    const corpo = el("tbody", {}, this.linhas.map((linha) => el("tr", {
      class: !this.opcoes.aoEscolher && mesmaChave(linha.key, this.chave) ? "selecionada" : linha.color && !linha.color.startsWith("#") ? "cor-" + linha.color : "",
      "data-recno": String(linha.recNo), "data-color": linha.color || "", tabindex: "-1",
      onclick: () => this.selecionar(linha),
    }, campos.map((f) => {
      const texto = linha.text && f.name in linha.text ? linha.text[f.name] : textoBR(linha.value[f.name], f.type, f.scale);
      const descricao = linha.description && linha.description[f.name];
      // A code with its description reads left to right, as its header.
      const classe = classeColuna(f, campos) + (ehNumerico(f.type) && !(f.values && f.values.length) && !f.description ? " numero" : "");
      // A colour as "#RRGGBB" paints the row's status cell, with white text.
      const corStatus = f.name === "STATUS" && /^#[0-9a-fA-F]{6}$/.test(linha.color || "") ? `background:${linha.color};color:#fff` : null;
      return el("td", { class: classe, style: corStatus }, texto, descricao ? el("span", { class: "descricao-lookup", text: descricao }) : "");
    }))));
    this.ligarTecladoGrade(corpo);
    // The shown row keeps the focus, so that the screen's shortcuts act on it.
    const comFoco = this.grade.contains(document.activeElement);
    this.grade.replaceChildren(el("table", { class: "grade" }, el("thead", {}, cabeca), corpo));
    if (comFoco) this.focarSelecionada();
    const paginas = Math.max(1, Math.ceil(this.total / this.tamanho));
    this.paginacao.replaceChildren(
      el("button", { type: "button", text: "‹", disabled: this.pagina === 0, onclick: () => this.irPara(this.pagina - 1) }),
      el("span", { text: `Página ${this.pagina + 1} de ${paginas} · ${this.total.toLocaleString("pt-BR")} registro(s)` }),
      el("button", { type: "button", text: "›", disabled: this.pagina + 1 >= paginas, onclick: () => this.irPara(this.pagina + 1) }));
  }

  // Arrows move between rows (the server's cursor follows, except in a
  // lookup, where Enter picks the row); one row is the grid's tab stop.
  ligarTecladoGrade(corpo) {
    const linhas = [...corpo.rows];
    const parada = corpo.querySelector("tr.selecionada") || linhas[0];
    if (parada) parada.tabIndex = 0;
    linhas.forEach((tr, i) => tr.addEventListener("keydown", (e) => {
      const destino = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: linhas.length - 1 }[e.key];
      if (e.ctrlKey || e.altKey || e.shiftKey) return;
      if (destino !== undefined) {
        e.preventDefault();
        const alvo = linhas[Math.max(0, Math.min(linhas.length - 1, destino))];
        alvo.focus();
        if (!this.opcoes.aoEscolher && alvo !== tr) this.selecionar(this.linhas[linhas.indexOf(alvo)]);
      } else if (e.key === "Enter" && this.opcoes.aoEscolher) {
        e.preventDefault();
        this.opcoes.aoEscolher(this.linhas[i]);
      }
    }));
  }

  focarSelecionada() {
    const tr = this.grade.querySelector("tr.selecionada");
    if (tr) tr.focus({ preventScroll: true });
  }

  irPara(pagina) {
    this.pagina = pagina;
    this.carregarLinhas();
  }

  ordenar(nome) {
    this.ordem = this.ordem === nome ? "-" + nome : this.ordem === "-" + nome ? "" : nome;
    this.carregarLinhas();
  }

  // The server's cursor moves to the row clicked: the form shows what it
  // holds and the details follow.
  async selecionar(linha) {
    if (this.opcoes.aoEscolher) return this.opcoes.aoEscolher(linha);
    if (emEdicao(this.form)) return aviso("Grave ou cancele o registro em edição", true);
    this.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, "goto"), { key: linha.key });
      this.mostrarRegistroAtual(r.result);
      this.desenharGrade();
      this.focarSelecionada();
      this.recarregarDetalhes();
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  // The form and the highlight follow the server's current record.
  mostrarRegistroAtual(form) {
    if (!form || emEdicao(this.form)) return;
    const mudou = !mesmaChave(form.key, this.chave);
    this.chave = form.key || null;
    this.selecionada = this.chave ? form.recNo : 0;
    this.aplicarForm(form);
    for (const [nome, c] of this.entradas) {
      if (c.f.livre) continue;  // what the module keeps, set by aplicarForm
      const v = form.values && form.values[nome];
      this.definirTextoDaEntrada(c.entrada, v ? v.text : "", v ? v.value : null);
    }
    if (mudou && this.opcoes.action) marcarEndereco(this.opcoes.action, this.chave);
    if (mudou && this.detalhes.length) this.recarregarDetalhes();
  }

  // The record the address names, once, when the screen opens.
  async irParaChaveInicial() {
    const chave = this.opcoes.chaveInicial;
    if (!chave) return false;
    this.opcoes.chaveInicial = null;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "goto"), { key: chave });
      const linhas = await operar("GET", naInstancia(this.instancia, "rows") + "?" +
        new URLSearchParams({ page: Math.floor((r.result.recNo - 1) / this.tamanho), size: this.tamanho }));
      this.pagina = linhas.result.page;
      this.total = linhas.result.total;
      this.linhas = linhas.result.rows;
      this.mostrarRegistroAtual(linhas.result.form);
      this.desenharGrade();
      return true;
    } catch (e) {
      return false;  // gone since: the screen opens on its first row
    }
  }

  // ---- form

  // Pinned fields in a strip above the pages, then each page's fields.
  montarFormulario() {
    const fixos = [];
    const paginas = new Map();
    // The module's free inputs go below the field each names, the others after every field.
    const livres = (this.d.inputs || []).map((i) => this.campoLivre(i));
    const depoisDe = (nome) => livres.filter((f) => f.after && f.after.toUpperCase() === nome.toUpperCase());
    // The fields of a rows-by-columns grid make one table, where its first field stands.
    const grades = new Map();
    for (const f of this.d.fields) {
      let caixas;
      if (f.grid && f.grid.name) {
        const nova = !grades.has(f.grid.name);
        if (nova) grades.set(f.grid.name, { lugar: el("div", { class: "grade-campos", "data-grid": f.grid.name }), campos: [] });
        grades.get(f.grid.name).campos.push(f);
        if (!nova) continue;
        caixas = [grades.get(f.grid.name).lugar];
      } else {
        caixas = [this.montarCampo(f), ...depoisDe(f.name).map((l) => this.montarCampo(l))];
      }
      if (f.pinned) {
        fixos.push(...caixas);
        continue;
      }
      const pagina = f.page || "";
      if (!paginas.has(pagina)) paginas.set(pagina, []);
      paginas.get(pagina).push(...caixas);
    }
    if (fixos.length) this.formulario.append(el("div", { class: "campos-fixos" }, fixos));
    for (const [pagina, campos] of paginas) {
      if (!pagina) this.formulario.append(...campos);
      else this.formulario.append(el("fieldset", { class: "formulario" }, el("legend", { text: pagina }), campos));
    }
    for (const g of grades.values()) this.montarGrade(g.lugar, g.campos);
    const nomes = new Set(this.d.fields.filter((f) => !(f.grid && f.grid.name)).map((f) => f.name.toUpperCase()));
    for (const l of livres) if (!l.after || !nomes.has(l.after.toUpperCase())) this.formulario.append(this.montarCampo(l));
    // The module's read-only lists, small grids under the fields.
    this.areaListas = el("div", { class: "listas-formulario" });
    this.formulario.append(this.areaListas);
  }

  // A grid's fields as one table: a row per row title, a column per column
  // title, ordered by their numbers (then as the fields first name them);
  // each cell holds its field's editor, captioned by the row and column.
  montarGrade(lugar, campos) {
    const ordem = (chave, numero) => {
      const vistos = new Map();
      campos.forEach((f, i) => {
        const t = f.grid[chave];
        if (!vistos.has(t)) vistos.set(t, { t, n: f.grid[numero] || 0, i });
      });
      return [...vistos.values()].sort((a, b) => a.n - b.n || a.i - b.i).map((v) => v.t);
    };
    const linhas = ordem("row", "rowNumber");
    const colunas = ordem("column", "columnNumber");
    const celula = new Map(campos.map((f) => [`${f.grid.row}\u0000${f.grid.column}`, f]));
    lugar.append(el("table", { class: "grade" },
      el("thead", {}, el("tr", {}, el("th", { text: "" }), colunas.map((c) => el("th", { text: c })))),
      el("tbody", {}, linhas.map((l) => el("tr", {}, el("th", { scope: "row", text: l }), colunas.map((c) => {
        const f = celula.get(`${l}\u0000${c}`);
        if (!f) return el("td", {});
        const caixa = this.montarCampo(f);
        const item = this.entradas.get(f.name);
        item.rotulo.hidden = true;
        item.entrada.setAttribute("aria-label", `${l.trim()} ${c}`);
        return el("td", { "data-field": f.name }, caixa);
      }))))));
  }

  // A free input described as a field: typed by its name, never a column.
  campoLivre(i) {
    const simNao = i.type === "yesno";
    return {
      name: i.name, label: semAcelerador(i.caption || i.name), hint: i.hint || "", after: i.after || "", livre: true,
      type: i.type === "integer" && !i.several ? "INTEGER" : "STRING",
      values: simNao ? [{ caption: "Sim", value: "1" }, { caption: "Não", value: "0" }] : [],
      lookup: i.lookup || null, description: false, button: false, browse: !!i.browse,
    };
  }

  // Each list with rows as a captioned table; a list without rows is hidden.
  desenharListas(listas) {
    if (!this.areaListas) return;
    this.areaListas.replaceChildren(...(listas || []).map((l) => el("section", { class: "lista-formulario", "data-list": l.name, hidden: !l.rows || !l.rows.length },
      l.caption ? el("h4", { text: l.caption }) : "",
      el("table", { class: "grade" },
        el("thead", {}, el("tr", {}, (l.columns || []).map((c) => el("th", { text: c })))),
        el("tbody", {}, (l.rows || []).map((r) => el("tr", {}, r.map((t) => el("td", { text: t })))))))));
  }

  montarCampo(f) {
    const id = `c-${this.instancia}-${f.name}`;
    let entrada;
    if (f.values && f.values.length) {
      entrada = el("select", { id, name: f.name }, el("option", { value: "", text: "" }),
        f.values.map((v) => el("option", { value: v.value, text: v.caption })));
    } else if (ehLogico(f.type)) {
      entrada = el("input", { id, name: f.name, type: "checkbox" });
    } else if (!f.livre && (tipoDe(f.type) === "MEMO" || this.menusDoCampo(f.name).length || this.editorDoCampo(f.name))) {
      entrada = el("textarea", { id, name: f.name, rows: 8, spellcheck: "false", title: f.hint || "" });
    } else {
      entrada = el("input", { id, name: f.name, autocomplete: "off", title: f.hint || "" });
      if (f.maxLength > 0) entrada.maxLength = f.maxLength;
      if (ehNumerico(f.type)) entrada.inputMode = "decimal";
      ligarMascara(entrada, f.mask || mascaraData(f));
      if (f.upperCase) entrada.addEventListener("input", () => { entrada.value = entrada.value.toUpperCase(); });
    }
    // Typed but not yet sent: an answer still on its way must not overwrite it.
    entrada.addEventListener("input", () => { entrada.dataset.digitado = "1"; });
    entrada.addEventListener("change", () => {
      // A text already sent (by Enter) is not sent again when the field is left.
      if (entrada.tagName === "INPUT" && entrada.type !== "checkbox" && !entrada.dataset.digitado) return;
      this.definirCampo(f.name, entrada);
    });
    if (ehFracionario(f.type) && !f.mask) ligarAgrupamento(entrada);
    const rotulo = el("label", { for: id, text: f.label });
    const erro = el("div", { class: "erro erro-campo", role: "alert" });
    const linha = el("div", { class: "linha" }, entrada);
    let botao = null;
    if (f.lookup && f.lookup.class) {
      botao = el("button", { type: "button", text: "…", title: "Pesquisar", tabindex: "-1", onclick: () => this.abrirLookup(f) });
      linha.append(botao);
    } else if (f.button) {
      botao = el("button", { type: "button", text: "…", title: "Escolher", "data-button": "1", tabindex: "-1", onclick: () => this.botaoCampo(f) });
      linha.append(botao);
    }
    // The lookup's description of the code typed, as the server found it.
    const descricao = f.description ? el("span", { class: "descricao-lookup", "aria-live": "polite" }) : null;
    if (descricao) linha.append(descricao);
    const memo = entrada.tagName === "TEXTAREA";
    const caixa = el("div", { class: memo ? "campo memo" : "campo", "data-field": f.name }, rotulo, linha, erro);
    const c = { f, entrada, rotulo, erro, caixa, botao, descricao, memo };
    this.entradas.set(f.name, c);
    if (memo) {
      const botoes = this.montarAjudasMemo(c);
      if (botoes.length) rotulo.after(el("div", { class: "botoes-menu-texto" }, botoes));
    }
    return caixa;
  }

  textoDaEntrada(entrada) {
    return entrada.type === "checkbox" ? (entrada.checked ? "True" : "False") : entrada.value;
  }

  definirTextoDaEntrada(entrada, texto, valor) {
    if (entrada.type === "checkbox") entrada.checked = valor === true || /^(true|sim|s|1)$/i.test(texto || "");
    else if (entrada.tagName === "SELECT") entrada.value = valor === null || valor === undefined ? "" : String(valor);
    else entrada.value = entrada.dataset.agrupar ? agruparNumero(texto || "") : texto || "";
    if (entrada._cm && entrada._cm.getValue() !== entrada.value) entrada._cm.setValue(entrada.value);
  }

  // The values and control states the server answered.
  aplicarForm(form) {
    if (!form) return;
    this.form = form;
    const editando = emEdicao(form);
    for (const [nome, c] of this.entradas) {
      if (c.f.livre) {
        this.aplicarEntradaLivre(c, (form.inputs || {})[nome], editando);
        continue;
      }
      const v = form.values && form.values[nome];
      if (c.descricao && (!editando || !c.entrada.dataset.digitado)) c.descricao.textContent = (v && v.description) || "";
      const digitado = editando && c.entrada.dataset.digitado;
      if (v && editando && !digitado) this.definirTextoDaEntrada(c.entrada, v.text, v.value);
      else if (editando && !v && !digitado) this.definirTextoDaEntrada(c.entrada, "", null);
      if (!editando) delete c.entrada.dataset.digitado;
      const s = (form.fields && form.fields[nome]) || {};
      c.caixa.hidden = s.visible === false;
      const livre = editando && s.enabled !== false && !s.readOnly;
      c.entrada.disabled = !livre;
      // A read-only field's own button works on the shown row (it picks a new one).
      if (c.botao) c.botao.disabled = c.botao.dataset.button && s.readOnly ? editando || s.enabled === false : !livre;
      c.rotulo.classList.toggle("obrigatorio", !!s.required);
      c.entrada.required = !!s.required;
      // A memo is read, scrolled and selected in while not typed in.
      if (c.memo) {
        c.entrada.disabled = false;
        c.entrada.readOnly = !livre;
        if (c.cm) c.cm.setOption("readOnly", !livre);
      }
    }

    if (form.recNo > 0 && editando) this.selecionada = form.recNo;
    if (!editando && "key" in form) {
      this.chave = form.key || null;
      this.selecionada = this.chave ? form.recNo : 0;
    }
    this.estado.textContent = editando ? (/insert/i.test(form.state) ? "Incluindo" : "Alterando") : "";
    this.atualizarBotoes();
    for (const c of this.entradas.values())
      for (const b of c.botoesMenu || []) b.disabled = !this.podeEditarMemo(c);
    this.aplicarEdicao(form.editing);
    this.aplicarEstadosAcoes(form.actions);
    this.aplicarAcoesPressionadas(form.checked);
    this.aplicarDetalhesVisiveis(form.details);
    this.seguirColunasVisiveis();
    if ("panel" in form) this.desenharPainel(form.panel);
    this.aplicarRotulosStatus(form.status);
    if ("lists" in form) this.desenharListas(form.lists);
    if (form.widgets && this.areaWidgets)
      this.areaWidgets.replaceChildren(...desenharWidgets(form.widgets,
        (acao) => this.executarAcao({ name: "act" + acao.replace(/^act/i, "") }), this.alertasFechados));
    if ("totals" in form) this.desenharTotais(form.totals);
  }

  // A free input holds what the module keeps; it is typed while a row is and the module lets it.
  aplicarEntradaLivre(c, v, editando) {
    if (!v) return;
    if (!c.entrada.dataset.digitado) this.definirTextoDaEntrada(c.entrada, v.text, v.text);
    if (!editando) delete c.entrada.dataset.digitado;
    const livre = (editando || c.f.browse) && v.enabled !== false;
    c.entrada.disabled = !livre;
    if (c.botao) c.botao.disabled = !livre;
  }

  desenharTotais(totais) {
    this.areaTotais.hidden = !totais || !totais.length;
    this.areaTotais.replaceChildren(...(totais || []).map((t) => el("div", { class: "cartao-total" },
      el("span", { class: "legenda", text: t.caption }), el("output", { text: t.text }))));
  }

  // The form's status labels (the eSocial one, the module's coloured texts),
  // each beside its field's control.
  aplicarRotulosStatus(rotulos) {
    const porCampo = new Map();
    for (const r of rotulos || []) {
      const campo = String(r.field).toUpperCase();
      if (!porCampo.has(campo)) porCampo.set(campo, []);
      if (r.text) porCampo.get(campo).push(r);
    }
    for (const [nome, c] of this.entradas) {
      const textos = porCampo.get(nome.toUpperCase()) || [];
      if (!c.status && !textos.length) continue;
      if (!c.status) {
        c.status = el("span", { class: "status-rotulo", "aria-live": "polite" });
        c.caixa.querySelector(".linha").append(c.status);
      }
      const [primeiro, ...outros] = textos;
      c.status.textContent = primeiro ? primeiro.text : "";
      c.status.className = "status-rotulo" + (primeiro && primeiro.color ? ` cor-${primeiro.color}` : "");
      if (primeiro && primeiro.name) c.status.dataset.status = primeiro.name;
      c.status.hidden = !primeiro;
      // More than one beside the same field: each after the first.
      for (const extra of c.statusExtras || []) extra.remove();
      c.statusExtras = outros.map((r) => el("span", { class: "status-rotulo" + (r.color ? ` cor-${r.color}` : ""), "data-status": r.name || "", text: r.text }));
      c.status.after(...c.statusExtras);
    }
  }

  atualizarBotoes() {
    if (!this.botoes) return;
    const editando = emEdicao(this.form);
    this.botoes.incluir.disabled = editando;
    this.botoes.alterar.disabled = editando || !this.selecionada;
    this.botoes.excluir.disabled = editando || !this.selecionada;
    this.botoes.gravar.disabled = !editando;
    this.botoes.cancelar.disabled = !editando;
  }

  // What the module leaves a person now: an action it switched off stays
  // disabled with the server's reason as its tooltip; a screen that only
  // consults (all of them off) shows none.
  aplicarEdicao(edicao) {
    if (!this.botoes || !edicao) return;
    const soConsulta = kBotoesEdicao.every(([acao]) => edicao[acao] === false);
    for (const [acao, nome] of kBotoesEdicao) {
      const b = this.botoes[nome];
      const desligada = edicao[acao] === false;
      b.hidden = soConsulta;
      if (desligada) b.disabled = true;
      b.title = desligada ? `A ação ${b.textContent} está desabilitada em ${this.d.caption}` : "";
    }
    this.botoes.cancelar.hidden = soConsulta;  // nothing is ever edited there
  }

  limparErros() {
    limparErrosEntradas(this.erro, this.entradas);
    this.marcarRecusados();
  }

  // A value the server refused stays marked on its field until it is typed again.
  marcarRecusados() {
    if (!emEdicao(this.form)) this.recusados.clear();
    for (const [campo, mensagem] of this.recusados) marcarErroEntrada(this.entradas, { campo, message: mensagem });
  }

  // A field's error goes on its field; any other above the grid.
  mostrarErro(e) {
    const c = marcarErroEntrada(this.entradas, e);
    if (c) {
      if (!c.entrada.disabled) c.entrada.focus();
    } else if (!e.cancelado || e.message !== "Operação cancelada") {
      this.erro.textContent = e.message;
    }
  }

  async acao(op, corpo) {
    this.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, op), corpo || {});
      this.aplicarForm(r.result);
      if (!emEdicao(this.form)) await this.carregarLinhas();
      else if (op === "insert" || op === "edit") this.focarPrimeiroCampo();
      return r;
    } catch (e) {
      this.mostrarErro(e);
      return null;
    }
  }

  // Its text selected, so that what is typed replaces a proposed value.
  focarPrimeiroCampo() {
    const c = [...this.entradas.values()].find((x) => !x.entrada.disabled && !x.caixa.hidden && x.caixa.offsetParent !== null);
    if (!c) return;
    c.entrada.focus();
    if (c.entrada.tagName === "INPUT" && c.entrada.type !== "checkbox") c.entrada.select();
  }

  // Enter saves the form (the field typed last sent first); Esc cancels the
  // edit. A detail's keys are its own, not its master's.
  ligarTecladoFormulario() {
    this.raiz.addEventListener("keydown", async (e) => {
      if (e.ctrlKey || e.altKey || e.shiftKey || !emEdicao(this.form) || document.querySelector("dialog[open]")) return;
      const c = [...this.entradas.values()].find((x) => x.entrada === e.target);
      // An Esc the code editor took (closing its completion list) is its own.
      if (e.key === "Escape" && e.defaultPrevented) return;
      if (e.key === "Escape") {
        e.preventDefault();
        e.stopPropagation();
        this.acao("cancel");
      } else if (e.key === "Enter" && c && c.entrada.tagName === "INPUT") {
        e.preventDefault();
        e.stopPropagation();
        if (c.entrada.dataset.digitado) await this.definirCampo(c.f.name, c.entrada);
        if (!this.botoes.gravar.disabled) this.gravar();
      }
    });
  }

  async definirCampo(nome, entrada) {
    const c = this.entradas.get(nome);
    c.erro.textContent = "";
    c.caixa.classList.remove("com-erro");
    delete entrada.dataset.digitado;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "setField"), { name: nome, text: this.textoDaEntrada(entrada) });
      this.recusados.delete(nome);
      this.aplicarForm(r.result);
      this.recarregarDetalhesAbertos();
    } catch (e) {
      if (e.campo === nome) this.recusados.set(nome, e.message);
      this.mostrarErro(e);
    }
  }

  // ---- memo aids: insertion menus and the script editor

  menusDoCampo(nome) {
    return (this.d.textMenus || []).filter((m) => String(m.field).toUpperCase() === nome.toUpperCase());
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
    if (ed) this.montarEditorScript(c, ed);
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
    const t = c.entrada, cm = c.cm;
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

  // Kept on the form when refused: the row stays as typed.
  async gravar() {
    if (this.recusados.size) {
      this.limparErros();
      const [campo] = this.recusados.keys();
      const c = this.entradas.get(campo);
      if (c && !c.entrada.disabled) c.entrada.focus();
      return;
    }
    const r = await this.acao("apply");
    if (r && r.result.saved) {
      aviso("Registro gravado");
      this.recarregarDetalhes();
    }
  }

  // The server asks first (its question comes through operar) and deletes
  // the record the form shows, or refuses when that is not its current one.
  async excluir() {
    if (!this.chave) return;
    const r = await this.acao("delete", { key: this.chave });
    if (r) this.recarregarDetalhes();
  }

  // ---- the module's own actions: a toolbar, each with its shortcut

  montarAcoes() {
    const acoes = this.d.actions || [];
    const opcoes = this.d.options || [];
    if (!acoes.length && !opcoes.length) return null;
    this.botoesAcoes = new Map();
    const barra = el("div", { class: "barra acoes-modulo", role: "toolbar", "aria-label": "Ações de " + this.d.caption });
    for (const o of opcoes) barra.append(this.montarOpcao(o));
    for (const a of acoes) {
      const dica = (a.hint || a.caption) + (a.shortCut ? ` (${a.shortCut})` : "");
      const b = el("button", { type: "button", class: a.cssClass || "", text: semAcelerador(a.caption || a.name), title: semAcelerador(dica), "data-action": a.name,
        disabled: a.enabled === false, onclick: () => this.executarAcao(a) });
      // A check-style button shows which way it stands.
      if (a.toggle) b.setAttribute("aria-pressed", String(!!a.checked));
      this.botoesAcoes.set(a.name, b);
      barra.append(b);
    }
    this.raiz.addEventListener("keydown", (e) => {
      const a = acoes.find((x) => atalhoConfere(x.shortCut, e));
      if (!a) return;
      e.preventDefault();
      e.stopPropagation();  // a detail's shortcut is not its master's too
      if (!this.botoesAcoes.get(a.name).disabled) this.executarAcao(a);
    });
    return barra;
  }

  // A drop-down of the form's own, kept by the open module (not by a row).
  montarOpcao(o) {
    const escolha = el("select", { name: o.name, title: o.hint || "" },
      (o.values || []).map((v) => el("option", { value: v.value, text: v.caption })));
    escolha.value = o.value;
    escolha.addEventListener("change", async () => {
      try {
        await operar("POST", naInstancia(this.instancia, "option"), { name: o.name, value: escolha.value });
      } catch (e) {
        this.mostrarErro(e);
      }
    });
    return el("label", { class: "opcao-modulo", "data-option": o.name }, o.caption + " ", escolha);
  }

  aplicarAcoesPressionadas(pressionadas) {
    if (!this.botoesAcoes || !pressionadas) return;
    for (const [nome, b] of this.botoesAcoes) if (nome in pressionadas) b.setAttribute("aria-pressed", String(!!pressionadas[nome]));
  }

  aplicarEstadosAcoes(estados) {
    if (!this.botoesAcoes || !estados) return;
    for (const [nome, b] of this.botoesAcoes) b.disabled = estados[nome] === false;
  }

  // After an action or a field's button the rows may have moved: the row the
  // server stands on is the one shown.
  async depoisDeAgir(form) {
    this.aplicarForm(form);
    await this.carregarLinhas();
  }

  // What an action or a field's button asked to open: a help page in a tab
  // of its own; a registration in place of this screen (true: it opened).
  async abrirPedidos(form) {
    if (form.openAddress) window.open(form.openAddress, "_blank", "noopener");
    if (!form.openRegistry || !(await podeSairDaTela())) return false;
    const c = form.openRegistry;
    abrirAction(c.action, c.caption, c.key);
    return true;
  }

  async executarAcao(a) {
    this.limparErros();
    try {
      const corpo = { action: a.name };
      if (this.chave) corpo.key = this.chave;
      const r = await operar("POST", naInstancia(this.instancia, "action"), corpo);
      if (r.result.openProcess) return abrirProcessoPedido(r.result.openProcess);
      if (await this.abrirPedidos(r.result)) return;
      await this.depoisDeAgir(r.result);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  async botaoCampo(f) {
    this.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, "fieldButton"), { name: f.name });
      if (await this.abrirPedidos(r.result)) return;
      await this.depoisDeAgir(r.result);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  // ---- the module's parameter panel of the shown row

  desenharPainel(painel) {
    if (!this.areaPainel) return;
    const desenho = JSON.stringify(painel);
    if (desenho === this.desenhoPainel) return;
    this.desenhoPainel = desenho;
    this.itensPainel.clear();
    this.areaPainel.hidden = !painel;
    if (!painel) return this.areaPainel.replaceChildren();
    const foco = document.activeElement && this.areaPainel.contains(document.activeElement) && document.activeElement.name;
    const itens = painel.params.map((p) => {
      const item = montarItemParametro(`m-${this.instancia}`, p, (alias) => this.definirItemPainel(alias));
      this.itensPainel.set(p.alias, item);
      return item.caixa;
    });
    this.areaPainel.replaceChildren(el("p", { class: "legenda-painel", text: painel.caption }),
      el("form", { class: "parametros", onsubmit: (e) => e.preventDefault() }, itens),
      el("div", { class: "barra" }, el("button", { type: "button", class: "primario", text: "Gravar Parâmetros",
        onclick: () => this.gravarPainel() })));
    if (foco && this.itensPainel.has(foco)) this.itensPainel.get(foco).entrada.focus();
  }

  async definirItemPainel(alias) {
    limparErrosEntradas(this.erro, this.itensPainel);
    try {
      const texto = textoItemParametro(this.itensPainel.get(alias).entrada);
      const r = await operar("POST", naInstancia(this.instancia, "panelParam"), { alias, text: texto });
      this.aplicarForm(r.result);
    } catch (e) {
      if (!marcarErroEntrada(this.itensPainel, e)) this.mostrarErro(e);
    }
  }

  async gravarPainel() {
    limparErrosEntradas(this.erro, this.itensPainel);
    try {
      const r = await operar("POST", naInstancia(this.instancia, "panelSave"), {});
      await this.depoisDeAgir(r.result);
      aviso("Parâmetros gravados");
    } catch (e) {
      if (!marcarErroEntrada(this.itensPainel, e)) this.mostrarErro(e);
    }
  }

  // ---- lookups

  async abrirLookup(f) {
    const dialogo = document.getElementById("dialogo-lookup");
    const area = document.getElementById("area-lookup");
    document.getElementById("titulo-lookup").textContent = f.label;
    area.replaceChildren(el("p", { class: "estado", text: "Abrindo…" }));
    let instancia = null;
    const aoFechar = () => {
      dialogo.removeEventListener("close", aoFechar);
      if (instancia) http("DELETE", `/api/instances/${encodeURIComponent(instancia)}`).catch(() => {});
    };
    dialogo.addEventListener("close", aoFechar);
    dialogo.showModal();
    try {
      // A free input's lookup lists every row: its module filters no column.
      const r = await operar("POST", `/api/modules/${encodeURIComponent("act" + f.lookup.class)}`,
                             this.instancia && !f.livre ? { lookupFor: { instance: this.instancia, field: f.name } } : {});
      instancia = r.result.instance;
      new TelaCadastro(area, r.result, { aoEscolher: (linha) => this.escolherNoLookup(f, linha, dialogo) });
    } catch (e) {
      area.replaceChildren(el("p", { class: "erro", text: e.message }));
    }
  }

  // The picked row's keys go into the field's keys, as typed.
  async escolherNoLookup(f, linha, dialogo) {
    dialogo.close();
    const chaves = listaCampos(f.lookup.keys);
    const chavesLookup = listaCampos(f.lookup.lookupKeys);
    const destino = chaves.length ? chaves : [f.name];
    for (let i = 0; i < destino.length; i++) {
      const origem = chavesLookup[i] || chavesLookup[0] || destino[i];
      const valor = linha.value[origem];
      const texto = linha.text && origem in linha.text ? linha.text[origem] : valor === null ? "" : String(valor);
      const c = this.entradas.get(destino[i]);
      if (c) c.entrada.value = texto;
      try {
        const r = await operar("POST", naInstancia(this.instancia, "setField"), { name: destino[i], text: texto });
        this.aplicarForm(r.result);
      } catch (e) {
        this.mostrarErro(e);
        return;
      }
    }
  }

  // ---- details

  // A tab for every declared detail (a row may show one the first did not).
  montarDetalhes() {
    this.abasDetalhes = new Map();
    for (const d of this.d.declaredDetails || this.d.details || []) {
      const caixa = el("div", { class: "detalhe" });
      const botao = el("button", { type: "button", text: semAcelerador(d.title || d.name || d.class), onclick: () => this.abrirDetalhe(d, caixa, botao) });
      const aba = el("div", { "data-detail": d.class }, botao, caixa);
      this.abasDetalhes.set(d.class, aba);
      this.areaDetalhes.append(aba);
    }
  }

  // The details follow the current row: one it does not show is hidden,
  // tab and panel, until a row shows it again.
  aplicarDetalhesVisiveis(visiveis) {
    if (!this.abasDetalhes || !visiveis) return;
    for (const [classe, aba] of this.abasDetalhes) aba.hidden = visiveis[classe] === false;
  }

  async abrirDetalhe(d, caixa, botao) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, "detail"), { class: d.class });
      botao.hidden = true;
      this.detalhes.push(new TelaCadastro(caixa, r.result, { detalhe: true }));
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  recarregarDetalhes() {
    for (const d of this.detalhes) d.carregarLinhas();
  }

  // A master-detail grid: its detail opens with the screen, under the grid,
  // and follows the current row without a tab to press.
  abrirDetalhesEmGrade() {
    for (const d of this.d.declaredDetails || this.d.details || []) {
      if (!d.grid) continue;
      const aba = this.abasDetalhes.get(d.class);
      const [botao, caixa] = aba.children;
      aba.classList.add("em-grade");
      this.abrirDetalhe(d, caixa, botao);
    }
  }

  // A field the master's value shows or hides (a switch of the row above)
  // reaches every open level below it at once.
  recarregarDetalhesAbertos() {
    for (const d of this.detalhes) {
      d.carregarLinhas();
      d.recarregarDetalhesAbertos();
    }
  }

  // The grid's columns are the fields the module shows now: the description's,
  // less those the server's last answer hid.
  colunasVisiveis() {
    const estados = (this.form && this.form.fields) || {};
    return this.d.fields.filter((f) => (estados[f.name] ? estados[f.name].visible !== false : f.visible !== false));
  }

  seguirColunasVisiveis() {
    if (!this.grade) return;
    const colunas = this.colunasVisiveis().map((f) => f.name).join(";");
    if (this.colunasDesenhadas === undefined) this.colunasDesenhadas = colunas;
    if (colunas === this.colunasDesenhadas) return;
    this.colunasDesenhadas = colunas;
    if (this.grade.firstChild) this.desenharGrade();
  }

  // A row typed and not yet saved, here or in a detail.
  temAlteracao() {
    return emEdicao(this.form) || this.detalhes.some((d) => d.temAlteracao());
  }

  fechar() {
    telasAbertas.delete(this.instancia);
    if (this.opcoes.detalhe || this.opcoes.aoEscolher) return;
    http("DELETE", `/api/instances/${encodeURIComponent(this.instancia)}`).catch(() => {});
  }
}

// One item of a parameter panel (a process's, or a registry's for its row):
// {entrada, erro, caixa}; `aoMudar(alias)` when the person changes it.
function montarItemParametro(prefixo, p, aoMudar) {
  const id = `${prefixo}-${p.alias}`;
  let entrada;
  if (p.control === "checklist" && p.options && p.options.length) {
    entrada = montarListaMarcavel(id, p);
  } else if (p.options && p.options.length) {
    entrada = el("select", { id, name: p.alias }, p.options.map((o) => el("option", { value: o.value, text: o.caption })));
    entrada.value = p.value === null || p.value === undefined ? "" : String(p.value);
  } else if (ehLogico(p.type) || /check/i.test(p.control || "")) {
    entrada = el("input", { id, name: p.alias, type: "checkbox" });
    entrada.checked = /^(true|sim|s|1)$/i.test(String(p.value || ""));
  } else {
    entrada = el("input", { id, name: p.alias, autocomplete: "off", title: p.hint || "" });
    entrada.value = p.value === null || p.value === undefined ? "" : String(p.value);
    ligarMascara(entrada, p.mask || (ehData(p.type) ? "99/99/9999" : ""));
  }
  entrada.disabled = p.enabled === false;
  entrada.required = !!p.required;
  entrada.addEventListener("change", () => aoMudar(p.alias));
  const rotulo = el("label", { for: id, text: p.caption, class: p.required ? "obrigatorio" : "" });
  const erro = el("div", { class: "erro erro-campo", role: "alert" });
  const caixa = el("div", { class: "campo", "data-param": p.alias, hidden: p.visible === false }, rotulo, el("div", { class: "linha" }, entrada), erro);
  return { entrada, erro, caixa };
}

// A check list: one box per entry, the ";"-joined values of the checked
// ones as its text; a heading is a bold line without a box, an entry the
// server switched off is a disabled box. A box's change reaches the list.
function montarListaMarcavel(id, p) {
  const marcados = new Set(String(p.value || "").split(";").map((v) => v.trim()).filter((v) => v));
  const lista = el("div", { id, class: "lista-marcavel", role: "group", title: p.hint || "" });
  lista.dataset.lista = "1";
  p.options.forEach((o, i) => {
    if (o.heading) {
      lista.append(el("div", { class: "titulo-lista", text: o.caption }));
      return;
    }
    const caixa = el("input", { type: "checkbox", id: `${id}-${i}`, value: o.value });
    caixa.checked = marcados.has(String(o.value));
    caixa.disabled = p.enabled === false || o.enabled === false;
    lista.append(el("label", { class: "opcao-lista", for: caixa.id }, caixa, document.createTextNode(" " + o.caption)));
  });
  return lista;
}

function textoItemParametro(entrada) {
  if (entrada.dataset && entrada.dataset.lista === "1")
    return [...entrada.querySelectorAll("input[type=checkbox]:checked")].map((c) => c.value).join(";");
  return entrada.type === "checkbox" ? (entrada.checked ? "True" : "False") : entrada.value;
}

// A process screen: the parameter panel, the run with its progress bar and
// the message tree at the end.
class TelaProcesso {
  constructor(container, descricao) {
    this.d = descricao;
    this.instancia = descricao.instance;
    this.entradas = new Map();
    this.raiz = el("section", { class: "tela processo", "data-instance": this.instancia });
    container.replaceChildren(this.raiz);
    this.painel = el("form", { class: "parametros", onsubmit: (e) => { e.preventDefault(); this.executar(); } });
    this.executarBotao = el("button", { type: "button", class: "primario", text: descricao.run || "Executar", onclick: () => this.executar() });
    this.erro = el("p", { class: "erro", role: "alert" });
    this.barra = el("div", { class: "barra-progresso" });
    this.textoProgresso = el("div", { class: "estado" });
    this.progresso = el("div", { class: "progresso", hidden: true }, el("div", { class: "trilho" }, this.barra), this.textoProgresso);
    this.arvore = el("div", { class: "arvore-mensagens" });
    this.raiz.append(el("h2", { text: descricao.caption }), this.painel,
      el("div", { class: "barra" }, this.executarBotao, el("button", { type: "button", text: "Fechar",
        onclick: async () => { if (await podeSairDaTela()) fecharTela(); } })),
      this.erro, this.progresso, this.arvore);
    this.alertasFechados = new Set();
    this.widgets = el("div", { class: "widgets" });
    this.painel.before(this.widgets);
    this.desenharWidgetsProcesso(descricao.widgets);
    this.desenharMenu(descricao.menu);
    this.desenharParametros(descricao.params);
    // A screen that lists its rows from the start shows them at once.
    if (descricao.widgets && (descricao.widgets.cards || []).length) this.naGrade("grids", {});
  }

  // A work area's menu: its groups and their entries; an entry opens its
  // class as any screen opens (the server checks that class's rights).
  desenharMenu(menu) {
    if (!menu || !menu.length) return;
    const lista = (itens, caminho) => el("ul", {}, itens.map((i) => {
      const destino = [...caminho, i.caption];
      if (i.children) return el("li", { class: "grupo" }, el("strong", { text: i.caption }), lista(i.children, destino));
      return el("li", {}, el("button", { type: "button", class: "entrada-menu", text: i.caption,
        onclick: () => this.abrirEntradaMenu(destino) }));
    }));
    this.painel.before(el("nav", { class: "menu-area", "aria-label": "Menu da área" }, lista(menu, [])));
  }

  async abrirEntradaMenu(caminho) {
    this.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, "menuItem"), { path: caminho });
      if (r.result.openProcess) return abrirProcessoPedido(r.result.openProcess);
      const c = r.result.openRegistry;
      if (c && (await podeSairDaTela())) abrirAction(c.action, c.caption, null);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  desenharWidgetsProcesso(w) {
    this.widgets.replaceChildren(...desenharWidgets(w, (acao) => this.naGrade("tool", { tool: acao }), this.alertasFechados));
  }

  desenharParametros(params) {
    this.entradas.clear();
    const grupos = new Map();
    for (const p of params) {
      if (!grupos.has(p.group || "")) grupos.set(p.group || "", []);
      grupos.get(p.group || "").push(this.montarParametro(p));
    }
    this.painel.replaceChildren();
    for (const [grupo, itens] of grupos) {
      if (!grupo) this.painel.append(...itens);
      else this.painel.append(el("fieldset", { class: "parametros" }, el("legend", { text: grupo }), itens));
    }
  }

  montarParametro(p) {
    const item = montarItemParametro(`p-${this.instancia}`, p, (alias) => this.definirParametro(alias));
    this.entradas.set(p.alias, item);
    if (this.d.upload && p.control === "folder") this.ligarEnvio(p.alias, item);
    return item.caixa;
  }

  // A folder is never typed on the web: the person chooses files, sent into
  // the session's own folder the run reads; the item shows their names.
  ligarEnvio(alias, item) {
    item.entrada.readOnly = true;
    const arquivos = el("input", { type: "file", multiple: true, accept: this.d.upload.accept, "aria-label": "Arquivos" });
    arquivos.disabled = item.entrada.disabled;
    arquivos.addEventListener("change", async () => {
      this.limparErros();
      const pasta = `/api/uploads/${encodeURIComponent(this.d.upload.folder)}`;
      try {
        let enviados = await http("DELETE", pasta);
        for (const arquivo of arquivos.files)
          enviados = await http("POST", `${pasta}?name=${encodeURIComponent(arquivo.name)}`, arquivo);
        item.entrada.value = enviados.files.join("; ");
      } catch (e) {
        item.entrada.value = "";
        item.erro.textContent = e.message;
      }
      arquivos.value = "";
      this.definirParametro(alias);
    });
    item.caixa.querySelector(".linha").append(arquivos);
  }

  texto(alias) {
    return textoItemParametro(this.entradas.get(alias).entrada);
  }

  limparErros() {
    limparErrosEntradas(this.erro, this.entradas);
  }

  mostrarErro(e) {
    if (!marcarErroEntrada(this.entradas, e)) this.erro.textContent = e.message;
  }

  async definirParametro(alias) {
    this.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, "param"), { alias, text: this.texto(alias) });
      const foco = document.activeElement && document.activeElement.name;
      this.desenharParametros(r.result.params);
      if (foco && this.entradas.has(foco)) this.entradas.get(foco).entrada.focus();
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  mostrarProgresso(p) {
    this.progresso.hidden = false;
    const barra = p.multiple && p.partial && p.partial.total ? p.partial : p.total;
    if (barra && barra.total > 0) this.barra.style.width = Math.min(100, (100 * barra.position) / barra.total) + "%";
    else if (p.circular) this.barra.style.width = "100%";
    this.textoProgresso.textContent = p.text || "";
  }

  async executar() {
    this.limparErros();
    this.arvore.replaceChildren();
    this.executarBotao.disabled = true;
    this.mostrarProgresso({ total: { total: 0, position: 0 }, text: "Executando…" });
    const params = {};
    for (const alias of this.entradas.keys()) params[alias] = this.texto(alias);
    try {
      const r = await operar("POST", naInstancia(this.instancia, "run"), { params }, (p) => this.mostrarProgresso(p));
      this.mostrarProgresso({ total: { total: 1, position: 1 }, text: r.result.completed ? "Processo concluído" : "Processo não concluído" });
      this.arvore.replaceChildren(arvoreMensagens(r.tree || []), listaArquivos(r.result.files),
        listaEnderecos(r.result.links));
      if (r.result.params) this.desenharParametros(r.result.params);
      if (r.result.wizard) this.mostrarWizard(r.result.wizard);
      else if (r.result.completed) await this.naGrade("grids", {});
    } catch (e) {
      this.progresso.hidden = true;
      this.mostrarErro(e);
    } finally {
      this.executarBotao.disabled = false;
    }
  }

  // ---- the wizard a run built, kept on the server: the side list of pages
  // (the current one marked), the page's title, subtitle and content, and
  // its visible buttons (the disabled greyed); a button goes to the server,
  // whose answer is the page it led to. The parameters wait behind it.
  mostrarWizard(w) {
    if (!this.areaWizard) {
      this.areaWizard = el("div", { class: "assistente", hidden: true });
      this.raiz.append(this.areaWizard);
    }
    if (this.telaWizard) this.telaWizard.fechar();  // the process frees its form, not the client
    this.telaWizard = null;
    const aberto = !!w && !w.ended && w.current >= 0;
    this.painel.hidden = aberto;
    this.executarBotao.hidden = aberto;
    this.areaWizard.hidden = !aberto;
    if (!aberto) {
      this.areaWizard.replaceChildren();
      return;
    }
    const paginas = el("ol", { class: "assistente-paginas" }, w.pages.map((p, i) =>
      el("li", { class: i === w.current ? "atual" : "", "aria-current": i === w.current ? "step" : undefined, text: p })));
    const conteudo = el("div", { class: "assistente-conteudo" });
    this.erroWizard = el("p", { class: "erro", role: "alert" });
    const botoes = el("div", { class: "barra assistente-botoes" }, w.buttons.filter((b) => b.visible).map((b) =>
      el("button", { type: "button", "data-button": b.name, text: b.caption, disabled: !b.enabled,
        class: b.name === "next" || b.name === "finish" ? "primario" : "", onclick: () => this.pressionarWizard(b.name) })));
    this.areaWizard.replaceChildren(paginas, el("div", { class: "assistente-pagina" },
      el("h3", { text: w.title }), el("p", { class: "subtitulo", text: w.subtitle || "" }), conteudo,
      this.caixasWizard(w.checks || []), this.erroWizard, botoes));
    this.desenharConteudoWizard(conteudo, w.content);
  }

  // The page's check boxes below its content, in their colour and weight; a
  // click goes to the server, whose page comes back as it keeps it.
  caixasWizard(caixas) {
    if (!caixas.length) return null;
    return el("div", { class: "assistente-caixas" }, caixas.map((c, i) => {
      const caixa = el("input", { type: "checkbox", id: `${this.instancia}-caixa-${i}`, name: c.caption });
      caixa.checked = !!c.checked;
      caixa.addEventListener("change", () => this.naGradeWizard("wizardCheck", { check: c.caption, checked: caixa.checked }));
      return estilizar(el("label", { class: "opcao-lista", for: caixa.id }, caixa, document.createTextNode(" " + c.caption)),
        { color: c.color || "", fontWeight: c.bold ? "bold" : "normal" });
    }));
  }

  desenharConteudoWizard(lugar, c) {
    if (c.kind === "form") {
      // The registry's own form, typed through the module API; the process saves it.
      this.telaWizard = new TelaCadastro(lugar, c.module, { detalhe: true });
      this.telaWizard.raiz.classList.add("em-assistente");
    } else if (c.kind === "grid") {
      this.desenharGradeWizard(lugar, c);
    } else if (c.kind === "text") {
      lugar.append(estilizar(el("p", { class: "assistente-texto", text: c.text }),
        { color: c.color || "grey", fontWeight: c.bold ? "bold" : "normal", fontSize: `${c.size || 10}pt` }));
    } else if (c.kind === "summary") {
      // Each line in its font and size; headings bold, workers blue, errors red, success green.
      lugar.append(el("div", { class: "resumo-execucao" }, c.lines.map((l) => estilizar(
        el("div", { class: "linha-resumo" + (l.error ? " erro-resumo" : ""), text: l.text }),
        { fontFamily: `"${l.font || "Courier"}", monospace`, fontSize: `${l.size || 10}pt`,
          fontWeight: l.bold ? "bold" : "normal", color: l.color || "" }))));
    } else if (c.kind === "report") {
      lugar.append(el("p", { class: "estado", text: "Relatório " + c.report }));
    }
  }

  // The page's grid. When the page lets it, "Inserir" opens a row of inputs
  // for the columns the person types ("Confirmar" or Enter posts it, Esc
  // drops it) and "Excluir" deletes the selected row; the server runs the
  // grid's checks and its questions, a refusal shown below the grid.
  desenharGradeWizard(lugar, c) {
    let selecionada = -1;
    let excluir = null;
    const corpo = el("tbody", {}, c.rows.map((linha, i) => el("tr", { tabindex: "-1", "data-row": String(i),
      onclick: (e) => {
        selecionada = i;
        for (const tr of corpo.querySelectorAll("tr[data-row]")) tr.classList.toggle("selecionada", tr === e.currentTarget);
        if (excluir) excluir.disabled = false;
      } }, c.columns.map((col) => {
      if (!c.edit || col.readOnly) return el("td", { text: textoBR(linha[col.field], col.type) });
      // Typed as in the process grids; left, the cell goes to the server.
      const entrada = el("input", { type: "text", name: col.field, value: textoBR(linha[col.field], col.type),
        "aria-label": col.caption, onchange: () => this.editarCelulaWizard(i, col.field, entrada.value) });
      ligarMascara(entrada, mascaraData(col));
      return el("td", {}, entrada);
    }))));
    lugar.append(el("table", { class: "grade" }, el("thead", {}, el("tr", {}, c.columns.map((col) => el("th", { text: col.caption })))), corpo));
    if (!c.insert && !c.delete) return;
    const barra = el("div", { class: "barra grade-assistente" });
    if (c.insert) barra.append(el("button", { type: "button", text: "Inserir", onclick: () => this.abrirLinhaWizard(corpo, barra, c) }));
    if (c.delete) {
      excluir = el("button", { type: "button", text: "Excluir", disabled: true,
        onclick: () => { if (selecionada >= 0) this.naGradeWizard("wizardDelete", { row: selecionada }); } });
      barra.append(excluir);
    }
    lugar.append(barra);
  }

  abrirLinhaWizard(corpo, barra, c) {
    const aberta = corpo.querySelector("tr.linha-nova");
    if (aberta) {
      const primeira = aberta.querySelector("input");
      if (primeira) primeira.focus();
      return;
    }
    const entradas = [];
    const linha = el("tr", { class: "linha-nova" }, c.columns.map((col) => {
      if (col.readOnly) return el("td", {});
      const entrada = el("input", { name: col.field, "aria-label": col.caption });
      entradas.push(entrada);
      return el("td", {}, entrada);
    }));
    const fechar = () => {
      linha.remove();
      confirmar.remove();
      cancelar.remove();
    };
    const gravar = () => this.naGradeWizard("wizardInsert",
      { values: entradas.filter((e) => e.value !== "").map((e) => ({ field: e.name, text: e.value })) });
    const confirmar = el("button", { type: "button", class: "primario", text: "Confirmar", onclick: gravar });
    const cancelar = el("button", { type: "button", text: "Cancelar", onclick: fechar });
    linha.addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        gravar();
      } else if (e.key === "Escape") {
        e.preventDefault();
        fechar();
      }
    });
    corpo.append(linha);
    barra.append(confirmar, cancelar);
    if (entradas[0]) entradas[0].focus();
  }

  // A change of the page's grid or check box: the page comes back as the server keeps it;
  // refused, the message shows and what was typed stays.
  async naGradeWizard(op, corpo) {
    this.erroWizard.textContent = "";
    try {
      const r = await operar("POST", naInstancia(this.instancia, op), corpo);
      this.mostrarWizard(r.result.wizard);
      return true;
    } catch (e) {
      if (this.erroWizard) this.erroWizard.textContent = e.message;
      return false;
    }
  }

  // A cell typed: refused, the page comes back as the server keeps it, with
  // the message.
  async editarCelulaWizard(linha, campo, texto) {
    if (await this.naGradeWizard("wizardEditCell", { row: linha, field: campo, text: texto })) return;
    const mensagem = this.erroWizard.textContent;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "wizard"), {});
      this.mostrarWizard(r.result.wizard);
    } catch (_) { /* the message below says enough */ }
    if (this.erroWizard) this.erroWizard.textContent = mensagem;
  }

  // The process's own close question (a wizard not finished asks before
  // what it holds is dropped).
  async podeFechar() {
    if (!this.areaWizard || this.areaWizard.hidden) return true;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "closeQuery"), {});
      return r.result.close !== false;
    } catch (e) {
      return !e.cancelado;
    }
  }

  async pressionarWizard(botao) {
    this.erroWizard.textContent = "";
    for (const b of this.areaWizard.querySelectorAll(".assistente-botoes button")) b.disabled = true;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "wizardButton"), { button: botao });
      if ((r.tree && r.tree.length) || (r.result.files && r.result.files.length))
        this.arvore.replaceChildren(arvoreMensagens(r.tree || []), listaArquivos(r.result.files));
      this.mostrarWizard(r.result.wizard);
    } catch (e) {
      // The page stays: shown again as the server keeps it, with the message.
      const mensagem = e.message;
      try {
        const r = await operar("POST", naInstancia(this.instancia, "wizard"), {});
        this.mostrarWizard(r.result.wizard);
      } catch (_) { /* the message below says enough */ }
      if (this.erroWizard) this.erroWizard.textContent = mensagem;
    }
  }

  // A grid process's grids after the run: ticks, filters, tool buttons and
  // the values beside them; every action answers with the grids as they are.
  async naGrade(op, corpo) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, op), corpo);
      if (r.tree) this.arvore.replaceChildren(arvoreMensagens(r.tree));
      this.desenharGrades(r.result);
      // A tool may set the panel's values (a card's status).
      if (op === "tool" && r.result.params) this.desenharParametros(r.result.params);
      // A tool that hands the ticked rows to a process opens its screen.
      if (r.result.openProcess) abrirProcessoPedido(r.result.openProcess);
      return r.result;
    } catch (e) {
      if (e.status === 400 && op === "grids") return null;  // a process without grids
      this.mostrarErro(e);
      return null;
    }
  }

  desenharGrades(g) {
    if (!this.grades) {
      this.grades = el("div", { class: "grades-processo" });
      this.raiz.append(this.grades);
    }
    const partes = [];
    for (const i of g.gauges || []) partes.push(el("div", { class: "indicador" }, el("meter", { min: 0, max: 100, value: i.value }), el("span", { text: `${i.caption} ${i.text}` })));
    for (const f of g.filters || [])
      partes.push(el("fieldset", { class: "filtro-grade", disabled: !f.enabled }, el("legend", { text: f.caption }),
        f.items.map((item, i) => el("label", {}, el("input", { type: "radio", name: `f-${this.instancia}-${f.name}`, checked: i === f.chosen,
          onchange: () => this.naGrade("gridFilter", { filter: f.name, item: i }) }), item))));
    if (g.widgets) this.desenharWidgetsProcesso(g.widgets);
    partes.push(el("div", { class: "barra" }, (g.tools || []).filter((t) => !t.hidden).map((t) =>
      el("button", { type: "button", text: t.caption, title: [t.hint, t.shortCut].filter(Boolean).join(" — "),
        onclick: () => this.naGrade("tool", { tool: t.name }) }))));
    // A form may place grids side by side (left, right) above one across the
    // bottom; the others go one below the other.
    const lado = el("div", { class: "grades-lado" });
    const abaixo = [];
    for (const grade of g.grids || []) {
      const colunas = grade.columns.filter((c) => c.visible);
      const marca = colunas.find((c) => c.tick);
      const comAcoes = grade.rows.some((l) => (l.actions || []).length);
      const cabecalho = el("tr", {}, colunas.map((c) => el("th", { text: c.caption })), comAcoes ? el("th", { text: "Ações" }) : null);
      const legendaFerramenta = (nome) => ((g.tools || []).find((t) => t.name === nome) || { caption: nome }).caption.replace(/ Cloud$/, "");
      if (marca) cabecalho.firstChild.replaceChildren(el("input", { type: "checkbox", "aria-label": "Marcar todos",
        onchange: (e) => this.naGrade("tick", { grid: grade.name, ticked: e.target.checked }) }));
      if (grade.deletable) cabecalho.append(el("th", { text: "" }));
      const linhas = grade.rows.map((linha, n) => el("tr", { ondblclick: () => this.abrirLinha(grade.name, n),
        class: n === grade.focused ? "focada" : "", "aria-selected": String(n === grade.focused),
        // The row the person focuses goes to the server, which the form's tools read.
        onclick: (e) => { if (n !== grade.focused && !e.target.closest("input, button")) this.naGrade("focusRow", { grid: grade.name, row: n }); } },
        colunas.map((c) => {
          const v = linha.values[c.field];
          const celula = estilizar(el("td"), { color: linha.colors[c.field] });
          if (c === marca) celula.append(el("input", { type: "checkbox", checked: Number(v) === 1,
            onchange: (e) => this.naGrade("tick", { grid: grade.name, rows: [n], ticked: e.target.checked }) }));
          else if (c.checkBox) celula.append(el("input", { type: "checkbox", name: c.field, "aria-label": c.caption || c.field,
            checked: Number(v) === 1, disabled: c.readOnly,
            onchange: (e) => this.editarCelula(grade.name, n, c.field, e.target.checked ? "1" : "0") }));
          else if (!c.readOnly) {
            // Typed as in the registries' forms; left, the cell goes to the process.
            const entrada = el("input", { type: "text", name: c.field, value: textoBR(v, c.type), "aria-label": c.caption,
              onchange: () => this.editarCelula(grade.name, n, c.field, entrada.value) });
            ligarMascara(entrada, mascaraData(c));
            celula.append(entrada);
          } else {
            const b = badge(g.widgets, c.field, v, textoBR(v, c.type));
            if (b) celula.append(b); else celula.textContent = textoBR(v, c.type);
          }
          return celula;
        }),
        comAcoes ? el("td", { class: "acoes-linha" }, (linha.actions || []).map((a) => el("button", { type: "button",
          class: "acao-linha", "data-tool": a, text: legendaFerramenta(a),
          onclick: (e) => { e.stopPropagation(); this.naGrade("rowTool", { grid: grade.name, row: n, tool: a }); } }))) : null,
        grade.deletable ? el("td", {}, el("button", { type: "button", class: "excluir-linha", text: "Excluir",
          onclick: () => this.naGrade("deleteRow", { grid: grade.name, row: n }) })) : null));
      const bloco = el("div", { class: "bloco-grade", "data-grid": grade.name, "data-position": grade.position || "" },
        el("h3", { text: grade.caption }), el("table", { class: "grade" }, el("thead", {}, cabecalho),
          el("tbody", {}, agruparLinhas(grade.totals, linhas, cabecalho.childElementCount, colunas)),
          grade.totals && Object.keys(grade.totals.sums).length ? el("tfoot", {}, linhaSomas(colunas, grade.totals.sums, "rodape-grade", "Total")) : null));
      if (grade.insertable) bloco.append(this.novaLinhaGrade(grade, colunas));
      if (grade.position === "left" || grade.position === "right") lado.append(bloco);
      else abaixo.push(bloco);
    }
    if (lado.childElementCount) partes.push(lado);
    partes.push(...abaixo);
    for (const aviso of g.notices || []) partes.push(el("p", { class: "aviso-grade", text: aviso }));
    this.grades.replaceChildren(...partes);
  }

  // A grid that takes new rows: its typed columns below it and "Incluir",
  // which sends the row; refused, the message is shown and the texts stay.
  novaLinhaGrade(grade, colunas) {
    const entradas = colunas.filter((c) => !c.readOnly && !c.tick && !c.checkBox).map((c) => {
      const entrada = el("input", { type: "text", name: c.field, "aria-label": c.caption || c.field, placeholder: c.caption || c.field });
      ligarMascara(entrada, mascaraData(c));
      return entrada;
    });
    const incluir = async () => {
      this.limparErros();
      const values = {};
      for (const e of entradas) if (e.value !== "") values[e.name] = e.value;
      await this.naGrade("insertRow", { grid: grade.name, values });
    };
    return el("div", { class: "nova-linha" }, entradas, el("button", { type: "button", text: "Incluir", onclick: incluir }));
  }

  // A cell typed: the grids come back with it; refused, its message is shown
  // and the grids come back as the process keeps them.
  async editarCelula(grade, linha, campo, texto) {
    this.limparErros();
    if (!(await this.naGrade("editCell", { grid: grade, row: linha, field: campo, text: texto })))
      await this.naGrade("grids", {});
  }

  async abrirLinha(grade, linha) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, "openRow"), { grid: grade, row: linha });
      const registro = r.result.registry;
      if (registro) abrirAction(registro.action, registro.name, registro.key);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

  fechar() {
    http("DELETE", `/api/instances/${encodeURIComponent(this.instancia)}`).catch(() => {});
  }
}

// The run's messages by kind: errors, warnings, listed items, information,
// closing lines and headings.
const kClassesMensagem = ["m-erro", "m-aviso", "m-item", "m-informacao", "m-avisofinal", "m-titulo"];
function arvoreMensagens(itens) {
  return el("ul", {}, itens.map((i) =>
    el("li", { class: kClassesMensagem[i.icon] || kClassesMensagem[i.kind] || "" },
      el("span", { text: i.text }), i.children && i.children.length ? arvoreMensagens(i.children) : null)));
}

// The files a run offered, fetched by id through the session.
function listaArquivos(arquivos) {
  if (!arquivos || !arquivos.length) return "";
  return el("div", { class: "arquivos" }, el("h3", { text: "Arquivos gerados" }),
    el("ul", {}, arquivos.map((a) => el("li", {},
      el("a", { href: `/api/files/${encodeURIComponent(a.id)}`, download: a.name, text: a.name }),
      el("span", { class: "tamanho", text: ` (${new Intl.NumberFormat("pt-BR").format(a.size)} bytes)` })))));
}

// The pages a run offered: links the person opens in a new tab, only https
// addresses (the server offers no other kind either).
function listaEnderecos(enderecos) {
  const seguros = (enderecos || []).filter((e) => /^https:\/\/[^\s"<>\\]+$/i.test(e.url || ""));
  if (!seguros.length) return "";
  return el("div", { class: "enderecos" }, el("h3", { text: "Páginas oferecidas" }),
    el("ul", {}, seguros.map((e) => el("li", {},
      el("a", { href: e.url, target: "_blank", rel: "noopener noreferrer", text: e.caption || e.url })))));
}

registrarTelas({
  cadastro: (area, descricao, opcoes) => new TelaCadastro(area, descricao, opcoes),
  processo: (area, descricao) => new TelaProcesso(area, descricao),
});
aoConcluir((resultado) => { if (resultado.synced) recarregarSincronizadas(resultado.synced); });
iniciar();
