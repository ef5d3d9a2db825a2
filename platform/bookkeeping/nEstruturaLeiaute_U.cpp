#include "nEstruturaLeiaute_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

namespace {

// Deeper than any layout: a schema whose types refer to each other stops here.
constexpr int kProfundidadeMaxima = 64;

struct TnLiberaDocEstruturaLeiaute {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TnDocXMLEstruturaLeiaute = std::unique_ptr<xmlDoc, TnLiberaDocEstruturaLeiaute>;

std::string AtributoEstruturaLeiaute(xmlNodePtr no, const char* nome) {
  xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
  std::string texto = valor ? reinterpret_cast<const char*>(valor) : "";
  xmlFree(valor);
  return texto;
}

// "ds:Signature" -> "Signature".
std::string SemPrefixo(const std::string& nome) {
  const auto doisPontos = nome.find(':');
  return doisPontos == std::string::npos ? nome : nome.substr(doisPontos + 1);
}

bool EhXs(xmlNodePtr no, const char* nome) {
  return no->type == XML_ELEMENT_NODE && xmlStrcmp(no->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

class TnLeitorLeiaute {
 public:
  TnNoEstruturaXml Ler(const std::string& caminho) {
    xmlNodePtr raiz = Carregar(caminho);
    for (xmlNodePtr n = raiz->children; n; n = n->next)
      if (EhXs(n, "element")) return Elemento(n, 0);
    throw EnValidacaoXML("O leiaute " + caminho + " não declara elemento algum.");
  }

 private:
  xmlNodePtr Carregar(const std::string& caminho) {
    xmlDocPtr doc = xmlReadFile(caminho.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr) {
      if (doc) xmlFreeDoc(doc);
      throw EnValidacaoXML("Não foi possível ler o leiaute " + caminho + ".");
    }
    documentos_.emplace_back(doc);
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
    for (xmlNodePtr n = raiz->children; n; n = n->next) {
      if (EhXs(n, "complexType")) tipos_.emplace(AtributoEstruturaLeiaute(n, "name"), n);
      // Included files share the namespace; imported ones (the signature's) are not walked.
      if (EhXs(n, "include")) {
        const std::string incluido = (pasta / AtributoEstruturaLeiaute(n, "schemaLocation")).lexically_normal().string();
        if (incluidos_.insert({incluido, true}).second) Carregar(incluido);
      }
    }
    return raiz;
  }

  TnNoEstruturaXml Elemento(xmlNodePtr elemento, int nivel) {
    TnNoEstruturaXml no;
    const std::string ref = AtributoEstruturaLeiaute(elemento, "ref");
    no.nome = ref.empty() ? AtributoEstruturaLeiaute(elemento, "name") : SemPrefixo(ref);
    if (!ref.empty() || nivel >= kProfundidadeMaxima) return no;
    for (xmlNodePtr n = elemento->children; n; n = n->next)
      if (EhXs(n, "complexType")) Conteudo(n, no, nivel);
    if (const std::string tipo = SemPrefixo(AtributoEstruturaLeiaute(elemento, "type")); !tipo.empty()) Tipo(tipo, no, nivel);
    return no;
  }

  void Tipo(const std::string& nome, TnNoEstruturaXml& no, int nivel) {
    if (auto it = tipos_.find(nome); it != tipos_.end()) Conteudo(it->second, no, nivel);
  }

  // The elements of a type's content, in order, groups flattened.
  void Conteudo(xmlNodePtr tipo, TnNoEstruturaXml& no, int nivel) {
    for (xmlNodePtr n = tipo->children; n; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (EhXs(n, "element")) {
        no.filhos.push_back(Elemento(n, nivel + 1));
      } else if (EhXs(n, "extension") || EhXs(n, "restriction")) {
        if (const std::string base = SemPrefixo(AtributoEstruturaLeiaute(n, "base")); !base.empty()) Tipo(base, no, nivel);
        Conteudo(n, no, nivel);
      } else if (EhXs(n, "sequence") || EhXs(n, "choice") || EhXs(n, "all") || EhXs(n, "complexContent")) {
        Conteudo(n, no, nivel);
      }
    }
  }

  std::vector<TnDocXMLEstruturaLeiaute> documentos_;
  std::map<std::string, xmlNodePtr> tipos_;
  std::map<std::string, bool> incluidos_;
};

void Escrever(const TnNoEstruturaXml& no, int nivel, std::string& texto) {
  texto.append(static_cast<std::size_t>(nivel) * 2, ' ').append(no.nome).append("\n");
  for (const auto& filho : no.filhos) Escrever(filho, nivel + 1, texto);
}

}  // namespace

std::string EsquemaDoEvento(std::string_view codigo, std::string_view raizXML, TnEscrituracao escrituracao,
                            std::string_view versaoLeiaute) {
  const std::filesystem::path referencia = PastaEsquemas();
  std::error_code erro;
  if (escrituracao != TnEscrituracao::EFDReinf) {
    // The namespace names the folder: "v_S_01_03_00" is S-1.3.
    const std::string ns = EspacoNomesESocial(raizXML, versaoLeiaute);
    const std::string pasta = PastaVersaoESocial(ns.substr(ns.rfind('/') + 1));
    const auto caminho = referencia / "esocial" / pasta / (std::string(raizXML) + ".xsd");
    return std::filesystem::exists(caminho, erro) ? caminho.string() : std::string();
  }
  std::vector<std::string> candidatos;
  const std::string prefixo = std::string(codigo) + "-";
  for (const auto& entrada : std::filesystem::directory_iterator(referencia / "efdreinf" / versaoLeiaute, erro)) {
    const std::string nome = entrada.path().filename().string();
    if (nome.rfind(prefixo, 0) == 0 && entrada.path().extension() == ".xsd") candidatos.push_back(entrada.path().string());
  }
  if (candidatos.empty()) return {};
  return *std::min_element(candidatos.begin(), candidatos.end());
}

TnNoEstruturaXml LerEstruturaLeiaute(const std::string& caminhoEsquema) {
  xmlInitParser();
  return TnLeitorLeiaute().Ler(caminhoEsquema);
}

std::string TextoEstruturaXml(const TnNoEstruturaXml& raiz) {
  std::string texto;
  Escrever(raiz, 0, texto);
  return texto;
}

}  // namespace bookkeeping
