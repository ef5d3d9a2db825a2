#pragma once
// The notice given to a worker (FUNCAVISOPREVIO): the notice, its dates, the
// cause, the homologation and the remuneration the termination shares with
// it. The termination base derives them as the row is typed and checks them
// before a save; this module adds its own refusals and questions, tells the
// worker's collective batch and the notice's cancellation on the form, and
// turns a saved notice into the worker's termination ("Calcular Aviso
// Prévio", run after every save outside the web build): the notice is copied
// into a new termination of a termination module, saved and calculated, all
// in one piece of work. From then on the notice is locked while that
// termination exists.
#include <memory>
#include <string>
#include <vector>

#include "corvane/terminations/nLoteKivRescisao_U.h"
#include "corvane/terminations/nRuvDmRescisaoBase_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncAvisoPrevio = "TnRuvDMFUNCAVISOPREVIO";
inline constexpr const char* kCaptionFuncAvisoPrevio = "Aviso Prévio";
inline constexpr const char* kChaveFuncAvisoPrevio = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ";
inline constexpr const char* kSelecaoFuncAvisoPrevio = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
// The termination module the notice is turned into, opened by name.
inline constexpr const char* kSufixoRescisaoDoAviso = "_AvisoPrevio";

// ---- Refusals and questions of the save.
inline constexpr const char* kMsgAvisoAusenciaDispensa =
    "Para as rescisões com ausência/dispensa de aviso prévio utilize diretamente a tela de rescisões.";
inline constexpr const char* kMsgAvisoComRescisaoAlterar =
    "Funcionário já possui rescisão cadastrada, não é permitido alterar aviso.";
inline constexpr const char* kMsgAvisoComRescisaoExcluir =
    "Funcionário já possui rescisão cadastrada.\r\nNão é possível excluir aviso.";
inline constexpr const char* kMsgAvisoComRescisao = "Funcionário já possui rescisão cadastrada";
inline constexpr const char* kMsgAvisoNoLote = "Funcionário está vinculado ao Lote ";
inline constexpr const char* kPerguntaAvisoDiasSindicato =
    "A quantidade de dias de aviso trabalhado informada é diferente da \r\nquantidade de dias configurada no "
    "sindicato.\r\nDeseja continuar?";
inline constexpr const char* kPerguntaAvisoEstabilidade =
    "A data do Aviso Prévio encontra-se dentro de um período de estabilidade.\r\nDeseja continuar com o cadastro?";
inline constexpr const char* kPerguntaAvisoDataBase =
    "Funcionário está sendo demitido dentro do período que antecede a data base da categoria.\r\nConfirma a "
    "inclusão desta rescisão?";
// ---- The calculation.
inline constexpr const char* kMsgAvisoCalculoNoMes = "Existe cálculo para o mês da rescisão, não é possível fazer o aviso.";
inline constexpr const char* kMsgAvisoRecalcular =
    "Funcionário já possui rescisão cadastrada, não é possível recalcular o aviso.";
inline constexpr const char* kMsgAvisoApplyRescisao = "ApplyUpdates da rescisão mal sucedido.\r\n\r\n";
inline constexpr const char* kPerguntaRelatorioAviso = "Emitir relatório de aviso prévio?";
inline constexpr const char* kMsgAvisoLeiauteSimplificado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-2250.";
// ---- The form.
inline constexpr const char* kActCalcularAvisoPrevio = "CalcularRescisao";
inline constexpr const char* kCaptionCalcularAvisoPrevio = "Calcular Aviso Prévio";
inline constexpr const char* kCaptionDataFinalAviso = "Data Final do Aviso Prévio";
inline constexpr const char* kCampoDataFinalAviso = "DATAFINALAV";
inline constexpr const char* kStatusCancelamentoAviso = "LabelInfCanc";
inline constexpr const char* kStatusLoteAviso = "LabelColetivo";
inline constexpr const char* kRotuloLote = "Lote: ";
inline constexpr const char* kRotuloCancelado = "Cancelado: ";
// ---- The letters and the reports.
inline constexpr const char* kRelatorioCartaAvisoEmpregador = "nruvRRAvisoPrevioCAviPrevGraf";
inline constexpr const char* kRelatorioCartaPedidoDemissao = "nruvRRPedidoDemCAviPrevGraf";
inline constexpr const char* kParamsLimparCartaAviso = "pLote;pDataPgto;pHoraPgto;pLocalPgto;pDataExame;pHoraExame;pLocalExame";

