#include "nControleXMLeSocial_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <cctype>
#include <map>

#include <openssl/crypto.h>

#include "nAssinadorCertificado_U.h"
#include "nCatalogoEventos_U.h"
#include "nCertificadoDigital_U.h"
#include "nCompactacaoXML_U.h"
#include "nESocialXmlRetorno_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::string_view kNsAssinatura = "http://www.w3.org/2000/09/xmldsig#";
constexpr std::string_view kPrefixoNsESocial = "http://www.esocial.gov.br/schema/evt/";
constexpr std::string_view kPrefixoNsReinf = "http://www.reinf.esocial.gov.br/schemas/";

void IniciarLibxml() {
  static std::once_flag uma;
  std::call_once(uma, [] { xmlInitParser(); });
}

struct TnLiberaDocControleXMLeSocial {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TnDocXML = std::unique_ptr<xmlDoc, TnLiberaDocControleXMLeSocial>;

TnDocXML LerDocumentoControleXMLeSocial(std::string_view xml) {
  if (XmlDeclaraDTD(xml)) throw EnValidacaoXML(kMsgXMLComDTD);
  IniciarLibxml();
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "evento.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr) {
    if (doc) xmlFreeDoc(doc);
    throw EnValidacaoXML("O XML do evento não é um documento XML bem formado.");
  }
  if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
    xmlFreeDoc(doc);
    throw EnValidacaoXML(kMsgXMLComDTD);
  }
  return TnDocXML(doc);
}

std::string Texto(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }

xmlNodePtr PrimeiroElemento(xmlNodePtr pai) {
  for (xmlNodePtr n = pai ? pai->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

// ".../evt/<evento>/<versao>" -> {evento, versao}.
std::pair<std::string, std::string> EventoEVersao(std::string_view resto) {
  const std::size_t barra = resto.find('/');
  if (barra == std::string_view::npos) return {};
  return {std::string(resto.substr(0, barra)), std::string(resto.substr(barra + 1))};
}

std::string EsquemaESocial(std::string_view ns) {
  const auto [evento, versao] = EventoEVersao(ns.substr(kPrefixoNsESocial.size()));
  const std::string pasta = PastaVersaoESocial(versao);
  if (evento.empty() || pasta.empty()) return {};
  return PastaEsquemas() + "/esocial/" + pasta + "/" + evento + ".xsd";
}

// EFD-Reinf files are named "R-1000-evtInfoContribuinte-v2_01_02_B.xsd".
// An EFD-Reinf layout version names a folder: only "v" and three groups of
// digits ("v2_01_02") may, never a path of the namespace's choosing.
bool VersaoReinfValida(std::string_view versao) {
  const auto digitos = [&versao](std::size_t de, std::size_t n) {
    for (std::size_t i = de; i < de + n; ++i)
      if (!std::isdigit(static_cast<unsigned char>(versao[i]))) return false;
    return true;
  };
  return versao.size() == 8 && versao[0] == 'v' && digitos(1, 1) && versao[2] == '_' && digitos(3, 2) &&
         versao[5] == '_' && digitos(6, 2);
}

// A layout may be published in several revisions ("..._B.xsd", "..._C.xsd"):
// the latest letter is taken, whatever order the folder lists them in.
std::string EsquemaReinf(std::string_view ns) {
  const auto [evento, versao] = EventoEVersao(ns.substr(kPrefixoNsReinf.size()));
  if (evento.empty() || !VersaoReinfValida(versao)) return {};
  const std::filesystem::path pasta = std::filesystem::path(PastaEsquemas()) / "efdreinf" / versao;
  const std::string prefixo = "-" + evento + "-" + versao;
  std::error_code erro;
  std::string escolhido;
  std::string revisaoEscolhida;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
    if (entrada.path().extension() != ".xsd") continue;
    const std::string nome = entrada.path().stem().string();
    const std::size_t onde = nome.find(prefixo);
    if (onde == std::string::npos) continue;
    const std::string revisao = nome.substr(onde + prefixo.size());  // "_C", or "" without a letter
    if (escolhido.empty() || revisao > revisaoEscolhida) {
      escolhido = entrada.path().string();
      revisaoEscolhida = revisao;
    }
  }
  return escolhido;
}

// The lot, query, return and download layouts are named by version, not by
// namespace: the file of the communication folders whose targetNamespace it is.
std::string EsquemaComunicacao(std::string_view ns) {
  if (ns.empty()) return {};
  const std::string alvo = "targetNamespace=\"" + std::string(ns) + "\"";
  const std::string esquemas = PastaEsquemas();
  for (const char* pasta : {"esocial/comunicacao-v1_5_0", "efdreinf/comunicacao"}) {
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(esquemas + "/" + pasta, erro)) {
      if (entrada.path().extension() != ".xsd") continue;
      std::ifstream arquivo(entrada.path(), std::ios::binary);
      std::string inicio(4096, '\0');
      arquivo.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
      inicio.resize(static_cast<std::size_t>(arquivo.gcount()));
      if (inicio.find(alvo) != std::string::npos) return entrada.path().string();
    }
  }
  return {};
}

