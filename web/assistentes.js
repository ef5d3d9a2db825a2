// The wizard a process's run built and the server keeps, part of
// TelaProcesso: the side list of pages (the current one marked), the page's
// title, subtitle and content (the registry's own form, a grid, a text, the
// run's summary), its check boxes and its buttons; a button, a check box or
// a change of the page's grid goes to the server, whose answer is the page
// as it keeps it (a refusal's message shown below). The parameters wait
// behind it.
import { naInstancia, operar } from "./api.js";
import { el, estilizar } from "./dom.js";
import { TelaCadastro } from "./cadastro.js";
import { caixaDeGrade, desenharGrade, novaLinha, ordenarNaPagina, proximaOrdem } from "./grade.js";
import { arvoreMensagens, listaArquivos } from "./mensagens.js";

export class AssistenteProcesso {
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
    this.paginaWizard = aberto ? w.current : -1;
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

  // The page's grid. When the page lets it, its cells are typed (each sent
  // as it is left), new rows typed below it are inserted and a row's
  // "Excluir" deletes it; the server runs the grid's checks and its
  // questions, a refusal shown below the grid.
  // A header's click sorts the page's rows here; the order stays while the page does.
  desenharGradeWizard(lugar, c) {
    const forma = c.grid;
    const caixa = caixaDeGrade();
    const pagina = this.paginaWizard;
    const desenhar = () => desenharGrade(caixa, ordenarNaPagina(forma, this.ordemWizard && this.ordemWizard.pagina === pagina
      ? this.ordemWizard.ordem : null), {
      ordenar: (campo) => {
        const antes = this.ordemWizard && this.ordemWizard.pagina === pagina ? this.ordemWizard.ordem : null;
        this.ordemWizard = { pagina, ordem: proximaOrdem(antes, campo) };
        desenhar();
      },
      editar: (i, campo, texto) => this.editarCelulaWizard(i, campo, texto),
      excluir: (i) => this.naGradeWizard("wizardDelete", { row: i }),
    });
    lugar.append(desenhar());
    const nova = novaLinha(forma, (valores) => this.naGradeWizard("wizardInsert",
      { values: Object.entries(valores).map(([field, text]) => ({ field, text })) }));
    if (nova) lugar.append(nova);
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
}
