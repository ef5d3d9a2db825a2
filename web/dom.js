// The page's small helpers: elements built in one call, the notices in the
// corner, an entry's error marks, and the pt-BR side of every value shown or
// typed (1.234,56, dd/mm/aaaa, mm/aaaa, the field masks, the shortcuts a
// module names), and a served package's files loaded. Nothing here calls the API.

// A caption as the desktop writes it, "&" marking its accelerator key
// ("Convenções ( &0 )"), shown without the mark; "&&" is a plain "&".
export function semAcelerador(texto) {
  return typeof texto === "string" ? texto.replace(/&(&?)/g, "$1") : texto;
}

// An element with its properties ("class", "text", on<event>) and children.
export function el(tag, props, ...filhos) {
  const e = document.createElement(tag);
  for (const [nome, valor] of Object.entries(props || {})) {
    if (valor === undefined || valor === null || valor === false) continue;
    if (nome === "class") e.className = valor;
    else if (nome === "text") e.textContent = valor;
    else if (nome.startsWith("on")) e.addEventListener(nome.slice(2), valor);
    else if (nome in e && typeof valor !== "string") e[nome] = valor;
    else e.setAttribute(nome, valor === true ? "" : valor);
  }
  for (const f of filhos.flat()) if (f !== null && f !== undefined) e.append(f);
  return e;
}

export const esperar = (ms) => new Promise((r) => setTimeout(r, ms));

// A package the host serves under `base` loaded once ({css: [...], js: [...]},
// the scripts in their order); a failure gives `erro` and lets a later call try again.
const pacotesCarregados = new Map();
export function carregarPacote(base, arquivos, erro) {
  if (pacotesCarregados.has(base)) return pacotesCarregados.get(base);
  for (const css of arquivos.css) document.head.append(el("link", { rel: "stylesheet", href: base + css }));
  const carregando = arquivos.js.reduce((antes, js) => antes.then(() => new Promise((pronto, falha) => {
    const script = el("script", { src: base + js });
    script.addEventListener("load", pronto);
    script.addEventListener("error", () => falha(new Error(erro)));
    document.head.append(script);
  })), Promise.resolve());
  pacotesCarregados.set(base, carregando);
  carregando.catch(() => pacotesCarregados.delete(base));
  return carregando;
}

// Styles a server gives an element, set through its style object (the page's
// policy refuses style attributes).
export function estilizar(e, estilos) {
  for (const [nome, valor] of Object.entries(estilos || {})) if (valor) e.style[nome] = valor;
  return e;
}

export function aviso(texto, erro) {
  if (!texto) return;
  const caixa = el("div", { class: erro ? "erro" : "", text: texto });
  document.getElementById("avisos").append(caixa);
  setTimeout(() => caixa.remove(), erro ? 8000 : 4000);
}

// A BGR colour integer as the server keeps colours, as CSS.
export function corBGR(n) {
  if (n === undefined || n === null || n < 0) return "";
  const hex = (v) => v.toString(16).padStart(2, "0");
  return `#${hex(n & 255)}${hex((n >> 8) & 255)}${hex((n >> 16) & 255)}`;
}

export const semAcentos = (t) => String(t || "").normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();

export const listaCampos = (v) => (Array.isArray(v) ? v : String(v || "").split(";")).map((s) => s.trim()).filter(Boolean);

// A screen's parts written apart (its form, its wizard...): each part's
// methods become the screen's own.
export function juntarPartes(Tela, ...partes) {
  for (const parte of partes)
    for (const nome of Object.getOwnPropertyNames(parte.prototype))
      if (nome !== "constructor") Object.defineProperty(Tela.prototype, nome, Object.getOwnPropertyDescriptor(parte.prototype, nome));
}

export const mesmaChave = (a, b) => !!a && !!b && JSON.stringify(a) === JSON.stringify(b);

// ---------------------------------------------------------------- types and pt-BR texts

