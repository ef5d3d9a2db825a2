// The sign-in page: a placeholder until the full client arrives.
"use strict";

let csrf = "";

function mostrar(sessao) {
  csrf = sessao ? sessao.csrf : "";
  document.getElementById("entrar").hidden = !!sessao;
  document.getElementById("sessao").hidden = !sessao;
  document.getElementById("usuario").textContent = sessao ? sessao.user : "";
  document.getElementById("selecao").textContent = sessao ? sessao.selection || "" : "";
}

function mensagem(texto) {
  document.getElementById("mensagem").textContent = texto || "";
}

async function chamar(metodo, caminho, corpo) {
  const opcoes = { method: metodo, headers: {}, credentials: "same-origin" };
  if (csrf) opcoes.headers["X-CSRF-Token"] = csrf;
  if (corpo !== undefined) {
    opcoes.headers["Content-Type"] = "application/json";
    opcoes.body = JSON.stringify(corpo);
  }
  const resposta = await fetch(caminho, opcoes);
  const dados = await resposta.json().catch(() => ({}));
  if (!resposta.ok) throw new Error(dados.error || "Erro " + resposta.status);
  return dados;
}

document.getElementById("entrar").addEventListener("submit", async (evento) => {
  evento.preventDefault();
  const form = evento.target;
  try {
    mostrar(await chamar("POST", "/api/login", { user: form.user.value, password: form.password.value }));
    form.password.value = "";
    mensagem("");
    mostrar(await chamar("GET", "/api/session"));
  } catch (erro) {
    mensagem(erro.message);
  }
});

document.getElementById("sair").addEventListener("click", async () => {
  try {
    await chamar("POST", "/api/logout");
  } catch (erro) {
    mensagem(erro.message);
  }
  mostrar(null);
});

chamar("GET", "/api/session").then(mostrar, () => mostrar(null));
