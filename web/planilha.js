// A spreadsheet module's grid: the person picks the template's JSON file,
// the server runs the module on it and answers the workbook; its pages show
// in the grid (jspreadsheet-ce, served by the host under /planilha/) with
// the values the server computed. A cell edited (in the grid or in the
// cell's text box above it) goes to the server as its text; the module
// recalculates and the grid shows the values it answers; a formula's cell
// opens in the grid's editor with its formula. The grid's own
// formula parsing stays off: it only shows and edits texts.
import { operar, naInstancia, liberarInstancia } from "./api.js";
import { carregarPacote, el } from "./dom.js";
import { arvoreMensagens, listaArquivos } from "./mensagens.js";

const kBasePlanilha = "/planilha/";
const kArquivosGrade = {
  css: ["jsuites/dist/jsuites.css", "jspreadsheet-ce/dist/jspreadsheet.css"],
  js: ["jsuites/dist/jsuites.js", "jspreadsheet-ce/dist/index.js"],
};
const kLinhasAMais = 5, kColunasAMais = 3;

const carregarGrade = () => carregarPacote(kBasePlanilha, kArquivosGrade, "Não foi possível carregar a grade da planilha");

// "B3" -> [1, 2] (column, row), zero-based; and back.
function coordenadas(endereco) {
  const m = /^([A-Z]+)(\d+)$/.exec(endereco);
  let coluna = 0;
  for (const c of m[1]) coluna = coluna * 26 + (c.charCodeAt(0) - 64);
  return [coluna - 1, Number(m[2]) - 1];
}
function letras(coluna) {
  let texto = "";
  for (let n = coluna + 1; n > 0; n = Math.floor((n - 1) / 26)) texto = String.fromCharCode(65 + ((n - 1) % 26)) + texto;
  return texto;
}
export const enderecoCelula = (coluna, linha) => letras(coluna) + (linha + 1);

// A page as the grid's worksheet: its values, its size with room to type, widths and heights.
function folhaDaPagina(pagina) {
  let linhas = 0, colunas = 0;
  for (const endereco of Object.keys(pagina.cells)) {
    const [x, y] = coordenadas(endereco);
    linhas = Math.max(linhas, y + 1);
    colunas = Math.max(colunas, x + 1);
  }
  for (const coluna of Object.keys(pagina.widths)) colunas = Math.max(colunas, coordenadas(coluna + "1")[0] + 1);
  linhas += kLinhasAMais;
  colunas += kColunasAMais;
  const dados = Array.from({ length: linhas }, () => Array(colunas).fill(""));
  for (const [endereco, celula] of Object.entries(pagina.cells)) {
    const [x, y] = coordenadas(endereco);
    dados[y][x] = celula.value;
  }
  const colunasGrade = Array.from({ length: colunas }, (_, x) => {
    const largura = pagina.widths[letras(x)];
    return largura ? { type: "text", width: largura } : { type: "text" };
  });
  const alturas = {};
  for (const [linha, altura] of Object.entries(pagina.heights)) alturas[Number(linha) - 1] = { height: altura };
  return { worksheetName: pagina.name, data: dados, columns: colunasGrade, rows: alturas, minDimensions: [colunas, linhas] };
}

