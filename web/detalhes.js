// A registry's details, part of TelaCadastro: a tab for every declared
// detail (shown only for the rows that have it), a master-detail grid's
// detail opened under the grid at once, and every open level following the
// master's current row and its switches. A class declared more than once
// (one tab per page of a template) is told apart by its instance name, and
// the tabs follow the details the module declares as its row changes.
import { naInstancia, operar } from "./api.js";
import { el, semAcelerador } from "./dom.js";

const chaveDetalhe = (d) => `${d.class}\u001f${d.name || ""}`;

export class DetalhesCadastro {
  // A tab for every declared detail (a row may show one the first did not).
  montarDetalhes() {
    this.abasDetalhes = new Map();
    for (const d of this.d.declaredDetails || this.d.details || []) this.montarAbaDetalhe(d);
  }

  montarAbaDetalhe(d) {
    const caixa = el("div", { class: "detalhe" });
    const botao = el("button", { type: "button", text: semAcelerador(d.title || d.name || d.class), onclick: () => this.abrirDetalhe(d, caixa, botao) });
    const aba = el("div", { "data-detail": d.class, "data-detail-name": d.name || "" }, botao, caixa);
    aba._detalhe = d;
    this.abasDetalhes.set(chaveDetalhe(d), aba);
    this.areaDetalhes.append(aba);
    return aba;
  }

  // The module's declared details now: a tab gone from them goes with what
  // it opened, a new one is added in its place in the order.
  acompanharDetalhesDeclarados(lista) {
    if (!this.abasDetalhes || !lista) return;
    const agora = new Map(lista.map((d) => [chaveDetalhe(d), d]));
    const antes = [...this.abasDetalhes.keys()];
    if (antes.length === agora.size && antes.every((chave, i) => chaveDetalhe(lista[i]) === chave)) return;
    for (const [chave, aba] of this.abasDetalhes) {
      if (agora.has(chave)) continue;
      const aberto = aba._aberto;
      if (aberto) this.detalhes = this.detalhes.filter((x) => x !== aberto);
      aba.remove();
      this.abasDetalhes.delete(chave);
    }
    for (const d of lista) {
      const chave = chaveDetalhe(d);
      const aba = this.abasDetalhes.get(chave) || this.montarAbaDetalhe(d);
      this.areaDetalhes.append(aba);
    }
  }

  // The details follow the current row: one it does not show is hidden,
  // tab and panel, until a row shows it again.
  aplicarDetalhesVisiveis(visiveis) {
    if (!this.abasDetalhes || !visiveis) return;
    for (const aba of this.abasDetalhes.values()) aba.hidden = visiveis[aba._detalhe.class] === false;
  }

  async abrirDetalhe(d, caixa, botao) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, "detail"), { class: d.class, name: d.name || "" });
      botao.hidden = true;
      const aberto = new this.constructor(caixa, r.result, { detalhe: true });
      const aba = this.abasDetalhes.get(chaveDetalhe(d));
      if (aba) aba._aberto = aberto;
      this.detalhes.push(aberto);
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
      const aba = this.abasDetalhes.get(chaveDetalhe(d));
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
}