std::string EsquemaDoDocumento(xmlDocPtr doc) {
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  const std::string ns = raiz->ns ? Texto(raiz->ns->href) : std::string();
  std::string caminho;
  if (ns.rfind(kPrefixoNsESocial, 0) == 0) caminho = EsquemaESocial(ns);
  else if (ns.rfind(kPrefixoNsReinf, 0) == 0) caminho = EsquemaReinf(ns);
  if (caminho.empty()) caminho = EsquemaComunicacao(ns);
  if (caminho.empty() || !std::filesystem::exists(caminho))
    throw EnValidacaoXML("Leiaute não encontrado para o XML do evento (espaço de nomes \"" + ns + "\") em " +
                         PastaEsquemas() + ".");
  return caminho;
}

// Parsed layouts of a context, by file.
struct TnCacheEsquemasXML {
  std::map<std::string, xmlSchemaPtr> esquemas;
  ~TnCacheEsquemasXML() {
    for (auto& [caminho, esquema] : esquemas) xmlSchemaFree(esquema);
  }
};

// "Element '{http://...}classTrib': ..." reads better without the namespace.
std::string SemEspacoNomes(std::string texto) {
  for (std::size_t a = texto.find('{'); a != std::string::npos; a = texto.find('{', a)) {
    const std::size_t f = texto.find('}', a);
    if (f == std::string::npos) break;
    texto.erase(a, f - a + 1);
  }
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
  return texto;
}

// libxml2 2.9 hands a mutable error, 2.12 a const one.
void ColetarErroControleXMLeSocial(void* destino, const xmlError* erro) {
  auto& mensagens = *static_cast<std::vector<std::string>*>(destino);
  std::string linha = erro->line > 0 ? "linha " + std::to_string(erro->line) + ": " : std::string();
  mensagens.push_back(linha + SemEspacoNomes(Texto(reinterpret_cast<const xmlChar*>(erro->message))));
}

void ColetarErroCompat(void* destino, xmlErrorPtr erro) { ColetarErroControleXMLeSocial(destino, erro); }

xmlSchemaPtr CarregarEsquema(TnContextoHost& contexto, const std::string& caminho) {
  auto& cache = contexto.Servico<TnCacheEsquemasXML>();
  if (auto it = cache.esquemas.find(caminho); it != cache.esquemas.end()) return it->second;
  std::vector<std::string> mensagens;
  xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(caminho.c_str());
  xmlSchemaSetParserStructuredErrors(leitor, ColetarErroCompat, &mensagens);
  xmlSchemaPtr esquema = xmlSchemaParse(leitor);
  xmlSchemaFreeParserCtxt(leitor);
  if (esquema == nullptr) {
    std::string texto = "Não foi possível ler o leiaute " + caminho + ".";
    for (const auto& m : mensagens) texto += "\n" + m;
    throw EnValidacaoXML(texto);
  }
  cache.esquemas.emplace(caminho, esquema);
  return esquema;
}

