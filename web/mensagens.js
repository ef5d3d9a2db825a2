// What a process's run says at its end: the message tree by kind, the
// files it offered (downloaded through the session) and the pages it
// offered (https only, opened in a tab of their own).
import { el, numeroBR } from "./dom.js";

// The run's messages by kind: errors, warnings, listed items, information,
// closing lines and headings.
const kClassesMensagem = ["m-erro", "m-aviso", "m-item", "m-informacao", "m-avisofinal", "m-titulo"];
export function arvoreMensagens(itens) {
  return el("ul", {}, itens.map((i) =>
    el("li", { class: kClassesMensagem[i.icon] || kClassesMensagem[i.kind] || "" },
      el("span", { text: i.text }), i.children && i.children.length ? arvoreMensagens(i.children) : null)));
}

// The files a run offered, fetched by id through the session; an XML, a
// PDF or an HTML document also opens in a tab to be read (an XML laid out
// as text).
const kTiposLegiveis = /^(application\/pdf|text\/html)/, kTiposXML = /^(text\/xml|application\/xml)/;
const enderecoLeitura = (a) => `/api/files/${encodeURIComponent(a.id)}?view=${kTiposXML.test(a.type || "") ? "text" : "1"}`;
export function listaArquivos(arquivos) {
  if (!arquivos || !arquivos.length) return "";
  return el("div", { class: "arquivos" }, el("h3", { text: "Arquivos gerados" }),
    el("ul", {}, arquivos.map((a) => el("li", {},
      el("a", { href: `/api/files/${encodeURIComponent(a.id)}`, download: a.name, text: a.name }),
      el("span", { class: "tamanho", text: ` (${numeroBR(a.size)} bytes)` }),
      kTiposLegiveis.test(a.type || "") || kTiposXML.test(a.type || "") ? el("a", { class: "abrir-arquivo", href: enderecoLeitura(a),
        target: "_blank", rel: "noopener", text: "Abrir" }) : null))));
}

// The pages a run offered: links the person opens in a new tab, only https
// addresses (the server offers no other kind either).
export function listaEnderecos(enderecos) {
  const seguros = (enderecos || []).filter((e) => /^https:\/\/[^\s"<>\\]+$/i.test(e.url || ""));
  if (!seguros.length) return "";
  return el("div", { class: "enderecos" }, el("h3", { text: "Páginas oferecidas" }),
    el("ul", {}, seguros.map((e) => el("li", {},
      el("a", { href: e.url, target: "_blank", rel: "noopener noreferrer", text: e.caption || e.url })))));
}
