#pragma once
// Event XML of the eSocial and EFD-Reinf layer. A controller generates one
// event at a time from the database (the writer registered for its code),
// signs it, validates it against the official layouts and stores it:
//
//   TnControleXMLeSocial xml("S_01_03_00");
//   xml.SetCodigoEmpresa(1);
//   xml.GerarXML(codigoTransacao, "S-1000", kOperacaoInclusao);  // empty: nothing to send
//   xml.AssinarXML("S-1000");
//   xml.Validar();                       // raises with the schema's messages
//   xml.GravarXMLAssinado(conexao, codigoTransacao);  // only a validated event
//
// Writers: one per event code, registered by the unit that owns the event
// (TnRegistroEscritor at load time), each building the event with libxml2.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nCamadaESocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// The data of an event cannot make its XML (company, event and field named).
class EnGeracaoXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The XML does not validate against its layout (the schema's messages).
class EnValidacaoXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// An event XML that declares a DTD is refused before it is read.
inline constexpr const char* kMsgXMLComDTD = "O XML do evento declara uma DTD (DOCTYPE) e foi recusado.";
// No certificate, or signing failed.
class EnAssinaturaXML : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- Event ids: "ID" + inscription type + inscription (14, zeros on the
// right) + yyyymmddhhmmss + 5-digit sequence, 36 characters.
std::string MontarIdEvento(int tipoInscricao, std::string_view inscricao, const fw::TnDataHora& momento, int sequencia);
// The next id for the inscription, now: the sequence restarts at 1 each
// second and counts the ids the process made within it.
std::string ProximoIdEvento(int tipoInscricao, std::string_view inscricao);

// ---- Writers.
struct TnPedidoEvento {
  fw::TnDMConexao* conexao = nullptr;
  int codigoEmpresa = 0;
  std::int64_t codigoTransacao = 0;
  std::string evento;                    // "S-1000"
  int operacao = kOperacaoInclusao;      // 1 inclusion, 2 alteration, 3 exclusion
  std::string versaoLeiaute;             // "S_01_03_00"
  std::vector<TnCampoOperacao> chave;    // the event's key (CODIGOESTAB, ...)
  fw::TnContextoHost* contexto = nullptr;    // the user context generating it

  // The key value by name; null when absent.
  fw::TnValor Chave(std::string_view nome) const;
};
struct TnEventoGerado {
  std::string xml;       // empty: the record no longer exists
  std::string idEvento;
};
using TnEscritorEvento = std::function<TnEventoGerado(const TnPedidoEvento&)>;

class TnRegistroEscritoresEvento {
 public:
  static TnRegistroEscritoresEvento& Instancia();
  // Throws std::logic_error when the code already has a writer.
  void Registrar(const std::string& evento, TnEscritorEvento escritor);
  void Remover(const std::string& evento);
  bool TemEscritor(std::string_view evento) const;
  // Empty when the code has none.
  TnEscritorEvento Escritor(std::string_view evento) const;
  std::vector<std::string> Eventos() const;  // sorted

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, TnEscritorEvento>> escritores_;
};

// Registers a writer while the library holding it is loaded.
class TnRegistroEscritor {
 public:
  TnRegistroEscritor(std::string evento, TnEscritorEvento escritor);
  ~TnRegistroEscritor();
  TnRegistroEscritor(const TnRegistroEscritor&) = delete;
  TnRegistroEscritor& operator=(const TnRegistroEscritor&) = delete;

 private:
  std::string evento_;
};

// ---- Signing. The certificate's signer (xmlsec1) sits behind this so that
// the controller does not depend on how certificates are kept.
class ITnAssinadorXML {
 public:
  virtual ~ITnAssinadorXML() = default;
  // The XML with an enveloped signature of the element whose Id is given.
  virtual std::string Assinar(const std::string& xml, const std::string& idElemento) = 0;
};
// The signer of a company's certificate for an event; nullptr when the
// company has none. Installed per context by the certificate unit.
using TnFonteAssinador = std::function<std::shared_ptr<ITnAssinadorXML>(int codigoEmpresa, const std::string& evento)>;
void InstalarFonteAssinador(fw::TnContextoHost& contexto, TnFonteAssinador fonte);

// The namespace of an eSocial event: "http://www.esocial.gov.br/schema/evt/"
// + the event's element + the layout ("S_01_03_00", "S-1.3" or
// "v_S_01_03_00" read alike). EnGeracaoXML for a layout it cannot read.
std::string EspacoNomesESocial(std::string_view elementoEvento, std::string_view versaoLeiaute);

// The namespace of an EFD-Reinf event: "http://www.reinf.esocial.gov.br/schemas/"
// + the layout's name + "/" + the version ("v2_01_02").
std::string EspacoNomesReinf(std::string_view nomeLeiaute, std::string_view versaoLeiaute);

// The reference folder of a namespace's layout version: "v_S_01_03_00" is
// "S-1.3", "v_S_01_02_01" "S-1.2.1"; empty for another form.
std::string PastaVersaoESocial(std::string_view versao);

// ---- Validation against the official schemas.
// Their folder: TAVIREL_SCHEMAS, else share/tavirel/schemas beside the host's
// own folder (build/bin -> build/share/...), else under the install prefix.
// EnValidacaoXML "Esquemas oficiais não encontrados em ..." when none is
// there: a command that validates asks first, so a missing folder is one
// error rather than one per file.
std::string PastaEsquemas();
// The layout file for the XML's root namespace; EnValidacaoXML when none.
std::string LocalizarEsquema(std::string_view xml);
// Raises EnValidacaoXML with the schema's messages. The parsed layouts are
// kept per context.
void ValidarXMLEvento(fw::TnContextoHost& contexto, std::string_view xml);
// An event written by hand for a transaction of `evento`: well formed, its
// event element the one of that event's layout, and valid against that
// layout; unsigned is allowed (the send step signs it). EnValidacaoXML
// saying what is wrong.
void ValidarXMLImportado(fw::TnContextoHost& contexto, std::string_view xml, std::string_view evento);
// Whether the event carries an XML-DSig Signature element.
bool XmlComAssinatura(std::string_view xml);

// ---- Controllers.
class TnControleXMLBase {
 public:
  virtual ~TnControleXMLBase();

  void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
  int GetCodigoEmpresa() const { return codigoEmpresa_; }
  void SetContexto(fw::TnContextoHost* contexto) { contexto_ = contexto; }
  // The key of the next event generated (CODIGOESTAB of an S-1005).
  void SetChaveEvento(std::vector<TnCampoOperacao> chave) { chave_ = std::move(chave); }
  // The signer; without one AssinarXML asks the context's source.
  void SetAssinador(std::shared_ptr<ITnAssinadorXML> assinador) { assinador_ = std::move(assinador); }
  // The signing settings: the serial, file and password of the certificate
  // read for the company. With a file, AssinarXML opens it (once) and signs
  // with it; without one it asks the context's source. The password is
  // wiped with the controller and never shown.
  void SetDadosCertificado(std::string serial, std::string caminho, std::string senha);
  const std::string& SerialCertificado() const { return serialCertificado_; }

  // The event's XML from the database, also kept as the XML; empty when
  // the event has no writer or its record no longer exists. Raises
  // EnGeracaoXML when the data cannot make the event.
  std::string GerarXML(std::int64_t codigoTransacao, const std::string& evento, int operacao,
                       const std::string& complemento = {}, const std::string& eventoLote = {},
                       bool somenteLeitura = false);
  void SetXML(std::string xml);
  const std::string& GetXML() const { return xml_; }
  const std::string& GetIdEvento() const { return idEvento_; }

  // Signs the XML; the XML already signed is taken as it is.
  void AssinarXML(const std::string& evento);
  bool XmlComAssinatura() const;
  const std::string& XMLAssinado() const { return xmlAssinado_; }

  // Validates the signed XML (else the XML); raises EnValidacaoXML.
  void Validar();
  bool Validado() const { return validado_; }

  // Stores the validated signed XML of the transaction, compressed in
  // pieces; raises EnValidacaoXML when it was not validated.
  void GravarXMLAssinado(fw::TnDMConexao& conexao, std::int64_t codigoTransacao) const;

  // Generates, signs and validates the transaction's event (EnGeracaoXML
  // when it has nothing to send, EnValidacaoXML with the schema's messages)
  // and keeps the signed XML and the file name it is written under in the
  // folder (NomeArquivo). Writes nothing.
  void GerarXMLAssinado(std::int64_t codigoTransacao, const std::string& evento, int operacao,
                        const std::string& pasta);
  const std::string& NomeArquivo() const { return nomeArquivo_; }
  // The signed, validated event as text (GerarXMLAssinado without a folder).
  std::string GetXMLCloud(const std::string& evento, std::int64_t codigoTransacao, int operacao);
  // The folder's file of a transaction's generated event:
  // EVENTO_empresa_transacao.xml.
  static std::string PegarNomeArquivo(int codigoEmpresa, const std::string& evento, std::int64_t codigoTransacao,
                                      const std::string& pasta);

 protected:
  explicit TnControleXMLBase(std::string versaoLeiaute) : versaoLeiaute_(std::move(versaoLeiaute)) {}
  const std::string& VersaoLeiaute() const { return versaoLeiaute_; }
  void SetVersaoLeiauteBase(std::string versao) { versaoLeiaute_ = std::move(versao); }

 private:
  fw::TnContextoHost& Contexto() const;
  fw::TnDMConexao& Conexao() const;
  std::string IdDoElementoAssinado() const;

  std::string versaoLeiaute_;
  int codigoEmpresa_ = 0;
  fw::TnDMConexao* conexao_ = nullptr;
  fw::TnContextoHost* contexto_ = nullptr;
  std::vector<TnCampoOperacao> chave_;
  std::shared_ptr<ITnAssinadorXML> assinador_;
  std::string serialCertificado_;
  std::string caminhoCertificado_;
  std::string senhaCertificado_;
  std::string xml_;
  std::string xmlAssinado_;
  std::string idEvento_;
  std::string nomeArquivo_;
  bool validado_ = false;
};

// eSocial, per layout version ("S_01_03_00").
class TnControleXMLeSocial : public TnControleXMLBase {
 public:
  explicit TnControleXMLeSocial(std::string versaoLeiaute = kVersaoPadrao) : TnControleXMLBase(std::move(versaoLeiaute)) {}
  void SetVersaoLeiaute(std::string versao) { SetVersaoLeiauteBase(std::move(versao)); }
  using TnControleXMLBase::VersaoLeiaute;
  static constexpr const char* kVersaoPadrao = "S_01_03_00";
};

// EFD-Reinf, per layout ("v2_01_02", the company's VERSAOLEIAUTEREINF).
class TnControleXMLEFDReinf : public TnControleXMLBase {
 public:
  explicit TnControleXMLEFDReinf(std::string versaoLeiaute = kVersaoPadrao)
      : TnControleXMLBase(versaoLeiaute.empty() ? std::string(kVersaoPadrao) : std::move(versaoLeiaute)) {}
  using TnControleXMLBase::VersaoLeiaute;
  static constexpr const char* kVersaoPadrao = "v2_01_02";
};

}  // namespace bookkeeping
