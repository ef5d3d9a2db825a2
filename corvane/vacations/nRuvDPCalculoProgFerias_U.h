#pragma once
// The scheduled-vacation calculation (TnRuvDPCalculoProgFerias): the person
// chooses what to do with the schedule rows (PROGFERIAS) of a range of
// vacation starts, narrowed by companies, establishments, organisation
// units, contracts, unions and contract types; the run lists them in the
// grid "Seleção", grouped by company, and the tool "Calcular" turns the
// marked rows into vacation receipts through the receipt module (created
// from the schedule, its dates to disregard copied, calculated), or deletes
// their receipts. The monthly payroll the receipts fall in is recalculated
// once per company at the end.
//
// Row states (column Calcular): "0" listed, "1" marked, "2" has a receipt,
// "3" its receipt was deleted by the run. Marking follows the option: with
// "Somente Incluir" and "Incluir e Calcular" a row with a receipt is never
// marked, after "Excluir" a deleted one never again.
//
// Without a person at a screen (the command line) the run is the automated
// one: the rows are loaded, all marked and calculated, and nothing is asked.
// Each row is saved in a transaction of its own, so that a failing row
// keeps the receipts of the rows before it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace payroll {
class TnRuvGerenteNotificacao;
}

namespace corvane {

class TnRuvDMReciboFerias;

inline constexpr const char* kClasseCalculoProgFerias = "TnRuvDPCalculoProgFerias";
inline constexpr const char* kCaptionCalculoProgFerias = "Cálculo de Férias Programadas";
inline constexpr const char* kAreaTrabalhoCalculoProgFerias = "TnRuvDPAreaTrabalhoFerias";
inline constexpr const char* kCaptionPainelCalculoProgFerias = "Calculo de Férias Programadas";

// The panel's items.
inline constexpr const char* kParamProcessar = "pProcessar";
inline constexpr const char* kParamEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamCompet = "pCompet";
inline constexpr const char* kParamCompetFinal = "pCompetFinal";
inline constexpr const char* kParamGrupoProc = "pCodigoGrupoProc";
inline constexpr const char* kParamEmpresas = "pEmpresas";
inline constexpr const char* kParamEstab = "pCodigoEstab";
inline constexpr const char* kParamClassifOrgan = "pClassifOrgan";
inline constexpr const char* kParamContratos = "pCodigoFuncContr";
inline constexpr const char* kParamSindicatos = "pCodigoSind";
inline constexpr const char* kParamTiposContrato = "pCodigoTipoContr";

// The options of pProcessar, in order (1 to 4).
inline constexpr const char* kCaptionsProcessar[] = {"Somente Incluir Recibo Férias", "Incluir e Calcular",
                                                     "Incluir, Calcular e Recalcular Existentes",
                                                     "Excluir Recibos de Férias"};

// The grid and its tools.
inline constexpr const char* kGradeSelecao = "Seleção";
inline constexpr const char* kFerramentaCalcular = "Calcular";
inline constexpr const char* kFerramentaCalcularCloud = "nActCalcularCloud";
inline constexpr const char* kFerramentaMarcarTodos = "MarcarTodos";
inline constexpr const char* kFerramentaLimparSelecao = "LimparSelecao";
inline constexpr const char* kFerramentaInverterSelecao = "InverterSelecao";
inline constexpr const char* kFerramentaImprimir = "Imprimir";
inline constexpr const char* kCaptionCalcular = "Calcular";
inline constexpr const char* kCaptionMarcarTodos = "Marcar Todos os Lançamentos";
inline constexpr const char* kCaptionLimparSelecao = "Limpar Seleção";
inline constexpr const char* kCaptionInverterSelecao = "Inverter Seleção";
inline constexpr const char* kCaptionImprimir = "Imprimir";
inline constexpr const char* kHintImprimir = "Imprimir Recibo de Férias";
inline constexpr const char* kRelatorioRecibosFerias = "nruvRRReciboFeriasGraf";

// Row states.
inline constexpr const char* kEstadoListado = "0";
inline constexpr const char* kEstadoMarcado = "1";
inline constexpr const char* kEstadoComRecibo = "2";
inline constexpr const char* kEstadoExcluido = "3";

// Messages and tree entries.
inline constexpr const char* kMsgRegistroNaoEncontrado = "O registro não foi mais encontrado.";
inline constexpr const char* kMsgVerifiqueDadosObrigatorios = " - Verifique os dados obrigatórios: ";
inline constexpr const char* kMsgNaoPossuiRecibo = " - Não possui recibo de férias cadastrado.";
inline constexpr const char* kMsgJaPossuiRecibo = " - Já possui recibo de férias cadastrado.";
inline constexpr const char* kMsgDesejaImprimirRecibos = "Deseja imprimir os Recibos de Férias?";
inline constexpr const char* kDescricaoCalculoMensal = "Mensal";
// "Empresa: 1 - Demo" and "Funcionário: 2 - Bruno".
std::string TextoNoEmpresa(int empresa, const std::string& nome);
std::string TextoFuncionario(int contrato, const std::string& nome);
// The company skipped by the monthly calculation: it has no monthly period
// (type 1) of the competence ("03/2026").
std::string MensagemSemPeriodoMensal(int empresa, const std::string& nome, fw::TnData compet);
// The company whose monthly calculation the run did not reach after an error.
std::string MensagemCalculoMensalNaoExecutado(int empresa, const std::string& nome, fw::TnData compet,
                                              const std::string& contratos);
// The receipts' report is not installed here (no report layer).
std::string MensagemRelatorioRecibosIndisponivel();

// What the run does (pProcessar 1 to 4); any other number: no option.
enum class TnOpcao { opInc = 1, opIncCalc = 2, opIncCalcRecalc = 3, opExcl = 4 };
// The option of pProcessar's text: empty is 1; a number outside 1 to 4, or
// no number, is none.
std::optional<TnOpcao> OpcaoDeProcessar(std::string_view texto);

// The run's parameters as the panel gave them.
struct TParametroExecucao {
  fw::TnData Compet = {}, CompetFinal = {};  // the current date when the panel's text is no date
  std::string CodigoGrupoProc = {};
  std::string Empresas = {};  // the processing group's companies, else the list
  std::string CodigoEstab = {}, ClassifOrgan = {}, CodigoFuncContr = {}, CodigoSind = {}, CodigoTipoContr = {};
};

// A statement and its bound values.
struct TnComandoSQL {
  std::string sql;
  fw::TnParametros parametros;
};

// The schedule rows of the run, from its five pieces: the columns, the
// establishment, contract and union joins when their lists are filled, the
// vacation-start range, the companies and, with `comCondicaoRecibo`, the
// option's receipt condition (without a receipt for opInc and opIncCalc,
// with one for opExcl).
TnComandoSQL MontarSelecaoProgFerias(const TParametroExecucao& par, std::optional<TnOpcao> opcao,
                                     bool comCondicaoRecibo = true);

class TnRuvDPCalculoProgFerias : public report::TnDMPowerParamcxGrid {
 public:
  TnRuvDPCalculoProgFerias();
  ~TnRuvDPCalculoProgFerias() override;

