// A registry's details, part of TelaCadastro: a tab for every declared
// detail (shown only for the rows that have it), a master-detail grid's
// detail opened under the grid at once, and every open level following the
// master's current row and its switches.
import { naInstancia, operar } from "./api.js";
import { el, semAcelerador } from "./dom.js";

export class DetalhesCadastro {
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
      this.detalhes.push(new this.constructor(caixa, r.result, { detalhe: true }));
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
}
