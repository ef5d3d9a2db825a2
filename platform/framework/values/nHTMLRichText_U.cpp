#include "nHTMLRichText_U.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <regex>

namespace fw {

namespace {

// The tags the editor writes.
constexpr std::array kTagsPermitidas = {"p",  "br", "strong", "b",  "em", "i",  "u",          "s",   "strike",
                                        "sub", "sup", "span", "a",  "ol", "ul", "li",         "h1",  "h2",
                                        "h3",  "h4",  "h5",   "h6", "blockquote", "pre", "code"};
// Dropped with everything inside them.
constexpr std::array kTagsDescartadas = {"script", "style",  "iframe", "frame", "frameset", "object", "embed",
                                         "applet", "link",   "meta",   "base",  "img",      "video",  "audio",
                                         "source", "track",  "svg",    "math",  "form",     "input",  "button",
                                         "select", "option", "textarea", "noscript", "template", "head", "title"};
constexpr std::array kTagsVazias = {"br"};

template <std::size_t N>
bool Em(const std::array<const char*, N>& lista, std::string_view nome) {
  return std::any_of(lista.begin(), lista.end(), [nome](const char* t) { return nome == t; });
}

std::string Minusculas(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

void Escapar(std::string& saida, std::string_view texto, bool atributo) {
  for (const char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"':
        if (atributo) {
          saida += "&quot;";
          break;
        }
        [[fallthrough]];
      default: saida += c;
    }
  }
}

// The editor's own classes only.
std::string ClassesDoEditor(std::string_view valor) {
  static const std::regex kClasse("^ql-[a-z0-9-]{1,40}$");
  std::string r;
  std::size_t i = 0;
  while (i < valor.size()) {
    while (i < valor.size() && std::isspace(static_cast<unsigned char>(valor[i]))) ++i;
    std::size_t fim = i;
    while (fim < valor.size() && !std::isspace(static_cast<unsigned char>(valor[fim]))) ++fim;
    const std::string classe(valor.substr(i, fim - i));
    if (!classe.empty() && std::regex_match(classe, kClasse)) r += (r.empty() ? "" : " ") + classe;
    i = fim;
  }
  return r;
}

// Colours only, each a name, a #hex or rgb()/rgba() of numbers.
std::string EstiloDoEditor(std::string_view valor) {
  static const std::regex kDeclaracao(
      R"(^\s*(color|background-color)\s*:\s*(#[0-9a-fA-F]{3,8}|[a-zA-Z]{1,20}|rgba?\(\s*[0-9.\s,%]{1,40}\))\s*$)");
  std::string r;
  std::size_t i = 0;
  while (i <= valor.size()) {
    const std::size_t fim = std::min(valor.find(';', i), valor.size());
    const std::string declaracao(valor.substr(i, fim - i));
    std::smatch m;
    if (std::regex_match(declaracao, m, kDeclaracao)) r += (r.empty() ? "" : " ") + m[1].str() + ": " + m[2].str() + ";";
    i = fim + 1;
  }
  return r;
}

bool EnderecoSeguro(std::string_view href) {
  const std::string h = Minusculas(href.substr(0, 10));
  return h.rfind("http://", 0) == 0 || h.rfind("https://", 0) == 0 || h.rfind("mailto:", 0) == 0;
}

std::string Atributo(xmlNode* no, const char* nome) {
  xmlChar* v = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
  if (!v) return {};
  std::string r(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return r;
}

void EscreverNos(std::string& saida, xmlNode* no);

void EscreverElemento(std::string& saida, xmlNode* no) {
  const std::string nome = Minusculas(reinterpret_cast<const char*>(no->name));
  if (Em(kTagsDescartadas, nome)) return;
  if (!Em(kTagsPermitidas, nome)) {
    EscreverNos(saida, no->children);
    return;
  }
  saida += "<" + nome;
  const auto escreverAtributo = [&saida](const char* atributo, const std::string& valor) {
    if (valor.empty()) return;
    saida += std::string(" ") + atributo + "=\"";
    Escapar(saida, valor, true);
    saida += "\"";
  };
  escreverAtributo("class", ClassesDoEditor(Atributo(no, "class")));
  escreverAtributo("style", EstiloDoEditor(Atributo(no, "style")));
  if (nome == "li") {
    const std::string lista = Atributo(no, "data-list");
    if (lista == "bullet" || lista == "ordered" || lista == "checked" || lista == "unchecked")
      escreverAtributo("data-list", lista);
  }
  if (nome == "a") {
    const std::string href = Atributo(no, "href");
    if (EnderecoSeguro(href)) {
      escreverAtributo("href", href);
      saida += " rel=\"noopener noreferrer\" target=\"_blank\"";
    }
  }
  saida += ">";
  if (Em(kTagsVazias, nome)) return;
  EscreverNos(saida, no->children);
  saida += "</" + nome + ">";
}

void EscreverNos(std::string& saida, xmlNode* no) {
  for (; no; no = no->next) {
    if (no->type == XML_TEXT_NODE || no->type == XML_CDATA_SECTION_NODE) {
      if (no->content) Escapar(saida, reinterpret_cast<const char*>(no->content), false);
    } else if (no->type == XML_ELEMENT_NODE) {
      EscreverElemento(saida, no);
    }
  }
}

struct TnLiberarDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

std::string SemCaracteresNulos(std::string_view texto) {
  std::string r(texto);
  std::erase(r, '\0');
  return r;
}

std::string SanitizarHTMLRichText(std::string_view html) {
  const std::string texto = SemCaracteresNulos(html);
  if (texto.find_first_not_of(" \t\r\n") == std::string::npos) return {};
  if (texto.size() > static_cast<std::size_t>(INT_MAX)) return {};
  // Parsed as the body of a page: a fragment gains html and body, whose
  // contents are what is kept. NONET keeps the parser off the network.
  const std::string pagina = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + texto + "</body></html>";
  const int opcoes = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOIMPLIED;
  std::unique_ptr<xmlDoc, TnLiberarDoc> doc(
      htmlReadMemory(pagina.data(), static_cast<int>(pagina.size()), nullptr, "UTF-8", opcoes));
  if (!doc) return {};
  std::string saida;
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  for (xmlNode* no = raiz ? raiz->children : nullptr; no; no = no->next) {
    if (no->type != XML_ELEMENT_NODE) continue;
    const std::string nome = Minusculas(reinterpret_cast<const char*>(no->name));
    if (nome == "body") EscreverNos(saida, no->children);
  }
  return saida;
}

}  // namespace fw