// The ids' sequence is one per process: ids made at the same second for
// different users of the web host must still differ.
struct TnSequenciaIdEvento {
  std::mutex mutex;
  std::int64_t segundo = -1;
  int sequencia = 0;
};

TnSequenciaIdEvento& SequenciaIdEvento() {
  static TnSequenciaIdEvento sequencia;
  return sequencia;
}

struct TnFonteAssinadorContexto {
  TnFonteAssinador fonte;
};

std::string SoDigitosOuLetras(std::string_view texto) {
  std::string s;
  for (char c : texto)
    if (std::isalnum(static_cast<unsigned char>(c))) s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// ---- Event ids.

std::string MontarIdEvento(int tipoInscricao, std::string_view inscricao, const TnDataHora& momento, int sequencia) {
  std::string numero = SoDigitosOuLetras(inscricao);
  if (tipoInscricao < 1 || tipoInscricao > 9 || numero.empty() || numero.size() > 14)
    throw EnGeracaoXML("Inscrição \"" + std::string(inscricao) + "\" (tipo " + std::to_string(tipoInscricao) +
                       ") não serve ao identificador do evento.");
  if (sequencia < 1 || sequencia > 99999)
    throw EnGeracaoXML("Sequência " + std::to_string(sequencia) + " do identificador do evento fora de 1 a 99999.");
  numero.append(14 - numero.size(), '0');
  const TnData dia = momento.Data();
  const int ms = momento.MilissegundosDoDia();
  char texto[40];
  std::snprintf(texto, sizeof texto, "ID%d%s%04d%02d%02d%02d%02d%02d%05d", tipoInscricao, numero.c_str(), dia.Ano(),
                dia.Mes(), dia.Dia(), ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, sequencia);
  return texto;
}

std::string ProximoIdEvento(int tipoInscricao, std::string_view inscricao) {
  auto& seq = SequenciaIdEvento();
  std::int64_t segundo = 0;
  int sequencia = 0;
  {
    std::lock_guard trava(seq.mutex);
    const std::int64_t agora = TnDataHora::Agora().Milissegundos() / 1000;
    if (agora > seq.segundo) {
      seq.segundo = agora;
      seq.sequencia = 0;
    }
    // Past the sequence's last value the ids move on to the next second
    // rather than repeat one.
    if (++seq.sequencia > 99999) {
      ++seq.segundo;
      seq.sequencia = 1;
    }
    segundo = seq.segundo;
    sequencia = seq.sequencia;
  }
  return MontarIdEvento(tipoInscricao, inscricao, TnDataHora::DeMilissegundos(segundo * 1000), sequencia);
}

// ---- Writers.

TnValor TnPedidoEvento::Chave(std::string_view nome) const {
  for (const auto& campo : chave)
    if (IguaisSemCaixa(campo.nome, nome)) return campo.valor;
  return {};
}

TnRegistroEscritoresEvento& TnRegistroEscritoresEvento::Instancia() {
  static TnRegistroEscritoresEvento registro;
  return registro;
}

void TnRegistroEscritoresEvento::Registrar(const std::string& evento, TnEscritorEvento escritor) {
  std::lock_guard trava(mutex_);
  for (const auto& [codigo, e] : escritores_)
    if (codigo == evento) throw std::logic_error("O evento " + evento + " já tem escritor de XML registrado.");
  escritores_.emplace_back(evento, std::move(escritor));
}

void TnRegistroEscritoresEvento::Remover(const std::string& evento) {
  std::lock_guard trava(mutex_);
  std::erase_if(escritores_, [&](const auto& par) { return par.first == evento; });
}

bool TnRegistroEscritoresEvento::TemEscritor(std::string_view evento) const {
  return static_cast<bool>(Escritor(evento));
}

TnEscritorEvento TnRegistroEscritoresEvento::Escritor(std::string_view evento) const {
  std::lock_guard trava(mutex_);
  for (const auto& [codigo, e] : escritores_)
    if (codigo == evento) return e;
  return {};
}

std::vector<std::string> TnRegistroEscritoresEvento::Eventos() const {
  std::lock_guard trava(mutex_);
  std::vector<std::string> eventos;
  for (const auto& par : escritores_) eventos.push_back(par.first);
  std::sort(eventos.begin(), eventos.end());
  return eventos;
}

TnRegistroEscritor::TnRegistroEscritor(std::string evento, TnEscritorEvento escritor) : evento_(std::move(evento)) {
  TnRegistroEscritoresEvento::Instancia().Registrar(evento_, std::move(escritor));
}

TnRegistroEscritor::~TnRegistroEscritor() { TnRegistroEscritoresEvento::Instancia().Remover(evento_); }

// ---- Signing.

void InstalarFonteAssinador(TnContextoHost& contexto, TnFonteAssinador fonte) {
  contexto.Servico<TnFonteAssinadorContexto>().fonte = std::move(fonte);
}

std::string PastaVersaoESocial(std::string_view versao) {
  if (versao.rfind("v_S_", 0) != 0) return {};
  std::string pasta = "S-";
  std::vector<int> partes;
  std::size_t i = 4;
  while (i < versao.size()) {
    const std::size_t fim = std::min(versao.find('_', i), versao.size());
    partes.push_back(std::atoi(std::string(versao.substr(i, fim - i)).c_str()));
    i = fim + 1;
  }
  if (partes.size() < 2) return {};
  pasta += std::to_string(partes[0]) + "." + std::to_string(partes[1]);
  if (partes.size() > 2 && partes[2] != 0) pasta += "." + std::to_string(partes[2]);
  return pasta;
}

std::string EspacoNomesReinf(std::string_view nomeLeiaute, std::string_view versaoLeiaute) {
  return std::string(kPrefixoNsReinf) + std::string(nomeLeiaute) + "/" + std::string(versaoLeiaute);
}

std::string EspacoNomesESocial(std::string_view elementoEvento, std::string_view versaoLeiaute) {
  std::string versao(versaoLeiaute);
  if (versao.rfind("v_", 0) == 0) versao.erase(0, 2);
  if (versao.rfind("S-", 0) == 0) {
    int partes[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 2;
    while (n < 3 && i < versao.size() && std::isdigit(static_cast<unsigned char>(versao[i]))) {
      partes[n++] = std::atoi(versao.c_str() + i);
      while (i < versao.size() && std::isdigit(static_cast<unsigned char>(versao[i]))) ++i;
      if (i < versao.size() && versao[i] == '.') ++i;
    }
    char texto[32];
    std::snprintf(texto, sizeof texto, "S_%02d_%02d_%02d", partes[0], partes[1], partes[2]);
    if (n >= 2) versao = texto;
  }
  if (versao.size() != 10 || versao.rfind("S_", 0) != 0)
    throw EnGeracaoXML("Versão de leiaute do eSocial \"" + std::string(versaoLeiaute) + "\" não reconhecida.");
  return std::string(kPrefixoNsESocial) + std::string(elementoEvento) + "/v_" + versao;
}

// ---- Validation.

namespace {

// Where the build puts the schemas beside the host, and where an install puts them under its prefix.
constexpr const char* kSubpastaEsquemas = "share/tavirel/schemas";

std::filesystem::path PastaEsquemasDoExecutavel() {
  std::error_code erro;
  const std::filesystem::path executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro || executavel.empty()) return {};
  return (executavel.parent_path().parent_path() / kSubpastaEsquemas).lexically_normal();
}

}  // namespace

std::string PastaEsquemas() {
  if (const char* pasta = std::getenv("TAVIREL_SCHEMAS"); pasta && *pasta) {
    std::error_code erro;
    if (!std::filesystem::is_directory(pasta, erro))
      throw EnValidacaoXML(std::string("Esquemas oficiais não encontrados em ") + pasta + " (TAVIREL_SCHEMAS).");
    return pasta;
  }
  std::vector<std::filesystem::path> candidatas;
  if (auto local = PastaEsquemasDoExecutavel(); !local.empty()) candidatas.push_back(std::move(local));
#ifdef TAVIREL_PREFIXO_INSTALACAO
  candidatas.push_back(std::filesystem::path(TAVIREL_PREFIXO_INSTALACAO) / kSubpastaEsquemas);
#endif
  std::string tentadas;
  for (const auto& pasta : candidatas) {
    std::error_code erro;
    if (std::filesystem::is_directory(pasta / "esocial", erro)) return pasta.string();
    tentadas += (tentadas.empty() ? "" : " nem em ") + pasta.string();
  }
  throw EnValidacaoXML("Esquemas oficiais não encontrados em " + tentadas +
                       " (TAVIREL_SCHEMAS indica a pasta dos esquemas).");
}

namespace {

// The demo imports and writes events that are validated: without the
// schemas it stops here, before any step, with the one error that says so.
const TnRegistroPassoDemo kPassoEsquemas({.nome = "Esquemas oficiais do eSocial e da EFD-Reinf",
                                          .ordem = -100,
                                          .executar = [](TnDMConexao&) {
                                            PastaEsquemas();
                                            return std::string();
                                          }});

}  // namespace

std::string LocalizarEsquema(std::string_view xml) {
  const TnDocXML doc = LerDocumentoControleXMLeSocial(xml);
  return EsquemaDoDocumento(doc.get());
}

namespace {

void ValidarDocumento(TnContextoHost& contexto, xmlDocPtr doc) {
  const std::string caminho = EsquemaDoDocumento(doc);
  xmlSchemaPtr esquema = CarregarEsquema(contexto, caminho);
  std::vector<std::string> mensagens;
  xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
  xmlSchemaSetValidStructuredErrors(validador, ColetarErroCompat, &mensagens);
  const int rc = xmlSchemaValidateDoc(validador, doc);
  xmlSchemaFreeValidCtxt(validador);
  if (rc == 0) return;
  std::string texto = "O XML do evento não é válido pelo leiaute " + std::filesystem::path(caminho).filename().string() + ":";
  for (const auto& m : mensagens) texto += "\n" + m;
  if (mensagens.empty()) texto += " erro interno do validador (" + std::to_string(rc) + ").";
  throw EnValidacaoXML(texto);
}

// Where the send step will put the signature, an element of the signature's
// form (no key, no value worth checking), so that an unsigned event is held
// to the rest of its layout.
void AcrescentarAssinaturaDeForma(xmlDocPtr doc) {
  const auto* ns = reinterpret_cast<const xmlChar*>(kNsAssinatura.data());
  auto x = [](const char* s) { return reinterpret_cast<const xmlChar*>(s); };
  xmlNodePtr assinatura = xmlNewNode(nullptr, x("Signature"));
  xmlSetNs(assinatura, xmlNewNs(assinatura, ns, nullptr));
  xmlNodePtr info = xmlNewChild(assinatura, nullptr, x("SignedInfo"), nullptr);
  xmlSetProp(xmlNewChild(info, nullptr, x("CanonicalizationMethod"), nullptr), x("Algorithm"),
             x("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
  xmlSetProp(xmlNewChild(info, nullptr, x("SignatureMethod"), nullptr), x("Algorithm"),
             x("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"));
  xmlNodePtr referencia = xmlNewChild(info, nullptr, x("Reference"), nullptr);
  xmlSetProp(referencia, x("URI"), x(""));
  xmlSetProp(xmlNewChild(referencia, nullptr, x("DigestMethod"), nullptr), x("Algorithm"),
             x("http://www.w3.org/2001/04/xmlenc#sha256"));
  xmlNewChild(referencia, nullptr, x("DigestValue"), x("AA=="));
  xmlNewChild(assinatura, nullptr, x("SignatureValue"), x("AA=="));
  xmlAddChild(xmlDocGetRootElement(doc), assinatura);
}

}  // namespace

void ValidarXMLEvento(TnContextoHost& contexto, std::string_view xml) {
  const TnDocXML doc = LerDocumentoControleXMLeSocial(xml);
  ValidarDocumento(contexto, doc.get());
}

void ValidarXMLImportado(TnContextoHost& contexto, std::string_view xml, std::string_view evento) {
  const TnDocXML doc = LerDocumentoControleXMLeSocial(xml);
  const TnEventoCatalogo* catalogo = PegarEventoCatalogo(evento);
  if (!catalogo || catalogo->raizXML.empty())
    throw EnValidacaoXML("O evento " + std::string(evento) + " não tem leiaute conhecido.");
  xmlNodePtr elemento = PrimeiroElemento(xmlDocGetRootElement(doc.get()));
  const std::string nome = elemento ? Texto(elemento->name) : std::string();
  if (nome != catalogo->raizXML)
    throw EnValidacaoXML("O XML não é do evento " + std::string(evento) + " (" + std::string(catalogo->raizXML) +
                         ")" + (nome.empty() ? std::string(".") : ": o seu evento é " + nome + "."));
  if (!bookkeeping::XmlComAssinatura(xml)) AcrescentarAssinaturaDeForma(doc.get());
  ValidarDocumento(contexto, doc.get());
}

bool XmlComAssinatura(std::string_view xml) {
  // An element named Signature in the XML-DSig namespace, with or without a prefix.
  if (xml.find(kNsAssinatura) == std::string_view::npos) return false;
  return xml.find("<Signature") != std::string_view::npos || xml.find(":Signature") != std::string_view::npos;
}

// ---- Controllers.

namespace {
void LimparSenhaControleXML(std::string& senha) {
  OPENSSL_cleanse(senha.data(), senha.size());
  senha.clear();
}
}  // namespace

TnControleXMLBase::~TnControleXMLBase() { LimparSenhaControleXML(senhaCertificado_); }

void TnControleXMLBase::SetDadosCertificado(std::string serial, std::string caminho, std::string senha) {
  LimparSenhaControleXML(senhaCertificado_);
  serialCertificado_ = std::move(serial);
  caminhoCertificado_ = std::move(caminho);
  senhaCertificado_ = std::move(senha);
  LimparSenhaControleXML(senha);
  if (!caminhoCertificado_.empty()) assinador_.reset();
}

TnContextoHost& TnControleXMLBase::Contexto() const { return contexto_ ? *contexto_ : TnContextoHost::Atual(); }

TnDMConexao& TnControleXMLBase::Conexao() const { return conexao_ ? *conexao_ : Contexto().Conexao(); }

std::string TnControleXMLBase::GerarXML(std::int64_t codigoTransacao, const std::string& evento, int operacao,
                                        const std::string&, const std::string&, bool) {
  xml_.clear();
  xmlAssinado_.clear();
  idEvento_.clear();
  validado_ = false;
  const TnEscritorEvento escritor = TnRegistroEscritoresEvento::Instancia().Escritor(evento);
  if (!escritor) return {};
  TnPedidoEvento pedido;
  pedido.conexao = &Conexao();
  pedido.codigoEmpresa = codigoEmpresa_;
  pedido.codigoTransacao = codigoTransacao;
  pedido.evento = evento;
  pedido.operacao = operacao;
  pedido.versaoLeiaute = versaoLeiaute_;
  pedido.chave = chave_;
  pedido.contexto = &Contexto();
  TnEventoGerado gerado = escritor(pedido);
  xml_ = std::move(gerado.xml);
  idEvento_ = std::move(gerado.idEvento);
  return xml_;
}

void TnControleXMLBase::SetXML(std::string xml) {
  xml_ = std::move(xml);
  xmlAssinado_.clear();
  validado_ = false;
}

bool TnControleXMLBase::XmlComAssinatura() const { return bookkeeping::XmlComAssinatura(xml_); }

std::string TnControleXMLBase::IdDoElementoAssinado() const {
  const TnDocXML doc = LerDocumentoControleXMLeSocial(xml_);
  xmlNodePtr evento = PrimeiroElemento(xmlDocGetRootElement(doc.get()));
  // "Id" in eSocial events, "id" in EFD-Reinf ones.
  xmlChar* id = evento ? xmlGetProp(evento, reinterpret_cast<const xmlChar*>("Id")) : nullptr;
  if (evento && !id) id = xmlGetProp(evento, reinterpret_cast<const xmlChar*>("id"));
  std::string texto = Texto(id);
  xmlFree(id);
  if (texto.empty()) throw EnAssinaturaXML("O XML do evento não tem o atributo Id a assinar.");
  return texto;
}

void TnControleXMLBase::AssinarXML(const std::string& evento) {
  validado_ = false;
  if (xml_.empty()) throw EnAssinaturaXML("Não há XML do evento " + evento + " a assinar.");
  if (XmlComAssinatura()) {
    xmlAssinado_ = xml_;
    return;
  }
  if (!assinador_ && !caminhoCertificado_.empty())
    assinador_ = CriarAssinadorCertificado(TnCertificadoDigital::DeArquivoPKCS12(caminhoCertificado_, senhaCertificado_));
  std::shared_ptr<ITnAssinadorXML> assinador = assinador_;
  if (!assinador) {
    auto* fonte = Contexto().ServicoSeExiste<TnFonteAssinadorContexto>();
    if (fonte && fonte->fonte) assinador = fonte->fonte(codigoEmpresa_, evento);
  }
  if (!assinador)
    throw EnAssinaturaXML("A empresa " + std::to_string(codigoEmpresa_) +
                          " não tem certificado digital configurado para o evento " + evento + ".");
  xmlAssinado_ = assinador->Assinar(xml_, IdDoElementoAssinado());
}

void TnControleXMLBase::Validar() {
  validado_ = false;
  const std::string& alvo = xmlAssinado_.empty() ? xml_ : xmlAssinado_;
  if (alvo.empty()) throw EnValidacaoXML("Não há XML do evento a validar.");
  ValidarXMLEvento(Contexto(), alvo);
  validado_ = true;
}

void TnControleXMLBase::GravarXMLAssinado(TnDMConexao& conexao, std::int64_t codigoTransacao) const {
  if (!validado_ || xmlAssinado_.empty())
    throw EnValidacaoXML("O XML do evento da transação " + std::to_string(codigoTransacao) + " da empresa " +
                         std::to_string(codigoEmpresa_) + " não foi assinado e validado; nada foi gravado.");
  GravarXMLTransacao(conexao, codigoEmpresa_, codigoTransacao, xmlAssinado_);
}

void TnControleXMLBase::GerarXMLAssinado(std::int64_t codigoTransacao, const std::string& evento, int operacao,
                                         const std::string& pasta) {
  nomeArquivo_.clear();
  if (GerarXML(codigoTransacao, evento, operacao).empty())
    throw EnGeracaoXML("O evento " + evento + " da transação " + std::to_string(codigoTransacao) + " da empresa " +
                       std::to_string(codigoEmpresa_) + " não tem XML a gerar.");
  AssinarXML(evento);
  Validar();
  nomeArquivo_ = PegarNomeArquivo(codigoEmpresa_, evento, codigoTransacao, pasta);
}

std::string TnControleXMLBase::GetXMLCloud(const std::string& evento, std::int64_t codigoTransacao, int operacao) {
  GerarXMLAssinado(codigoTransacao, evento, operacao, {});
  return xmlAssinado_;
}

std::string TnControleXMLBase::PegarNomeArquivo(int codigoEmpresa, const std::string& evento,
                                                std::int64_t codigoTransacao, const std::string& pasta) {
  const std::string nome = evento + "_" + std::to_string(codigoEmpresa) + "_" + std::to_string(codigoTransacao) + ".xml";
  return pasta.empty() ? nome : (std::filesystem::path(pasta) / nome).string();
}

}  // namespace bookkeeping
