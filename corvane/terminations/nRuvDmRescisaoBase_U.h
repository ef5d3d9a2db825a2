#pragma once
// The base of the termination and notice modules (RESCISAO, FUNCAVISOPREVIO):
// both tables share the termination's fields by name, and this base derives
// them from the worker's contract, union and cause while a row is typed:
// notice days and their split by notice kind, the termination date from the
// notice, worked days of the month, stability days, homologation, the
// payment date, the final salary, the FGTS balance and how the previous
// month's FGTS is paid. Never registered: the derived modules are.
//
// On this host the form's exit and change handlers are the server's
// reactions when a field is left or changed (nClientDataSetDefIntExit,
// nClientDataSetChange), so the web client and the command line run them.
// Every hook, event and operation appends its name to the termination step
// log (AdicionarLogProcessosRescisao).
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "nRuvSControleAvisoPrevio_U.h"
#include "nValidacoesRescisao_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace corvane {

// How the module is driven: the collective processes, the single-worker
// screen (the default) or the collective wizard saving through it.
enum class TnTipoColetivo { tnColetivo = 0, tnIndividual = 1, tnColetivoIndividual = 2 };

// Asked when the notice kind of a saved termination changes.
inline constexpr const char* kPerguntaAlterarTipoAvisoPrevio =
    "Caso alterar o Tipo Aviso Prévio, o sistema vai recalcular os Dias Aviso Trabalhado, Indenizados e Reavidos. "
    "Deseja Continuar?";

// The instance names the base treats apart.
inline constexpr const char* kInstanciaRescisaoSimulKIV = "nRuvDMRescisaoSimulKIV";
inline constexpr const char* kInstanciaAvisoPrevioColetivo = "nRuvDMFuncAvisoPrevio_Coletivo";

// The end date of a part of the notice ("dd/mm/yyyy - dddd"): the notice
// date plus its days and the worked ones, a day less when the count starts
// on the notice's own day; empty without a notice date or below one day.
std::string TextoDataFinalAviso(fw::TnData dataAviso, int dias, int diasAvisoTrab, bool contaDoDiaDoAviso);

// ---- The derivations of a typed row, for the screen and the field functions ----

