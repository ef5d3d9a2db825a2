#pragma once
// The worker-loan consultation (TnRuvDPConsultaEmprstTrabRelat): the
// worker-credit loan instalments of a competence for the printed report, in
// three result grids: one header row per worker (cdsPrincipal), the
// instalments with their situation, the amount still to discount (never
// negative) and the institution's name (cdsParcelas), and the recommended
// actions, the instalments that still have an amount to discount
// (cdsAcoesRecomendadas). After a run with workers it offers the printed
// layout of the three (nLayoutConsultaEmprstTrab_U.h) as a file. It does not
// compare with the S-5003 returns and writes nothing.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

class TFiltrosParamseConsignadoRelatorios;

inline constexpr const char* kGradeConsultaPrincipal = "cdsPrincipal";
inline constexpr const char* kGradeConsultaParcelas = "cdsParcelas";
inline constexpr const char* kGradeConsultaAcoes = "cdsAcoesRecomendadas";

// The situation of an instalment's group (TIPOAGRUPADOR): 1 "Pago",
// 2 "Desct Parcial", 3 "A Pagar", any other "Sit. Indef".
std::string SituacaoParcelaConsignado(int agrupador);
// What is still to discount: for groups 2 and 3 the value less the paid
// value, never below 0; 0 for any other group.
double ValorADescontarConsignado(int agrupador, double valorParcela, double valorPago);

class TnRuvDPConsultaEmprstTrabRelat : public report::TnDMPowerParamcxGrid {
 public:
  TnRuvDPConsultaEmprstTrabRelat();
  ~TnRuvDPConsultaEmprstTrabRelat() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void CriarParametros() override;
  void ConfigurarCxGrid() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

 private:
  void LerFiltros();
  void CarregarPrincipal();
  void CarregarParcelas();
  void CarregarAcoesRecomendadas();
  // Company, contract, loan number, institution and its text of the
  // instalment row `p` into the row `ds` is filling.
  void CopiarEmprestimo(fw::TnClientDataSet& ds, fw::TnClientDataSet& p);
  // "%d - %s" with the bank's name, else "%d - Instituição Financeira".
  std::string DescricaoInstituicao(int instituicao);

  std::unique_ptr<TFiltrosParamseConsignadoRelatorios> FFiltros;
  std::unique_ptr<fw::TnClientDataSet> FcdsPrincipal;
  std::unique_ptr<fw::TnClientDataSet> FcdsValeParcela;
};

}  // namespace corvane

namespace nRuvDPConsultaEmprstTrabRelat_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaEmprstTrabRelat_U
