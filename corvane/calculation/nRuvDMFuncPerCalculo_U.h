#pragma once
// A contract's record in a calculation period (FUNCPERCALCULO): which
// history rows (job title, schedule, workplace, salary, union) the period's
// calculation of the contract used, the payroll payment date, the pay
// envelope, the calculation sequence, the tax period of a complementary
// payroll and the eSocial event the pay produces. The calculation writes
// these rows (origin 1) and imports bring them (3); here a person types,
// corrects and deletes them (2), with the contract's calculated pay items
// below the row and, where the company uses them, their apportionment and
// their split by class type.
//
// A new row takes the period's payment date (the directors' one for a
// director's contract) and the start dates of the history rows in force at
// the payroll's end. Deleting a row clears, in the deletion's transaction,
// the contract's payroll debts of the period, its union contributions of
// the period's competence (unless the period is a complementary or an
// intermittent calculation), the advance instalments the period had
// discounted and the intermittent-work history links to the period.
//
// The cloud variant (nRuvDMFuncPerCalculoCloud_U) keeps the same rules.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {
class TnPegarDataCargo;
class TnPegarDataEscala;
class TnPegarDataLocal;
class TnPegarDataSalario;
}  // namespace payroll

namespace corvane {

inline constexpr const char* kCaptionFuncPerCalculo = "Ficha Financeira (Digitação)";
inline constexpr const char* kCaptionConsultaFuncPerCalculo = "Período de Cálculo / Funcionários";

// ---- Messages and questions.
inline constexpr const char* kMsgGerarESocialSemConversao =
    "Não é permitido alterar o campo Gerar eSocial sem a conversão dos eventos em 13o Salário Adiantamento. \r\n"
    "Revise o relacionamento dos eventos no Menu:\"Cálculo\\Décimo Terceiro Integral Mês diferente de 12\" e "
    "recalcule o período.";
inline constexpr const char* kPergExcluirFuncPerCalculo =
    "Atenção, todos os dados deste Cálculo do Funcionário serão \"Excluídos\"!";

// The 13th-salary advance items that a type-23 period must have converted
// before its pay goes out as S-1200.
inline constexpr int kTipoCalcDecimoTerceiroMesDiferente12 = 23;
inline constexpr const char* kEstruturaDecimoTerceiroAdiantamento = "99.02.01.03.005";

// ---- The screen: details, buttons, status texts.
inline constexpr const char* kClasseCalculoEventoFicha = "TnRuvDMCalculoEvento";
inline constexpr const char* kClasseCalculoRateioFicha = "TnRuvDMCalculoRateio";
inline constexpr const char* kClasseCalculoProfFicha = "TnRuvDMCalculoProf";
inline constexpr const char* kSufixoDetalheFicha = "_FichaFin";
inline constexpr const char* kCamposLigacaoFicha = "CodigoEmpresa;CodigoPerCalculo;CodigoFuncContr";
inline constexpr const char* kTituloEventos = "Eventos";
inline constexpr const char* kTituloRateio = "Rateio";
inline constexpr const char* kTituloTipoAula = "Tipo Aula";

inline constexpr const char* kBotaoRecalculoImp = "RecalculoImp";
// Opens the payslip of the row's contract in the period (nRuvRRHolerite_U.h).
inline constexpr const char* kBotaoImprimirHolerite = "ImprimirHolerite";
inline constexpr const char* kCaptionRecalculoImp = "Recálculo Impostos";
inline constexpr const char* kBotaoFiltrarRateio = "FiltrarRateio";
inline constexpr const char* kCaptionFiltrarRateio = "Filtrar Eventos no Rateio";
inline constexpr const char* kBotaoFiltrarProfessor = "FiltrarProfessor";
inline constexpr const char* kCaptionFiltrarProfessor = "Filtrar Eventos de Professor";
// Each filter button's image released and pressed.
inline constexpr int kImagemFiltroRateio = 213, kImagemFiltroRateioAtivo = 212;
inline constexpr int kImagemFiltroProfessor = 203, kImagemFiltroProfessorAtivo = 204;

inline constexpr const char* kStatusOrigemFicha = "Origem";
inline constexpr const char* kStatusCadastroFicha = "Cadastro";

// The tax recalculation opened for the row's contract, by class name.
inline constexpr const char* kClasseRecalculoImp = "TnruvDPRecalculoImp";

// The repository statement whose rows leave a typed row's SEQCALCULO at 0:
// the contract's records of the competence that carry no calculation
// sequence. Parameters: PCODIGOEMPRESA, PCODIGOFUNCCONTR, PCOMPET.
inline constexpr const char* kSQLFuncPerCalculo07 = "FuncPerCalculo07";
extern const char* const kTextoFuncPerCalculo07;

// What a row's period says (nulls when the period is not found).
struct TnPeriodoDaFicha {
  bool encontrado = false;
  fw::TnData dataInicialFolha, dataFinalFolha, dataPgto, dataPgtoDiret, compet;
  int codigoTipoCalc = 0;
  int tipoDctoCompl = 0;  // 0 when empty
};
TnPeriodoDaFicha LerPeriodoDaFicha(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

// The dates a new row takes: the payroll payment date (the directors' for
// kinds "04" and "08" when the period has one) and the history dates in
// force at the payroll's end; zero dates where none is found.
struct TnDatasFicha {
  fw::TnData dataPgtoFolha, dataCargo, dataEscala, dataLocal, dataSalario;
};

// The contract-type kind of the contract (TIPOCONTRATO.TIPOCONTR, as stored:
// "04"); empty when not found.
std::string PegarTipoContrato(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);
bool EhTipoContratoDiretor(const std::string& tipoContr);

class TnRuvDMFuncPerCalculo : public fw::TnDMClientDataSet {
 public:
  TnRuvDMFuncPerCalculo();
  ~TnRuvDMFuncPerCalculo() override;

  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  // A person deleting elsewhere (web client, command line) is asked the same.
  std::string TextoPerguntaExclusao() const override { return kPergExcluirFuncPerCalculo; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // The dates a new row of (company, period, contract) would take.
  TnDatasFicha CalcularDatas(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr);

  // The company's switches read at creation.
  bool TemRateio() const { return temRateio_; }
  bool TemCalcProf() const { return temCalcProf_; }

  // The detail's filter buttons (the screen's F6 and F10).
  void AlternarFiltroRateio();
  void AlternarFiltroProfessor();

 protected:
  // The details the variant declares (the desktop's: the three "_FichaFin").
  virtual void DeclararDetalhes();
  // The form's buttons.
  virtual void CriarBotoes();
  // Whether the deletion asks before it clears (a person at a form), and how.
  virtual bool PerguntaAoExcluir() const { return !SemForm(); }
  virtual fw::TnTipoDialogo TipoPerguntaExclusao() const { return fw::TnTipoDialogo::Aviso; }

  void LerChaves();
  // While set, typing a key field does not compute the defaults again (a
  // call that fills the key itself to read them).
  bool semDefaultsDaChave_ = false;
  void PodeAlterarGerarEsocial();
  void ChecarAcaoUsuario();
  void DefinirSeqCalculo();
  void DefinirPeriodoImpostos();
  void PreencherDatas();

 private:
  void LimparDaExclusao(const fw::TnDelta& delta);
  fw::TnDMClientDataSet* Detalhe(const char* classe) const;
  void AplicarFiltro(const char* classe, const char* botao, int imagemSolto, int imagemAtivo);
  void EventosAfterScroll();
  void MostrarStatus();
  void MostrarBotoesFiltro();

  std::unique_ptr<payroll::TnPegarDataCargo> funcCargo_;
  std::unique_ptr<payroll::TnPegarDataEscala> funcEscala_;
  std::unique_ptr<payroll::TnPegarDataLocal> funcLocal_;
  std::unique_ptr<payroll::TnPegarDataSalario> funcSalario_;
  std::unique_ptr<fw::TnClientDataSet> curFuncPerCalculo07_;
  bool temRateio_ = false;
  bool temCalcProf_ = false;
  // The items detail's after-scroll listener, removed with the module.
  fw::TnDMClientDataSet* eventos_ = nullptr;
  fw::TnLigacaoEvento ligacaoEventos_ = 0;
};

class TnRuvDCFuncPerCalculo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOPERCALCULO;CodigoFuncContr"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncPerCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPerCalculo_U
