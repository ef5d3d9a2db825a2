// The one grid renderer: a grid in the shape the server sends for every
// grid (docs/api.md, "The grid") drawn as a table (its headers, sorted by a click or Enter where the grid
// sorts; its rows under their groups with the sums; its cells as text, a
// code with its description, a badge, a typed cell, a check box or the row's
// tick; the row's actions and its delete), the paging bar under it and the
// block where a new row is typed. What the person does goes back to the
// screen through `eventos`; the screen talks to the server and draws again.
// A screen sets only what is its own: the registry's current record after
// a move, a lookup's "pick", a column its form hid since, the row a dialog
// marks, and the order of a grid the page sorts (ordenarNaPagina).
//
// eventos: {
//   selecionar(i)      a click on row i (not on its inputs), an arrow that moves to it
//   escolher(i)        a lookup's pick (click or Enter) when selection.kind is "pick"
//   abrir(i)           a double click
//   ordenar(campo)     a sortable header's click or Enter
//   paginar(pagina)    the paging bar's arrows
//   editar(i, campo, texto)   a typed cell left, a check box clicked ("1"/"0")
//   marcar(linhas|null, marcado)  the tick of rows [i] or of every row (null)
//   agir(i, acao)      a row's action button
//   excluir(i)         a row's delete button
//   incluir(valores)   the new row's {campo: texto}, by its button or Enter
// }
import { el, estilizar, ligarMascara, numeroBR, textoBR } from "./dom.js";

const kNumericas = new Set(["integer", "decimal"]);
const kMascaras = { date: "99/99/9999", month: "99/9999" };

// Numbers shown as text are right-aligned; a typed cell's entry stays where it starts.
const alinhaDireita = (c) => c.align === "right" || (!c.align && !c.input && kNumericas.has(c.kind));

// The column that stays in view when the grid scrolls sideways: the key, else the first.
const colunaFixa = (g) => g.columns.find((c) => c.key) || g.columns[0];

function classeDaColuna(g, c) {
  return [c === colunaFixa(g) ? "coluna-chave" : "", alinhaDireita(c) ? "numero" : ""].filter(Boolean).join(" ");
}

export function textoDaCelula(linha, c) {
  if (linha.texts && c.field in linha.texts) return linha.texts[c.field];
  return textoBR(linha.values[c.field], c.kind, c.format && c.format.scale);
}

// A row of sums under the grid's columns (the server's texts), its caption in
// the first cell left without a sum.
function linhaSomas(colunas, somas, classe, legenda) {
  return el("tr", { class: classe }, colunas.map((c, i) => el("td", { class: c.field in somas ? "numero" : "",
    text: c.field in somas ? somas[c.field] : i === 0 ? legenda : "" })));
}

function cabecalho(g, eventos) {
  const comAcoes = g.rows.some((l) => (l.actions || []).length);
  return el("tr", {}, g.columns.map((c) => {
    if (c.input === "tick")
      return el("th", { class: classeDaColuna(g, c), "data-field": c.field }, el("input", { type: "checkbox", "aria-label": "Marcar todos",
        onchange: (e) => eventos.marcar(null, e.target.checked) }));
    const ordem = g.sort && g.sort.field === c.field ? (g.sort.descending ? " ▼" : " ▲") : "";
    const ordenar = c.sortable && eventos.ordenar ? () => eventos.ordenar(c.field) : null;
    return el("th", { class: classeDaColuna(g, c), text: c.caption + ordem, "data-field": c.field,
      tabindex: ordenar ? "0" : undefined, onclick: ordenar || undefined,
      onkeydown: ordenar ? (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); ordenar(); } } : undefined });
  }), comAcoes ? el("th", { text: "Ações" }) : null, g.delete ? el("th", { text: "" }) : null);
}

// A cell as its column shows it: the tick, a check box, a typed text, a
// badge, or the text with the code's description beside it.
function celula(g, linha, c, eventos) {
  const td = estilizar(el("td", { class: classeDaColuna(g, c) }), (linha.styles || {})[c.field]);
  const v = linha.values[c.field];
  const texto = textoDaCelula(linha, c);
  if (c.input === "tick") {
    td.append(el("input", { type: "checkbox", checked: Number(v) === 1,
      onchange: (e) => eventos.marcar([linha.index], e.target.checked) }));
  } else if (c.input === "check") {
    td.append(el("input", { type: "checkbox", name: c.field, "aria-label": c.caption || c.field, checked: Number(v) === 1,
      disabled: !!c.readOnly, onchange: (e) => eventos.editar(linha.index, c.field, e.target.checked ? "1" : "0") }));
  } else if (c.input === "text") {
    const entrada = el("input", { type: "text", name: c.field, value: texto, "aria-label": c.caption,
      onchange: () => eventos.editar(linha.index, c.field, entrada.value) });
    ligarMascara(entrada, (c.format && c.format.mask) || kMascaras[c.kind]);
    td.append(entrada);
  } else {
    const b = (linha.badges || {})[c.field];
    if (b) td.append(estilizar(el("span", { class: "badge", text: b.text === undefined ? texto : b.text }), { backgroundColor: b.color }));
    else td.append(texto);
    const descricao = (linha.descriptions || {})[c.field];
    if (descricao) td.append(el("span", { class: "descricao-lookup", text: descricao }));
  }
  return td;
}

