// The selection dialog ("Selecionar empresa e período" in the header): the
// company and the period picked from lists searched by code or name, case
// and accents aside (or typed by code), the competences, the selection's
// own errors on their fields, and the header's text of what is selected.
import { operar } from "./api.js";
import { el, semAcentos } from "./dom.js";

// The selection's text comes with line breaks as <br>: shown as text, one part a line.
export function mostrarSelecao(texto) {
  const partes = String(texto || "").split(/<br\s*\/?>/i).map((p) => p.trim()).filter(Boolean);
  document.getElementById("selecao").textContent = partes.length ? partes.join(" · ") : "Selecionar empresa e período";
}

// The selection's field errors name its parameter ("COMPET_MAIORIGUAL"):
// the form's field is marked until the next confirmation, and takes the focus.
const camposSelecao = {
  CODIGOEMPRESA: "company", CODIGOPERCALCULO: "period", COMPET_MAIORIGUAL: "competFrom", COMPET_MENORIGUAL: "competTo",
};
function marcarErroSelecao(form, e) {
  for (const input of form.querySelectorAll("input")) input.removeAttribute("aria-invalid");
  const nome = e && e.campo && camposSelecao[String(e.campo).toUpperCase()];
  const input = nome && form.querySelector(`[name="${nome}"]`);
  if (!input) return;
  input.setAttribute("aria-invalid", "true");
  input.focus();
}

const escolhasSelecao = { empresas: null, periodos: new Map() };

async function opcoesSelecao(nome) {
  const form = document.getElementById("form-selecao");
  const empresa = form.company.value.trim();
  if (nome === "company" && escolhasSelecao.empresas) return escolhasSelecao.empresas;
  if (nome === "period" && escolhasSelecao.periodos.has(empresa)) return escolhasSelecao.periodos.get(empresa);
  // Only an answer asked with the company lists its periods: the company
  // field asks without one, also once a company is typed.
  const porEmpresa = nome === "period" && empresa !== "";
  const r = await operar("GET", "/api/selection/choices?" + new URLSearchParams(porEmpresa ? { company: empresa } : {}));
  escolhasSelecao.empresas = r.result.companies;
  if (porEmpresa) escolhasSelecao.periodos.set(empresa, r.result.periods);
  return nome === "company" ? r.result.companies : r.result.periods;
}

const textoOpcaoSelecao = (o) => [o.code, o.name, o.competence].filter((x) => x !== undefined && x !== "").join(" - ");

function ligarEscolhaSelecao(input) {
  const lista = el("ul", { class: "escolhas", role: "listbox", id: "escolhas-" + input.name, hidden: true });
  const nome = el("span", { class: "descricao-lookup" });
  input.setAttribute("role", "combobox");
  input.setAttribute("aria-controls", lista.id);
  input.setAttribute("aria-expanded", "false");
  input.after(nome, lista);
  let itens = [], ativo = -1, pedido = 0;
  const fechar = () => { lista.hidden = true; input.setAttribute("aria-expanded", "false"); ativo = -1; };
  const marcar = (i) => {
    ativo = i;
    [...lista.children].forEach((li, j) => li.setAttribute("aria-selected", String(j === i)));
    if (lista.children[i]) lista.children[i].scrollIntoView({ block: "nearest" });
  };
  const escolher = (o) => {
    input.value = String(o.code);
    nome.textContent = [o.name, o.competence].filter(Boolean).join(" - ");
    fechar();
    input.dispatchEvent(new Event("change"));
  };
  const mostrar = async () => {
    const meu = ++pedido;
    let opcoes;
    try { opcoes = await opcoesSelecao(input.name); } catch (e) { return; }
    // An answer that comes after the field was left opens no list.
    if (meu !== pedido || document.activeElement !== input) return;
    const procurado = semAcentos(input.value.trim());
    itens = opcoes.filter((o) => !procurado || semAcentos(textoOpcaoSelecao(o)).includes(procurado)).slice(0, 50);
    lista.replaceChildren(...itens.map((o) => el("li", { role: "option", "data-code": String(o.code), text: textoOpcaoSelecao(o),
      onmousedown: (e) => { e.preventDefault(); escolher(o); } })));
    lista.hidden = itens.length === 0;
    input.setAttribute("aria-expanded", String(!lista.hidden));
    marcar(itens.length ? 0 : -1);
  };
  input.addEventListener("focus", mostrar);
  input.addEventListener("input", () => { nome.textContent = ""; mostrar(); });
  input.addEventListener("blur", fechar);
  input.addEventListener("keydown", (e) => {
    if (lista.hidden && e.key === "ArrowDown") { e.preventDefault(); mostrar(); return; }
    if (lista.hidden) return;
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      marcar(Math.max(0, Math.min(itens.length - 1, ativo + (e.key === "ArrowDown" ? 1 : -1))));
    } else if (e.key === "Enter" && ativo >= 0) {
      e.preventDefault();
      escolher(itens[ativo]);
    } else if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      fechar();
    }
  });
  return nome;
}

