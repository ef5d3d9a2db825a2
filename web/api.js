// The calls to the server: one request (`http`), the user's operations in
// the order the person made them (`operar`), the operation's walk to its end
// (a question asked and answered, a running one polled, its messages shown),
// the "Carregando…" indicator, and the module's questions with their own
// captions. What an answer means for the screens goes to whoever listens
// (`aoConcluir`); a lost session to `aoPerderSessao`.
import { aviso, el, esperar } from "./dom.js";

export class ErroApi extends Error {
  constructor(mensagem, status, dados) {
    super(mensagem);
    this.status = status;
    this.campo = dados && dados.field;
    this.campos = (dados && dados.fields) || [];  // a save refused on several fields: each one's
    this.cancelado = dados && dados.state === "cancelled";
  }
}

let csrf = "";
export function definirCsrf(token) { csrf = token || ""; }

const ouvintes = { concluir: [], perderSessao: () => {} };
// `f(result)` for every operation done.
export function aoConcluir(f) { ouvintes.concluir.push(f); }
export function aoPerderSessao(f) { ouvintes.perderSessao = f; }

export async function http(metodo, caminho, corpo) {
  const opcoes = { method: metodo, headers: {}, credentials: "same-origin" };
  if (csrf && metodo !== "GET") opcoes.headers["X-CSRF-Token"] = csrf;
  if (corpo instanceof Blob) {
    opcoes.headers["Content-Type"] = "application/octet-stream";  // a file's bytes as they are
    opcoes.body = corpo;
  } else if (corpo !== undefined) {
    opcoes.headers["Content-Type"] = "application/json";
    opcoes.body = JSON.stringify(corpo);
  }
  let resposta;
  try {
    resposta = await fetch(caminho, opcoes);
  } catch (e) {
    throw new ErroApi("Sem comunicação com o servidor", 0, null);
  }
  const dados = await resposta.json().catch(() => ({}));
  if (resposta.status === 401 && caminho !== "/api/login" && caminho !== "/api/session") ouvintes.perderSessao();
  if (!resposta.ok) throw new ErroApi(dados.error || "Erro " + resposta.status, resposta.status, dados);
  return dados;
}

export const naInstancia = (id, op) => `/api/instances/${encodeURIComponent(id)}/${op}`;

// A screen's instance on the server, freed when the screen goes.
export function liberarInstancia(id) {
  http("DELETE", `/api/instances/${encodeURIComponent(id)}`).catch(() => {});
}

// The user's operations run on the server one after the other; the client
// sends them in the order the person made them (a field's change before the
// save clicked right after it), each waiting for the one before.
let filaOperacoes = Promise.resolve();
export function operar(metodo, caminho, corpo, aoProgresso) {
  const vez = filaOperacoes.then(() => operarAgora(metodo, caminho, corpo, aoProgresso));
  filaOperacoes = vez.catch(() => {});
  return vez;
}

// One API call through its operation: a question is asked and answered, a
// running operation is polled (its progress given to `aoProgresso`), and the
// end is returned: {result, tree, messages}. Errors and cancels throw.
async function operarAgora(metodo, caminho, corpo, aoProgresso) {
  indicarCarregando(1);
  try {
    return await operarAte(metodo, caminho, corpo, aoProgresso);
  } finally {
    indicarCarregando(-1);
  }
}

// An operation that takes long shows "Carregando…" over the screen until it
// ends (a short one never flashes it); a question waiting for the person hides it.
let operacoesEmAndamento = 0, esperaCarregando = null;
function indicarCarregando(delta) {
  operacoesEmAndamento += delta;
  const indicador = document.getElementById("carregando");
  if (operacoesEmAndamento > 0 && !esperaCarregando && indicador.hidden) {
    esperaCarregando = setTimeout(() => {
      esperaCarregando = null;
      indicador.hidden = operacoesEmAndamento === 0;
    }, 400);
  } else if (operacoesEmAndamento === 0) {
    clearTimeout(esperaCarregando);
    esperaCarregando = null;
    indicador.hidden = true;
  }
  document.body.setAttribute("aria-busy", String(operacoesEmAndamento > 0));
}