// The letter of a cause by its SEFIP movement code: a dismissal by the
// employer (H, I1) has the notice letter, any other the resignation's.
const char* CartaAvisoDoCodigoSefip(const std::string& codigoSefip);
// Whether the letter is offered for the cause's flags: a resignation (J)
// when the notice taken back applies both ways, any other when the
// indemnified notice does.
bool OferecerCartaAviso(const std::string& codigoSefip, bool reav1, bool reav2, bool inden1, bool inden2);

class TnChecagensAvisoPrevio;
class TnCalculoAvisoPrevio;

// The notice module: its hooks, what its faces call and the two
// collaborators it owns (the checks of a save, the notice's calculation).
class TnRuvDMFUNCAVISOPREVIO : public TnRuvDmRescisaoBase {
 public:
  TnRuvDMFUNCAVISOPREVIO();
  ~TnRuvDMFUNCAVISOPREVIO() override;
  std::string ChavePrimaria() const override { return kChaveFuncAvisoPrevio; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncAvisoPrevio; }
  int PegarTipoObjeto() const override { return 1; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  bool EventoHabilitado(int codigoEmpresa) override;
  void ConfigurarLabelColetivo() override;
  void HabilitaAcao() override;
  void DesabilitaAcao() override;
  void Refresh() override;
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;
  std::vector<std::string> PegarParamRelatoriosLimpar(const std::string& relatorio) override;
  void Gravar() override;

  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // "Calcular Aviso Prévio": the notice at the cursor becomes the worker's
  // calculated termination (raises on a refusal, leaving nothing of it).
  void CalcularAvisoPrevio();
  // The contract's collective batch as the lookup twin lists it; "" when none.
  std::string LoteColetivoDoFuncionario();
  // The cancellation label's text ("" when the notice is not cancelled).
  std::string TextoCancelamento();
  // The collaborators: the checks of a save and the notice's calculation.
  TnChecagensAvisoPrevio& Checagens() { return *checagens_; }
  TnCalculoAvisoPrevio& Calculo() { return *calculo_; }
  // What the collaborators read besides the row.
  using TnRuvDmRescisaoBase::Data;
  using TnRuvDmRescisaoBase::F;
  using TnRuvDmRescisaoBase::Int;
  using TnRuvDmRescisaoBase::Interativo;
  using TnRuvDmRescisaoBase::Nulo;
  using TnRuvDmRescisaoBase::TemLinha;
  using TnRuvDmRescisaoBase::Texto;

 private:
  bool Individual() const { return FColetivo == TnTipoColetivo::tnIndividual; }
  bool EhWebBuild() const { return Cloud() || fw::EhCloud(); }
  void SairDoContrato();
  void NumerarSequencia();
  void MarcarPagamentoRevisado();
  // ---- The form.
  void CriarAcaoCalculo();
  void AtualizarLabelCancelamento();
  void AtualizarTextoLote();
  // ---- The companion portal.
  void DefinirSincronizacaoKIV();
  void AdicionarSincronizacaoKIV();

  std::unique_ptr<fw::TnClientDataSet> FCurCausaDemissao;
  std::unique_ptr<fw::TnClientDataSet> FcdsFuncAvisoPrevioCanc;
  fw::TnDMClientDataSet* dcFuncAvPrev_ = nullptr;  // the lookup twin, the registry's
  fw::TnAction* FActionCalculoRescisao = nullptr;
  std::unique_ptr<ITnSincronizaKivRescisao> FSincronizaKivRescisao;
  bool FEhParaSincronizarKivRescisao = false;
  bool calcularAposGravar_ = false;
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> FStatusEsocial;
  std::unique_ptr<TnChecagensAvisoPrevio> checagens_;
  std::unique_ptr<TnCalculoAvisoPrevio> calculo_;
};

}  // namespace corvane

namespace nRuvDMFUNCAVISOPREVIO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFUNCAVISOPREVIO_U
