// The page around the screens: sign-in and sign-out, the header, the menu
// tree (kept in step with the session's menu version, searched by words,
// folded away below 900 pixels) and the start of the page. The selection is
// selecao.js's, the screen on the page and its address rotas.js's.
import { aoConcluir, aoPerderSessao, definirCsrf, http, operar } from "./api.js";
import { aviso, el, ligarMascara } from "./dom.js";
import { abrirAction, abrirTelaDoEndereco, fecharTela, irParaTela, ligarSaidaDaPagina, podeSairDaTela } from "./rotas.js";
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

function noMenu(no) {
  if (!no.children) {
    return el("li", {},
      el("a", { href: "#", class: no.enabled === false ? "desabilitado" : "", "data-action": no.action, text: no.caption,
        onclick: (e) => { e.preventDefault(); irParaTela(no.action, no.caption); } }));
  }
  return el("li", {}, el("details", {}, el("summary", { text: no.caption }), el("ul", {}, no.children.map(noMenu))));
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
    arvore.replaceChildren(el("ul", {}, r.result.tree.map(noMenu)));
    reabrirCategorias(arvore, abertas);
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
  ligarSelecao(carregarMenu);
  document.getElementById("fechar-lookup").addEventListener("click", () => document.getElementById("dialogo-lookup").close());
  document.getElementById("busca-menu").addEventListener("input", buscarNoMenu);
  for (const input of document.querySelectorAll("[data-mask]")) ligarMascara(input, input.dataset.mask);
  ligarSaidaDaPagina();
  ligarMenuRecolhido();
  http("GET", "/api/session").then(mostrarAplicacao, mostrarEntrada);
}
