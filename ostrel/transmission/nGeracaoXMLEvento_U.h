#pragma once
// Step 6 of the monitor: for one company, bookkeeping and environment, the
// scheduled transactions without event XML (nSqlGeracaoXMLEvento_U.h) get
// their XML generated, signed and validated by the layer, and the signed XML
// stored compressed in pieces, in batches of at most 50 transactions of one
// event kind (and, for S-1200 and S-1210, one competence). A transaction
// whose XML cannot be made goes to status 6 with one error occurrence and
// no XML; the others of its batch are stored. Each batch's writes are
// queued in one statement block and run inside one transaction 1; any other
// failure rolls the batch back and ends the step. Registered with the step
// factory for code 6.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"

namespace fw {
class TConvBlockCommand;
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class TnControleXMLBase;
class TnListaeSocialOcorrencias;
class TneSocialCarregarCursoresEventos;
}  // namespace bookkeeping

namespace ostrel {

inline constexpr const char* kMsgXMLEventoVazio =
    "O XML do evento gerou vazio. Verifique se o cadastro relacionado ao evento ainda existe no sistema, caso não "
    "exista, exclua esta transação.";
inline constexpr std::size_t kMaximoTransacoesLoteXML = 50;
// Rows of one run while the diagnostic switch is off.
inline constexpr int kMaximoLinhasGeracaoXML = 1000;

// "Ocorreu um erro ao %s. Erro: %s." with the stage and the failure's message.
std::string MensagemErroEtapa(const std::string& local, const std::string& erro);

// The XML controller of a step's bookkeeping for the company: eSocial built
// for the layout of its configuration in force, EFD-Reinf the EFD-Reinf one.
std::unique_ptr<bookkeeping::TnControleXMLBase> CriarControleXMLPasso(int codigoEmpresa, int escrituracao);
// The company's certificate read for "S-1000" (eSocial) or "R-1000"
// (EFD-Reinf), kinds 1 serial, 4 file and 3 password, into the controller's
// signing settings, for the events that arrive unsigned.
void CarregarCertificadoPasso(bookkeeping::TnControleXMLBase& controle, int codigoEmpresa, int escrituracao);

class TnGeracaoXMLEvento : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnGeracaoXMLEvento();
  ~TnGeracaoXMLEvento() override;
  void Processar() override;

  // The folder of the diagnostic dump: "XML ESOCIAL" in the context's own
  // temporary folder (owner only).
  static std::filesystem::path PastaDiagnostico();
  // The number of transactions of each batch of the last run, in order.
  const std::vector<std::size_t>& TamanhosLotes() const { return tamanhosLotes_; }

 private:
  void MontarLote();
  void ProcessarLote();
  void ProcessarLinha();
  void GravarDiagnostico(const std::string& xml) const;

  std::unique_ptr<bookkeeping::TnControleXMLBase> FXMLControle;
  std::unique_ptr<fw::TnClientDataSet> FCursorTransacaoGeral;
  std::unique_ptr<fw::TnClientDataSet> FCursorTransacaoPorEvento;
  std::unique_ptr<fw::TConvBlockCommand> FBlock;
  std::unique_ptr<bookkeeping::TneSocialCarregarCursoresEventos> FCarregador;
  std::int64_t FCodigoeSocialTransacao = 0;
  std::string FEvento;
  int FOperacao = 0;
  int FStatus = 0;
  std::string FMensagemErro;
  std::string FLocalAtual;
  std::unique_ptr<bookkeeping::TnListaeSocialOcorrencias> FListaOcorrencias;
  std::vector<std::size_t> tamanhosLotes_;
};

}  // namespace ostrel

namespace nGeracaoXMLEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nGeracaoXMLEvento_U
