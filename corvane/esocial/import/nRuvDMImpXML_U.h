#pragma once
// The imported admissions of the active company (IMPXML), read only: the
// place from which the person imports files, relates the imported codes and
// recomputes the statuses of the admissions and of their later alterations.
// A row is one admission: company, CPF and admission date.
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMImpXML : public TnDMDaEmpresa {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  // "ATUALIZAR": the statuses recomputed, then the rows read again.
  void Atualizar();
  // "GRAVAR ADMISSÕES" / "GRAVAR ADMISSÃO": the ready admissions of the
  // company, or of the selected worker, written; the rows read again after.
  void GravarAdmissoes();
  void GravarAdmissao();

 private:
  fw::TnCartoesTela cartoes_{this};  // the information banner
};

class TnRuvDCImpXMLCon : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMImpXML_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXML_U
