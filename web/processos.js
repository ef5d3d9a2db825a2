// A process screen: its parameter panel (in groups; a folder chosen as
// files sent to the session), the run with its progress bar, the message
// tree, the files and pages it offered (a report's document opened in a tab
// of its own), a work area's menu (a navigation area's bar and tabs, a
// screen's trees: areanavegacao.js), and a grid
// process's grids (gauges, filters, tools, cards; ticks, typed cells, a
// row's actions, its delete, new rows) drawn by the one grid renderer. The
// wizard a run builds is assistentes.js's, a part of this screen.
import { http, liberarInstancia, naInstancia, operar } from "./api.js";
import { el, juntarPartes, limparErrosEntradas, marcarErroEntrada } from "./dom.js";
import { caixaDeGrade, desenharGrade, focarSelecionada, novaLinha, ordenarNaPagina, proximaOrdem } from "./grade.js";
import { AssistenteProcesso } from "./assistentes.js";
import { AreaNavegacao, desenharArvores } from "./areanavegacao.js";
import { arvoreMensagens, listaArquivos, listaEnderecos } from "./mensagens.js";
import { desenharWidgets, montarItemParametro, textoItemParametro } from "./paineis.js";
import { abrirAction, abrirProcessoPedido, fecharTela, podeSairDaTela } from "./rotas.js";

// The tab a report's document opens in, blank until the run offers it.
function abaDoDocumento() {
  const aba = window.open("", "_blank");
  if (aba) aba.opener = null;
  return aba;
}

// The first PDF or HTML the run offered, shown in its tab (through the
// session, inline); no document: the tab closes and the files stay listed.
function mostrarDocumento(aba, arquivos) {
  if (!aba) return;
  const doc = (arquivos || []).find((a) => /^(application\/pdf|text\/html)/.test(a.type || ""));
  if (doc) aba.location.href = `/api/files/${encodeURIComponent(doc.id)}?view=1`;
  else aba.close();
}

export class TelaProcesso {
  constructor(container, descricao) {
    this.d = descricao;
    this.instancia = descricao.instance;
    this.entradas = new Map();
    this.ordens = new Map();  // a grid's name -> the order its header's click chose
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
    this.desenharAvisos(descricao.warnings);
    this.desenharMenu(descricao.menu);
    // A navigation work area's bar and tabs, a screen's trees (areanavegacao.js).
    if (descricao.navigation) this.painel.before(new AreaNavegacao(this, descricao.navigation).raiz);
    if (descricao.trees) this.painel.before(desenharArvores(this, descricao.trees));
    this.desenharParametros(descricao.params);
    // A screen that lists its rows from the start shows them at once.
    if (descricao.widgets && (descricao.widgets.cards || []).length) this.naGrade("grids", {});
  }

  // A work area's warnings, above its menu.
  desenharAvisos(avisos) {
    if (!avisos || !avisos.length) return;
    this.painel.before(el("div", { class: "avisos-area", role: "status" },
      avisos.map((a) => el("p", { class: "aviso", text: a }))));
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
    if (this.d.upload && (p.control === "folder" || p.control === "file")) this.ligarEnvio(p.alias, item, p.control === "folder");
    return item.caixa;
  }

