#pragma once
// The collective notice (TnRuvDPAvisoPrevioColetivo): one notice period given
// to many workers of a company at once, recorded as a collective batch
// (AVISOPREVRESCCOLET, origin 0, state 0). The parameter tab chooses the
// company and the workers, or a notice batch to edit, and what is shown at
// the end; the run builds a wizard in the second tab:
//
//   Funcionários   the workers (a grid; the checks of a row typed by hand)
//   Dados          one notice typed as the template, on the notice screen
//                  of a private instance ("_Coletivo", collective mode):
//                  posted there with the screen's checks, never stored
//   Confirmação    a text
//   Gravação       one notice per worker written through a second instance
//                  ("InsertColetivos", single-worker mode, never turned into
//                  a termination) and the batch, in one transaction 1: all
//                  or nothing, a failing worker told in red
//   Notificações   the workers' notifications (optional)
//   Relatório      the batch's notice letters (optional)
//
// The command line runs it straight through: `tavirel run
// TnRuvDPAvisoPrevioColetivo --param pCodigoFuncContr=2;3 --set AVISOPREVIO=1
// --set CODIGOCAUSA=2 --set DATAAVPREVIO=01/12/2026 ...`.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "nColetivosComuns_U.h"
#include "corvane/frame/nFieldMapper_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamTab_U.h"
#include "platform/report/nFrmWizard_U.h"

namespace corvane {

class TnRuvDMFUNCAVISOPREVIO;
class TnScrollBoxGridNotif;

inline constexpr const char* kClasseAvisoPrevioColetivo = "TnRuvDPAvisoPrevioColetivo";
inline constexpr const char* kCaptionAvisoPrevioColetivo = "Aviso Prévio Coletivo";
// The notice module's instances the process opens by name.
inline constexpr const char* kClasseAvisoPrevioDoColetivo = "TnRuvDMFuncAvisoPrevio";
inline constexpr const char* kSufixoTemplateColetivo = "_Coletivo";
inline constexpr const char* kSufixoGravacaoColetivo = "InsertColetivos";

// ---- The panel.
inline constexpr const char* kParamLote = "pLote";
inline constexpr const char* kParamEstab = "pCodigoEstab";
inline constexpr const char* kParamClassifOrgan = "pClassifOrgan";
inline constexpr const char* kParamFuncContr = "pCodigoFuncContr";
inline constexpr const char* kParamSind = "pCodigoSind";
inline constexpr const char* kParamOpcaoFinalizar = "pOpcaoFinalizar";
inline constexpr const char* kParamEmpresa = "pCodigoEmpresa";
// The batches the "pLote" lookup offers: notice batches with no termination.
inline constexpr const char* kFiltroLoteAvisoPrevio = "((Origem = 0) AND (Estado = 0))";
// The lookup's condition with the batches' own, after " AND " when it has one.
std::string FiltroLookupLote(const std::string& filtro);

// ---- The tabs.
inline constexpr const char* kTabParametros = "Parametros";
inline constexpr const char* kTabWizard = "Wizard";

// ---- Messages.
inline constexpr const char* kMsgLoteComRescisao = "Atenção, Lote informado possui Rescisão Cadastrada.";
inline constexpr const char* kMsgLoteInexistente = "Lote de Aviso Prévio Coletivo não encontrado.";
inline constexpr const char* kMsgNenhumFuncionario = "Nenhum Funcionário Selecionado.";
inline constexpr const char* kMsgFuncionarioComAviso = "Funcionário possui Aviso Prévio Cadastrado";
inline constexpr const char* kPerguntaExcluirFuncionario = "Excluir registro";
inline constexpr const char* kMsgTipoAvisoColetivo = "Tipo do Aviso Prévio não permitido para Aviso Prévio Coletivo";
inline constexpr const char* kMsgCalculoNoMesColetivo =
    "Existe cálculo para o mês da rescisão, não é possível fazer o aviso prévio";
inline constexpr const char* kMsgLoteEditarNaoEncontrado = "Lote para Editar Aviso Prévio Coletivo não encontrado.";
inline constexpr const char* kMsgErroAtualizarFuncionarios = "Erro ao Atualizar os dados dos Funcionários. Verifique!";
inline constexpr const char* kMsgFuncionarioPodeTerAviso =
    "Verifique, Funcionário pode estar com Aviso Prévio Cadastrado.";
inline constexpr const char* kMsgGravacaoComErros = "Gravação com Erros.";
inline constexpr const char* kMsgAvisoComProblemas = "Aviso Prévio com problemas! Verifique.";
inline constexpr const char* kPerguntaDescartarWizard =
    "Esta ação irá descartar as alterações caso ainda não foram gravadas.\r\nEstá certo disso?";
inline constexpr const char* kTextoConfirmacaoColetivo =
    "Dados para Gravação do Aviso Prévio Coletivo preparados com sucesso.\r\nPróximo passo fará a gravação dos "
    "Funcionários para o Aviso Prévio.\r\n\r\nClique em Avançar para iniciar o Processo de Gravação.";
// ---- The notification report.
inline constexpr const char* kCaptionBotaoRelatorio = "Relatório";
inline constexpr const char* kCaptionBotaoTabelas = "Tabelas";
inline constexpr const char* kCaptionBotaoSalvarXML = "Salvar XML";

// "Funcionário 7 Ana Não encontrado para alteração."
std::string TextoFuncionarioNaoEncontrado(int contrato, const std::string& nome);
// The red line of a worker who failed: "7 Ana -> message".
std::string TextoFalhaFuncionario(int contrato, const std::string& nome, const std::string& mensagem);
// "Aviso Prévio Gerado com sucesso" / "Aviso Prévio Atualizado com sucesso".
std::string TextoSucessoColetivo(bool novoLote);

// The worker list's fields as a typed map.
struct TMapFunc {
  fw::TnField* CodigoFuncContr = nullptr;
  fw::TnField* DataAdm = nullptr;
  fw::TnField* NomeFunc = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapFunc, CodigoFuncContr), FW_CAMPO_MAPA(TMapFunc, DataAdm),
                      FW_CAMPO_MAPA(TMapFunc, NomeFunc)};
  }
};

