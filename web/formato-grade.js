// The one shape of a grid that grade.js draws, and, for now, the three
// answers of the server turned into it: a registry's rows (GET .../rows with
// the module's field definitions), a process's grids (the grids answer of a
// grid process) and a wizard page's grid. The server will send this shape
// directly for all three; until then this file is the only place that knows
// the three answers' own shapes.
//
// A grid:
// {
//   name:      "DadosEsquerda"   the grid's name in its screen ("" for a registry's only grid)
//   caption:   "Recibos"         the heading above it ("" for none)
//   position:  "left"|"right"|"" where its screen places it (process grids side by side)
//   columns: [{
//     field:    "SALARIO"        the name of the value in each row
//     caption:  "Salário"        the header's text
//     kind:     "text"|"integer"|"decimal"|"date"|"month"|"datetime"|"boolean"
//                                how a value without the server's text is shown and typed
//                                (1.234,56; dd/mm/aaaa; mm/aaaa; Sim/Não)
//     format:   {scale: 2, mask: "99/99/9999"}   decimals shown; the mask a typed cell follows
//     align:    "left"|"right"   (absent: numbers shown as text right, the rest left)
//     key:      true             the key column, kept in view when the grid scrolls sideways
//                                (none marked: the first column)
//     sortable: true             a header's click or Enter sorts by it
//     input:    ""|"text"|"check"|"tick"   how a cell is typed: not at all; a text sent when
//                                left; a check box sent as "1"/"0"; the row's tick (with
//                                "Marcar todos" in the header)
//     readOnly: true             a check box shown but not changed; no entry in the new row
//   }]
//   rows: [{
//     index:    3                the row's number in the server's answer: what every
//                                operation on the row names (editCell, focusRow, ...)
//     name:     "TruncarValor"   the row's own name, when it has one (a menu's item)
//     key:      {...}            the record's key (registries)
//     recNo:    12               the record's number (registries)
//     values:   {FIELD: value}   the raw values (JSON numbers, ISO dates, text)
//     texts:    {FIELD: "1.234,56"}       the server's text of a value, shown as it is
//     descriptions: {FIELD: "Pleno"}      a code's description, beside it
//     badges:   {FIELD: {text, color}}    a value drawn as a coloured label (CSS colour)
//     styles:   {FIELD: {color, backgroundColor}}   a cell's colours (CSS)
//     color:    "red"|"#1f7a3c"|""        the row's colour: a name colours its text
//     actions:  [{name, caption}]         the buttons of the row
//   }]
//   selection: {row: 3, kind: "current"|"focused"|"local"|"pick"|"none"}
//              the selected row's index; "current" the record the server stands on,
//              "focused" the row a process's tools read, "local" one only the page
//              marks, "pick" a lookup's (a click or Enter picks, nothing is marked)
//   paging:    {page: 0, size: 20, total: 57} | null   the server's page of the rows
//   sort:      {field: "SALARIO", descending: false} | null   the order the rows come in
//              (a registry's server sorts them; a process's and a wizard's grids the
//              page sorts, `ordenarNaPagina`, until their server does)
//   groups:    {expanded: true, list: [{caption, rows: [index...], sums: {FIELD: text}}]} | null
//   sums:      {FIELD: text} | null   the grid's sums, under all its rows
//   delete:    true                   each row has its delete button
//   insert:    {caption: "Incluir"} | null   the grid takes new rows typed below it
// }
import { corBGR, ehNumerico, especieDoTipo, mascaraData, mesmaChave } from "./dom.js";

function coluna(f, extras) {
  const mascara = mascaraData(f);
  return { field: f.field, caption: f.caption, kind: especieDoTipo(f), format: { scale: f.scale, mask: mascara || undefined },
    ...extras };
}

// A registry's page of rows. `campos`: the field definitions the grid shows;
// `linhas`: the rows answer's; `chave`: the server's current record
// (null in a lookup, which picks); `pagina`: {page, size, total}; `ordem`:
// "NAME", "-NAME" or "".
export function gradeDoCadastro({ campos, linhas, chave, escolher, pagina, ordem }) {
  const columns = campos.map((f) => coluna({ field: f.name, caption: f.label, type: f.type, scale: f.scale,
    displayFormat: f.displayFormat }, {
    key: !!f.key, sortable: true,
    // A code with its description (or a list's value) reads left to right, as its header.
    align: ehNumerico(f.type) && !f.description && !(f.values && f.values.length) ? "right" : "left",
  }));
  const rows = linhas.map((l, i) => ({
    index: i, key: l.key, recNo: l.recNo, values: l.value || {}, texts: l.text || {}, descriptions: l.description || {},
    color: l.color || "",
    // A colour as "#RRGGBB" paints the row's status cell, with white text.
    styles: /^#[0-9a-fA-F]{6}$/.test(l.color || "") ? { STATUS: { backgroundColor: l.color, color: "#fff" } } : {},
  }));
  const atual = escolher ? -1 : linhas.findIndex((l) => mesmaChave(l.key, chave));
  const decrescente = ordem.startsWith("-");
  return {
    name: "", caption: "", position: "", columns, rows,
    selection: { row: atual, kind: escolher ? "pick" : "current" },
    paging: pagina, sort: ordem ? { field: decrescente ? ordem.slice(1) : ordem, descending: decrescente } : null,
    groups: null, sums: null, delete: false, insert: null,
  };
}

