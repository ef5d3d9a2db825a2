#pragma once
// Calculation periods (PERIODOCALCULO): every calculation of a company runs
// in one, which fixes its calculation type, competence, payroll dates,
// payment dates and, for complementary payrolls, the period complemented
// or the grouping period. While a row is typed the module proposes the
// competence and payroll dates from the company's reference periods (after
// the latest one of the type, or before the earliest in the retroactive
// mode), the payment dates from the company's payment term, refuses a
// period that conflicts with the existing ones and sets which fields may
// be typed for the type chosen.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kMsg13SoEmDezembro = "O 13.º só pode ser cadastrado em dezembro!";
inline constexpr const char* kMsg13EntreFevereiroENovembro =
    "Esta forma de cálculo do 13º só pode ser cadastrado em meses entre fevereiro e novembro!";
inline constexpr const char* kMsgDuplicarIncompativel = "Impossível duplicar período por serem incompatíveis!";
inline constexpr const char* kMsgPeriodoTemComplementar = "Esse período tem folha complementar!";
inline constexpr const char* kMsgSemCodigoPeriodoCalculo =
    "Não foi possível gerar um código de período de cálculo que não esteja em uso.";

// (company) the codes of the company's periods that a complementary period
// complements, as CODIGOPERCALCULO.
inline constexpr const char* kSQLPeriodoCalculo06 = "PeriodoCalculo06";

// Calculation types the module gives a role.
inline constexpr int kTipoCalcMensal = 1;
inline constexpr int kTipoCalcDifSalariais = 5;
inline constexpr int kTipoCalcComplementar = 7;
inline constexpr int kTipoCalcAdiantamento = 8;
inline constexpr int kTipoCalcAgrupador = 9;
inline constexpr int kTipoCalcDistribLucros = 10;
inline constexpr int kTipoCalcAbono = 15;
inline constexpr int kTipoCalcAdiantamento13 = 20;
inline constexpr int kTipoCalc13Integral = 21;
inline constexpr int kTipoCalc13ForaDeDezembro = 23;

// The modes of ExistePeriodoConflitante.
inline constexpr std::string_view kModoIgual = "igual";
inline constexpr std::string_view kModoMaior = "maior";

// The type's word in the period messages ("mensal", "13º integral", ...);
// empty for the types without one.
std::string NomeTipoCalculoPeriodo(int tipo);
// "Já existe um período %0:s com competência %1:s! %2:s": the type's word,
// the mode and "Não é possível " with the operation ("inserir", ...).
std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao);

// Its value lists, captions and hints are the PERIODOCALCULO entries of
// schema/periods.tbl; the code is the company's next free one up to 9999.
class TnRuvDMPeriodoCalculo : public TnDMClientDataSet {
 public:
  TnRuvDMPeriodoCalculo();
  ~TnRuvDMPeriodoCalculo() override;

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void Refresh() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;

  // ---- Operations the period's save, deletion and screen use.
  // Proposes competence and payroll dates from the reference period of the
  // type and checks the conflicts; `copia` when a copy for another company
  // is prepared (the given competence and boundary must be the proposal's).
  void SugerirDatasPeriodo(int empresa, int tipo, TnData compet, TnData dataFolha, bool copia);
  // Raises when a new period of the type and competence would conflict with
  // the company's existing ones.
  void VerificarConflitoPeriodo(int empresa, TnData compet, int tipo);
  // Whether the company's reference period of the type conflicts with the
  // competence in the mode (kModoIgual, kModoMaior); `levantar` raises the
  // conflict's message instead of answering true.
  bool ExistePeriodoConflitante(int tipo, TnData compet, std::string_view modo, bool levantar);
  // Whether the row's period may still be calculated: its eSocial
  // assessment (annual for type 21, else monthly) is open; types 5 and 7
  // always may.
  bool PeriodoAbertoParaCalculo();
  // Both payment dates from the company's payment term (TnRuvOPrazoPgtoMensal).
  void CalcularDataPagamento();
  // Which fields may be typed for the row's type and links.
  void AtualizarEstadoCampos();

  // ---- Properties.
  // The company the reference cursors describe; writing it builds them again.
  int CodigoEmpresaPeriodo() const { return codigoEmpresaPeriodo_; }
  void SetCodigoEmpresaPeriodo(int empresa);
  // -1 while the retroactive mode of the form is on, else 1 (always 1 with
  // no form shown).
  int FlagCadastroRetroativo() const { return retroativo_ && !SemForm() ? -1 : 1; }
  // The form's toggle of the retroactive mode.
  void DefinirCadastroRetroativo(bool ligado) { retroativo_ = ligado; }
  // Set when the calculation type is left.
  bool PerguntarForcar() const { return perguntarForcar_; }
  void SetPerguntarForcar(bool v) { perguntarForcar_ = v; }
  // The web status texts and the errors of a period created for a group of
  // companies.
  std::string Recibo, ProcessouDCTFWeb, MensagemErro;

 private:
  struct TnCache;

  int TipoDaLinha() const;
  int EmpresaAtiva() const;
  void ConfigurarEdicao();
  void SairTipoCalculo();
  void MudarCompetencia();
  void SairPeriodoComplementado();
  void SairPeriodoAgrupador();
  void TravarCamposAgrupador();
  TnClientDataSet& CursorReferencia();
  bool LocalizarReferencia(int tipo, int direcao);
  std::string OperacaoPendente() const;
  void DefinirSeDiferente(std::string_view campo, int valor);

  std::unique_ptr<TnCache> cache_;
  int codigoEmpresaPeriodo_ = 0;
  bool retroativo_ = false;
  bool perguntarForcar_ = false;
};

// The lookup twins: the company's periods, read only.
class TnRuvDCPeriodoCalculo : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDCPeriodoCalculo2 : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMPeriodoCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoCalculo_U
