// The module's own actions on a registry screen, part of TelaCadastro: its
// toolbar (each button with its shortcut, a check-style one pressed or
// not, each switched on and off by the answers), its drop-down options, a
// field's own button, and what an action asked to open (a help page, a
// registry, a process with the row's values).
import { naInstancia, operar } from "./api.js";
import { atalhoConfere, el, semAcelerador } from "./dom.js";
import { listaArquivos } from "./mensagens.js";
import { abrirAction, abrirProcessoPedido, podeSairDaTela } from "./rotas.js";

export class AcoesCadastro {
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
  // server stands on is the one shown, and every open detail reads its rows
  // again (a calculation wrote the items of the row it stands on).
  async depoisDeAgir(form) {
    this.aplicarForm(form);
    await this.carregarLinhas();
    this.recarregarDetalhesAbertos();
  }

  // What an action or a field's button asked to open: a help page in a tab
  // of its own; a registration in place of this screen (true: it opened).
  async abrirPedidos(form) {
    if (form.openAddress) window.open(form.openAddress, "_blank", "noopener");
    if (!form.openRegistry || !(await podeSairDaTela())) return false;
    const c = form.openRegistry;
    abrirAction(c.action, c.caption, c.key, c.insert);
    return true;
  }

  // The files an action offered (a transaction's XML), listed under the
  // toolbar until the next action.
  mostrarArquivos(arquivos) {
    if (!this.areaArquivos) {
      this.areaArquivos = el("div", { class: "arquivos-acao" });
      this.erro.before(this.areaArquivos);
    }
    this.areaArquivos.replaceChildren(listaArquivos(arquivos));
  }

  async executarAcao(a) {
    this.limparErros();
    this.mostrarArquivos(null);
    try {
      const corpo = { action: a.name };
      if (this.chave) corpo.key = this.chave;
      const r = await operar("POST", naInstancia(this.instancia, "action"), corpo);
      this.mostrarArquivos(r.result.files);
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
      this.mostrarArquivos(r.result.files);
      if (await this.abrirPedidos(r.result)) return;
      await this.depoisDeAgir(r.result);
    } catch (e) {
      this.mostrarErro(e);
    }
  }

}
