#pragma once
// The pay items the engine wrote for an intermittent receipt
// (INTERMITENTEEVENTO), shown read only under the receipt with its fourteen
// totals. The grid shows the ordinary pay items (below 5000) with a positive
// value; the engine's informative items (5000 and up) feed the totals:
// 5002 the base salary (its base for a salary of type 3, 4 or 5, else its
// value), 5020 the net and (its base) the income-tax dependants, 5021 and
// 5022 the earnings, 5023 the discounts. The bases by the structure code of
// each row's pay item are the termination's (nRuvDMRescisaoEvento_U): the
// normal social-security base the largest of 98.02.01/03 plus the last
// 98.02.02, the 13th's the sum of 98.02.04 to 06, the FGTS sums, the normal
// income-tax base the largest 98.03.01 less the 98.06.01 item and the
// dependants' deduction (DEDUCAODEPEND of the IRRF table at the receipt's
// payment date), never below 0; the vacation's the largest of 98.03.02/04/05;
// here the 13th's income-tax base is the largest 98.03.03 as it stands and
// the profit sharing's the largest 98.03.06/08. "Detalhar Professores"
// (Ctrl+Alt+D) shows the items per class type (TnRuvDMIntermitenteEventoProf).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "corvane/terminations/nRuvDMRescisaoEvento_U.h"
#include "corvane/vacations/nRuvDMFeriasEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kClasseIntermitenteEventoDM = "TnRuvDMIntermitenteEvento";
inline constexpr const char* kClasseIntermitenteEventoProf = "TnRuvDMIntermitenteEventoProf";
inline constexpr const char* kChaveIntermitenteEvento =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE;CODIGOEVENTO";
inline constexpr const char* kChaveReciboDoIntermitenteEvento =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE";
inline constexpr const char* kMetodoTotalizadoresIntermitente = "GetValoresTotalizadoresCloudAjax";
inline constexpr std::array<const char*, 14> kMembrosTotaisIntermitente = {
    "Proventos", "Descontos", "Liquido", "SalarioBase", "IRRFNormal", "INSSNormal", "FGTSNormal",
    "IRRF13",    "INSS13",    "FGTS13",  "IRRFFerias",  "IRRFLucro",  "IRRFDependente", "INSSDependente"};
inline constexpr std::array<const char*, 14> kCaptionsTotaisIntermitente = {
    "Proventos",           "Descontos",           "Líquidos",            "Salário Base",       "Base IRRF Normal",
    "Base INSS Normal",    "Base FGTS Normal",    "Base IRRF 13º",       "Base INSS 13º",      "Base FGTS 13º",
    "Base IRRF Férias",    "Base IRRF Lucro",     "Dependente IR",       "Dedução Dependente IR"};

struct TnChaveReciboIntermitenteEvento {
  int codigoEmpresa = 0, codigoFuncContr = 0, codigoConvocacao = 0;
  fw::TnData compet;
  int codigoTipoCalc = 1, seqRecibo = 1;
  bool operator==(const TnChaveReciboIntermitenteEvento&) const = default;
};

struct TnTotaisIntermitenteEvento {
  fw::TnDecimal proventos, descontos, liquido, salarioBase, irrfNormal, inssNormal, fgtsNormal, irrf13, inss13, fgts13,
      irrfFerias, irrfLucro, dependentes, deducaoDependentes;
  // "#,##0.00" each (the dependants' count "0"), in kMembrosTotaisIntermitente's order.
  std::array<std::string, 14> Textos() const;
  std::string DocumentoCloud() const;
};

// The totals of one receipt's rows (every row, informative items included).
// `deducaoPorDependente` is the IRRF table's at the receipt's payment date,
// `tipoSalario` the worker's salary type at the competence's end (0: none).
TnTotaisIntermitenteEvento CalcularTotaisIntermitente(const std::vector<TnLinhaRescisaoEvento>& linhas,
                                                      TnEventosDoRecibo& eventos,
                                                      const fw::TnDecimal& deducaoPorDependente, int tipoSalario);

class TnRuvDMIntermitenteEvento : public TnDMEventosCalculados {
 public:
  std::string ChavePrimaria() const override { return kChaveIntermitenteEvento; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforeEdit() override;
  void nClientDataSetCalcFields() override;

  // Recomputes the totals of the receipt of `ds` and keeps them; the dataset
  // ends filtered to the ordinary pay items with a value.
  void CalcularTotais(fw::TnClientDataSet& ds);
  const TnTotaisIntermitenteEvento& Totais() const { return totais_; }
  // The web client's call: one receipt's totals as a JSON object.
  std::string GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int codigoConvocacao,
                                               int codigoTipoCalc, int seqRecibo, fw::TnData compet);
  TnTotaisIntermitenteEvento TotaisDoRecibo(const TnChaveReciboIntermitenteEvento& recibo);
  fw::TnAction* ActionDetProf() const { return detalheProf_.Botao(); }

 private:
  TnTotaisIntermitenteEvento totais_;
  TnEventosDoRecibo eventos_;
  std::optional<TnChaveReciboIntermitenteEvento> reciboChamado_;
  TnDetalheProfessores detalheProf_{kClasseIntermitenteEventoProf, kChaveReciboDoIntermitenteEvento};
};

class TnRuvDCIntermitenteEvento : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMIntermitenteEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntermitenteEvento_U
