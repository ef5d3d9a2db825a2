// The screen on the page and its address: which screen is open, opening a
// menu item (a registry when its class is one, else a process), opening a
// process a screen asked for with its parameters typed, the question before
// unsaved rows are left, and `#/ACTION?key=...` kept in step with the
// screen and its record (a reload or the back button comes back to both).
// The screens themselves are given by the entry module (`registrarTelas`).
import { naInstancia, operar, perguntar } from "./api.js";
import { el } from "./dom.js";

let telaAberta = null;
let enderecoProprio = "";
const fabricas = { cadastro: null, processo: null, planilha: null };
// A spreadsheet module's grid is opened by its class (it has no menu action): #/planilha/CLASS.
const kPrefixoPlanilha = "planilha/";

// {cadastro(area, descricao, opcoes), processo(area, descricao), planilha(area, classe)}: the screens' constructors.
export function registrarTelas(f) { Object.assign(fabricas, f); }

export const telaAtual = () => telaAberta;

export function fecharTela() {
  if (telaAberta) telaAberta.fechar();
  telaAberta = null;
  const area = document.getElementById("area");
  if (area) area.replaceChildren();
}

function abrindo(caption) {
  fecharTela();
  const area = document.getElementById("area");
  area.replaceChildren(el("p", { class: "estado", text: "Abrindo " + caption + "…" }));
  return area;
}

// A registry when the class is one, else a process.
// insercao: the screen opens on a new record with the key's values typed.
export async function abrirAction(action, caption, chave, insercao) {
  const area = abrindo(caption);
  const caminho = (tipo) => `/api/${tipo}/${encodeURIComponent(action)}`;
  try {
    let r;
    try {
      r = await operar("POST", caminho("modules"), {});
      telaAberta = fabricas.cadastro(area, r.result,
        insercao ? { action, novoRegistro: chave } : { action, chaveInicial: chave });
    } catch (e) {
      if (e.status !== 400) throw e;
      r = await operar("POST", caminho("processes"), {});
      telaAberta = fabricas.processo(area, r.result);
    }
    marcarEndereco(action, null);
  } catch (e) {
    area.replaceChildren(el("p", { class: "erro", text: e.message }));
  }
}

// A spreadsheet module's grid, waiting for the person's template file.
export async function abrirPlanilha(classe) {
  if (!(await podeSairDaTela())) return;
  const area = abrindo("Planilha");
  telaAberta = fabricas.planilha(area, classe);
  marcarEndereco(kPrefixoPlanilha + classe, null);
}

// A tool button that opens a process (a registry's "Calcular ..."): the
// process's screen opens with the row's values typed in its parameters.
export async function abrirProcessoPedido(pedido) {
  if (!(await podeSairDaTela())) return;
  const area = abrindo(pedido.caption);
  try {
    const r = await operar("POST", `/api/processes/${encodeURIComponent(pedido.action)}`, {});
    let params = r.result.params;
    for (const [alias, text] of Object.entries(pedido.params || {}))
      params = (await operar("POST", naInstancia(r.result.instance, "param"), { alias, text })).result.params;
    telaAberta = fabricas.processo(area, { ...r.result, params });
    marcarEndereco(pedido.action, null);
  } catch (e) {
    area.replaceChildren(el("p", { class: "erro", text: e.message }));
  }
}

// Unsaved rows are not dropped silently: the person chooses.
export async function podeSairDaTela() {
  const tela = telaAberta;
  if (tela && tela.podeFechar && !(await tela.podeFechar())) return false;
  if (!tela || !tela.temAlteracao || !tela.temAlteracao()) return true;
  const escolha = await perguntar({
    text: "Há alterações não gravadas nesta tela. Deseja sair sem gravar?",
    captions: ["Sair sem gravar", "Continuar editando"],
    kind: "warning",
    default: 1,
  });
  return escolha === 0;
}

export async function irParaTela(action, caption, chave) {
  if (!(await podeSairDaTela())) return;
  await abrirAction(action, caption, chave);
}

// Each screen has its address: #/ACTION, and ?key= the current record.
export function marcarEndereco(action, chave) {
  const endereco = "#/" + (action.startsWith(kPrefixoPlanilha)
    ? kPrefixoPlanilha + encodeURIComponent(action.slice(kPrefixoPlanilha.length)) : encodeURIComponent(action)) + (chave ? "?key=" + encodeURIComponent(JSON.stringify(chave)) : "");
  if (location.hash === endereco) return;
  const mesmaTela = location.hash.split("?")[0] === endereco.split("?")[0];
  enderecoProprio = endereco;
  if (mesmaTela) history.replaceState(null, "", endereco);
  else history.pushState(null, "", endereco);
}

function telaDoEndereco() {
  const m = /^#\/([^?]+)(?:\?key=(.*))?$/.exec(location.hash);
  if (!m) return null;
  let chave = null;
  try {
    chave = m[2] ? JSON.parse(decodeURIComponent(m[2])) : null;
  } catch (e) {
    chave = null;
  }
  return { action: decodeURIComponent(m[1]), chave };
}

// A reload or the back button opens the screen the address names.
export async function abrirTelaDoEndereco() {
  const destino = telaDoEndereco();
  if (!destino || enderecoProprio === location.hash) return;
  if (telaAberta && telaAberta.opcoes && telaAberta.opcoes.action === destino.action && !destino.chave) return;
  if (!(await podeSairDaTela())) {
    if (enderecoProprio) history.pushState(null, "", enderecoProprio);
    return;
  }
  enderecoProprio = location.hash;
  if (destino.action.startsWith(kPrefixoPlanilha)) {
    const area = abrindo("Planilha");
    telaAberta = fabricas.planilha(area, destino.action.slice(kPrefixoPlanilha.length));
    return;
  }
  await abrirAction(destino.action, destino.action, destino.chave);
}

// The browser's own question before a reload or a closed tab drops unsaved
// rows; the back button goes through the screen's address.
export function ligarSaidaDaPagina() {
  window.addEventListener("beforeunload", (e) => {
    const tela = telaAberta;
    if (tela && tela.temAlteracao && tela.temAlteracao()) {
      e.preventDefault();
      e.returnValue = "";
    }
  });
  window.addEventListener("popstate", () => {
    if (!document.getElementById("aplicacao").hidden) abrirTelaDoEndereco();
  });
}
