// A navigation work area of a process screen: its pages, the navigation
// bar's groups and items (captions with their counts, an item without a
// handler disabled, its hint as tooltip), the detail tabs (one current,
// "×" closes one that may be closed), the current tab's rows drawn by the
// one grid renderer (a click moves the tab's module to the row, its lower
// part follows), its lower part ("Alterações no Sistema", "Visualizar XML"
// and the field viewer's text as plain text) and the charts tab's charts,
// drawn as bars of their slices. And a screen's trees: each node a button
// that picks it. What an item asks to open opens as any request does.
import { naInstancia, operar } from "./api.js";
import { el, estilizar, semAcelerador } from "./dom.js";
import { caixaDeGrade, desenharGrade } from "./grade.js";
import { abrirAction, abrirProcessoPedido, podeSairDaTela } from "./rotas.js";

export class AreaNavegacao {
  constructor(tela, navegacao) {
    this.tela = tela;
    this.instancia = tela.instancia;
    this.raiz = el("div", { class: "area-navegacao" });
    this.desenhar(navegacao);
  }

  async agir(operacao, corpo) {
    this.tela.limparErros();
    try {
      const r = await operar("POST", naInstancia(this.instancia, operacao), corpo || {});
      this.desenhar(r.result.navigation);
      if (r.result.openProcess) return abrirProcessoPedido(r.result.openProcess);
      const c = r.result.openRegistry;
      if (c && (await podeSairDaTela())) abrirAction(c.action, c.caption, c.key || null);
    } catch (e) {
      this.tela.mostrarErro(e);
    }
  }

  desenhar(n) {
    if (!n) return;
    this.n = n;
    const paginas = el("div", { class: "abas-area", role: "tablist" }, n.pages.map((p) =>
      el("button", { type: "button", role: "tab", class: p === n.page ? "ativa" : "", text: semAcelerador(p),
        "aria-selected": String(p === n.page), onclick: () => this.agir("navPage", { page: p }) })));
    const grupos = el("nav", { class: "barra-navegacao", "aria-label": "Navegação" }, n.groups
      .filter((g) => g.page === n.page)
      .map((g) => el("section", { class: "grupo-navegacao" }, el("h3", { text: g.caption }),
        el("ul", {}, g.items.map((i) => el("li", {}, el("button", { type: "button", class: "item-navegacao",
          text: semAcelerador(i.caption), title: [i.hint, i.shortCut].filter(Boolean).join(" · "),
          disabled: !i.enabled, onclick: () => this.agir("navItem", { item: i.name }) })))))));
    const abas = n.tabs.filter((a) => a.page === n.page);
    const barraAbas = el("div", { class: "abas-detalhe", role: "tablist" }, abas.map((a) => el("span", { class: a.name === n.tab ? "aba ativa" : "aba" },
      el("button", { type: "button", role: "tab", text: a.caption, onclick: () => this.agir("navTab", { tab: a.name }) }),
      a.closable ? el("button", { type: "button", class: "fechar-aba", title: "Fechar", text: "×",
        onclick: () => this.agir("navCloseTab", { tab: a.name }) }) : "")));
    const atual = abas.find((a) => a.name === n.tab);
    const conteudo = el("div", { class: "conteudo-aba" });
    if (atual) this.desenharAba(conteudo, atual);
    // The bar on the left of the tabs (the page's style sheet may place them otherwise).
    estilizar(grupos, { flex: "0 0 16em" });
    const detalhes = estilizar(el("div", { class: "detalhes-area" }, barraAbas, conteudo), { flex: "1 1 auto", minWidth: "0" });
    this.raiz.replaceChildren(paginas, estilizar(el("div", { class: "corpo-area" }, grupos, detalhes),
      { display: "flex", gap: "1em", alignItems: "flex-start" }));
  }

  desenharAba(lugar, aba) {
    for (const g of aba.charts || []) lugar.append(desenharGrafico(g));
    if (aba.grid) lugar.append(this.gradePropria(aba));
    if (aba.instance && aba.kind === "area") {
      this.areaDaAba(lugar, aba);
    } else if (aba.instance && aba.kind === "process") {
      lugar.append(this.processoDaAba(aba));
    } else if (aba.instance) {
      const caixa = caixaDeGrade();
      lugar.append(caixa);
      this.lerLinhas(caixa, aba);
    }
    if (aba.origin) {
      lugar.append(el("div", { class: "painel-origem" },
        el("section", {}, el("h4", { text: aba.origin.caption }), el("pre", { class: "origem", text: aba.origin.text || "" })),
        el("section", {}, el("div", { class: "barra" },
          el("button", { type: "button", text: aba.viewer.button, onclick: () => this.agir("navViewer", { tab: aba.name }) }),
          el("h4", { text: aba.viewer.title })), el("pre", { class: "visualizador-xml", text: aba.viewer.text || "" }))));
    }
  }

