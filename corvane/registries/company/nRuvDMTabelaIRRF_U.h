#pragma once
// IRRF tables: one per start date, with the deduction per dependant, the
// minimum amounts to collect, the simplified deduction and the seven tax
// codes the withholding is collected under; the monthly and profit-sharing
// brackets of the date are its detail pages.
#include <array>
#include <memory>
#include <string>

#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/framework/values/nData_U.h"
#include "nRuvDMFaixaBase_U.h"

namespace corvane {

inline constexpr const char* kMsgMinimoRecolhimento13 =
    "Conforme determinação Legal, não há limite mínimo para cálculo do IRRF sobre valores de 13o Salário, ou "
    "seja,o valor deste campo deverá estar zerado. Confirma a informação deste limite para o cálculo?";
inline constexpr const char* kMsgImportarFaixasIRRF = "Deseja importar as Faixas de IRRF da Tabela de IRRF anterior?";

// A tax code field and its variation field.
struct TnParImposto {
  const char* codigo;
  const char* variacao;
};
// In the order they are checked: main, 12/2006-2007, cooperative,
// cooperative 12/2006-2007, PLR, domestic employee, autonomous.
inline constexpr std::array<TnParImposto, 7> kParesImpostoIRRF = {{
    {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
    {"CODIGOIMPOSTODEZ", "VARIACAOIMPOSTODEZ"},
    {"CODIGOIMPOSTOCOOP", "VARIACAOIMPOSTOCOOP"},
    {"CODIGOIMPOSTOCOOPDEZ", "VARIACAOIMPOSTOCOOPDEZ"},
    {"CODIGOIMPOSTOPLR", "VARIACAOIMPOSTOPLR"},
    {"CODIGOIMPOSTODOMESTICO", "VARIACAOIMPOSTODOMESTICO"},
    {"CODIGOIMPOSTOAUTONOMO", "VARIACAOIMPOSTOAUTONOMO"},
}};

// Tables up to this date still had the 12/2006-2007 and the other codes.
fw::TnData DataLimiteImpostosAntigos();

// The value a typed table's origin starts with is the TABELAIRRF entry of
// schema/inss.tbl.
class TnRuvDMTabelaIRRF : public fw::TnDMClientDataSet {
 public:
  TnRuvDMTabelaIRRF();

  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // Copies to the date the brackets (both kinds) of the latest IRRF table
  // before it; the rows copied.
  static std::int64_t CopiarFaixasAnteriores(const fw::TnData& dataInicial);

 private:
  void LigarControles();
  void AjustarObrigatoriosPorData();
  void ChecarImpostos();
  void ConfirmarMinimo13();
  void OferecerFaixasAnteriores(const fw::TnValor& dataInicial);

  std::array<std::unique_ptr<payroll::TnControleImposto>, kParesImpostoIRRF.size()> controles_;
};

class TnRuvDCTabelaIRRF : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTabelaIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaIRRF_U
