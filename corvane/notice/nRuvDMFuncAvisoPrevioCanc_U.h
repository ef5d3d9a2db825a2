#pragma once
// The cancellation of a notice given to a worker (FUNCAVISOPREVIOCANC): a
// row under the cancelled notice's key with the cancellation date, its
// reason and a remark. While the company's eSocial phase covers the notice
// date, a cancellation waits for the notice's own event: refused while the
// notice has not been sent (when the optional eSocial fields are on) and
// while a change of it has not yet been processed by eSocial.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncAvisoPrevioCanc = "TnRuvDMFuncAvisoPrevioCanc";
inline constexpr const char* kCaptionFuncAvisoPrevioCanc = "Cancelamento Aviso Prévio";
inline constexpr const char* kChaveFuncAvisoPrevioCanc = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ";
inline constexpr const char* kSelecaoFuncAvisoPrevioCanc = "CodigoEmpresa";

inline constexpr const char* kMensagemDataCancelamentoAviso =
    "A data do cancelamento deve ser superior a data do aviso prévio.";
inline constexpr const char* kMensagemAguardeEnvioAviso =
    "Aguarde o envio do Aviso Prévio no ambiente do eSocial para efetuar o cancelamento do mesmo.";
inline constexpr const char* kMensagemAlteracaoAvisoPendente =
    "Foi identificada uma alteração recente neste aviso prévio que ainda não foi processado no ambiente do "
    "eSocial. Aguarde o processamento da alteração efetuada para prosseguir com o cancelamento do mesmo.";
// A cancellation names a notice that exists.
inline constexpr const char* kMensagemAvisoNaoCadastrado = "Aviso prévio não cadastrado para o contrato.";

// The notice history whose pending changes hold a cancellation back.
inline constexpr const char* kHistoricoAvisoPrevio = "FUNCAVISOPREVIOHS";

class TnRuvDMFuncAvisoPrevioCanc : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveFuncAvisoPrevioCanc; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncAvisoPrevioCanc; }

  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void TrazerDataAvisoPrevio();
  void ValidarDataCancelamento();
  bool AvisoNaFaseeSocial();
  void VerificarEnvioAvisoPrevio();
  void VerificarAlteracaoPendente();
};

class TnRuvDCFuncAvisoPrevioCanc : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveFuncAvisoPrevioCanc; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncAvisoPrevioCanc; }
};

}  // namespace corvane

namespace nRuvDMFuncAvisoPrevioCanc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAvisoPrevioCanc_U
