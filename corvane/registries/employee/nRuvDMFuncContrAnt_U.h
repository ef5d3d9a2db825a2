#pragma once
// A contract's earlier employment periods (FUNCCONTRANT): previous contracts
// with other employers and, when the worker came by a transfer or a
// succession, the predecessor. A period ended by a transfer (FORMADESLIG 2,
// 3 or 4) writes the matching transfer row of the location history, marked
// as written here (ORIGEMDADO 1) so that only that row follows the period
// when it changes or goes; a row typed in the location history is never
// touched. Each period takes the next free SEQ of its contract and start date.
#include <string>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kMsgInscricaoDaDeclarante =
    "A Inscrição Federal informada é a mesma inscrição da empresa Declarante.";
inline constexpr const char* kMsgPeriodoConflitante = "Período Informado Conflita com um Período já Existente!";
inline constexpr const char* kMsgContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgNomeEmpresaNulo = "Nome da Empresa não pode ser nulo!";
inline constexpr const char* kMsgRegimeAtividadeInvalido = "Regime da Atividade Inválido!";
inline constexpr const char* kMsgCGCLeiauteSimplificado =
    "A opção CGC somente será aceita pelo eSocial quando a data da transferência for igual ou anterior a "
    "30/06/1999, favor revisar os campos.";
inline constexpr const char* kMsgCGCLeiaute =
    "A opção CGC somente será aceita pelo eSocial quando a data da transferência for igual ou anterior a "
    "01/07/1998, favor revisar os campos.";
inline constexpr const char* kMsgSemSeqContratoAnterior =
    "Não foi possível gerar uma sequência que não está sendo utilizada no Contrato Anterior.";

// The transfer row's marks in the location history.
inline constexpr int kTipoAdmRAISTransfComOnus = 3;
inline constexpr int kTipoAdmRAISTransfSemOnus = 4;
inline constexpr const char* kTipoAdmCAGEDTransferencia = "70";
inline constexpr int kOrigemTransferenciaGerada = 1;

class TnRuvDMFuncContrAnt : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The inscription is one of the active company's own establishments.
  static bool EhInscricaoDaEmpresa(const std::string& inscricao);

 private:
  // Checks the inscription by its kind: a CPF, a CNPJ (not the company's
  // own) or a CEI; comoCampo makes every failure a field error.
  void ChecarInscricao(bool comoCampo);
  void ChecarPeriodoConflitante();
  void ChecarLimiteCGC();
};

// The retification screen's tab "Sucessão de Vínculo".
class TnRuvDMFuncContrAntDet : public TnRuvDMFuncContrAnt {};

// The lookup twin: the periods with the worker's name.
class TnRuvDCFuncContrAnt : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncContrAnt_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrAnt_U
