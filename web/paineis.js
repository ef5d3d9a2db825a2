// Panels: a parameter panel's items (a process's parameters, a registry's
// panel for its row: text, list, check box, check list, grid), the registry's
// panel drawn, typed and saved (part of TelaCadastro), and a screen's
// alerts and status cards above its grid.
import { naInstancia, operar } from "./api.js";
import { aviso, corBGR, ehData, ehLogico, el, estilizar, ligarMascara, limparErrosEntradas, marcarErroEntrada } from "./dom.js";

// A screen's alerts and status cards (cards run their action on a click);
// closed alerts stay closed for the screen's life.
export function desenharWidgets(w, aoClicarCartao, fechados) {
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


// One item of a parameter panel (a process's, or a registry's for its row):
// {entrada, erro, caixa}; `aoMudar(alias)` when the person changes it.
export function montarItemParametro(prefixo, p, aoMudar) {
  const id = `${prefixo}-${p.alias}`;
  let entrada;
  if (p.control === "checklist" && p.options && p.options.length) {
    entrada = montarListaMarcavel(id, p);
  } else if (p.control === "grid" && (p.columns || []).length) {
    entrada = montarGradeParametro(id, p);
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

// A grid item: its rows typed cell by cell (a date column with its mask),
// a new row typed below them and added by "Incluir", each row's "Excluir";
// its text is the rows joined by ";", a row's cells by "=". An added or
// deleted row, or a cell left changed, reaches the item.
function montarGradeParametro(id, p) {
  const colunas = p.columns;
  const caixa = el("div", { id, class: "grade-parametro", role: "group", title: p.hint || "" });
  caixa.dataset.grade = "1";
  const mudou = () => caixa.dispatchEvent(new Event("change"));
  const celula = (c, valor) => {
    const entrada = el("input", { autocomplete: "off", "aria-label": c.caption, "data-coluna": c.field });
    entrada.value = valor || "";
    ligarMascara(entrada, ehData(c.type) ? "99/99/9999" : "");
    entrada.disabled = p.enabled === false;
    return entrada;
  };
  const corpo = el("tbody");
  const linhaDe = (valores) => {
    const tr = el("tr", { "data-linha": "1" }, colunas.map((c, i) => el("td", {}, celula(c, valores[i]))));
    tr.append(el("td", {}, el("button", { type: "button", text: "Excluir", disabled: p.enabled === false,
      onclick: () => { tr.remove(); mudou(); } })));
    return tr;
  };
  for (const linha of String(p.value || "").split(";").map((l) => l.trim()).filter((l) => l))
    corpo.append(linhaDe(linha.split("=").map((v) => v.trim())));
  const novas = colunas.map((c) => celula(c, ""));
  // The new row's cells reach the item only through "Incluir".
  for (const n of novas) n.addEventListener("change", (e) => e.stopPropagation());
  const incluir = el("button", { type: "button", text: "Incluir", disabled: p.enabled === false, onclick: () => {
    if (novas.every((n) => !n.value.trim())) return;
    corpo.append(linhaDe(novas.map((n) => n.value.trim())));
    for (const n of novas) n.value = "";
    mudou();
  } });
  caixa.append(el("table", { class: "grade" },
    el("thead", {}, el("tr", {}, colunas.map((c) => el("th", { text: c.caption })), el("th", { text: "" }))),
    corpo,
    el("tfoot", {}, el("tr", {}, novas.map((n) => el("td", {}, n)), el("td", {}, incluir)))));
  return caixa;
}

export function textoItemParametro(entrada) {
  if (entrada.dataset && entrada.dataset.grade === "1")
    return [...entrada.querySelectorAll("tbody tr[data-linha]")]
      .map((tr) => [...tr.querySelectorAll("input")].map((c) => c.value.trim()).join("="))
      .filter((l) => l.replace(/=/g, "") !== "").join(";");
  if (entrada.dataset && entrada.dataset.lista === "1")
    return [...entrada.querySelectorAll("input[type=checkbox]:checked")].map((c) => c.value).join(";");
  return entrada.type === "checkbox" ? (entrada.checked ? "True" : "False") : entrada.value;
}


export class PainelCadastro {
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

}
