#pragma once
// The instalments (VALEPARCELA) of one advance or payroll loan: the detail of
// the advance module, linked on CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ,
// and a screen of its own for the web client (no menu item; the advances'
// right). Each instalment says in which competence it is discounted, its
// value and status, and what the payroll or termination actually discounted;
// under it, when that module is installed, the apportionment of what it
// discounted (TnRuvDMParcelaRateio).
//
// A typed instalment gets its number (a loan's from the loan's first
// discount competence, a normal advance's the next free one), origin 2 (4
// for an imported row edited). An instalment a payroll already discounted
// (status 4) keeps its value, and one that a calculation discounted cannot
// be deleted (the advance service's guard). The totals of the advance's
// instalments and who changed them last are status texts on every face,
// and the web client reads them through the two published methods.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kClasseValeParcela = "TnRuvDMValeParcela";
inline constexpr const char* kClasseParcelaRateio = "TnRuvDMParcelaRateio";
// The advance module, whose right the instalments borrow.
inline constexpr const char* kClasseVale = "TnRuvDMVale";
inline constexpr const char* kCamposParcelaDoRateio = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAVALE;SEQ;COMPET";

inline constexpr const char* kMsgValorParcelaNaoPositivo = "Valor da Parcela dever ser maior que Zero!";
inline constexpr const char* kMsgParcelaJaDescontadaEmFolha =
    "Este vale já foi descontado em folha, Não é possível alterar!";

// The status texts (named as the faces show them) and their captions.
inline constexpr const char* kStatusTotalParcelas = "TotalParcelas";
inline constexpr const char* kStatusTotalDescontado = "TotalDescontado";
inline constexpr const char* kStatusUltimaAlteracao = "UltimaAlteracao";
inline constexpr const char* kCaptionTotalParcelas = "Total das Parcelas";
inline constexpr const char* kCaptionTotalDescontado = "Total Descontado";
inline constexpr const char* kCaptionUltimaAlteracao = "Última alteração por";
inline constexpr const char* kTextoAlteracaoIndisponivel = "Indisponível";

// The methods the web client calls by name.
inline constexpr const char* kMetodoUltimaAlteracao = "GetUltimaAlteracaoCloudAjax";
inline constexpr const char* kMetodoTotalizadores = "GetValoresTotalizadoresCloudAjax";

// An advance: company, contract, date and sequence.
struct TnChaveVale {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData dataVale;
  int seq = 0;
  bool Vazia() const { return codigoEmpresa == 0 && codigoFuncContr == 0 && dataVale.EhZero() && seq == 0; }
};

// The sums of an advance's instalments: every value, and those of status 4.
struct TnTotaisParcelas {
  fw::TnDecimal totalParcelas;
  fw::TnDecimal totalDescontado;
};

// "1.234,56", as the totals show it.
std::string FormatarTotalParcelas(const fw::TnDecimal& valor);

class TnRuvDMValeParcela : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;

  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The advance shown: the master's current row when the module is shown
  // under the advance, else the current row's; empty without either.
  TnChaveVale ValeAtual() const;
  // The advance's instalments as the module holds them (saved or not).
  TnTotaisParcelas TotaisDoVale(const TnChaveVale& vale) const;
  // Recomputes the totals and the last change shown.
  void AtualizarTotais();

  // The published methods. Who stamped the advance's instalments last
  // ("name em dd/mm/yyyy hh:mm:ss"), "Indisponível" when none is stamped.
  static std::string GetUltimaAlteracaoCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq, fw::TnData dataVale);
  // {"ValorTotalParc": "1.234,56", "ValorDesc": "0,00"}: the saved
  // instalments' sums, all and those of status 4.
  static std::string GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq,
                                                      fw::TnData dataVale);

 private:
  void ChecarValorParcela();
  void ChecarParcelaPaga();
  void CompletarCarimbo();
  void NumerarParcela();
  void AjustarOrigem();
  void ChecarExclusao();
  void AplicarFormatoCompetencia();
  int ProximaParcelaEmMemoria(const TnChaveVale& vale) const;
};

}  // namespace corvane

namespace nRuvDMValeParcela_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMValeParcela_U