class TnRuvDPAvisoPrevioColetivo : public report::TnDMPowerParamTab {
 public:
  TnRuvDPAvisoPrevioColetivo();
  ~TnRuvDPAvisoPrevioColetivo() override;

  std::string PegarVerificaSelecao() const { return "CodigoEmpresa"; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void CriarParametros() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void Executar() override;
  // Leaving the wizard tab: the leaving rule, then the teardown.
  bool nPageControlOnChanging(const std::string& de, const std::string& para) override;
  // The host form's close question while the wizard is on: the leaving rule.
  bool FormCloseQuery() override;

  // The worker list and the wizard, while they last.
  fw::TnClientDataSet& ListaFuncionarios() { return *nClientDataSet; }
  report::TnFrmWizard* Wizard() { return FFrmWizard.get(); }
  TnRuvDMFUNCAVISOPREVIO* Template() { return FDmAvisoPrev; }
  TnScrollBoxGridNotif* ScrollBoxNotif() { return FScrollBoxNotif.get(); }
  int Lote() const { return FLote; }
  bool Finalizou() const { return FFinalizou; }
  // The report a page opened and its parameters (the letters, the
  // notifications' report); empty name when none.
  const std::string& RelatorioAberto() const { return relatorioAberto_; }
  const fw::TnParametros& ParametrosRelatorio() const { return parametrosRelatorio_; }

  // Whether new worker rows are taken and their checks run.
  bool PermitirInserir = false;
  bool PermitirValidacoesBeforePost = false;

 private:
  // ---- The worker list.
  void CriarListaFuncionarios();
  void PreencherListaFuncionarios();
  void AdicionarFuncionario(int contrato, fw::TnData dataAdm, const std::string& nome);
  void PreencherSituacao(int contrato);
  void ConfigurarGrade();
  void nClientDataSetBeforeInsert();
  void nClientDataSetAfterInsert();
  void nClientDataSetBeforePost();
  void nClientDataSetAfterPost();
  void nClientDataSetBeforeDelete();
  std::string JuntarFuncionarios() const;
  // ---- The wizard.
  void CriarWizard();
  void CriarPaginaFuncionarios();
  void CriarPaginaDados();
  void CriarPaginaConfirmacao();
  void CriarPaginaExecucao();
  void CriarPaginaNotificacoes();
  void CriarPaginaRelatorio();
  void CriarTemplate();
  void EntrarDados();
  void AvancarDados();
  void VoltarDados();
  void ExecutarGravacao(report::TnResumoWizard& resumo);
  void GravarAvisos(report::TnResumoWizard& resumo);
  void GravarLote();
  int ProximaSequenciaAviso(int contrato);
  void VerificarNotificacoes();
  void AlternarRelatorio(report::TnPaginaWizard& pagina);
  void EmitirCartas();
  void AbrirRelatorio(const std::string& nome, fw::TnParametros parametros);
  void Desmontar();
  bool ConfirmarSaida();
  bool SegueAposExecucao() const { return FExibirNotificacoes || FExibirRelatorio; }
  int EstadoDoLote(int lote);

  std::unique_ptr<fw::TnClientDataSet> nClientDataSet;
  TnRuvDMFUNCAVISOPREVIO* FDmAvisoPrev = nullptr;
  std::string FTabParam = kTabWizard;
  std::unique_ptr<report::TnFrmWizard> FFrmWizard;
  std::unique_ptr<TnScrollBoxGridNotif> FScrollBoxNotif;
  fw::TnDMClientDataSet* dmPaginaNotif_ = nullptr;  // the batch screen the grids show on
  std::vector<int> FListaFuncs;
  bool FnFrmRelatNotif = false;  // the notification report prepared
  std::string chaveGerente_;    // the manager's key in the user's context
  int FLote = 0;
  int FCodigoEmpresa = 0;
  fw::TnData FDataRescisao;
  bool FFinalizou = true;
  bool FExibirNotificacoes = false, FExibirRelatorio = false;
  std::string FFuncs;
  bool desmontando_ = false;
  std::string relatorioAberto_;
  fw::TnParametros parametrosRelatorio_;
};

}  // namespace corvane

namespace nRuvDPAvisoPrevioColetivo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAvisoPrevioColetivo_U