// What the base reads of a worker's contract (kSQLRescisaoBaseFuncionario)
// at a date; `encontrado` false (and the rest empty) for no such contract.
struct TnContratoRescisao {
  bool encontrado = false;
  fw::TnData dataAdm, dataOpcaoFGTS;
  int codigoSind = 0;  // the contract's union in force at the date; 0 none
  int categESocial = 0;
};
TnContratoRescisao LerContratoRescisao(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
// The union convention's column in force at the date (kSQLRescisaoBaseSindicato;
// null when the union or the convention is missing).
fw::TnValor ValorConvencaoSindicato(int codigoSind, fw::TnData data, std::string_view coluna);

// The days from the termination date to the end of the worker's stability
// that covers it (FUNCESTABIL, at most 32767); 0 when none covers it.
int DiasEstabilidadeRescisao(int codigoEmpresa, int codigoFuncContr, fw::TnData dataResc);

// The cause's SEFIP code for a termination kind: "V3" for kind 4 (other pay
// items, eSocial type F), else the cause's own.
std::string TipoAfastSefipRescisao(int tipoRescisao, std::string_view tipoAfastSefipCausa);

// The homologation fields open when the union convention's limit of months
// (MESESHOMOLOGRESC, above 0) is reached by the service up to the end of the
// indemnified notice.
bool HomologacaoHabilitada(int mesesLimite, fw::TnData dataAdm, fw::TnData dataResc, int diasAvInden);

// The suggested payment date of a termination (TDadosRescisao), which it
// leaves configured for the row.
fw::TnData CalcularDataPgtoRescisao(payroll::TDadosRescisao& dados, int codigoEmpresa, int codigoFuncContr, int avisoPrevio,
                                int codigoPerCalculo, int tipoRescisao, fw::TnData dataResc);

// How the previous month's FGTS is collected: a notice, or a row nobody
// answers for on a screen, takes the monthly collection (1); the screen's
// normal termination from the 9th on of a cause that issues the GRFC too;
// nullopt leaves what the row holds.
std::optional<int> FGTSMesAnteriorSugerido(bool ehAvisoPrevio, bool interativo, fw::TnData dataResc, int emiteGRFC,
                                           int tipoRescisao);

// The FGTS balance a cause issuing the GRFC (EMITEGRFC 1) brings into the
// termination, other than kinds 4 and 5; nullopt for none.
std::optional<fw::TnDecimal> SaldoFGTSRescisao(int codigoEmpresa, int codigoFuncContr, int emiteGRFC, int tipoRescisao,
                                           fw::TnData dataAdm, fw::TnData dataOpcaoFGTS, fw::TnData dataResc);

// The schedule around a termination date (the worked days' weekly rest).
std::unique_ptr<payroll::TDiasTrab> CriarDiasTrabRescisao(int codigoEmpresa, int codigoFuncContr, fw::TnData dataResc,
                                                        bool cumpriuJornadaIntegral, bool sabadoCompensado,
                                                        int diasTrabTotal);
// The worked days of the termination month: 30 unless the cause pays the
// salary balance (`pagaSaldo`) and the dates are known; an intermittent
// contract (category 111) its convocation days of the month; else the days
// of its monthly period up to the termination, with the weekly rest.
struct TnPedidoDiasTrabRescisao {
  int codigoEmpresa = 0, codigoFuncContr = 0;
  fw::TnData dataResc, dataAdm;
  bool pagaSaldo = false;
  int categESocial = 0;
  bool cumpriuJornadaIntegral = false, sabadoCompensado = false;
};
int DiasTrabRescisao(const TnPedidoDiasTrabRescisao& pedido);

// What the clone of terminations keeps of each row.
struct TnLinhaCloneRescisao {
  int tipoRescisao = 0;
  fw::TnData dataResc, dataPgtoResc;
};

// The modules refreshed by class name after a save or a deletion, in order:
// the first two re-read every row, the rest the contract's rows.
inline constexpr const char* kClassesAtualizarTodas[] = {"TnRuvDMFuncContrato", "TnRuvDCFuncionario"};
inline constexpr const char* kClassesAtualizarContrato[] = {
    "TnRuvDMPeriodoAquis", "TnRuvDCPeriodoAquis",  "TnRuvDMReciboFerias", "TnRuvDCReciboFerias",
    "TnRuvDMAfastamento",  "TnRuvDCAfastamento",   "TnRuvDMCagedRemun",   "TnRuvDCCagedRemun"};

class TnRuvDmRescisaoBase : public bookkeeping::TnDMClientDataSetRescisaoeSocial {
 public:
  TnRuvDmRescisaoBase();
  ~TnRuvDmRescisaoBase() override;

  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;

  void nClientDataSetBeforeOpen() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // ---- New operations, in slot order.
  virtual void ConfigurarLabelColetivo() = 0;
  virtual void AtualizarDMAlterados();
  virtual void HabilitaAcao() = 0;
  virtual void DesabilitaAcao() = 0;

  // ---- The worker's contract, union and cause.
  void SetCurFuncionario(int codigoEmpresa, int codigoFuncContr, fw::TnData dataRes);
  void SetCurSindicato(int codigoSind, fw::TnData dataRes);
  void ConfiguraFuncionario();
  // The cause's column (CAUSADEMISSAO, read once per module); 0 when the
  // cause or the column is missing.
  int FlagCausa(std::string_view coluna);
  std::string TextoCausa(std::string_view coluna);
  // Of a pair "X1"/"X2" (or "X"/"X2"), the one for the service length at
  // the termination date; nullopt when the cause is not found.
  std::optional<bool> FlagCausaPeloTempo(std::string_view ateUmAno, std::string_view maisDeUmAno);
  bool TemMaisDeUmAno() const;
  // The union's convention column in force (null when none).
  fw::TnValor ValorSindicato(std::string_view coluna) const;
  // The worker cursor's column (SetCurFuncionario; null when none).
  fw::TnValor ValorFuncionario(std::string_view coluna) const;

  // ---- The clone of terminations.
  void CarregarCloneCurRescisao();
  bool FindKeyClone(int codigoEmpresa, int codigoFuncContr, int complementar);
  const TnLinhaCloneRescisao* LinhaClone(int codigoEmpresa, int codigoFuncContr, int complementar) const;

  // ---- Derived values.
  void ConfiguraDiasTrab();
  void AjustarDiasTrab();
  void AjustarEstabilidade();
  void AjustarDataPgtoResc();
  void PegarDadosExperiencia();
  void HAbilitaDesabilitaAPP();
  void AjustarFGTSMesAnt(fw::TnField* campo);
  void ControleHomologacao(fw::TnField* campo);
  void SetarSalarioFinal(fw::TnField* campo);
  void ComplementarChange();

  // ---- Notice.
  void AjustarCamposAvisoPrevio(bool validando);
  void ConfiguraAvisoPrevio(fw::TnField* campo);
  int PegarDiasAvisoPrevio();
  int PegarTipoDemissao();
  static int DivideDiasAvisoAMaior(int dias) { return corvane::DivideDiasAvisoAMaior(dias); }
  bool BuscarRescisaoAcordoSindConvencaoDividido(int codigoEmpresa, int codigoFuncContr,
                                                 std::string_view tipoAfastSefip, bool ehIndenizado);
  void AtualizaDataFinalAvPrev();
  void ConfigurarCampoAvisoPrevio();
  void HabilitarDesabilitarCampoAvisoPrevio();

  // ---- The row is not the collective notice's instance.
  bool NaoEhColetivo() const;

  // The checks before a row is posted, in their order (the derived modules
  // call it first and add their own).
  void ValidarDado() override;
  // A termination date before the admission is refused on DATARESC.
  void ChecarDemissaoAntesAdmissao();
  // Confirmations that could not be asked (no dialog), of the last save.
  std::vector<std::string> FAvisos;

  // ---- Properties.
  TnTipoColetivo Coletivo() const { return FColetivo; }
  void SetColetivo(TnTipoColetivo c) { FColetivo = c; }
  bool HeAvisoPrevio() const { return FHeAvisoPrevio; }
  // The notice module runs a termination's apply and calculation in notice mode.
  void SetHeAvisoPrevio(bool v) { FHeAvisoPrevio = v; }
  bool EhSimulacao() const { return FEhSimulacao; }
  void SetEhSimulacao(bool v) { FEhSimulacao = v; }
  bool EhReintegracao() const { return FEhReintegracao; }
  void SetEhReintegracao(bool v) { FEhReintegracao = v; }
  fw::TnData DataPagtoRescSugerida() const { return FDataPagtoRescSugerida; }
  fw::TnData DataFinalAV() const { return FDataFinalAV; }

  bool FCalculando = false;
  bool FAtualizaRecord = false, FUtilRateio = false, FRateioGerencial = false, FAlterouMovim = false;
  int FCodigoSind = 0;
  TnControleAvisoPrevio FControleAvisoPrevio;
  bool FDiasAvReavHabilitado = false, FDiasAvIndenHabilitado = false, FDiasEstabilHabilitado = false,
       FDiasTrabHabilitado = false, FDiasAvisoTrabHabilitado = false;
  std::unique_ptr<payroll::TDiasTrab> FDiasTrab;
  fw::TnData FDataAdm, FDataFimExp, FDataFimProrog;
  int FDiasAvisoPrevio = 0, FDiasExp = 0, FDiasProrrog = 0;
  payroll::TDadosRescisao FDadosRescisao;

 protected:
  bool FHeAvisoPrevio = false;
  TnTipoColetivo FColetivo = TnTipoColetivo::tnIndividual;
  bool FEhSimulacao = false, FEhReintegracao = false;
  fw::TnData FDataPagtoRescSugerida, FDataFinalAV;
  bool labelColetivo_ = false;
  std::string textoLabelColetivo_;

  bool Editando() const;
  bool Inserindo() const;
  bool Interativo() const { return !Headless() && !SemForm(); }
  fw::TnField& F(std::string_view campo);
  const fw::TnField& F(std::string_view campo) const;
  int Int(std::string_view campo) const;
  // No row to read (an empty dataset not being typed): every field reads null.
  bool TemLinha() const { return Editando() || !nClientDataSet().IsEmpty(); }
  bool Nulo(std::string_view campo) const { return !TemLinha() || F(campo).EhNulo(); }
  fw::TnData Data(std::string_view campo) const;
  std::string Texto(std::string_view campo) const;
  void SetInt(std::string_view campo, int valor);
  // The module's own read of one termination row for a key its clone lacks.
  virtual std::unique_ptr<fw::TnClientDataSet> LerRescisaoPelaChave(int codigoEmpresa, int codigoFuncContr,
                                                                int complementar);

 private:
  void ConfigurarCampoTratado(fw::TnField* campo);
  void ConfigurarAutoValorTratado(fw::TnField* campo);
  void DefinirAvisoPrevioPelaCausa(fw::TnField* campo);
  void Chave(const fw::TnClientDataSet& ds, TnLinhaCloneRescisao& linha) const;

  std::unique_ptr<fw::TnClientDataSet> curFuncionario, curSindicato, FCausaDemissao;
  int sindicatoAberto_ = -1;
  fw::TnData dataSindicatoAberta_;
  using TnChaveClone = std::tuple<int, int, int>;
  std::unique_ptr<std::map<TnChaveClone, TnLinhaCloneRescisao>> FCurCloneRescisao;
  // The steps of ValidarDado.
  bool PodeDialogar() const;
  bool EhInstanciaSimulKIV() const;
  TnExperienciaRescisao DadosExperiencia();
  void ValidarExperiencia(TnValidacaoRescisaoGravacao& gravacao);
  int CategoriaESocial() const;
  void ZerarValoresMudancaSaque();
  void ReagirAoSairDoCampo(fw::TnField& campo);  // the reactions of the field left
  void ValidarTrabalhador(TnValidacaoRescisaoGravacao& gravacao);
  void ValidarRescisaoIndividual(TnValidacaoRescisaoGravacao& gravacao);
  void ValidarTotalDiasAvisoPrevio();
  // The total the screen fills when an agreement (or a notice taken back
  // with SEFIP I5/R1) halves the suggested notice; 0 when nothing halves it.
  int TotalDiasAvisoDividido(int sugeridos);
  int DiasAvisoReavidos(int dias);
  void ValidarIdadeMinima();
  void LimparDataAvisoInvalida();
  void ValidarFGTSRescisorioDia1a9();
  void ValidarMaeCadastrada();
  void ValidarMotivoEDatas();

  int reagindo_ = 0;  // the base is writing fields: their changes do not cascade
};

// The named statements of the base.
inline constexpr const char* kSQLRescisaoBaseFuncionario = "RescisaoBaseFuncionario";
inline constexpr const char* kSQLRescisaoBaseSindicato = "RescisaoBaseSindicato";
inline constexpr const char* kSQLRescisaoBaseCausas = "RescisaoBaseCausas";
inline constexpr const char* kSQLRescisaoBaseChave = "RescisaoBaseChave";
inline constexpr const char* kSQLRescisaoBaseEstabilidade = "RescisaoBaseEstabilidade";
// Their texts, listed by the termination unit. The contract's union is
// its FUNCSINDICATO row in force at :DataRes, the union's agreement its
// SINDCONVENCAO row in force at :DataResc (fw::CondicaoVigente).
const std::string& TextoRescisaoBaseFuncionario();
const std::string& TextoRescisaoBaseSindicato();
extern const char* const kTextoRescisaoBaseCausas;
extern const char* const kTextoRescisaoBaseChave;
extern const char* const kTextoRescisaoBaseEstabilidade;

}  // namespace corvane