  // A tab holding a work area of its own (the combined area's tabs): drawn
  // inside the tab, worked on its own instance.
  async areaDaAba(lugar, aba) {
    const tela = { instancia: aba.instance, limparErros: () => this.tela.limparErros(), mostrarErro: (e) => this.tela.mostrarErro(e) };
    try {
      const r = await operar("POST", naInstancia(aba.instance, "navigation"), {});
      lugar.append(new AreaNavegacao(tela, r.result.navigation).raiz);
    } catch (e) {
      this.tela.mostrarErro(e);
    }
  }

  // A tab holding a process (the DCTFWeb screen): its run, its answer below.
  processoDaAba(aba) {
    const resposta = el("p", { class: "resposta-processo" });
    const executar = async () => {
      this.tela.limparErros();
      try {
        await operar("POST", naInstancia(aba.instance, "run"), { params: {} });
        resposta.textContent = "Processo concluído";
      } catch (e) {
        this.tela.mostrarErro(e);
      }
    };
    return el("div", { class: "processo-aba" }, el("button", { type: "button", text: "Executar", onclick: executar }), resposta);
  }

  // A tab's own grid: a click makes the row current, a double click opens it.
  gradePropria(aba) {
    const g = aba.grid;
    return el("div", { class: "grade-caixa" }, el("table", { class: "grade" },
      el("thead", {}, el("tr", {}, g.columns.map((c) => el("th", { text: c })))),
      el("tbody", {}, g.rows.map((linha, i) => el("tr", { class: i === g.row ? "selecionada" : "", tabindex: "-1",
        onclick: () => this.agir("navRow", { tab: aba.name, row: i }),
        ondblclick: () => this.agir("navOpenRow", { tab: aba.name, row: i }) },
      linha.map((c) => el("td", { text: c })))))),
    g.rows.length ? "" : el("p", { class: "grade-vazia", text: "Nenhum registro" }));
  }

  async lerLinhas(caixa, aba) {
    try {
      const r = await operar("GET", naInstancia(aba.instance, "rows") + "?page=0&size=50");
      const grade = r.result.grid;
      desenharGrade(caixa, grade, {
        selecionar: async (indice) => {
          const linha = grade.rows.find((l) => l.index === indice);
          if (!linha) return;
          await operar("POST", naInstancia(aba.instance, "goto"), { key: linha.key });
          this.agir("navigation");
        },
      });
    } catch (e) {
      this.tela.mostrarErro(e);
    }
  }
}

// A chart as bars: each slice's label, value and share of the whole.
function desenharGrafico(g) {
  const total = g.slices.reduce((s, f) => s + f.value, 0);
  return el("figure", { class: "grafico" }, el("figcaption", { text: g.title }),
    g.slices.length ? el("ul", {}, g.slices.map((f) => el("li", {}, el("span", { class: "rotulo", text: `${f.label}: ${f.value}` }),
      estilizar(el("span", { class: "barra-grafico" }), { display: "inline-block", height: "0.8em", background: "#3b7dd8",
        width: `${total ? Math.round((100 * f.value) / total) : 0}%` }))))
      : el("p", { text: "Nenhum registro" }));
}

// A screen's trees; a click on a node of the first picks it.
export function desenharArvores(tela, arvores) {
  const lugar = el("div", { class: "arvores-tela" });
  const desenhar = (lista) => {
    lugar.replaceChildren(...lista.map((a, indice) => el("section", { class: "arvore-tela" }, el("h3", { text: a.name }),
      no(a.nodes, [], a.name, indice === 0))));
  };
  const no = (nos, caminho, arvore, escolhe) => el("ul", {}, nos.map((n) => {
    const destino = [...caminho, n.name];
    const rotulo = escolhe ? el("button", { type: "button", class: "no-arvore", text: n.caption,
      onclick: () => escolher(arvore, destino) }) : el("span", { text: n.caption });
    return el("li", {}, rotulo, n.children.length ? no(n.children, destino, arvore, escolhe) : "");
  }));
  const escolher = async (arvore, caminho) => {
    tela.limparErros();
    try {
      const r = await operar("POST", naInstancia(tela.instancia, "treePick"), { tree: arvore, path: caminho });
      desenhar(r.result.trees);
    } catch (e) {
      tela.mostrarErro(e);
    }
  };
  desenhar(arvores);
  return lugar;
}
