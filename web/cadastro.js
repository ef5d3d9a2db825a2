// A registry screen: the module's paged grid (sort by a header, the quick
// search and the filter, the export), the one current record the grid, the
// form and the server's cursor share, Incluir/Alterar/Excluir/Gravar as the
// module allows them, and the screens kept in step when a save elsewhere
// changed their rows. With `aoEscolher` it is a lookup: a row's click picks
// it. The form, the memo aids, the module's actions, the panel, the lookups
// and the details are its parts, each in its own file.
import { aoConcluir, liberarInstancia, naInstancia, operar } from "./api.js";
import { aviso, el, juntarPartes, mesmaChave, semAcelerador } from "./dom.js";
import { desenharGrade, desenharPaginacao, focarSelecionada } from "./grade.js";
import { AcoesCadastro } from "./acoes.js";
import { DetalhesCadastro } from "./detalhes.js";
import { FormularioCadastro, emEdicao } from "./formulario.js";
import { LookupsCadastro } from "./lookups.js";
import { MemoCadastro } from "./memo.js";
import { PainelCadastro } from "./paineis.js";
import { fecharTela, marcarEndereco, telaAtual } from "./rotas.js";

// The server's refusal of a query while a row is pending, said before asking.
const kConsultaEmEdicao = "Grave ou cancele o registro em edição antes de pesquisar, filtrar, ordenar ou mudar de página";

// The form's "editing" flags and the buttons they govern.
const kBotoesEdicao = [["insert", "incluir"], ["edit", "alterar"], ["delete", "excluir"], ["post", "gravar"]];

export class TelaCadastro {
  constructor(container, descricao, opcoes) {
    this.d = descricao;
    this.instancia = descricao.instance;
    this.opcoes = opcoes || {};
    this.pagina = 0;
    this.tamanho = 20;
    this.ordem = "";
    this.filtro = "";
    this.busca = "";
    this.gradeDoServidor = null;  // the rows answer's grid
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
    // The pinned fields stick below the editing buttons, however many lines these take.
    if (!lookup && !this.opcoes.detalhe)
      new ResizeObserver(() => this.raiz.style.setProperty("--altura-barra", barra.offsetHeight + "px")).observe(barra);
    if (!lookup) {
      this.areaPainel = el("div", { class: "painel-modulo", hidden: true });
      this.itensPainel = new Map();
      this.raiz.append(this.formulario, this.areaPainel, this.areaDetalhes);
      this.montarFormulario();
      this.montarIndiceSecoes();
      this.montarDetalhes();
      this.abrirDetalhesEmGrade();
      this.ligarTecladoFormulario();
      this.raiz.addEventListener("keydown", (e) => this.teclaCadastro(e));
      // Only what the person typed makes a pending row worth asking about.
      for (const tipo of ["input", "change"])
        this.formulario.addEventListener(tipo, (e) => { if (e.isTrusted && emEdicao(this.form)) this.digitado = true; });
    }
    this.aplicarForm(this.form);
  }

