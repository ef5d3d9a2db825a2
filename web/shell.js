// The page around the screens: sign-in and sign-out, the header, the menu
// tree (kept in step with the session's menu version, searched by words,
// folded away below 900 pixels) and the start of the page. The selection is
// selecao.js's, the screen on the page and its address rotas.js's.
import { aoConcluir, aoPerderSessao, definirCsrf, http, operar } from "./api.js";
import { aviso, el, ligarMascara, semAcelerador, semAcentos } from "./dom.js";
import { abrirAction, abrirPlanilha, abrirTelaDoEndereco, fecharTela, irParaTela, ligarSaidaDaPagina, podeSairDaTela } from "./rotas.js";
import { ligarSelecao, mostrarSelecao } from "./selecao.js";

// ---------------------------------------------------------------- sign-in

function mostrarEntrada() {
  definirCsrf("");
  document.getElementById("tela-entrar").hidden = false;
  document.getElementById("aplicacao").hidden = true;
  fecharTela();
}

function mostrarAplicacao(s) {
  definirCsrf(s.csrf);
  document.getElementById("tela-entrar").hidden = true;
  document.getElementById("aplicacao").hidden = false;
  document.getElementById("usuario").textContent = s.user;
  mostrarSelecao(s.selection);
  versaoMenu = s.menuVersion || 0;
  carregarMenu();
  abrirTelaDoEndereco();
}

async function entrar(evento) {
  evento.preventDefault();
  const form = evento.target;
  const mensagem = document.getElementById("mensagem-entrar");
  try {
    await http("POST", "/api/login", { user: form.user.value, password: form.password.value });
    form.password.value = "";
    mensagem.textContent = "";
    mostrarAplicacao(await http("GET", "/api/session"));
  } catch (e) {
    mensagem.textContent = e.message;
  }
}

async function sair() {
  if (!(await podeSairDaTela())) return;
  fecharTela();
  try {
    await http("POST", "/api/logout");
  } catch (e) {
    aviso(e.message, true);
  }
  mostrarEntrada();
}

// ---------------------------------------------------------------- menu

// Each item's path in the tree (its categories' captions, then its own),
// for the trail above the screen.
let caminhosMenu = new Map();

function noMenu(no, caminho = [], teclas = null) {
  const aqui = [...caminho, no.caption];
  if (!no.children) {
    caminhosMenu.set(no.action, aqui);
    return el("li", {},
      el("a", { href: "#", class: no.enabled === false ? "desabilitado" : "", "data-action": no.action, text: no.caption,
        onclick: (e) => { e.preventDefault(); irParaTela(no.action, no.caption); } }));
  }
  const tecla = teclas && teclas.get(no);
  const resumo = el("summary", { text: no.caption });
  if (tecla) {
    resumo.dataset.key = tecla.toUpperCase();
    resumo.setAttribute("aria-keyshortcuts", "Alt+" + tecla.toUpperCase());
    resumo.title = "Alt+" + tecla.toUpperCase();
  }
  return el("li", {}, el("details", {}, resumo, el("ul", {}, no.children.map((f) => noMenu(f, aqui)))));
}

// The top categories' access keys: each its first letter no earlier one took
// (Alt+letter opens it), shown beside its caption while Alt is held.
function teclasDeAcesso(nos) {
  const usadas = new Set();
  const teclas = new Map();
  for (const no of nos) {
    if (!no.children) continue;
    const letra = [...semAcentos(no.caption)].find((c) => /[a-z0-9]/.test(c) && !usadas.has(c));
    if (!letra) continue;
    usadas.add(letra);
    teclas.set(no, letra);
  }
  return teclas;
}

// Alt+letter opens that top category and puts the focus on it; in the tree
// a letter goes to the next entry of the open list starting with it.
function teclaDoMenu(e) {
  if (e.defaultPrevented || document.getElementById("aplicacao").hidden || document.querySelector("dialog[open]")) return;
  const arvore = document.getElementById("arvore-menu");
  const letra = e.key.length === 1 ? semAcentos(e.key) : "";
  if (!letra) return;
  if (e.altKey && !e.ctrlKey && !e.metaKey) {
    const resumo = arvore.querySelector(`:scope > ul > li > details > summary[data-key="${CSS.escape(letra.toUpperCase())}"]`);
    if (!resumo) return;
    e.preventDefault();
    document.querySelector(".corpo").classList.add("menu-aberto");
    resumo.parentElement.open = true;
    resumo.focus();
    return;
  }
  if (e.ctrlKey || e.altKey || e.metaKey || !arvore.contains(e.target)) return;
  const lista = e.target.closest("ul");
  const entradas = [...lista.querySelectorAll(":scope > li > a, :scope > li > details > summary")];
  const depois = [...entradas.slice(entradas.indexOf(e.target) + 1), ...entradas];
  const destino = depois.find((x) => semAcentos(x.textContent.trim()).startsWith(letra));
  if (!destino) return;
  e.preventDefault();
  destino.focus();
}

