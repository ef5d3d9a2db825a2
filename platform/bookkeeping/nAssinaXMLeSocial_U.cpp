#include "nAssinaXMLeSocial_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <cctype>
#include <mutex>
#include <vector>

namespace bookkeeping {

namespace {

constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
// eSocial events carry "Id", EFD-Reinf events "id".
const xmlChar* const kId = BAD_CAST "Id";
const xmlChar* const kIdReinf = BAD_CAST "id";

// xmlsec reports through one callback: the first message of the failing
// call is the useful one; the rest is its call chain.
thread_local std::string tErroXmlsec;

void ColetarErro(const char*, int, const char*, const char* objeto, const char* sujeito, int,
                 const char* msg) {
  if (!tErroXmlsec.empty()) return;
  tErroXmlsec = std::string(sujeito ? sujeito : "") + (objeto ? std::string(" (") + objeto + ")" : "") +
                (msg ? std::string(": ") + msg : "");
}

void IniciarXmlsec() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 ||
        xmlSecCryptoInit() < 0)
      throw EAssinaturaXML("Não foi possível iniciar a biblioteca de assinatura XML");
    xmlSecErrorsSetCallback(ColetarErro);
  });
}

std::string UltimoErro(const std::string& padrao) {
  std::string erro = tErroXmlsec.empty() ? padrao : tErroXmlsec;
  tErroXmlsec.clear();
  return erro;
}

struct TnLiberaDoc {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TnDoc = std::unique_ptr<xmlDoc, TnLiberaDoc>;
struct TnLiberaCtx {
  void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};
using TnCtxAssinatura = std::unique_ptr<xmlSecDSigCtx, TnLiberaCtx>;

TnDoc LerDocumento(const std::string& xml) {
  TnDoc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "evento.xml", nullptr, kOpcoesLeitura));
  if (!doc || !xmlDocGetRootElement(doc.get())) {
    const xmlError* e = xmlGetLastError();
    throw EAssinaturaXML(std::string("XML inválido") + (e && e->message ? ": " + std::string(e->message) : ""));
  }
  return doc;
}

std::string Atributo(xmlNode* no, const xmlChar* nome) {
  xmlChar* v = xmlGetProp(no, nome);
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

// The first element, in document order, for which `aceita` holds.
template <class F>
xmlNode* Procurar(xmlNode* no, const F& aceita) {
  for (; no; no = no->next) {
    if (no->type != XML_ELEMENT_NODE) continue;
    if (aceita(no)) return no;
    if (xmlNode* achado = Procurar(no->children, aceita)) return achado;
  }
  return nullptr;
}

xmlAttr* AtributoId(xmlNode* no) {
  xmlAttr* atributo = xmlHasProp(no, kId);
  return atributo ? atributo : xmlHasProp(no, kIdReinf);
}

std::string IdDe(xmlNode* no) { return Atributo(no, xmlHasProp(no, kId) ? kId : kIdReinf); }

xmlNode* ElementoAssinado(xmlDoc* doc, const std::string& id) {
  xmlNode* raiz = xmlDocGetRootElement(doc);
  if (xmlNode* porId = Procurar(raiz, [&](xmlNode* n) { return IdDe(n) == id; })) return porId;
  return Procurar(raiz, [&](xmlNode* n) { return id == reinterpret_cast<const char*>(n->name); });
}

// The Id attribute must be a declared ID for "#..." to resolve.
void RegistrarId(xmlDoc* doc, xmlNode* no) {
  xmlAttr* atributo = AtributoId(no);
  if (!atributo) return;
  const std::string valor = IdDe(no);
  if (!xmlGetID(doc, BAD_CAST valor.c_str())) xmlAddID(nullptr, doc, BAD_CAST valor.c_str(), atributo);
}

xmlNode* MontarModelo(xmlDoc* doc, const std::string& uri) {
  xmlNode* assinatura = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id, nullptr);
  if (!assinatura) return nullptr;
  xmlAddChild(xmlDocGetRootElement(doc), assinatura);
  xmlNode* ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha256Id, nullptr,
                                                 BAD_CAST uri.c_str(), nullptr);
  xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
  xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
  const bool ok = ref && xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) &&
                  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId) && x509 &&
                  xmlSecTmplX509DataAddCertificate(x509);
  return ok ? assinatura : nullptr;
}

std::string Serializar(xmlDoc* doc) {
  xmlChar* buf = nullptr;
  int n = 0;
  xmlDocDumpMemoryEnc(doc, &buf, &n, "UTF-8");
  std::string s(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
  xmlFree(buf);
  return s;
}

struct TnLiberaChave {
  void operator()(xmlSecKey* k) const { xmlSecKeyDestroy(k); }
};
using TnChaveXmlsec = std::unique_ptr<xmlSecKey, TnLiberaChave>;
struct TnLiberaDado {
  void operator()(xmlSecKeyData* d) const { xmlSecKeyDataDestroy(d); }
};
using TnDadoChave = std::unique_ptr<xmlSecKeyData, TnLiberaDado>;

// The public key of the certificate the signature carries in
// KeyInfo/X509Data; null when there is none or it does not read.
TnChaveXmlsec ChaveDoCertificado(xmlNode* assinatura) {
  xmlNode* no = xmlSecFindNode(assinatura, xmlSecNodeX509Certificate, xmlSecDSigNs);
  xmlChar* conteudo = no ? xmlNodeGetContent(no) : nullptr;
  std::string base64;
  for (const xmlChar* c = conteudo; c && *c; ++c)
    if (!std::isspace(*c)) base64 += static_cast<char>(*c);
  xmlFree(conteudo);
  if (base64.empty() || base64.size() % 4 != 0) return nullptr;
  std::vector<unsigned char> der(base64.size() / 4 * 3);
  const int n = EVP_DecodeBlock(der.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                static_cast<int>(base64.size()));
  if (n <= 0) return nullptr;
  const unsigned char* p = der.data();
  std::unique_ptr<X509, decltype(&X509_free)> cert(d2i_X509(nullptr, &p, n), &X509_free);
  EVP_PKEY* publica = cert ? X509_get_pubkey(cert.get()) : nullptr;
  if (!publica) return nullptr;
  TnChaveXmlsec chave(xmlSecKeyCreate());
  TnDadoChave valor(xmlSecOpenSSLEvpKeyAdopt(publica));
  if (!valor) EVP_PKEY_free(publica);
  if (!chave || !valor || xmlSecKeySetValue(chave.get(), valor.get()) < 0) return nullptr;
  valor.release();
  return chave;
}

bool Falhou(std::string* erro, const std::string& mensagem) {
  if (erro) *erro = mensagem;
  return false;
}

// The reference must name the whole document or the event: one child of the
// root, whose Id no other element repeats (so that what was checked is what
// a reader takes as the event).
bool ReferenciaValida(xmlNode* assinatura, xmlDoc* doc, std::string* erro) {
  xmlNode* ref = xmlSecFindNode(assinatura, xmlSecNodeReference, xmlSecDSigNs);
  if (!ref) return Falhou(erro, "A assinatura não tem referência");
  const std::string uri = Atributo(ref, BAD_CAST "URI");
  if (uri.empty()) return true;
  xmlNode* raiz = xmlDocGetRootElement(doc);
  const std::string id = uri.substr(1);
  int comId = 0;
  xmlNode* alvo = nullptr;
  Procurar(raiz, [&](xmlNode* n) {
    if (IdDe(n) == id && ++comId == 1) alvo = n;
    return false;
  });
  if (uri[0] != '#' || !alvo || alvo->parent != raiz)
    return Falhou(erro, "A referência da assinatura não aponta para o evento do documento: " + uri);
  if (comId > 1) return Falhou(erro, "O Id assinado se repete no documento: " + id);
  return true;
}

}  // namespace

struct TnAssinaXMLeSocial::TChave {
  xmlSecKey* chave = nullptr;
  ~TChave() {
    if (chave) xmlSecKeyDestroy(chave);
  }
};

TnAssinaXMLeSocial::TnAssinaXMLeSocial(const TnCertificadoDigital& certificado) : chave_(std::make_unique<TChave>()) {
  IniciarXmlsec();
  const auto falha = [] { return EAssinaturaXML(UltimoErro("Não foi possível preparar a chave do certificado digital")); };
  TnChaveXmlsec chave(xmlSecKeyCreate());
  TnDadoChave valor(xmlSecOpenSSLEvpKeyAdopt(xmlSecOpenSSLEvpKeyDup(certificado.ChaveOpenSSL())));
  if (!chave || !valor || xmlSecKeySetValue(chave.get(), valor.get()) < 0) throw falha();
  valor.release();  // the key owns it now
  // The key's certificate, and the one written into X509Data.
  TnDadoChave x509(xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id));
  if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509.get(), X509_dup(certificado.CertificadoOpenSSL())) < 0 ||
      xmlSecOpenSSLKeyDataX509AdoptCert(x509.get(), X509_dup(certificado.CertificadoOpenSSL())) < 0 ||
      xmlSecKeyAdoptData(chave.get(), x509.get()) < 0)
    throw falha();
  x509.release();
  chave_->chave = chave.release();
}

TnAssinaXMLeSocial::~TnAssinaXMLeSocial() = default;

std::string TnAssinaXMLeSocial::Assinar(const std::string& xml, const std::string& idDoElemento) const {
  tErroXmlsec.clear();
  TnDoc doc = LerDocumento(xml);
  xmlNode* alvo = ElementoAssinado(doc.get(), idDoElemento);
  if (!alvo) throw EAssinaturaXML("Elemento a assinar não encontrado no XML: " + idDoElemento);
  const std::string id = IdDe(alvo);
  if (id.empty() && alvo != xmlDocGetRootElement(doc.get()))
    throw EAssinaturaXML("O elemento a assinar não tem o atributo Id: " + idDoElemento);
  RegistrarId(doc.get(), alvo);
  xmlNode* assinatura = MontarModelo(doc.get(), id.empty() ? std::string() : "#" + id);
  if (!assinatura) throw EAssinaturaXML(UltimoErro("Não foi possível montar a assinatura"));
  TnCtxAssinatura ctx(xmlSecDSigCtxCreate(nullptr));
  if (!ctx) throw EAssinaturaXML(UltimoErro("Não foi possível iniciar a assinatura"));
  // Lent, not copied: a copy duplicates the certificates (costly on OpenSSL 3),
  // and signing only reads the key.
  ctx->signKey = chave_->chave;
  const int resultado = xmlSecDSigCtxSign(ctx.get(), assinatura);
  ctx->signKey = nullptr;
  if (resultado < 0) throw EAssinaturaXML(UltimoErro("Não foi possível assinar o XML"));
  return Serializar(doc.get());
}

bool TnAssinaXMLeSocial::Verificar(const std::string& xmlAssinado, std::string* erro) {
  IniciarXmlsec();
  tErroXmlsec.clear();
  TnDoc doc;
  try {
    doc = LerDocumento(xmlAssinado);
  } catch (const EAssinaturaXML& e) {
    return Falhou(erro, e.what());
  }
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  xmlNode* assinatura = xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs);
  if (!assinatura) return Falhou(erro, "O XML não está assinado");
  const xmlChar* ids[] = {kId, kIdReinf, nullptr};
  xmlSecAddIDs(doc.get(), raiz, ids);
  if (!ReferenciaValida(assinatura, doc.get(), erro)) return false;

  TnChaveXmlsec chave = ChaveDoCertificado(assinatura);
  if (!chave) return Falhou(erro, "A assinatura não traz o certificado digital (X509Certificate)");
  TnCtxAssinatura ctx(xmlSecDSigCtxCreate(nullptr));
  if (!ctx) return Falhou(erro, UltimoErro("Não foi possível iniciar a verificação"));
  // The key is the certificate's in KeyInfo; its chain is not judged here.
  ctx->signKey = chave.release();
  if (xmlSecDSigCtxVerify(ctx.get(), assinatura) < 0)
    return Falhou(erro, UltimoErro("Não foi possível verificar a assinatura"));
  if (ctx->status != xmlSecDSigStatusSucceeded)
    return Falhou(erro, "A assinatura do XML não confere: o documento foi alterado depois de assinado");
  tErroXmlsec.clear();
  return true;
}

}  // namespace bookkeeping