  // A folder (or a file) is never typed on the web: the person chooses files
  // (one file), sent into the session's own folder the run reads; the item
  // shows their names.
  ligarEnvio(alias, item, varios) {
    item.entrada.readOnly = true;
    const arquivos = el("input", { type: "file", multiple: varios, accept: this.d.upload.accept, "aria-label": varios ? "Arquivos" : "Arquivo" });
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
    // A document prints: its tab opens now, on the click (a tab opened after
    // the run would be a pop-up the browser blocks), and shows the document.
    let aba = this.d.document ? abaDoDocumento() : null;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "run"), { params }, (p) => this.mostrarProgresso(p));
      this.mostrarProgresso({ total: { total: 1, position: 1 }, text: r.result.completed ? "Processo concluído" : "Processo não concluído" });
      mostrarDocumento(aba, r.result.files);
      aba = null;
      this.arvore.replaceChildren(arvoreMensagens(r.tree || []), listaArquivos(r.result.files),
        listaEnderecos(r.result.links));
      if (r.result.params) this.desenharParametros(r.result.params);
      if (r.result.wizard) this.mostrarWizard(r.result.wizard);
      else if (r.result.completed) await this.naGrade("grids", {});
    } catch (e) {
      mostrarDocumento(aba, null);
      this.progresso.hidden = true;
      this.mostrarErro(e);
    } finally {
      this.executarBotao.disabled = false;
    }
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

  // A grid process's grids after the run: ticks, filters, tool buttons and
  // the values beside them; every action answers with the grids as they are.
  async naGrade(op, corpo) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, op), corpo);
      // What a tool said and the files it offered (the ticked row's XML), listed to be fetched.
      const arquivos = r.result.files || [];
      if (r.tree || arquivos.length) this.arvore.replaceChildren(arvoreMensagens(r.tree || []), listaArquivos(arquivos));
      this.desenharGrades(r.result);
      // A tool may set the panel's values (a card's status).
      if (op === "tool" && r.result.params) this.desenharParametros(r.result.params);
      // A tool that hands the ticked rows to a process opens its screen.
      if (r.result.openProcess) abrirProcessoPedido(r.result.openProcess);
      // A tool that opens a registration (a log of the rows' requests).
      const c = r.result.openRegistry;
      if (c && (await podeSairDaTela())) abrirAction(c.action, c.caption, c.key);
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
    // The grid whose row had the focus keeps it on its focused row.
    const comFoco = this.grades.contains(document.activeElement) && document.activeElement.tagName === "TR"
      ? document.activeElement.closest("[data-grid]").dataset.grid : null;
    this.ultimasGrades = g;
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
      const forma = ordenarNaPagina(grade, this.ordens.get(grade.name));
      const bloco = el("div", { class: "bloco-grade", "data-grid": grade.name, "data-position": forma.position },
        el("h3", { text: forma.caption }), desenharGrade(caixaDeGrade(), forma, this.eventosDaGrade(grade)));
      // Refused, the message is shown and the texts typed stay.
      const nova = novaLinha(forma, async (values) => {
        this.limparErros();
        await this.naGrade("insertRow", { grid: grade.name, values });
      });
      if (nova) bloco.append(nova);
      if (forma.position === "left" || forma.position === "right") lado.append(bloco);
      else abaixo.push(bloco);
    }
    if (lado.childElementCount) partes.push(lado);
    partes.push(...abaixo);
    for (const aviso of g.notices || []) partes.push(el("p", { class: "aviso-grade", text: aviso }));
    this.grades.replaceChildren(...partes);
    if (comFoco) focarSelecionada([...this.grades.querySelectorAll("[data-grid]")].find((b) => b.dataset.grid === comFoco));
  }

  // What the person does on a grid goes to the process, which answers with
  // the grids as they are: the row focused (the form's tools read it), a
  // double click opening the row's registry, a typed cell, the ticks, a
  // row's action and its delete.
  eventosDaGrade(grade) {
    return {
      // Sorted here, until the process sorts its grids: the order stays while the screen does.
      ordenar: (campo) => {
        this.ordens.set(grade.name, proximaOrdem(this.ordens.get(grade.name), campo));
        this.desenharGrades(this.ultimasGrades);
      },
      selecionar: (n) => { if (n !== grade.selection.row) this.naGrade("focusRow", { grid: grade.name, row: n }); },
      abrir: (n) => this.abrirLinha(grade.name, n),
      editar: (n, campo, texto) => this.editarCelula(grade.name, n, campo, texto),
      marcar: (linhas, marcado) => this.naGrade("tick", linhas ? { grid: grade.name, rows: linhas, ticked: marcado }
        : { grid: grade.name, ticked: marcado }),
      agir: (n, acao) => this.naGrade("rowTool", { grid: grade.name, row: n, tool: acao }),
      excluir: (n) => this.naGrade("deleteRow", { grid: grade.name, row: n }),
    };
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
    liberarInstancia(this.instancia);
  }
}

// The wizard is a part of the screen.
juntarPartes(TelaProcesso, AssistenteProcesso);
