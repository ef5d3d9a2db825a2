#pragma once
// The pay items the calculation wrote for a teacher's partial termination
// (RESILICAOEVENTO), read only under it, with earnings and discounts by the
// pay item's kind and ten totals: the IRRF bases (normal, 13th, vacation),
// the INSS and FGTS bases (normal, 13th), earnings, discounts and net. The
// engine's informative items (codes from 5000 up) and rows without a
// positive value feed the totals but never show.
//
// The totals read the informative items (5020 net, 5021 and 5022 earnings,
// 5023 discounts) and every row's base by its pay item's structure code, as
// the termination's items do (SomarTotaisEventos); the IRRF bases are the
// largest of their rows, with no deduction taken. The web client asks for
// them by name (GetValoresTotalizadoresCloudAjax), for the selected company
// only; every face shows them as the detail's cards, recomputed as the
// partial termination above changes row.
#include <string>

#include "corvane/terminations/nRuvDMRescisaoEvento_U.h"
#include "corvane/vacations/nRuvDMFeriasEvento_U.h"

namespace corvane {

inline constexpr const char* kChaveResilicaoEvento = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO";
inline constexpr const char* kCaptionResilicaoEvento = "Resilição Evento";

class TnRuvDMResilicaoEvento : public TnDMEventosCalculados {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoEvento; }
  std::string PegarVerificaSelecao() const override { return {}; }
  int PegarTipoObjeto() const override { return 1; }

  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetCalcFields() override;

  // Recomputes the totals from the rows of `ds` (the partial termination
  // above the detail, else the current row's), and leaves `ds` filtered to
  // the ordinary pay items with a value, on its first row, also when the
  // totals fail.
  void ConfigurarDetalhe(fw::TnClientDataSet& ds);
  const TnTotaisRescisaoEvento& Totais() const { return totais_; }

  // The totals of one partial termination read from the database, as the
  // JSON object of kMembrosTotaisRescisao ("#,##0.00" each).
  std::string GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq);

 private:
  TnTotaisRescisaoEvento totais_;
  TnEventosDoRecibo eventos_;
};

class TnRuvDCResilicaoEvento : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoEvento; }
};

}  // namespace corvane

namespace nRuvDMResilicaoEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMResilicaoEvento_U
