#pragma once
// The lines (rules) of the managerial statements (CFGLAYOUTCUSTOIND): each
// placed in its statement's tree by its classification, typed in the
// statement's mask (nRuvDMLayoutCustoIndFolha_U.h). The tree of each
// statement is kept by a classification component (nClassification_U.h):
// a line whose place in the tree is wrong is not saved, a title with lines
// under it is not deleted, both as a field error on CLASSIFNIVEL.
#include <memory>

#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCFGLayoutCustoInd : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterClose() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The current line's statement mask.
  std::string Mascara();
  fw::TnClassification& Classificacao() { return classificacao_; }

 private:
  void FormatarClassificacao();
  fw::TnValores Demonstrativo(const fw::TnValor& codigo) const { return {codigo}; }

  fw::TnClassification classificacao_;
};
class TnRuvDCCFGLayoutCustoInd : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCFGLayoutCustoInd_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCFGLayoutCustoInd_U
