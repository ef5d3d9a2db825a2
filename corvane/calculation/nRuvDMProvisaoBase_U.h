#pragma once
// What the two provision modules share (the 13th salary's PROVISAO13 and the
// vacations' PROVISAOFERIAS): one row per contract and competence (vacations:
// per acquisition period too) with the base of the accrual, the month's
// provision, adjustments, payments and balances, each for the value and for
// every charge. The provision processes write calculated rows (origin 1); a
// person may correct any amount or type a row (origin 2), an import writes
// origin 3.
//
// Each row shows, never stored, the base of the provision and the balances
// before its competence (read by the table's named statement); the 13th
// salary also shows each column's total (previous balance, adjustment and
// month), which follows MES and AJUSTE as they are typed. While the company
// apportions costs (gUtilRateio or gRateioGerencial "1") the row's
// apportionment is shown as a detail when that module is installed.
#include <string>
#include <vector>

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kSelecaoProvisao = "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL;DataDem_MAIORIGUAL";

inline constexpr const char* kMsgProvisaoContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgProvisaoCompetenciaInvalida = "Competência Inválida!";
inline constexpr const char* kMsgProvisaoDataInicialVazia = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgProvisaoOrigemInvalida = "Origem do Dado Inválida!";

inline constexpr const char* kCaptionExecutarProcesso = "Executar Processo";
inline constexpr const char* kNomeExecutarProcesso = "ExecutarProcesso";
// The display format of the shown values.
inline constexpr const char* kFormatoSaldoProvisao = "#,##0.00";
inline constexpr int kTamanhoSaldoProvisao = 19;

// A shown value: its field, its label, and the amounts it adds up (stored
// columns, or the names of other shown values already computed).
struct TnCampoExibicaoProvisao {
  const char* campo;
  const char* label;
};

// The grid the amounts are laid out in: the name its fields carry, and one
// row: its title and its fields, one per column (nullptr: no cell).
inline constexpr const char* kGradeProvisao = "grid";
struct TnLinhaGradeProvisao {
  const char* titulo;
  std::vector<const char*> campos;
};

// What tells one provision module from the other.
struct TnPerfilProvisao {
  const char* tabela;
  const char* sqlSaldos;         // the named statement of the balances before the competence
  std::vector<const char*> chaveSaldos;  // its parameters, in order (the row's fields)
  std::vector<TnCampoExibicaoProvisao> exibicao;
  const char* classeRateio;      // the apportionment detail
  const char* ligacaoRateio;     // "CodigoEmpresa;CodigoFuncContr;Compet"
  const char* tituloRateio;
  fw::TnDefAbrirProcesso processo;   // "Executar Processo"
  bool exigeDataInicial;         // vacations: DATAINICIAL must be given
  std::vector<const char*> colunasGrade;
  std::vector<TnLinhaGradeProvisao> linhasGrade;
};

// True while the active company apportions costs (gUtilRateio or
// gRateioGerencial "1").
bool ProvisaoComRateio();

class TnRuvDMProvisaoBase : public fw::TnDMClientDataSetRescisao {
 public:
  explicit TnRuvDMProvisaoBase(const TnPerfilProvisao& perfil) : perfil_(perfil) {}

  std::string PegarVerificaSelecao() const override { return kSelecaoProvisao; }
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeOpen() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetCalcFields() override;

  // The values the current row shows, by their field (PROVISAOREMUN,
  // SALDOANTERIOR...), as texts "#,##0.00".
  std::string TextoExibido(std::string_view campo) const;
  const TnPerfilProvisao& Perfil() const { return perfil_; }

 protected:
  // The balances before the row's competence, by the statement's columns
  // (Saldo, SaldoINSS...); zero when there are none.
  fw::TnDecimal SaldoAnterior(const fw::TnClientDataSet& saldos, std::string_view coluna) const;
  // Fills the shown values of the current row; saldos: the statement's
  // single row, or empty.
  virtual void PreencherExibicao(fw::TnClientDataSet& ds, const fw::TnClientDataSet* saldos) = 0;
  static void Exibir(fw::TnClientDataSet& ds, std::string_view campo, const fw::TnDecimal& valor);
  static fw::TnDecimal Valor(const fw::TnClientDataSet& ds, std::string_view campo);

 private:
  void AdicionarCamposExibicao();
  void PosicionarNaGrade();
  const TnPerfilProvisao& perfil_;
};

}  // namespace corvane