  std::string PegarVerificaSelecao() const { return "CODIGOEMPRESA"; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  // The load: the rows of the selection in the grid.
  void Executar() override;
  // Without a person, the loaded rows are marked and calculated.
  void DepoisExecutareFecharTransacao() override;
  bool nPageControlOnChanging(const std::string& de, const std::string& para) override;

  // ---- the grid
  fw::TnClientDataSet& Grade() const { return Tab(kGradeSelecao); }
  std::optional<TnOpcao> Opcao() const { return opcao_; }
  const std::string& Filtro() const { return FFiltro; }
  // Marking by the option's rules; a tick of the faces is the space key's
  // toggle of each row (a heading row takes its company's rows along).
  void MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) override;
  void miMarcarTodosClick();
  void miLimparSelecaoClick();
  void InverterSeleo1Click();
  // The space key on a grid row (from 0).
  void AlternarLinha(int linha);
  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;
  // A data row opens its schedule row in TnRuvDMProgFerias (positioned on
  // its contract); kMsgRegistroNaoEncontrado when the row is gone; a heading
  // row opens nothing.
  std::optional<fw::TnRegistroDaLinha> RegistroDeLinha(std::string_view grade, int linha) override;
  // The missing-data check of the grid's current row; false (with its tree
  // entry) when a value is missing.
  bool ValidarProgFerias();

  // ---- the run
  void actMCalcular() { DoProcess(); }
  void DoProcess();
  // The company's monthly payroll of the competence's month for the
  // contracts collected ("2;3;"), as the run after a scheduled batch.
  virtual void CalcularNormal(int empresa, const std::string& contratos, fw::TnData compet);
  void actImprimirReciboFerias();

 protected:
  // One marked row with its schedule row found (the grid and the selection
  // on it), inside the row's own transaction.
  virtual void ExecutarLinha();
  // The run's receipt module (during DoProcess).
  TnRuvDMReciboFerias& ModuloRecibos() const { return *FDM; }

 private:
  struct TnCalculoPendente {
    int empresa = 0;
    std::string contratos;
  };

  bool EmCloud() const;
  // No person at a screen: the command line.
  bool ExecucaoAutomatica() const;
  void CopiarParametros();
  void MontarFiltro();
  std::unique_ptr<fw::TnClientDataSet> AbrirSelecao(bool comCondicaoRecibo) const;
  void CarregarGrade();
  void AdicionarLinhaGrade(const fw::TnClientDataSet& cur, int empresa, const std::string& nome);
  void HabilitarFerramentas(bool habilitar);
  bool PodeMarcar(const std::string& estado) const;
  void MarcarLinha(int linha, bool marcado);
  void MarcarEmpresa(int linha, bool marcado);
  void AcertarCabecalho(int linha);
  std::string ValorTexto(int linha, const char* campo) const;
  int ValorInteiro(int linha, const char* campo) const;
  std::string NomeEmpresa(int empresa);
  std::string NomeFuncionario(int empresa, int contrato);
  std::string TextoOpcao() const;

  void AbrirRecibos();
  void ProcessarLinha(int& ultimaEmpresa, std::vector<TnCalculoPendente>& calculos);
  void CriarRecibo();
  void CopiarDiasDesconsiderar();
  void ExcluirRestosRecibo();
  void DefinirEstadoLinha(const char* estado);
  void ImprimirRecibosPDF();

  TParametroExecucao FParExecucao;
  std::string FFiltro;
  fw::TnParametros parametrosFiltro_;
  std::optional<TnOpcao> opcao_ = TnOpcao::opInc;
  std::unique_ptr<fw::TnClientDataSet> curProgFeriasFunc;
  TnRuvDMReciboFerias* FDM = nullptr;
  std::unique_ptr<payroll::TnRuvGerenteNotificacao> FGerenteNot;
  fw::TnNoMensagem* FMsgPai = nullptr;
  std::vector<std::pair<std::pair<int, int>, std::string>> nomesFuncionarios_;
  std::vector<std::pair<int, std::string>> nomesEmpresas_;
};

}  // namespace corvane

namespace nRuvDPCalculoProgFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCalculoProgFerias_U