async function operarAte(metodo, caminho, corpo, aoProgresso) {
  let r = await http(metodo, caminho, corpo);
  for (;;) {
    if (r.progress && aoProgresso) aoProgresso(r.progress);
    if (r.state === "question") {
      indicarCarregando(-1);
      let resposta;
      try {
        resposta = await perguntar(r.question);
      } finally {
        indicarCarregando(1);
      }
      const corpo = typeof resposta === "object" ? resposta : { index: resposta };
      r = await http("POST", `/api/operations/${encodeURIComponent(r.operation)}/answer`, corpo);
    } else if (r.state === "running") {
      await esperar(250);
      r = await http("GET", `/api/operations/${encodeURIComponent(r.operation)}`);
    } else {
      break;
    }
  }
  for (const m of r.messages || []) aviso(m.text, m.kind === "error");
  if (r.state === "done" && r.result) for (const f of ouvintes.concluir) f(r.result);
  if (r.state === "done") return r;
  if (r.state === "cancelled") throw new ErroApi(r.error || "Operação cancelada", 409, r);
  throw new ErroApi(r.error || "Erro na operação", r.status || 422, r);
}

// ---------------------------------------------------------------- questions

// A typed-answer question's picture and the line the person types; for a
// file choice, the file input (its filter "*.XML" as the accepted ending).
function entradaDigitada(pergunta, botoes) {
  botoes.parentElement.querySelectorAll(".resposta-digitada").forEach((e) => e.remove());
  if (!pergunta.typed) return null;
  const caixa = el("div", { class: "resposta-digitada" });
  if (pergunta.image) caixa.append(el("img", { src: pergunta.image, alt: "Figura da pergunta" }));
  const entrada = typeof pergunta.file === "string"
    ? el("input", { type: "file", accept: pergunta.file.replace(/^\*/, "").toLowerCase(), "aria-label": pergunta.text })
    : el("input", { type: "text", autocomplete: "off", "aria-label": pergunta.text });
  caixa.append(entrada);
  botoes.before(caixa);
  return entrada;
}

// The module's question with its own captions; resolves to the chosen index
// ({index, text} for a typed-answer question).
export function perguntar(pergunta) {
  const dialogo = document.getElementById("dialogo-pergunta");
  const legendas = pergunta.captions && pergunta.captions.length ? pergunta.captions : ["Ok"];
  document.getElementById("texto-pergunta").textContent = pergunta.text;
  dialogo.dataset.tipo = pergunta.kind || "";
  const botoes = document.getElementById("botoes-pergunta");
  botoes.replaceChildren();
  botoes.classList.toggle("lista", !!pergunta.list);
  const entrada = entradaDigitada(pergunta, botoes);
  return new Promise((resolver) => {
    const responder = async (i) => {
      // A file choice answers with the file's contents and its name.
      const arquivo = entrada && entrada.type === "file" ? entrada.files[0] : null;
      if (entrada && entrada.type === "file" && i === 0 && !arquivo) return;
      dialogo.removeEventListener("cancel", aoCancelar);
      dialogo.close();
      if (arquivo && i === 0) resolver({ index: i, text: await arquivo.text(), name: arquivo.name });
      else resolver(entrada ? { index: i, text: entrada.type === "file" ? "" : entrada.value } : i);
    };
    // Esc leaves the question open: only a button answers it.
    const aoCancelar = (e) => e.preventDefault();
    dialogo.addEventListener("cancel", aoCancelar);
    legendas.forEach((legenda, i) => {
      const b = el("button", { type: "button", text: legenda.replace(/&/g, ""), onclick: () => responder(i) });
      if (i === (pergunta.default || 0)) b.className = "primario";
      botoes.append(b);
    });
    dialogo.showModal();
    if (entrada) entrada.focus();
    else botoes.children[Math.min(pergunta.default || 0, legendas.length - 1)].focus();
  });
}