// Type names as the server writes them (SQL names), or a dataset's.
const kTiposNumericos = new Set(["SMALLINT", "INTEGER", "BIGINT", "FLOAT", "NUMERIC", "DECIMAL", "LARGEINT", "FMTBCD", "BCD", "CURRENCY"]);
const kTiposFracionarios = new Set(["FLOAT", "NUMERIC", "DECIMAL", "FMTBCD", "BCD", "CURRENCY"]);
export const tipoDe = (tipo) => String(tipo || "").toUpperCase();
export const ehNumerico = (tipo) => kTiposNumericos.has(tipoDe(tipo));
export const ehFracionario = (tipo) => kTiposFracionarios.has(tipoDe(tipo));
export const ehData = (tipo) => ["DATE", "TIMESTAMP", "DATETIME"].includes(tipoDe(tipo));
export const ehLogico = (tipo) => tipoDe(tipo) === "BOOLEAN";

// A competence is typed as its month (the server's "mm/yyyy" format) or as a
// whole date, any other date in full.
const ehMesAno = (f) => tipoDe(f.type) === "DATE" && String(f.displayFormat || "").toLowerCase() === "mm/yyyy";
export const kMascaraCompetencia = "mm/aaaa";
export const mascaraData = (f) => (ehMesAno(f) ? kMascaraCompetencia : tipoDe(f.type) === "DATE" ? "99/99/9999" : "");

// A competence as typed: up to six digits read mm/aaaa ("042025" is
// 04/2025), seven or eight a whole date (01/04/2025).
export function textoCompetencia(texto) {
  const d = String(texto || "").replace(/\D/g, "").slice(0, 8);
  if (d.length <= 6) return d.length > 2 ? `${d.slice(0, 2)}/${d.slice(2)}` : d;
  return `${d.slice(0, 2)}/${d.slice(2, 4)}/${d.slice(4)}`;
}

const kNumeroBR = new Intl.NumberFormat("pt-BR", { minimumFractionDigits: 2, maximumFractionDigits: 2 });

// A value of a kind in pt-BR form when the server sent no text for it:
// 1.234,56, dd/mm/aaaa, mm/aaaa, Sim and Não.
export function textoBR(valor, especie, escala) {
  if (valor === null || valor === undefined) return "";
  if (["date", "month", "datetime"].includes(especie) && typeof valor === "string") {
    const m = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}:\d{2}(?::\d{2})?))?/.exec(valor);
    if (m && especie === "month") return `${m[2]}/${m[1]}`;
    if (m) return `${m[3]}/${m[2]}/${m[1]}` + (m[4] && especie === "datetime" ? " " + m[4] : "");
  }
  if (especie === "decimal") {
    const n = Number(valor);
    if (Number.isFinite(n)) {
      if (escala >= 0 && escala !== 2)
        return new Intl.NumberFormat("pt-BR", { minimumFractionDigits: escala, maximumFractionDigits: escala }).format(n);
      return kNumeroBR.format(n);
    }
  }
  if (typeof valor === "boolean") return valor ? "Sim" : "Não";
  return String(valor);
}

// A list of two values captioned "Sim" and "Não" (any case and accents): a
// yes/no field, typed as a check box; its two stored values, else null.
export function valoresSimNao(valores) {
  if (!valores || valores.length !== 2) return null;
  const sim = valores.find((v) => semAcentos(v.caption) === "sim");
  const nao = valores.find((v) => semAcentos(v.caption) === "nao");
  return sim && nao ? { sim: String(sim.value), nao: String(nao.value) } : null;
}

export const numeroBR = (n) => new Intl.NumberFormat("pt-BR").format(n);

// A decimal field keeps its thousands grouping while typed: 1234567,8 shows
// 1.234.567,8, the caret staying after the same digit.
export function agruparNumero(texto) {
  const m = /^(-?)([\d.]*)(,\d*)?$/.exec(texto);
  if (!m) return texto;
  const inteiro = m[2].replace(/\./g, "").replace(/^0+(?=\d)/, "");
  return m[1] + inteiro.replace(/\B(?=(\d{3})+(?!\d))/g, ".") + (m[3] || "");
}