export class TelaPlanilha {
  constructor(area, classe) {
    this.classe = classe;
    this.instancia = null;
    this.pasta = null;
    this.folhas = [];
    this.selecionada = { pagina: 0, coluna: 0, linha: 0 };
    this.aplicando = false;
    this.editando = null;
    // The spreadsheet classes the host offers (the framework's and each
    // library's flavours); the template runs on the one chosen.
    this.escolhaClasse = el("select", { "aria-label": "Tipo de planilha" }, el("option", { value: classe, text: classe }));
    this.escolhaClasse.addEventListener("change", () => { this.classe = this.escolhaClasse.value; });
    operar("GET", "/api/workbooks").then((r) => {
      const classes = r.result.classes || [];
      if (!classes.length) return;
      this.escolhaClasse.replaceChildren(...classes.map((c) => el("option", { value: c, text: c })));
      this.escolhaClasse.value = classes.includes(this.classe) ? this.classe : classes[0];
      this.classe = this.escolhaClasse.value;
    }).catch(() => {});
    this.arquivo = el("input", { type: "file", accept: ".json,application/json", "aria-label": "Modelo da planilha" });
    this.arquivo.addEventListener("change", () => this.abrir());
    this.endereco = el("span", { class: "endereco-celula", text: "A1" });
    this.texto = el("input", { type: "text", class: "texto-celula", autocomplete: "off", "aria-label": "Texto da célula" });
    this.texto.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      const s = this.selecionada;
      this.enviar(s.pagina, enderecoCelula(s.coluna, s.linha), this.texto.value);
    });
    this.grade = el("div", { class: "grade-planilha" });
    this.nomes = el("div", { class: "nomes-planilha" });
    this.saida = el("div", { class: "saida-planilha" });
    this.raiz = el("section", { class: "tela tela-planilha" },
      el("h2", { text: "Planilha" }),
      el("p", {}, el("label", {}, "Planilha ", this.escolhaClasse)),
      el("p", {}, el("label", {}, "Modelo da planilha (JSON) ", this.arquivo)),
      el("p", { class: "barra-celula" }, this.endereco, this.texto),
      this.grade, this.nomes, this.saida);
    area.replaceChildren(this.raiz);
  }

  fechar() {
    if (this.instancia) liberarInstancia(this.instancia);
    this.instancia = null;
    if (window.jspreadsheet && this.grade.spreadsheet) window.jspreadsheet.destroy(this.grade, true);
  }

  async abrir() {
    const arquivo = this.arquivo.files[0];
    if (!arquivo) return;
    this.saida.replaceChildren();
    try {
      const [texto] = await Promise.all([arquivo.text(), carregarGrade()]);
      const r = await operar("POST", `/api/workbooks/${encodeURIComponent(this.classe)}`, { template: texto, name: arquivo.name });
      if (this.instancia) liberarInstancia(this.instancia);
      this.instancia = r.result.instance;
      this.desenhar(r.result.workbook);
      this.mostrarSaida(r);
    } catch (e) {
      this.saida.replaceChildren(el("p", { class: "erro", role: "alert", text: e.message }));
    }
  }

  async enviar(pagina, cell, text) {
    try {
      const r = await operar("POST", naInstancia(this.instancia, "setCell"), { page: pagina, cell, text });
      this.atualizar(r.result.workbook);
    } catch (e) {
      this.saida.replaceChildren(el("p", { class: "erro", role: "alert", text: e.message }));
    }
  }

  desenhar(pasta) {
    this.pasta = pasta;
    if (this.grade.spreadsheet) window.jspreadsheet.destroy(this.grade, true);
    this.grade.replaceChildren();
    this.folhas = window.jspreadsheet(this.grade, {
      tabs: pasta.pages.length > 1,
      parseFormulas: false,
      worksheets: pasta.pages.map(folhaDaPagina),
      onchange: (folha, _td, x, y, novo) => {
        if (this.aplicando) return;
        this.enviar(this.folhas.indexOf(folha), enderecoCelula(Number(x), Number(y)), String(novo));
      },
      onselection: (folha, x, y) => this.selecionar(this.folhas.indexOf(folha), x, y),
      oneditionstart: (folha, _td, x, y) => this.comecarEdicao(folha, x, y),
      oneditionend: (folha, _td, x, y, texto, gravou) => this.terminarEdicao(folha, x, y, texto, gravou),
    });
    this.nomes.replaceChildren(pasta.names.length ? el("div", {}, el("h3", { text: "Nomes definidos" }),
      el("ul", {}, pasta.names.map((n) => el("li", {}, el("strong", { text: n.name }), " " + n.place)))) : "");
    this.selecionar(0, 0, 0);
  }

  // The values the server answered, written into the grid without sending them back.
  atualizar(pasta) {
    const antiga = this.pasta;
    this.pasta = pasta;
    this.aplicando = true;
    try {
      pasta.pages.forEach((pagina, i) => {
        const folha = this.folhas[i];
        if (!folha) return;
        const enderecos = new Set([...Object.keys(pagina.cells), ...Object.keys((antiga.pages[i] || { cells: {} }).cells)]);
        for (const endereco of enderecos) {
          const [x, y] = coordenadas(endereco);
          const valor = pagina.cells[endereco] ? pagina.cells[endereco].value : "";
          if (String(folha.getValueFromCoords(x, y)) !== valor) folha.setValueFromCoords(x, y, valor, true);
        }
      });
    } finally {
      this.aplicando = false;
    }
    const s = this.selecionada;
    this.selecionar(s.pagina, s.coluna, s.linha);
  }

  // A formula's cell is edited as its text: the grid's editor opens with the
  // formula, not with the value shown.
  comecarEdicao(folha, x, y) {
    const pagina = this.pasta.pages[this.folhas.indexOf(folha)];
    const celula = pagina && pagina.cells[enderecoCelula(x, y)];
    this.editando = celula && celula.text !== celula.value ? { celula, texto: celula.text } : null;
    if (this.editando) folha.options.data[y][x] = celula.text;
  }

  // An edit left or given back unchanged shows the value again (a changed
  // text went to the server, whose answer shows the new value).
  terminarEdicao(folha, x, y, texto, gravou) {
    const editando = this.editando;
    this.editando = null;
    if (!editando || (gravou && String(texto) !== editando.texto)) return;
    this.aplicando = true;
    try {
      folha.setValueFromCoords(x, y, editando.celula.value, true);
    } finally {
      this.aplicando = false;
    }
  }

  // The selected cell's text (its formula) in the box above the grid.
  selecionar(pagina, coluna, linha) {
    this.selecionada = { pagina, coluna, linha };
    const endereco = enderecoCelula(coluna, linha);
    const celula = this.pasta && this.pasta.pages[pagina] && this.pasta.pages[pagina].cells[endereco];
    this.endereco.textContent = (this.pasta && this.pasta.pages[pagina] ? this.pasta.pages[pagina].name + "!" : "") + endereco;
    this.texto.value = celula ? celula.text : "";
  }

  mostrarSaida(r) {
    this.saida.replaceChildren(r.tree && r.tree.length ? arvoreMensagens(r.tree) : "", listaArquivos(r.result.files));
  }
}
