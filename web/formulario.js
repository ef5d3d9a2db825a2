// The registry screen's form, part of TelaCadastro: the fields built from
// the module's definitions (pinned ones above, pages as fieldsets, the
// captioned groups of fields as boxes or separators within them, a
// rows-by-columns set of fields as one table, the module's free inputs
// below the field each names, its read-only lists), a field typed and sent
// as it is left, the values and control states of each answer (its status
// labels, totals, widgets), Enter and Esc, and the errors on their fields.
import { naInstancia, operar } from "./api.js";
import {
  agruparNumero, ehFracionario, ehLogico, ehNumerico, el, ligarAgrupamento, ligarMascara, limparErrosEntradas,
  marcarErroEntrada, mascaraData, semAcelerador, tipoDe, valoresSimNao,
} from "./dom.js";
import { caixaDeGrade, desenharGrade } from "./grade.js";
import { desenharWidgets } from "./paineis.js";

// A row is being typed (inserted or edited) while the form's state says so.
export const emEdicao = (form) => form && /edit|insert/i.test(form.state || "");

export class FormularioCadastro {
  // Pinned fields in a strip above the pages, then each page's fields.
  montarFormulario() {
    const fixos = [];
    const paginas = new Map();
    // The module's free inputs go below the field each names, the others after every field.
    const livres = (this.d.inputs || []).filter((i) => !i.hidden).map((i) => this.campoLivre(i));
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
      if (!paginas.has(pagina)) paginas.set(pagina, { caixas: [], grupo: null });
      this.porNoGrupo(paginas.get(pagina), f.group, caixas);
    }
    if (fixos.length) this.formulario.append(el("div", { class: "campos-fixos" }, fixos));
    for (const [pagina, { caixas: campos }] of paginas) {
      if (!pagina) this.formulario.append(...campos);
      else this.formulario.append(el("fieldset", { class: "formulario" }, el("legend", { text: pagina }), campos));
    }
    for (const g of grades.values()) this.montarQuadroCampos(g.lugar, g.campos);
    const nomes = new Set(this.d.fields.filter((f) => !(f.grid && f.grid.name)).map((f) => f.name.toUpperCase()));
    for (const l of livres) if (!l.after || !nomes.has(l.after.toUpperCase())) this.formulario.append(this.montarCampo(l));
    // The module's read-only lists, small grids under the fields.
    this.areaListas = el("div", { class: "listas-formulario" });
    this.formulario.append(this.areaListas);
  }

  // The fields of one group that follow each other on a page are one group:
  // a box with its caption around them, or a separator's caption with a rule
  // above them; a field of no group ends it.
  porNoGrupo(pagina, grupo, caixas) {
    const mesmo = grupo && pagina.grupo && pagina.grupo.caption === grupo.caption && pagina.grupo.kind === grupo.kind;
    if (!grupo) {
      pagina.grupo = null;
      pagina.caixas.push(...caixas);
      return;
    }
    if (!mesmo) {
      pagina.grupo = grupo;
      if (grupo.kind === "separator") {
        pagina.destino = null;
        pagina.caixas.push(el("div", { class: "separador-campos", role: "heading", "aria-level": "3", text: grupo.caption }));
      } else {
        pagina.destino = el("fieldset", { class: "grupo-campos" }, el("legend", { text: grupo.caption }));
        pagina.caixas.push(pagina.destino);
      }
    }
    if (pagina.destino) pagina.destino.append(...caixas);
    else pagina.caixas.push(...caixas);
  }

  // A grid's fields as one table: a row per row title, a column per column
  // title, ordered by their numbers (then as the fields first name them);
  // each cell holds its field's editor, captioned by the row and column.
  montarQuadroCampos(lugar, campos) {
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
      values: simNao ? [{ caption: "Sim", value: "1" }, { caption: "Não", value: "0" }] : (i.values || []),
      lookup: i.lookup || null, description: false, button: false, browse: !!i.browse,
    };
  }

  // Each list with rows as a captioned table; a list without rows is hidden.
  desenharListas(listas) {
    if (!this.areaListas) return;
    this.areaListas.replaceChildren(...(listas || []).map((l) => el("section", { class: "lista-formulario", "data-list": l.name, hidden: !l.grid.rows.length },
      l.caption ? el("h4", { text: l.caption }) : "",
      desenharGrade(caixaDeGrade(), l.grid, {}))));
  }

  montarCampo(f) {
    const id = `c-${this.instancia}-${f.name}`;
    let entrada;
    // A yes/no list of a field is a check box holding the list's two values.
    const simNao = !f.livre && valoresSimNao(f.values);
    if (simNao) {
      entrada = el("input", { id, name: f.name, type: "checkbox" });
      entrada.dataset.sim = simNao.sim;
      entrada.dataset.nao = simNao.nao;
    } else if (f.values && f.values.length) {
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
    if (entrada.type !== "checkbox") return entrada.value;
    if ("sim" in entrada.dataset) return entrada.checked ? entrada.dataset.sim : entrada.dataset.nao;
    return entrada.checked ? "True" : "False";
  }

  definirTextoDaEntrada(entrada, texto, valor) {
    if (entrada.type === "checkbox" && "sim" in entrada.dataset)
      entrada.checked = valor !== null && valor !== undefined ? String(valor).trim() === entrada.dataset.sim : texto === "Sim";
    else if (entrada.type === "checkbox") entrada.checked = valor === true || /^(true|sim|s|1)$/i.test(texto || "");
    else if (entrada.tagName === "SELECT") entrada.value = valor === null || valor === undefined ? "" : String(valor);
    else entrada.value = entrada.dataset.agrupar ? agruparNumero(texto || "") : texto || "";
    if (entrada._cm && entrada._cm.getValue() !== entrada.value) entrada._cm.setValue(entrada.value);
    if (entrada._quill) entrada._quill.mostrarHTML(entrada.value);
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
      // The form the row's value is typed in ("hh:mm" for an hours reference),
      // the field's own hint (a competence's mm/aaaa) left alone.
      const dica = (v && v.placeholder) || "";
      if (dica || c.entrada.dataset.dicaLinha) {
        c.entrada.placeholder = dica;
        c.entrada.dataset.dicaLinha = dica;
      }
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
        if (c.quill) c.quill.enable(livre);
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
    this.acompanharDetalhesDeclarados(form.declaredDetails);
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

  limparErros() {
    limparErrosEntradas(this.erro, this.entradas);
    this.marcarRecusados();
  }

  // A value the server refused stays marked on its field until it is typed again.
  marcarRecusados() {
    if (!emEdicao(this.form)) this.recusados.clear();
    for (const [campo, mensagem] of this.recusados) marcarErroEntrada(this.entradas, { campo, message: mensagem });
  }

  // A field's error goes on its field; any other above the grid. A save
  // refused on fields also lists them all above the form, each a link to
  // its field.
  mostrarErro(e) {
    const c = marcarErroEntrada(this.entradas, e);
    if (c) {
      if (e.campos && e.campos.length) this.resumirErros(e.campos);
      if (!c.entrada.disabled) c.entrada.focus();
    } else if (!e.cancelado || e.message !== "Operação cancelada") {
      this.erro.textContent = e.message;
    }
  }

  resumirErros(campos) {
    const itens = campos.map((x) => {
      const c = this.entradas.get(x.field);
      return c && el("li", {}, el("button", { type: "button", class: "link-erro", text: `${c.f.label}: ${x.error}`,
        onclick: () => { if (!c.entrada.disabled) c.entrada.focus(); } }));
    }).filter(Boolean);
    if (!itens.length) return;
    this.erro.replaceChildren(el("p", { text: itens.length === 1 ? "1 campo a corrigir:" : `${itens.length} campos a corrigir:` }),
      el("ul", { class: "resumo-erros" }, itens));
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

  // Fields are sent one after the other, in the order they were left: the
  // server takes them in that order and the form shows the last answer, never
  // an earlier one that arrived late (fields typed fast, then Tab, Tab, Tab).
  definirCampo(nome, entrada) {
    const c = this.entradas.get(nome);
    c.erro.textContent = "";
    c.caixa.classList.remove("com-erro");
    delete entrada.dataset.digitado;
    const texto = this.textoDaEntrada(entrada);
    const envio = (this.camposEmEnvio || Promise.resolve()).then(() => this.enviarCampo(nome, texto));
    this.camposEmEnvio = envio;
    return envio;
  }

  // Every field left so far has had its answer (a save waits for them).
  async camposRespondidos() {
    if (this.camposEmEnvio) await this.camposEmEnvio;
  }

  async enviarCampo(nome, texto) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, "setField"), { name: nome, text: texto });
      this.recusados.delete(nome);
      this.aplicarForm(r.result);
      this.recarregarDetalhesAbertos();
    } catch (e) {
      if (e.campo === nome) this.recusados.set(nome, e.message);
      this.mostrarErro(e);
    }
  }

}
