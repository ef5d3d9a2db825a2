#pragma once
// The clearing of a collective notice or termination batch
// (TnRuvDPAvisoPrevRescColetLimpeza, "Limpar do Aviso Prévio/Rescisão
// Coletiva"): for chosen contracts of the batch ("Informar Funcionários do
// Lote": their terminations of the batch, their notices and their rows in the
// batch, then the batch itself once it holds no contract) or for the whole
// batch ("Lote Completo": its terminations, or its notices while it holds only
// notices, then its rows and the batch).
//
// The terminations and notices go through private instances ("_LimpezaColet")
// of the termination and notice modules, so that every effect they undo on a
// deletion is undone here too. Only the batch's own terminations are deleted:
// the kind and dates the batch records (as the LOTERESCISAO view ties them; a
// batch of notices, the normal terminations its notices became, on its
// dismissal date); any other termination of the same contract stays.
//
// When terminations were deleted and the month holds a calculated normal
// payroll of the cleared contracts, that payroll is calculated again. The
// whole run, the recalculation included, is one transaction 1: a failure
// anywhere leaves everything as it was, and is listed with "Processo
// Cancelado!". Simulation batches (ORIGEM -1) are never offered nor cleared
// here (the simulation clearing removes them).
//
// The command line runs it with `tavirel run TnRuvDPAvisoPrevRescColetLimpeza
// --param pLimpar=0 --param pLote=N --param pCodigoFuncContr=51 --answer Sim`.
#include <memory>
#include <string>

#include "nDadosRescisaoColet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnAviso;
}

namespace corvane {

class TnRuvDMRescisao;

inline constexpr const char* kClasseAvisoPrevRescColetLimpeza = "TnRuvDPAvisoPrevRescColetLimpeza";
inline constexpr const char* kCaptionAvisoPrevRescColetLimpeza = "Limpar do Aviso Prévio/Rescisão Coletiva";

namespace limpezacolet {
// The panel's items.
inline constexpr const char* kLimpar = "pLimpar";
inline constexpr const char* kEmpresa = "pCodigoEmpresa";
inline constexpr const char* kLote = "pLote";
inline constexpr const char* kContratos = "pCodigoFuncContr";
inline constexpr const char* kEstab = "pCodigoEstab";
inline constexpr const char* kOrganograma = "pClassifOrgan";
inline constexpr const char* kSindicato = "pCodigoSind";

// pLimpar.
inline constexpr int kFuncionariosDoLote = 0;
inline constexpr int kLoteCompleto = 1;

// The private module instances.
inline constexpr const char* kSufixo = "_LimpezaColet";

inline constexpr const char* kMsgConfirmaFuncionarios =
    "Esta opção irá remover os Funcionários selecionados de todo o processo de Aviso Prévio/Rescisão Coletiva.";
inline constexpr const char* kMsgConfirmaLote = "Esta opção irá remover Todos os Dados do Lote Selecionado.";
inline constexpr const char* kMsgConfirmaAcao = "Confirma esta ação?";
inline constexpr const char* kMsgOrigemLote = "Origem do Lote não encontrado! Verifique o Lote";
inline constexpr const char* kTituloLimpeza = "Iniciando Limpeza Aviso Prévio/Rescisão Coletiva";
inline constexpr const char* kProgressoFuncionarios =
    "Excluíndo Funcionários do Lote de Rescisão e Aviso Prévio Coletivo";
inline constexpr const char* kProgressoLote = "Excluíndo Rescisão Normal, Complementar e Aviso Prévio Coletivo";
inline constexpr const char* kMsgRescisoes = "Rescisões ";
inline constexpr const char* kMsgExcluidas = " Excluídas: ";
inline constexpr const char* kMsgAvisosExcluidos = "Avisos Prévio Excluídos: ";
inline constexpr const char* kMsgFuncionariosExcluidos = "Funcionários Excluídos do Lote: ";
inline constexpr const char* kMsgLoteLimpezaInexistente = "Lote inexistente.";
inline constexpr const char* kMsgLoteRemovido = "Lote removido por não restar funcionários vinculados.";
inline constexpr const char* kErroRescisao = "Erro ao Tentar Remover os Dados da Rescisão";
inline constexpr const char* kErroAviso = "Erro ao Tentar Remover os Dados do Aviso Prévio";
inline constexpr const char* kErroFuncionarios = "Erro ao Tentar Remover os Funcionários do Lote";
inline constexpr const char* kErroLote = "Erro ao tentar remover o Lote";
inline constexpr const char* kMsgProcessoCancelado = "Processo Cancelado!";
inline constexpr const char* kTituloCalculoNormal = kTituloCalculoNormalColet;
}  // namespace limpezacolet

// "Esta opção irá ...\r\nConfirma esta ação?" for the choice of pLimpar.
std::string TextoConfirmacaoLimpezaColet(int opcao);
// The batch lookup's filter: only notice and termination batches.
std::string FiltroLookupLoteLimpeza(const std::string& filtro);

// What the run read of the chosen batch.
struct TnLoteLimpeza {
  int origem = -1;
  int estado = -1;
  fw::TnData dataResc, dataPgtoResc;
};

class TnRuvDPAvisoPrevRescColetLimpeza : public report::TnDMPowerParam {
 public:
  TnRuvDPAvisoPrevRescColetLimpeza();
  ~TnRuvDPAvisoPrevRescColetLimpeza() override;

  std::string PegarVerificaSelecao() const { return "CodigoEmpresa"; }

  void DataModuleCreate() override;
  void CriarParametros() override;
  // The inherited checks, the batch (a notice or termination batch of the
  // company), the contract filters, then the confirmation ("Não" ends the run
  // silently).
  void ValidarDado() override;
  // The deletions and the recalculation, inside the run's transaction 1.
  void Executar() override;
  // The messages, then the open termination and batch modules refreshed
  // (after the transaction closed, also when the run failed).
  void MostrarMensagens() override;

  // The chosen contracts of the batch, ";"-joined ("0" when none); read at
  // the first use of a run and kept for the rest of it.
  const std::string& FuncionariosFiltros();

  const TnLoteLimpeza& Lote() const { return lote_; }
  bool RecalcularResc() const { return recalcularResc_; }

 private:
  int Opcao() const;
  int Empresa() const;
  int NumeroLote() const;
  TnLoteLimpeza LerLote() const;
  void ValidarOrigemLote();
  // " AND (coluna IN (...))" of the chosen contracts, every value bound.
  std::string CondicaoContratos(std::string_view coluna, fw::TnParametros& p);

  void Limpar();
  void LimparFuncionariosLote();
  void LimparLoteCompleto();
  void ExcluirRescisoesLote();
  void ExcluirAvisosLote();
  int ExcluirFuncionariosLote(bool todos);
  void ExcluirLoteSemFuncionarios();
  void ExcluirLote();
  void RecalcularFolhaNormal();
  void AtualizarModulos();
  [[noreturn]] void Falhar(const char* mensagem, const std::exception& causa);

  TnLoteLimpeza lote_;
  std::unique_ptr<fw::TnAviso> aviso_;
  std::string funcionariosFiltros_;
  bool filtrosLidos_ = false;
  bool recalcularResc_ = false;
  bool atualizarModulos_ = false;
};

}  // namespace corvane

namespace nRuvDPAvisoPrevRescColetLimpeza_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAvisoPrevRescColetLimpeza_U
