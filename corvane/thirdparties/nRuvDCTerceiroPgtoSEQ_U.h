#pragma once
// The payments of the selected company by third party, competence and
// sequence (TERCEIROPGTO): the lookup the payment's own fields and the other
// screens open to pick one payment, with its payment date. Read only; the
// payments are kept by TnRuvDMTerceiroPgto (nRuvDMTerceiroPgto_U.h).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCTerceiroPgtoSEQ : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCTerceiroPgtoSEQ_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCTerceiroPgtoSEQ_U
