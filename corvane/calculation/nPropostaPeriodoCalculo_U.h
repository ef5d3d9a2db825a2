#pragma once
// The calculation period's dates and competences. Reads the period module's
// row (CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, the payroll and payment dates,
// the complemented and grouping periods), the company's reference periods
// of each type (MontarCursor: the latest, or the earliest in the retroactive
// mode), the periods that are complemented (PeriodoCalculo06), the company
// and head-office configurations (CFGEMPRESARUV, CFGESTABRUV) and the
// module's retroactive flag. Answers the proposal of a new period's
// competence and payroll dates, the payment dates of the company's payment
// term, and whether a period of a type and competence conflicts with the
// company's existing ones; on leaving the type, the competence, the
// complemented or the grouping period it writes what they imply into the
// row.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMPeriodoCalculo;

inline constexpr const char* kMsg13SoEmDezembro = "O 13.º só pode ser cadastrado em dezembro!";
inline constexpr const char* kMsg13EntreFevereiroENovembro =
    "Esta forma de cálculo do 13º só pode ser cadastrado em meses entre fevereiro e novembro!";
inline constexpr const char* kMsgDuplicarIncompativel = "Impossível duplicar período por serem incompatíveis!";
inline constexpr const char* kMsgPeriodoTemComplementar = "Esse período tem folha complementar!";

// (company) the codes of the company's periods that a complementary period
// complements, as CODIGOPERCALCULO.
inline constexpr const char* kSQLPeriodoCalculo06 = "PeriodoCalculo06";
extern const char* const kTextoPeriodoCalculo06;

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

// The complementary discount kinds (TIPODCTOCOMPL) and the normal
// integration (TIPOINTEGRACAO).
inline constexpr int kTipoDctoDiferencaFolha = 1;
inline constexpr int kTipoDctoAdiantamento = 2;
inline constexpr int kTipoDctoReclamatoriaPeriodoCalculo = 3;
inline constexpr int kTipoIntegracaoNormal = 1;

// Whether the type (or kind) is one of the list.
inline bool TipoPeriodoEhUm(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}
// Writes the integer into the row's field unless it already holds it.
void DefinirInteiroSeDiferente(fw::TnClientDataSet& ds, std::string_view campo, int valor);

// The modes of ExistePeriodoConflitante.
inline constexpr std::string_view kModoIgual = "igual";
inline constexpr std::string_view kModoMaior = "maior";

// The type's word in the period messages ("mensal", "13º integral", ...);
// empty for the types without one.
std::string NomeTipoCalculoPeriodo(int tipo);
// "Já existe um período %0:s com competência %1:s! %2:s": the type's word,
// the mode and "Não é possível " with the operation ("inserir", ...).
std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao);

// Owned by the period module; reads and writes the module's row.
class TnPropostaPeriodoCalculo {
 public:
  explicit TnPropostaPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  ~TnPropostaPeriodoCalculo();
  TnPropostaPeriodoCalculo(const TnPropostaPeriodoCalculo&) = delete;
  TnPropostaPeriodoCalculo& operator=(const TnPropostaPeriodoCalculo&) = delete;

  // Proposes competence and payroll dates from the reference period of the
  // type and checks the conflicts; `copia` when a copy for another company
  // is prepared (the given competence and boundary must be the proposal's).
  void SugerirDatasPeriodo(int empresa, int tipo, fw::TnData compet, fw::TnData dataFolha, bool copia);
  // Raises when a new period of the type and competence would conflict with
  // the company's existing ones.
  void VerificarConflitoPeriodo(int empresa, fw::TnData compet, int tipo);
  // Whether the company's reference period of the type conflicts with the
  // competence in the mode (kModoIgual, kModoMaior); `levantar` raises the
  // conflict's message instead of answering true.
  bool ExistePeriodoConflitante(int tipo, fw::TnData compet, std::string_view modo, bool levantar);
  // Both payment dates from the company's payment term (TnRuvOPrazoPgtoMensal).
  void CalcularDataPagamento();
  // The company pays its monthly payroll within the competence month
  // (PGTOFOLHAMENSALADTO of the row's company).
  bool PagaNoMes();

  // The company the reference cursors describe; writing it builds them again.
  int CodigoEmpresaPeriodo() const { return codigoEmpresaPeriodo_; }
  void SetCodigoEmpresaPeriodo(int empresa);
  // Set when the calculation type is left.
  bool PerguntarForcar() const { return perguntarForcar_; }

  // ---- What leaving a field writes into the row.
  // The type: its complementary links and kinds, the proposal and, for a
  // new monthly period, the payment dates.
  void SairTipoCalculo();
  // The 13th salary's months, and the payroll dates of the whole month.
  void MudarCompetencia();
  // A complementary period takes the competence and payroll dates of the
  // period it complements.
  void SairPeriodoComplementado();
  // A period grouped under another is paid with it.
  void SairPeriodoAgrupador();

 private:
  struct TnCache;
  fw::TnClientDataSet& CursorReferencia();
  bool LocalizarReferencia(int tipo, int direcao);
  fw::TnClientDataSet& CfgEmpresa();
  void TravarCamposAgrupador();

  TnRuvDMPeriodoCalculo& dm_;
  std::unique_ptr<TnCache> cache_;
  int codigoEmpresaPeriodo_ = 0;
  bool perguntarForcar_ = false;
};

}  // namespace corvane