// The grid's rows, each under its group when the grid has groups (the
// group's caption across the grid, its rows hidden while the groups are
// closed, its sums below them).
function linhasDaGrade(g, eventos, largura) {
  const sel = g.selection || { row: -1, kind: "none" };
  const classeSelecao = sel.kind === "focused" ? "focada" : "selecionada";
  const comAcoes = g.rows.some((l) => (l.actions || []).length);
  const linhas = g.rows.map((linha) => {
    const marcada = sel.kind !== "pick" && sel.row >= 0 && linha.index === sel.row;
    const classe = marcada ? classeSelecao : linha.color && !linha.color.startsWith("#") ? "cor-" + linha.color : "";
    return el("tr", { class: classe, tabindex: "-1", "data-row": String(linha.index), "data-item": linha.name,
      "data-recno": linha.recNo === undefined ? undefined : String(linha.recNo),
      "data-color": linha.color === undefined ? undefined : linha.color,
      "aria-selected": sel.kind === "pick" || sel.kind === "none" ? undefined : String(marcada),
      onclick: (e) => {
        if (e.target.closest("input, button, a")) return;
        if (sel.kind === "pick") eventos.escolher(linha.index);
        else selecionarLinha(e.currentTarget, sel, eventos);
      },
      ondblclick: eventos.abrir ? (e) => { if (!e.target.closest("input, button")) eventos.abrir(linha.index); } : undefined,
    }, g.columns.map((c) => celula(g, linha, c, eventos)),
    comAcoes ? el("td", { class: "acoes-linha" }, (linha.actions || []).map((a) => el("button", { type: "button",
      class: "acao-linha", "data-tool": a.name, text: a.caption,
      onclick: (e) => { e.stopPropagation(); eventos.agir(linha.index, a.name); } }))) : null,
    g.delete ? el("td", {}, el("button", { type: "button", class: "excluir-linha", text: "Excluir",
      onclick: (e) => { e.stopPropagation(); eventos.excluir(linha.index); } })) : null);
  });
  const grupos = g.groups;
  if (!grupos || !grupos.list.length) return linhas;
  const porIndice = new Map(g.rows.map((l, i) => [l.index, linhas[i]]));
  const saida = [];
  for (const grupo of grupos.list) {
    saida.push(el("tr", { class: "grupo-grade" }, el("td", { colspan: String(largura), text: grupo.caption })));
    for (const n of grupo.rows) {
      const tr = porIndice.get(n);
      if (!tr) continue;
      if (!grupos.expanded) tr.hidden = true;
      saida.push(tr);
    }
    if (Object.keys(grupo.sums || {}).length) saida.push(linhaSomas(g.columns, grupo.sums, "rodape-grupo", "Subtotal"));
  }
  return saida;
}

// A row chosen: a "local" selection is the page's own and moves at once;
// the others go to the screen, which draws the grid as the server answers.
function selecionarLinha(tr, sel, eventos) {
  if (sel.kind === "local")
    for (const outra of tr.parentElement.querySelectorAll("tr[data-row]")) {
      outra.classList.toggle("selecionada", outra === tr);
      outra.setAttribute("aria-selected", String(outra === tr));
    }
  if (eventos.selecionar) eventos.selecionar(Number(tr.dataset.row));
}

// Arrows, Home and End move between rows (the selection follows, except in
// a lookup, where Enter picks the row); one row is the grid's tab stop.
function ligarTeclado(corpo, g, eventos) {
  const linhas = [...corpo.querySelectorAll("tr[data-row]:not([hidden])")];
  const sel = g.selection || { kind: "none" };
  const parada = corpo.querySelector("tr.selecionada, tr.focada") || linhas[0];
  if (parada) parada.tabIndex = 0;
  linhas.forEach((tr, i) => tr.addEventListener("keydown", (e) => {
    if (e.target !== tr || e.ctrlKey || e.altKey || e.shiftKey) return;
    const destino = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: linhas.length - 1 }[e.key];
    if (destino !== undefined) {
      e.preventDefault();
      const alvo = linhas[Math.max(0, Math.min(linhas.length - 1, destino))];
      alvo.focus();
      if (sel.kind !== "pick" && alvo !== tr) selecionarLinha(alvo, sel, eventos);
    } else if (e.key === "Enter" && sel.kind === "pick") {
      e.preventDefault();
      eventos.escolher(Number(tr.dataset.row));
    }
  }));
}

export function focarSelecionada(lugar) {
  const tr = lugar && lugar.querySelector("tr.selecionada, tr.focada");
  if (tr) tr.focus({ preventScroll: true });
}

// The grid drawn into `lugar` (a .grade-caixa); the row that had the focus
// keeps it on the row now selected.
export function desenharGrade(lugar, grade, eventos) {
  const g = semOcultas(grade);
  const cabeca = cabecalho(g, eventos);
  const largura = cabeca.childElementCount;
  const corpo = el("tbody", {}, linhasDaGrade(g, eventos, largura));
  ligarTeclado(corpo, g, eventos);
  const comFoco = lugar.contains(document.activeElement) && document.activeElement.tagName === "TR";
  const pe = g.sums && Object.keys(g.sums).length ? el("tfoot", {}, linhaSomas(g.columns, g.sums, "rodape-grade", "Total")) : null;
  lugar.replaceChildren(el("table", { class: "grade" }, el("thead", {}, cabeca), corpo, pe),
    g.rows.length ? "" : el("p", { class: "grade-vazia", text: "Nenhum registro" }));
  if (comFoco) focarSelecionada(lugar);
  return lugar;
}

// A column marked hidden is not drawn.
const semOcultas = (g) => (g.columns.some((c) => c.hidden) ? { ...g, columns: g.columns.filter((c) => !c.hidden) } : g);

// A new grid's place: scrolls sideways and down with its header in view.
export const caixaDeGrade = () => el("div", { class: "grade-caixa" });

// The paging bar's contents: ‹ Página n de m · total registro(s) ›.
export function desenharPaginacao(lugar, paging, paginar) {
  if (!paging) return lugar.replaceChildren();
  const paginas = Math.max(1, Math.ceil(paging.total / paging.size));
  lugar.replaceChildren(
    el("button", { type: "button", text: "‹", disabled: paging.page === 0, onclick: () => paginar(paging.page - 1) }),
    el("span", { text: `Página ${paging.page + 1} de ${paginas} · ${numeroBR(paging.total)} registro(s)` }),
    el("button", { type: "button", text: "›", disabled: paging.page + 1 >= paginas, onclick: () => paginar(paging.page + 1) }));
  return lugar;
}

// A grid that takes new rows: its typed columns below it and the insert
// button (Enter does the same, Esc clears what was typed); refused, the
// texts stay for the person to mend.
export function novaLinha(grade, incluir) {
  const g = semOcultas(grade);
  if (!g.insert) return null;
  const entradas = g.columns.filter((c) => !c.readOnly && c.input !== "tick" && c.input !== "check").map((c) => {
    const entrada = el("input", { type: "text", name: c.field, "aria-label": c.caption || c.field, placeholder: c.caption || c.field });
    ligarMascara(entrada, (c.format && c.format.mask) || kMascaras[c.kind]);
    return entrada;
  });
  const enviar = () => {
    const valores = {};
    for (const e of entradas) if (e.value !== "") valores[e.name] = e.value;
    incluir(valores);
  };
  return el("div", { class: "nova-linha", onkeydown: (e) => {
    if (e.target.tagName !== "INPUT") return;
    if (e.key === "Enter") { e.preventDefault(); enviar(); }
    else if (e.key === "Escape") { e.preventDefault(); e.stopPropagation(); for (const x of entradas) x.value = ""; }
  } }, entradas, el("button", { type: "button", text: g.insert.caption || "Incluir", onclick: enviar }));
}

// The order after a sortable header's click: ascending, then descending, then the server's own.
export function proximaOrdem(ordem, campo) {
  if (!ordem || ordem.field !== campo) return { field: campo, descending: false };
  return ordem.descending ? null : { field: campo, descending: true };
}

const kOrdemBR = new Intl.Collator("pt-BR", { numeric: true, sensitivity: "base" });
const vazio = (v) => v === null || v === undefined || v === "";
// Two values in ascending order, `sinal` -1 for descending; the empty ones last either way.
function compararValores(a, b, sinal) {
  if (vazio(a) || vazio(b)) return vazio(a) - vazio(b);
  if (typeof a === "number" && typeof b === "number") return sinal * (a - b);
  return sinal * kOrdemBR.compare(String(a), String(b));
}

// A grid the page sorts itself: its rows (and each group's) by the column's
// raw value, numbers as numbers, texts in pt-BR order, the server's order
// among equals; each row keeps its index.
export function ordenarNaPagina(forma, ordem) {
  const c = ordem && forma.columns.find((x) => x.field === ordem.field && x.sortable);
  if (!c) return { ...forma, sort: null };
  const sinal = ordem.descending ? -1 : 1;
  const rows = [...forma.rows].sort((a, b) =>
    compararValores(a.values[c.field], b.values[c.field], sinal) || a.index - b.index);
  const posicao = new Map(rows.map((l, i) => [l.index, i]));
  const groups = forma.groups && { ...forma.groups,
    list: forma.groups.list.map((g) => ({ ...g, rows: [...g.rows].sort((a, b) => posicao.get(a) - posicao.get(b)) })) };
  return { ...forma, rows, groups, sort: { field: c.field, descending: !!ordem.descending } };
}