  // The quick search (plain text over the shown columns) and, folded away,
  // the filter expression for whoever needs more.
  // While a row is inserted or edited the grid keeps its query (the server
  // refuses another): the box goes back to what the grid shows.
  montarBusca() {
    const aplicar = () => { this.pagina = 0; this.carregarLinhas(); };
    const busca = el("input", { type: "search", class: "busca-rapida", placeholder: "Pesquisar", "aria-label": "Pesquisar" });
    busca.addEventListener("change", () => {
      if (this.consultaRecusada()) { busca.value = this.busca; return; }
      this.busca = busca.value; aplicar();
    });
    const filtro = el("input", { type: "search", class: "filtro-avancado", placeholder: "Filtro (ex.: NOME = 'Ana')", "aria-label": "Filtro" });
    filtro.addEventListener("change", () => {
      if (this.consultaRecusada()) { filtro.value = this.filtro; return; }
      this.filtro = filtro.value; aplicar();
    });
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


  async carregarLinhas() {
    try {
      const r = await operar("GET", naInstancia(this.instancia, "rows") + "?" + this.consultaDaGrade());
      // A refused filter's message goes once the grid loads again.
      if (this.erroDaGrade) this.erro.textContent = "";
      this.erroDaGrade = false;
      this.receberGrade(r.result.grid);
      if (await this.irParaChaveInicial()) return;
      this.mostrarRegistroAtual(r.result.form);
      this.desenharGrade();
      await this.incluirNovoInicial();
    } catch (e) {
      this.mostrarErro(e);
      this.erroDaGrade = !!this.erro.textContent;
    }
  }

  receberGrade(grade) {
    this.gradeDoServidor = grade;
    this.linhas = grade.rows;
    this.pagina = grade.paging.page;
  }

  // The server's grid as the screen stands now: the columns the form's last
  // answer shows, the current record highlighted (a lookup picks instead).
  gradeDaTela() {
    const g = this.gradeDoServidor;
    const estados = (this.form && this.form.fields) || {};
    const columns = g.columns.map((c) => (estados[c.field] ? { ...c, hidden: estados[c.field].visible === false } : c));
    const selection = this.opcoes.aoEscolher ? { row: -1, kind: "pick" }
      : { row: this.linhas.findIndex((l) => mesmaChave(l.key, this.chave)), kind: "current" };
    return { ...g, columns, selection };
  }

  desenharGrade() {
    if (!this.gradeDoServidor) return;
    const g = this.gradeDaTela();
    desenharGrade(this.grade, g, {
      selecionar: (i) => this.selecionar(this.linhas[i]),
      escolher: (i) => this.opcoes.aoEscolher(this.linhas[i]),
      ordenar: (campo) => this.ordenar(campo),
    });
    desenharPaginacao(this.paginacao, g.paging, (pagina) => this.irPara(pagina));
    this.marcarLinhaPendente();
  }

  // A row the form holds and the grid does not (a contract loaded into the
  // complete registration, a new row typed) is said beside the count.
  marcarLinhaPendente() {
    const aviso = this.paginacao.querySelector(".linha-pendente");
    const pendente = emEdicao(this.form) && !this.form.key;
    if (aviso && !pendente) aviso.remove();
    if (!aviso && pendente && this.paginacao.firstChild)
      this.paginacao.append(el("span", { class: "linha-pendente", text: "Registro no formulário, ainda não gravado" }));
  }

  // A search, filter, order or page asked while a row is pending: never
  // shown as if the row were saved.
  consultaRecusada() {
    if (!emEdicao(this.form)) return false;
    aviso(kConsultaEmEdicao, true);
    return true;
  }

  irPara(pagina) {
    if (this.consultaRecusada()) return;
    this.pagina = pagina;
    this.carregarLinhas();
  }

  ordenar(nome) {
    if (this.consultaRecusada()) return;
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
      focarSelecionada(this.grade);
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

  // A new record with these values typed, once, when the screen opens (the
  // leave a saved CAT offers to type).
  async incluirNovoInicial() {
    const valores = this.opcoes.novoRegistro;
    if (!valores) return;
    this.opcoes.novoRegistro = null;
    if (!(await this.acao("insert"))) return;
    for (const [nome, texto] of Object.entries(valores)) {
      try {
        const r = await operar("POST", naInstancia(this.instancia, "setField"), { name: nome, text: texto });
        this.aplicarForm(r.result);
      } catch (e) {
        this.mostrarErro(e);
        return;
      }
    }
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
      this.receberGrade(linhas.result.grid);
      this.mostrarRegistroAtual(linhas.result.form);
      this.desenharGrade();
      return true;
    } catch (e) {
      return false;  // gone since: the screen opens on its first row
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

  async acao(op, corpo) {
    this.limparErros();
    if (op === "insert" || op === "edit") this.digitado = false;
    try {
      const r = await operar("POST", naInstancia(this.instancia, op), corpo || {});
      this.aplicarForm(r.result);
      this.marcarLinhaPendente();
      if (!emEdicao(this.form)) this.digitado = false;
      if (!emEdicao(this.form)) await this.carregarLinhas();
      else if (op === "insert" || op === "edit") this.focarPrimeiroCampo();
      return r;
    } catch (e) {
      this.mostrarErro(e);
      return null;
    }
  }

  // Kept on the form when refused: the row stays as typed.
  async gravar() {
    // A field just left (the click on Gravar took its focus) is answered first.
    await this.camposRespondidos();
    if (this.recusados.size) {
      this.limparErros();
      this.resumirErros([...this.recusados].map(([field, error]) => ({ field, error })));
      const [campo] = this.recusados.keys();
      const c = this.entradas.get(campo);
      if (c && !c.entrada.disabled) c.entrada.focus();
      return;
    }
    const r = await this.acao("apply");
    if (r && r.result.saved) {
      aviso("Registro gravado");
      this.recarregarDetalhes();
      await this.abrirPedidos(r.result);
    }
  }

  // The server asks first (its question comes through operar) and deletes
  // the record the form shows, or refuses when that is not its current one.
  async excluir() {
    if (!this.chave) return;
    const r = await this.acao("delete", { key: this.chave });
    if (r) this.recarregarDetalhes();
  }


  // The grid's columns follow the fields the form's last answer shows.
  seguirColunasVisiveis() {
    if (!this.grade || !this.gradeDoServidor) return;
    const colunas = this.gradeDaTela().columns.filter((c) => !c.hidden).map((c) => c.field).join(";");
    if (this.colunasDesenhadas === undefined) this.colunasDesenhadas = colunas;
    if (colunas === this.colunasDesenhadas) return;
    this.colunasDesenhadas = colunas;
    if (this.grade.firstChild) this.desenharGrade();
  }

  // A row typed and not yet saved, here or in a detail: a row a module's
  // action left open with nothing typed asks nothing on leaving.
  temAlteracao() {
    return (emEdicao(this.form) && !!this.digitado) || this.detalhes.some((d) => d.temAlteracao());
  }

  // A long form's pages listed above them: a click goes to the page (its
  // first open field focused); a page holding a refused field is marked.
  montarIndiceSecoes() {
    const paginas = [...this.formulario.children].filter((c) => c.tagName === "FIELDSET" && !c.classList.contains("grupo-campos"));
    if (paginas.length < kPaginasComIndice) return;
    const itens = paginas.map((pagina) => {
      const titulo = pagina.querySelector(":scope > legend").textContent;
      pagina.dataset.page = titulo;
      return el("button", { type: "button", class: "secao", "data-page": titulo, text: titulo, tabindex: "-1", onclick: () => {
        pagina.scrollIntoView({ block: "start" });
        const campo = pagina.querySelector("input:not([disabled]):not([readonly]), select:not([disabled]), textarea:not([disabled])");
        if (campo) campo.focus({ preventScroll: true });
      } });
    });
    const indice = el("nav", { class: "indice-secoes", "aria-label": "Seções do formulário" }, itens);
    const fixos = this.formulario.querySelector(":scope > .campos-fixos");
    if (fixos) fixos.append(indice);
    else this.formulario.prepend(indice);
    const marcar = () => paginas.forEach((pagina, i) => {
      itens[i].classList.toggle("com-erro", !!pagina.querySelector(".campo.com-erro"));
      itens[i].hidden = ![...pagina.querySelectorAll(".campo")].some((c) => !c.hidden);
    });
    new MutationObserver(marcar).observe(this.formulario, { subtree: true, attributes: true, attributeFilter: ["class", "hidden"] });
    marcar();
  }

  // The keys of a desktop registry: Insert includes, F2 edits, Ctrl+S or
  // F10 saves, Delete (outside a field) asks and deletes the current row;
  // Esc cancels (the form's keys). A module's own shortcut on the key comes
  // first; a detail's keys are its own.
  async teclaCadastro(e) {
    if (e.defaultPrevented || this.opcoes.aoEscolher || document.querySelector("dialog[open]")) return;
    const campo = e.target.closest && e.target.closest("input, select, textarea, .CodeMirror");
    const nome = botaoDaTecla(e, !!campo);
    if (!nome) return;
    e.preventDefault();
    e.stopPropagation();
    const botao = this.botoes[nome];
    if (botao.disabled || botao.hidden) return;
    // What is being typed in the field goes before the save.
    const c = nome === "gravar" && [...this.entradas.values()].find((x) => x.entrada === e.target);
    if (c && c.entrada.dataset.digitado) await this.definirCampo(c.f.name, c.entrada);
    botao.click();
  }

  // A screen that asks before it closes (a distribution that does not add
  // up) is asked on the server; false keeps it open.
  async podeFechar() {
    if (!this.d.closeQuery) return true;
    try {
      const r = await operar("POST", naInstancia(this.instancia, "closeQuery"), {});
      return r.result.close !== false;
    } catch (e) {
      return !e.cancelado;
    }
  }

  fechar() {
    telasAbertas.delete(this.instancia);
    if (this.opcoes.detalhe || this.opcoes.aoEscolher) return;
    liberarInstancia(this.instancia);
  }
}

// A form of this many pages or more lists them above its fields.
const kPaginasComIndice = 4;

// The editing button a key asks for, or null.
function botaoDaTecla(e, emCampo) {
  if (e.altKey || e.shiftKey || e.metaKey) return null;
  if (e.ctrlKey) return e.key.toLowerCase() === "s" ? "gravar" : null;
  if (e.key === "F10") return "gravar";
  if (e.key === "Insert") return "incluir";
  if (e.key === "F2") return "alterar";
  if (e.key === "Escape") return "cancelar";
  if (e.key === "Delete" && !emCampo) return "excluir";
  return null;
}

// A key pressed with nothing focused, or on the menu (after a question left
// the focus there), reaches the registry on the page; Delete only from the
// screen itself or with nothing focused.
document.addEventListener("keydown", (e) => {
  const tela = telaAtual();
  if (!tela || !tela.teclaCadastro) return;
  const noMenu = e.target.closest && e.target.closest("#menu") && !e.target.closest("input");
  if (e.target === document.body || (noMenu && e.key !== "Delete")) tela.teclaCadastro(e);
});

// The parts of the screen, each in its own file, are methods of the screen.
juntarPartes(TelaCadastro, FormularioCadastro, MemoCadastro, AcoesCadastro, PainelCadastro, LookupsCadastro, DetalhesCadastro);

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
aoConcluir((resultado) => { if (resultado.synced) recarregarSincronizadas(resultado.synced); });
