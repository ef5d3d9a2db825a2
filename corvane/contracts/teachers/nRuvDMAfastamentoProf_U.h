#pragma once
// The class hours a teacher's leave missed (AFASTAMENTOPROF): per class type
// of the company, the minutes missed, typed and shown as hours. Shown by the
// leave as its teacher page (the web client's detail "Afastamento
// Professor") only when the leave's worker is a teacher; the monthly payroll
// deducts them at the class value (platform/payroll/engine/nAulasProfessor_U).
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nCamposEmHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionAfastamentoProf = "Afastamento Professor";

// Its labels, hidden keys, the class-type lookup and the hours' mask are the
// AFASTAMENTOPROF entries of schema/professor.tbl.
class TnRuvDMAfastamentoProf : public fw::TnDMClientDataSet, public payroll::TnTextosCamposEmHoras {
 public:
  TnRuvDMAfastamentoProf() : TnTextosCamposEmHoras({"QTDEHORAFALTA"}) {}
  int PegarTipoObjeto() const override { return 1; }
  void DepoisConfigurar() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
};

// The lookup the leave's form names (nRuvDCAFASTAMENTOPROF).
class TnRuvDCAfastamentoProf : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAfastamentoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAfastamentoProf_U
