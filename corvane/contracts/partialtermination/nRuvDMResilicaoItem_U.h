#pragma once
// The items of a teacher's partial termination (RESILICAOITEM): per class
// type of the contract in force on the partial termination's date, the day
// and night minutes that remain (typed as hours). DATAINICIAL, never shown,
// is the start of the class type's row (DATAINICIALTIPOAULA); REMUNRES is
// always 0,00.
//
// Applying a change, in the provider's order: the later-competence check of
// the partial termination's date (the package's message, then a cancel that
// leaves everything as it was); for a change or a deletion the old closing
// undone (DesfazerResilicao with the stored class type and start); after the
// write the partial termination's vacation receipts rebuilt
// (nRecibosFeriasResilicao_U), and unless it was a deletion the class type
// closed anew (GravarResilicao with the row's minutes and the indices and
// scale-leave flag of the class type's row, 0 and empty without one).
// An item whose partial termination was deleted first (the header's
// deletion restored everything) undoes nothing.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nCamposEmHoras_U.h"

namespace corvane {

class TnRecibosFeriasResilicao;

inline constexpr const char* kChaveResilicaoItem = "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOPROFTIPOAULA;DATAINICIAL";
inline constexpr const char* kCaptionResilicaoItem = "Resilição Itens";

class TnRuvDMResilicaoItem : public fw::TnDMClientDataSet, public payroll::TnTextosCamposEmHoras {
 public:
  TnRuvDMResilicaoItem();
  ~TnRuvDMResilicaoItem() override;

  std::string ChavePrimaria() const override { return kChaveResilicaoItem; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  int PegarTipoObjeto() const override { return 1; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void nClientDataSetBeforePost() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void GravarClasseDoItem(const fw::TnDelta& delta);
  std::unique_ptr<TnRecibosFeriasResilicao> recibos_;
};

// The lookup of the items: the class type with its indices and scale flag.
class TnRuvDCResilicaoItem : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveResilicaoItem; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
};

// The class types of a contract with a row in force (open, or ended on one
// of the contract's partial terminations), with their description: what an
// item may name.
class TnRuvDCFuncContratoProfAtivo : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA;DATAINICIAL"; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMResilicaoItem_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMResilicaoItem_U