// A competence as its box takes it: mm/aaaa where the box asks for that, else the whole date.
function textoCompetencia(input, iso) {
  const [ano, mes, dia] = iso.split("-");
  return /^mm\/aaaa$/i.test(input.placeholder || "") ? `${mes}/${ano}` : `${dia}/${mes}/${ano}`;
}

// A dialog opened empty (a new sign-in, a reload) shows the selection the
// server holds, as it was confirmed; what the person typed is kept.
async function preencherSelecaoAtual(form) {
  const campos = ["company", "period", "competFrom", "competTo"];
  if (campos.some((nome) => form[nome].value.trim() !== "")) return;
  let r;
  try { r = await operar("GET", "/api/selection/choices"); } catch (e) { return; }
  const atual = r.result.current;
  if (!atual || campos.some((nome) => form[nome].value.trim() !== "")) return;
  escolhasSelecao.empresas = r.result.companies;
  for (const nome of campos) {
    const v = atual[nome];
    if (v === null || v === undefined) continue;
    form[nome].value = nome.startsWith("compet") ? textoCompetencia(form[nome], String(v)) : String(v);
  }
  const empresa = (r.result.companies || []).find((o) => String(o.code) === String(atual.company));
  if (empresa && nomesSelecao.company) nomesSelecao.company.textContent = empresa.name;
  // The list the focus opened was for an empty box.
  document.getElementById("escolhas-company").hidden = true;
  form.company.setAttribute("aria-expanded", "false");
  form.company.select();
}

const nomesSelecao = {};

function abrirSelecao() {
  escolhasSelecao.empresas = null;
  escolhasSelecao.periodos.clear();
  document.getElementById("erro-selecao").textContent = "";
  const form = document.getElementById("form-selecao");
  marcarErroSelecao(form, null);
  document.getElementById("dialogo-selecao").showModal();
  form.company.focus();
  preencherSelecaoAtual(form);
}

// `recarregarMenu()` when the host keeps no menu version to say the menu changed.
async function confirmarSelecao(evento, recarregarMenu) {
  evento.preventDefault();
  const form = evento.target;
  const valor = (nome) => (form[nome].value.trim() === "" ? null : form[nome].value.trim());
  const erro = document.getElementById("erro-selecao");
  erro.textContent = "";
  try {
    const r = await operar("POST", "/api/selection", {
      company: valor("company"),
      period: valor("period"),
      competFrom: valor("competFrom"),
      competTo: valor("competTo"),
    });
    mostrarSelecao(r.result.text);
    marcarErroSelecao(form, null);
    document.getElementById("dialogo-selecao").close();
    if (!r.result.menuVersion) recarregarMenu();  // a host that keeps no menu version
  } catch (e) {
    erro.textContent = e.message;  // the selection's own message, as it stands
    marcarErroSelecao(form, e);
  }
}

export function ligarSelecao(recarregarMenu) {
  const form = document.getElementById("form-selecao");
  document.getElementById("selecao").addEventListener("click", abrirSelecao);
  form.addEventListener("submit", (e) => confirmarSelecao(e, recarregarMenu));
  nomesSelecao.company = ligarEscolhaSelecao(form.company);
  const nomePeriodo = nomesSelecao.period = ligarEscolhaSelecao(form.period);
  // Another company's periods are others.
  form.company.addEventListener("change", () => { nomePeriodo.textContent = ""; });
  document.getElementById("cancelar-selecao").addEventListener("click", () => document.getElementById("dialogo-selecao").close());
}