// Where the person is: the open screen's place in the menu (its categories,
// then its caption); a screen opened from another shows its own title.
function mostrarTrilha() {
  const trilha = document.getElementById("trilha");
  const m = /^#\/([^?]+)/.exec(location.hash);
  const action = m ? decodeURIComponent(m[1]) : "";
  const titulo = document.querySelector("#area > .tela > h2");
  const partes = caminhosMenu.get(action) || (titulo ? [semAcelerador(titulo.textContent)] : []);
  trilha.replaceChildren(...partes.map((p, i) =>
    el("span", i === partes.length - 1 ? { class: "atual", "aria-current": "page", text: p } : { text: p })));
  trilha.hidden = partes.length === 0;
}

// The menu the server holds for the session changes with the selection's
// switches; every answer that changed it carries its new version.
let versaoMenu = 0;
function acompanharMenu(versao) {
  if (!versao || versao === versaoMenu) return;
  versaoMenu = versao;
  carregarMenu();
}

// A category's path in the tree, as the captions from the top down.
function caminhoCategoria(details) {
  const partes = [];
  for (let d = details; d; d = d.parentElement.closest("#arvore-menu details"))
    partes.unshift(d.querySelector(":scope > summary").textContent);
  return partes.join("\u0001");
}

function categoriasAbertas(arvore) {
  return new Set([...arvore.querySelectorAll("details[open]")].map(caminhoCategoria));
}

// A menu loaded again (the selection changed its switches) keeps open what the
// user had opened.
function reabrirCategorias(arvore, abertas) {
  for (const d of arvore.querySelectorAll("details")) if (abertas.has(caminhoCategoria(d))) d.open = true;
}

async function carregarMenu() {
  const arvore = document.getElementById("arvore-menu");
  try {
    const r = await operar("GET", "/api/menu");
    if (r.result.menuVersion) versaoMenu = r.result.menuVersion;
    const abertas = categoriasAbertas(arvore);
    caminhosMenu = new Map();
    const teclas = teclasDeAcesso(r.result.tree);
    arvore.replaceChildren(el("ul", {}, r.result.tree.map((no) => noMenu(no, [], teclas))));
    reabrirCategorias(arvore, abertas);
    mostrarTrilha();
  } catch (e) {
    arvore.replaceChildren(el("p", { class: "erro", text: e.message }));
  }
}

let buscaPendente = null;
function buscarNoMenu() {
  clearTimeout(buscaPendente);
  buscaPendente = setTimeout(async () => {
    const texto = document.getElementById("busca-menu").value.trim();
    if (!texto) return carregarMenu();
    const arvore = document.getElementById("arvore-menu");
    try {
      const r = await operar("GET", "/api/menu?search=" + encodeURIComponent(texto));
      const itens = r.result.items.map((i) =>
        el("li", {}, el("a", { href: "#", "data-action": i.action, onclick: (e) => { e.preventDefault(); abrirAction(i.action, i.caption); } },
          el("span", { class: "caminho", text: i.path }), i.caption)));
      arvore.replaceChildren(itens.length ? el("ul", {}, itens) : el("p", { text: "Nada encontrado" }));
    } catch (e) {
      arvore.replaceChildren(el("p", { class: "erro", text: e.message }));
    }
  }, 250);
}

// Below 900 pixels the menu is a panel opened by its button; picking an
// item closes it.
function ligarMenuRecolhido() {
  const corpo = document.querySelector(".corpo");
  const botao = document.getElementById("botao-menu");
  const abrir = (aberto) => {
    corpo.classList.toggle("menu-aberto", aberto);
    botao.setAttribute("aria-expanded", String(aberto));
  };
  botao.addEventListener("click", () => abrir(!corpo.classList.contains("menu-aberto")));
  document.getElementById("arvore-menu").addEventListener("click", (e) => { if (e.target.closest("a")) abrir(false); });
}

// ---------------------------------------------------------------- start

export function iniciar() {
  aoPerderSessao(mostrarEntrada);
  aoConcluir((resultado) => acompanharMenu(resultado.menuVersion));
  document.getElementById("entrar").addEventListener("submit", entrar);
  document.getElementById("sair").addEventListener("click", sair);
  // The framework's spreadsheet module, which any signed-in user may open.
  document.getElementById("abrir-planilha").addEventListener("click", () => abrirPlanilha("TnDMPlanilha"));
  ligarSelecao(carregarMenu);
  document.getElementById("fechar-lookup").addEventListener("click", () => document.getElementById("dialogo-lookup").close());
  document.getElementById("busca-menu").addEventListener("input", buscarNoMenu);
  for (const input of document.querySelectorAll("[data-mask]")) ligarMascara(input, input.dataset.mask);
  ligarSaidaDaPagina();
  ligarMenuRecolhido();
  document.addEventListener("keydown", teclaDoMenu);
  // The access keys show while Alt is held.
  const menu = document.getElementById("menu");
  document.addEventListener("keydown", (e) => { if (e.key === "Alt") menu.classList.add("com-teclas"); });
  document.addEventListener("keyup", (e) => { if (e.key === "Alt") menu.classList.remove("com-teclas"); });
  window.addEventListener("blur", () => menu.classList.remove("com-teclas"));
  // A screen drawn in the area (from the menu, an address, another screen) moves the trail.
  new MutationObserver(mostrarTrilha).observe(document.getElementById("area"), { childList: true });
  window.addEventListener("popstate", mostrarTrilha);
  http("GET", "/api/session").then(mostrarAplicacao, mostrarEntrada);
}