export function ligarAgrupamento(entrada) {
  entrada.dataset.agrupar = "1";
  entrada.addEventListener("input", () => {
    const antes = entrada.value;
    const depois = agruparNumero(antes);
    if (depois === antes) return;
    const digitosAntes = antes.slice(0, entrada.selectionStart || 0).replace(/\D/g, "").length;
    entrada.value = depois;
    let pos = 0;
    for (let n = 0; pos < depois.length && n < digitosAntes; pos++) if (/\d/.test(depois[pos])) n++;
    entrada.setSelectionRange(pos, pos);
  });
}

// ---------------------------------------------------------------- masks

// A field mask as the modules write it ("!99/99/9999;1;_"): 9 0 # a digit,
// L l a letter, A a C c a letter or digit; anything else is typed for you.
function padraoMascara(mascara) {
  return (mascara || "").split(";")[0].replace(/[!<>]/g, "");
}

function aplicarMascara(texto, mascara) {
  const padrao = padraoMascara(mascara);
  if (!padrao) return texto;
  const cru = texto.replace(/[^0-9A-Za-zÀ-ÿ]/g, "");
  let saida = "";
  let i = 0;
  for (const m of padrao) {
    if (i >= cru.length) break;
    if ("90#".includes(m)) {
      while (i < cru.length && !/\d/.test(cru[i])) i++;
      if (i < cru.length) saida += cru[i++];
    } else if ("Ll".includes(m)) {
      while (i < cru.length && !/[A-Za-zÀ-ÿ]/.test(cru[i])) i++;
      if (i < cru.length) saida += cru[i++];
    } else if ("AaCc".includes(m)) {
      saida += cru[i++];
    } else {
      saida += m;
    }
  }
  return saida;
}

export function ligarMascara(input, mascara) {
  if (mascara === kMascaraCompetencia) {
    input.maxLength = 10;
    input.placeholder = input.placeholder || kMascaraCompetencia;
    input.addEventListener("input", () => { input.value = textoCompetencia(input.value); });
    return;
  }
  if (!padraoMascara(mascara)) return;
  input.maxLength = padraoMascara(mascara).length;
  input.addEventListener("input", () => {
    input.value = aplicarMascara(input.value, mascara);
  });
}

// ---------------------------------------------------------------- shortcuts

// "Ctrl+Up", "Shift+F3", "F9", "Ctrl+B": the shortcut a module gives an action.
const kTeclasAtalho = { up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight", esc: "Escape",
  del: "Delete", ins: "Insert", enter: "Enter", pgup: "PageUp", pgdn: "PageDown" };
export function atalhoConfere(atalho, e) {
  if (!atalho) return false;
  const partes = atalho.split("+").map((p) => p.trim().toLowerCase());
  const tecla = partes.pop();
  if (partes.includes("ctrl") !== e.ctrlKey || partes.includes("shift") !== e.shiftKey || partes.includes("alt") !== e.altKey)
    return false;
  const esperada = kTeclasAtalho[tecla] || (tecla.length === 1 ? tecla : tecla.toUpperCase());
  return e.key.toLowerCase() === esperada.toLowerCase();
}

// ---------------------------------------------------------------- an entry's errors

// The error marks of a screen's entries (a form's fields, a panel's items).
export function limparErrosEntradas(erroGeral, entradas) {
  erroGeral.textContent = "";
  for (const c of entradas.values()) {
    c.erro.textContent = "";
    c.caixa.classList.remove("com-erro");
  }
}

// Puts an error on the entry it names (each of them, for a save refused on
// several); the first entry marked, or null when it names none.
export function marcarErroEntrada(entradas, e) {
  const erros = e.campos && e.campos.length ? e.campos.map((x) => ({ campo: x.field, mensagem: x.error }))
    : [{ campo: e.campo, mensagem: e.message }];
  let primeira = null;
  for (const { campo, mensagem } of erros) {
    const c = campo && entradas.get(campo);
    if (!c) continue;
    c.erro.textContent = mensagem;
    c.caixa.classList.add("com-erro");
    primeira = primeira || c;
  }
  return primeira;
}
