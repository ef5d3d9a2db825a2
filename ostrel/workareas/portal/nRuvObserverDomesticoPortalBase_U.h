#pragma once
// The base of the domestic portal's steps (TnRuvObserverDomesticoPortalBase):
// one object per run of one transaction, registered with the portal session
// by the controller. It keeps the company and transaction codes it was
// given, the session it runs in and its main dataset (a statement bound to
// :CODIGOEMPRESA and :CODIGOESOCIALTRANSACAO), and ends the run: the
// transaction processed (STATUS 8) or rejected (STATUS 3, with an occurrence
// in ESOCIALTRANSACAORETORNO carrying the message and, as the message to the
// user, the solution), leaving the session's list of steps. The session's
// error notices (a portal validation message, required fields the page did
// not get, a portal that does not answer) are recorded as a rejection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nInterfacesNavegadorDomestico_U.h"

namespace fw {
class TnClientDataSet;
}

namespace ostrel {

inline constexpr int kStatusTransacaoProcessada = 8;
inline constexpr int kStatusTransacaoRejeitada = 3;
inline constexpr const char* kOcorrenciaPortalDomestico = "PORTAL";
inline constexpr const char* kMsgCamposObrigatoriosPortal = "Campos obrigatórios não informados no portal: ";
inline constexpr const char* kSolucaoErroPortal = "Verifique os dados no portal eSocial e envie a transação novamente.";

class TnRuvObserverDomesticoPortalBase : public IObserverNavegadorChrome,
                                         public IObserverPortalESocial,
                                         public IObserverGuiaRobo {
 public:
  TnRuvObserverDomesticoPortalBase();
  ~TnRuvObserverDomesticoPortalBase() override;

  // IObserverPortalESocial
  void SetCodigoEsocialTransacao(std::int64_t transacao) override { FCodigoTransacao = transacao; }
  void SetCodioEmpresa(int empresa) override { FCodigoEmpresa = empresa; }
  // IObserverGuiaRobo
  void SetAoGerarGuia(TnAoGerarGuia aoGerar) override { FAoGerarGuia = std::move(aoGerar); }
  // IObserverNavegadorChrome: the base keeps the session; the steps follow.
  void IniciarProcessamento(INavegadorChrome& navegador) override;
  void NotifyDocumentComplete(const std::string& endereco) override { (void)endereco; }
  void Notificar(const std::vector<std::string>& campos) override;
  void NotificarDownloadFinalizado(const std::string& caminho) override { (void)caminho; }

  int CodigoEmpresa() const { return FCodigoEmpresa; }
  std::int64_t CodigoTransacao() const { return FCodigoTransacao; }
  // Whether the run ended (processed or rejected).
  bool Encerrado() const { return FEncerrado; }

  // The script text of esperar(acao, condicao): the action runs once the
  // condition holds, the condition tried every 500 ms.
  static std::string FuncaoEsperar();

 protected:
  void CarregarDataSetPrincipal(const std::string& sql);
  fw::TnClientDataSet& DataSetPrincipal() const;
  bool TemDataSetPrincipal() const { return FDataSetPrincipal != nullptr; }
  // On the worker query page: opens the worker of the main dataset's CPF.
  void ClicarMatriculaPorCPF();
  void ExecutarScript(const std::string& script);
  void ColocarTransacaoProcessada();
  void ColocarTransacaoRejeitada(const std::string& mensagem, const std::string& solucao);
  void InformarGuiaGerada(const TnGeradorGuiaRobo& guia) {
    if (FAoGerarGuia) FAoGerarGuia(guia);
  }
  INavegadorChrome* Navegador() const { return FNavegador; }

 private:
  void GravarStatus(int status);
  void Encerrar();

  int FCodigoEmpresa = 0;
  std::int64_t FCodigoTransacao = 0;
  INavegadorChrome* FNavegador = nullptr;
  std::unique_ptr<fw::TnClientDataSet> FDataSetPrincipal;
  TnAoGerarGuia FAoGerarGuia;
  bool FEncerrado = false;
};

}  // namespace ostrel
