#pragma once
// The competences of a seniority table (ANUIDADEHIST): the month from which
// a version of the table applies and the month of effect the complementary
// payrolls (collective agreements) use, never after it. The items of the
// competence (nRuvDMAnuidadeItem_U) show beside it.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMAnuidadeHist : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
};

class TnRuvDCAnuidadeHist : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAnuidadeHist_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAnuidadeHist_U