// One grid of a process's grids answer; `g` the whole answer (its tools
// name the row's actions, its widgets the badges).
export function gradeDoProcesso(grade, g) {
  const visiveis = grade.columns.filter((c) => c.visible);
  const marca = visiveis.find((c) => c.tick);
  const columns = visiveis.map((c) => coluna({ field: c.field, caption: c.caption, type: c.type, displayFormat: c.displayFormat }, {
    readOnly: !!c.readOnly, input: c === marca ? "tick" : c.checkBox ? "check" : !c.readOnly ? "text" : "", sortable: c !== marca,
  }));
  const ferramenta = (nome) => ((g.tools || []).find((t) => t.name === nome) || { caption: nome }).caption.replace(/ Cloud$/, "");
  const badges = (g.widgets && g.widgets.badges) || [];
  const rows = grade.rows.map((l, n) => {
    const estilos = {}, rotulos = {};
    for (const c of visiveis) {
      if (l.colors && l.colors[c.field]) estilos[c.field] = { color: l.colors[c.field] };
      const b = badges.find((x) => x.field === c.field);
      if (!b) continue;
      const v = String(l.values[c.field]);
      const cor = b.colors[v];
      const texto = (b.texts || {})[v];
      rotulos[c.field] = { text: texto, color: corBGR(cor === undefined ? 0x808080 : cor) };
    }
    return { index: n, values: l.values, styles: estilos, badges: rotulos,
      actions: (l.actions || []).map((a) => ({ name: a, caption: ferramenta(a) })) };
  });
  const totais = grade.totals;
  return {
    name: grade.name, caption: grade.caption, position: grade.position || "", columns, rows,
    selection: { row: grade.focused === undefined ? -1 : grade.focused, kind: "focused" },
    paging: null, sort: null,
    groups: totais && totais.groups.length ? { expanded: !!totais.expanded, list: totais.groups } : null,
    sums: totais && Object.keys(totais.sums).length ? totais.sums : null,
    delete: !!grade.deletable, insert: grade.insertable ? { caption: "Incluir" } : null,
  };
}

// A wizard page's grid; `selecionada` the row the page marks.
export function gradeDoAssistente(c, selecionada) {
  const columns = c.columns.map((col) => coluna({ field: col.field, caption: col.caption, type: col.type, displayFormat: col.displayFormat },
    { readOnly: !!col.readOnly, input: c.edit && !col.readOnly ? "text" : "", sortable: true }));
  return {
    name: "", caption: "", position: "", columns, rows: c.rows.map((linha, i) => ({ index: i, values: linha })),
    selection: { row: selecionada, kind: "local" }, paging: null, sort: null, groups: null, sums: null,
    delete: !!c.delete, insert: c.insert ? { caption: "Inserir" } : null,
  };
}

// A form's read-only list: {columns: ["Mês", ...], rows: [["01/2025", ...]]},
// every cell a text as the server wrote it.
export function gradeDaLista(l) {
  const columns = (l.columns || []).map((caption, i) => ({ field: String(i), caption, kind: "text", format: {}, align: "left" }));
  const rows = (l.rows || []).map((r, n) => ({ index: n, values: Object.fromEntries(r.map((t, i) => [String(i), t])) }));
  return {
    name: l.name || "", caption: "", position: "", columns, rows, selection: { row: -1, kind: "none" },
    paging: null, sort: null, groups: null, sums: null, delete: false, insert: null,
  };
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

// A dialog-style insertion menu's items: caption and hint as its two columns.
export function gradeDosItens(itens, [colunaNome, colunaDica], escolhido) {
  const columns = [{ field: "caption", caption: colunaNome || "", kind: "text", format: {} },
    { field: "hint", caption: colunaDica || "", kind: "text", format: {} }];
  return {
    name: "", caption: "", position: "", columns,
    rows: itens.map((item, i) => ({ index: i, name: item.name, values: { caption: item.caption, hint: item.hint || "" } })),
    selection: { row: escolhido, kind: "local" }, paging: null, sort: null, groups: null, sums: null, delete: false, insert: null,
  };
}
